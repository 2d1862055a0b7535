#include "content.h"

void make_level_music(const Output&) {}
