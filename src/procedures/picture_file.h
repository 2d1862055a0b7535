// Loading pictures. Every BMP file's headers are checked against the file
// before any loader sees it (bmp_header.h), so that a lying or cut-short
// file is refused instead of crashing a loader, costing gigabytes or
// showing as a blank picture. A level's large backgrounds are plain 24-bit
// BMP files, which this reads in one go and converts straight to the
// screen's 16-bit format, several times faster than the library's
// byte-by-byte reader. RLE pictures are read here too, since the library's
// loader writes a row's pixels past its end (bmp_rle.h). The other forms go
// to the library's BMP loader. The result is the same wherever the library
// stays inside the picture.
#pragma once
#include <allegro.h>

// Returns the picture, or nullptr when it cannot be read or is refused.
BITMAP* load_picture(const char* path);
