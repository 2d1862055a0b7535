#include "content.h"

void make_end_screens(const Output&) {}
