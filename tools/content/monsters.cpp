#include "content.h"

void make_monsters(const Output&) {}
