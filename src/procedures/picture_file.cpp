#include "procedures/picture_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "procedures/bmp_header.h"
#include "procedures/bmp_rle.h"

namespace {
struct file_closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
}  // namespace

// Rows are read a few at a time: a whole picture's worth of fresh memory
// costs more in page faults than the reads it saves.
constexpr long rows_room = 64 * 1024;

// Reads plain 24-bit pixels, already checked to lie inside the file, into a
// 16-bit bitmap.
static BITMAP* read_plain_bmp(std::FILE* f, const bmp_layout& l) {
  if (std::fseek(f, l.data_at, SEEK_SET) != 0) return nullptr;
  int rows_at_once = static_cast<int>(std::max(1L, rows_room / l.row_bytes));
  std::vector<unsigned char> rows(static_cast<size_t>(l.row_bytes) * std::min(rows_at_once, l.h));
  BITMAP* picture = create_bitmap_ex(16, l.w, l.h);
  if (!picture) return nullptr;
  for (int first = 0; first < l.h; first += rows_at_once) {
    int count = std::min(rows_at_once, l.h - first);
    size_t bytes = static_cast<size_t>(l.row_bytes) * count;
    if (std::fread(rows.data(), 1, bytes, f) != bytes) {
      destroy_bitmap(picture);
      return nullptr;
    }
    for (int k = 0; k < count; k++) {
      int stored = first + k;
      const unsigned char* from = rows.data() + l.row_bytes * k;
      auto* to = reinterpret_cast<std::uint16_t*>(picture->line[l.top_down ? stored : l.h - 1 - stored]);
      for (int x = 0; x < l.w; x++, from += 3)
        to[x] = static_cast<std::uint16_t>(makecol16(from[2], from[1], from[0]));
    }
  }
  return picture;
}

// The palette of a Windows picture as the library's loader reads it: the
// entries of blue, green, red and a spare byte that fit between the header
// and the pixels, at most 256, in the library's 6-bit steps; black beyond
// them.
static bool read_palette(std::FILE* f, const bmp_layout& l, PALETTE palette) {
  constexpr long header_end = 14 + 40;
  for (int i = 0; i < PAL_SIZE; i++) palette[i] = {0, 0, 0, 0};
  long bytes = std::min(l.data_at - header_end, 4L * PAL_SIZE);
  if (bytes < 3) return true;
  unsigned char entries[4 * PAL_SIZE];
  if (std::fseek(f, header_end, SEEK_SET) != 0 ||
      std::fread(entries, 1, static_cast<size_t>(bytes), f) != static_cast<size_t>(bytes))
    return false;
  for (int i = 0; 4 * i + 3 <= bytes; i++) {
    const unsigned char* bgr = entries + 4 * i;
    palette[i] = {static_cast<unsigned char>(bgr[2] / 4), static_cast<unsigned char>(bgr[1] / 4),
                  static_cast<unsigned char>(bgr[0] / 4), 0};
  }
  return true;
}

// Reads an RLE picture, checked already, into a bitmap of the screen's depth,
// its colours turned through its palette as the library's loader does.
static BITMAP* read_rle_bmp(std::FILE* f, const bmp_layout& l) {
  PALETTE palette;
  if (!read_palette(f, l, palette)) return nullptr;
  std::unique_ptr<BITMAP, void (*)(BITMAP*)> indices(create_bitmap_ex(8, l.w, l.h), destroy_bitmap);
  if (!indices) return nullptr;
  clear_bitmap(indices.get());
  if (!walk_rle(f, l, indices.get())) return nullptr;
  BITMAP* picture = create_bitmap(l.w, l.h);
  if (!picture) return nullptr;
  select_palette(palette);
  blit(indices.get(), picture, 0, 0, 0, 0, l.w, l.h);
  unselect_palette();
  return picture;
}

BITMAP* load_picture(const char* path) {
  std::unique_ptr<std::FILE, file_closer> f(std::fopen(path, "rb"));
  if (!f) return nullptr;
  bmp_layout layout{};
  if (!check_bmp(f.get(), layout)) return nullptr;
  if (get_color_depth() == 16 && layout.compression == bmp_plain && layout.bits == 24)
    return read_plain_bmp(f.get(), layout);
  if (layout.compression == bmp_rle8 || layout.compression == bmp_rle4)
    return read_rle_bmp(f.get(), layout);
  if (!layout.library_reads) return nullptr;
  f.reset();
  return load_bmp(path, nullptr);
}
