// The run-length streams of 8-bit and 4-bit BMP pictures, walked once to
// check them against the file and once more to read their pixels.
#pragma once
#include <allegro.h>

#include <cstdio>

#include "procedures/bmp_header.h"

// Walks the stream of the RLE picture `l` as the library's loader does, but
// drops the pixels that fall past the end of their row, and ends a row only
// at its end mark: ImageMagick writes each row as long as the row of a
// plain picture, up to three pixels past the end of an odd width. The
// loader writes such pixels over the next row or past the bitmap, and ends
// a row that runs two pixels long there, reading its end mark as the next
// row. False when a run lands on a row outside the picture or the stream
// runs past the end of the file. Writes each pixel's palette index into
// `indices` (8-bit, the picture's size) when one is given. Leaves the file
// at an unspecified place.
bool walk_rle(std::FILE* f, const bmp_layout& l, BITMAP* indices);
