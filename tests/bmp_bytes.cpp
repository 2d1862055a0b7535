/*
 * Builds BMP files in memory for the tests: little_endian writes each field low byte first,
 * rgb_row packs one 24-bit row, and bmp_file joins the 14-byte file header, the info header, the
 * palette and the pixels.
 */
#include "bmp_bytes.h"

std::string little_endian(unsigned value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; i++) out += static_cast<char>((value >> (8 * i)) & 0xff);
  return out;
}

std::string rgb_row(std::initializer_list<int> pixels, int width) {
  std::string row;
  for (int rgb : pixels) {
    row += static_cast<char>(rgb & 0xff);
    row += static_cast<char>((rgb >> 8) & 0xff);
    row += static_cast<char>((rgb >> 16) & 0xff);
  }
  // Black fills the row up to `width`, then zeros pad it to a multiple of four: two pixels take 6
  // bytes and are stored as 8.
  if (static_cast<int>(row.size()) < 3 * width) row.resize(3 * width, '\0');
  while (row.size() % 4) row += '\0';
  return row;
}

std::string bmp_file(const bmp_spec& s) {
  std::string info;
  if (s.info == 12) {
    info = little_endian(12, 4) + little_endian(s.w, 2) + little_endian(s.h, 2) +
           little_endian(1, 2) + little_endian(s.bits, 2);
  } else {
    info = little_endian(s.info, 4) + little_endian(s.w, 4) + little_endian(s.h, 4) +
           little_endian(1, 2) + little_endian(s.bits, 2) + little_endian(s.compression, 4) +
           little_endian(static_cast<unsigned>(s.pixels.size()), 4) + std::string(16, '\0');
    // The fields above take 40 bytes; this cuts or zero-fills them to the size asked, so 124 adds
    // 84 zero bytes.
    info.resize(s.info, '\0');
  }
  // With no offset given, the pixels follow the file header, the info header and the palette: 14 +
  // 40 + 0 = 54 for the defaults.
  long offset = s.offset >= 0 ? s.offset : static_cast<long>(14 + info.size() + s.palette.size());
  std::string body = info + s.palette + s.pixels;
  return "BM" + little_endian(static_cast<unsigned>(14 + body.size()), 4) + little_endian(0, 4) +
         little_endian(static_cast<unsigned>(offset), 4) + body;
}
