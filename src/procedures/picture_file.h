// Loading pictures. A level's large backgrounds are plain 24-bit BMP files,
// which this reads in one go and converts straight to the screen's 16-bit
// format, several times faster than the library's byte-by-byte reader; any
// other file goes to the library's load_bitmap. The result is the same.
#pragma once
#include <allegro.h>

// Returns the picture, or nullptr when it cannot be read.
BITMAP* load_picture(const char* path);
