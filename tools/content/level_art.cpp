#include "content.h"

void make_level_art(const Output&) {}
