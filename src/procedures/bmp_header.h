// What a BMP file's headers promise, checked against the file itself before
// any loader allocates or reads: sizes above 0 and within what the game can
// use, and every byte a loader would read inside the file.
#pragma once
#include <cstdio>

// Larger pictures are of no use on a 640x480 screen and a 3076x2048 map.
constexpr int picture_side_most = 8192;

struct bmp_layout {
  int w, h;            // 1 .. picture_side_most
  bool top_down;       // rows stored from the top instead of the bottom
  int bits;            // bits a pixel: 1, 4, 8, 16, 24 or 32
  int compression;     // one of the bmp_* forms below
  long data_at;        // where the library's loader (and ours) reads pixels
  long row_bytes;      // of plain and bit-field rows
  long file_length;
  bool library_reads;  // the library's loader reads this form; if not, it is
                       // plain 24 bits, which only our own reader takes
};

constexpr int bmp_plain = 0, bmp_rle8 = 1, bmp_rle4 = 2, bmp_bit_fields = 3;

// Reads and checks the headers of the open file (and an RLE picture's whole
// stream); false when it is no BMP, lies about its size or is a form that
// cannot be checked. Leaves the file at an unspecified place.
bool check_bmp(std::FILE* f, bmp_layout& out);
