#include "procedures/bmp_rle.h"

#include <algorithm>

bool walk_rle(std::FILE* f, const bmp_layout& l, BITMAP* indices) {
  if (std::fseek(f, l.data_at, SEEK_SET) != 0) return false;
  const bool four_bit = l.compression == bmp_rle4;
  long left = l.file_length - l.data_at;
  auto take = [&](int& byte) {
    if (left-- <= 0) return false;
    byte = std::fgetc(f);
    return byte != EOF;
  };
  // Once past the row's end the position stays there: nothing more of the
  // row is written, however long the stream makes it.
  int line = l.h - 1, pos = 0;
  auto move = [&](int right) { pos = std::min(pos + right, l.w); };
  // `count` pixels from `pos` on, alternately `a` and `b`; those past the
  // row's end are dropped.
  auto put = [&](int count, int a, int b) {
    if (indices)
      for (int x = pos; x < std::min(pos + count, l.w); x++)
        indices->line[line][x] = static_cast<unsigned char>((x - pos) % 2 ? b : a);
    move(count);
  };
  bool picture_end = false;
  while (!picture_end) {
    pos = 0;
    bool line_end = false;
    while (!line_end && !picture_end) {
      int count = 0, value = 0;
      if (!take(count) || !take(value)) return false;
      if (count > 0) {
        if (line < 0) return false;
        if (four_bit)
          put(count, value >> 4, value & 15);
        else
          put(count, value, value);
      } else if (value == 0) {
        line_end = true;
      } else if (value == 1) {
        picture_end = true;
      } else if (value == 2) {
        int right = 0, down = 0;
        if (!take(right) || !take(down)) return false;
        move(right);
        line -= down;
      } else {
        // Pixels as they are: RLE8 pads them to a whole word, RLE4 reads
        // words of four.
        if (line < 0) return false;
        int bytes = four_bit ? (value + 3) / 4 * 2 : value + value % 2;
        for (int i = 0, pixels = value; i < bytes; i++) {
          int byte = 0;
          if (!take(byte)) return false;
          int here = std::min(pixels, four_bit ? 2 : 1);
          if (four_bit)
            put(here, byte >> 4, byte & 15);
          else
            put(here, byte, byte);
          pixels -= here;
        }
      }
    }
    line--;
    if (line < 0) picture_end = true;
  }
  return true;
}
