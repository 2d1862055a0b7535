#include "procedures/bmp_header.h"

#include <cstdint>

#include "procedures/bmp_rle.h"

namespace {

std::uint32_t little(const unsigned char* p, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; i--) value = (value << 8) | p[i];
  return value;
}

// The library's loader reads the bytes between its header and the pixel
// offset as a palette, so its pixels start at the offset or right after the
// header, whichever is later; with bit fields, right after the three masks.
long library_data_at(std::uint32_t offset, long header_end) {
  return offset > static_cast<std::uint32_t>(header_end) ? static_cast<long>(offset) : header_end;
}

// Bytes a pixel of a bit-field picture takes, from its red and blue masks as
// the library tells them apart, or 0 for masks it refuses.
int bit_field_bytes(const unsigned char* masks) {
  std::uint32_t red = little(masks, 4), blue = little(masks + 8, 4);
  if (blue == 0x001f && (red == 0x7c00 || red == 0xf800)) return 2;
  if (blue == 0x0000ff && red == 0xff0000) return 4;
  return 0;
}

// The depths and compressions each form may have: the library reads 1, 4, 8,
// 16, 24 and 32 bits plain, RLE8 of 8 bits and RLE4 of 4 bits, bottom-up
// only (a top-down height reads as a huge one on a 64-bit system), and bit
// fields of 16 or 32 bits; our own reader takes plain 24 bits either way up
// and behind any Windows header.
bool form_known(const bmp_layout& l, const unsigned char* head, long got) {
  int c = l.compression;
  if (!l.library_reads) return c == bmp_plain && l.bits == 24;
  if (c == bmp_plain)
    return l.bits == 1 || l.bits == 4 || l.bits == 8 || l.bits == 16 || l.bits == 24 ||
           l.bits == 32;
  if (c == bmp_rle8) return l.bits == 8;
  if (c == bmp_rle4) return l.bits == 4;
  if (c != bmp_bit_fields || got < 66) return false;
  int bytes = bit_field_bytes(head + 54);
  return bytes != 0 && bytes * 8 == l.bits;
}

}  // namespace

bool check_bmp(std::FILE* f, bmp_layout& l) {
  if (std::fseek(f, 0, SEEK_END) != 0) return false;
  long length = std::ftell(f);
  if (length < 0 || std::fseek(f, 0, SEEK_SET) != 0) return false;
  unsigned char head[14 + 40 + 12];  // file header, Windows header, bit masks
  long got = static_cast<long>(std::fread(head, 1, sizeof head, f));
  if (got < 26 || head[0] != 'B' || head[1] != 'M') return false;
  std::uint32_t offset = little(head + 10, 4), info = little(head + 14, 4);
  if (offset > static_cast<std::uint32_t>(length)) return false;
  std::int64_t height = 0;
  if (info == 12) {  // OS/2: 16-bit sizes, no compression
    l.w = static_cast<int>(little(head + 18, 2));
    height = little(head + 20, 2);
    l.bits = static_cast<int>(little(head + 24, 2));
    l.compression = bmp_plain;
    l.library_reads = true;
    l.data_at = library_data_at(offset, 26);
  } else if (info >= 40 && info <= 124 && got >= 54) {  // Windows, up to version 5
    std::int64_t width = static_cast<std::int32_t>(little(head + 18, 4));
    height = static_cast<std::int32_t>(little(head + 22, 4));
    l.w = static_cast<int>(width);
    l.bits = static_cast<int>(little(head + 28, 2));
    std::uint32_t compression = little(head + 30, 4);
    l.compression = compression > bmp_bit_fields ? -1 : static_cast<int>(compression);
    // The library knows only the 40-byte header; later ones are ours alone.
    l.library_reads = info == 40;
    if (info != 40 && offset < 14 + info) return false;
    l.data_at = info != 40 ? static_cast<long>(offset)
                : l.compression == bmp_bit_fields ? 66
                                                  : library_data_at(offset, 54);
  } else {
    return false;
  }
  l.top_down = height < 0;
  if (l.top_down) {
    height = -height;
    l.library_reads = false;
  }
  if (l.w < 1 || l.w > picture_side_most || height < 1 || height > picture_side_most)
    return false;
  l.h = static_cast<int>(height);
  if (!form_known(l, head, got)) return false;
  l.file_length = length;
  if (l.compression == bmp_rle8 || l.compression == bmp_rle4) return walk_rle(f, l, nullptr);
  l.row_bytes = (static_cast<long>(l.w) * l.bits + 31) / 32 * 4;
  return l.data_at + l.row_bytes * l.h <= length;
}
