#pragma once
#include <allegro.h>

// Reads the one picture path of a screen's definition file and loads the
// picture; a missing file, path or picture ends the program.
BITMAP* load_screen_picture(const char* definition);
