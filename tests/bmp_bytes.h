// Small BMP files written byte by byte, true or lying, for the tests of the
// picture reader and of the level checker, which reads pictures as the game
// does.
#pragma once
#include <initializer_list>
#include <string>

struct bmp_spec {
  int info = 40;  // header size: 40 Windows, 12 OS/2, 124 Windows version 5
  int w = 2, h = 2;  // a height below 0 stores the rows from the top
  int bits = 24;
  int compression = 0;
  std::string palette;  // bytes between the headers and the pixels
  std::string pixels;   // as stored
  long offset = -1;     // where the pixels start; -1: right after the palette
};

std::string bmp_file(const bmp_spec& s);

// Bytes in file order, low byte first.
std::string little_endian(unsigned value, int bytes);

// A 24-bit row of pixels given as 0xRRGGBB, then black ones up to `width`,
// padded to whole words.
std::string rgb_row(std::initializer_list<int> pixels, int width = 0);
