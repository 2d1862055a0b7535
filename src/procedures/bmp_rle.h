// The run-length streams of 8-bit and 4-bit BMP pictures, walked once to
// check them against the file and once more to read their pixels.
#pragma once
#include <allegro.h>

#include <cstdio>

#include "procedures/bmp_header.h"

// Walks the stream of the RLE picture `l` as the library's loader does, but
// drops a pixel that falls past the end of its row where the loader writes
// it over the next row or past the bitmap: ImageMagick writes every row of
// an odd-width picture one pixel too long. False when a run lands on a row
// outside the picture or the stream runs past the end of the file. Writes
// each pixel's palette index into `indices` (8-bit, the picture's size) when
// one is given. Leaves the file at an unspecified place.
bool walk_rle(std::FILE* f, const bmp_layout& l, BITMAP* indices);
