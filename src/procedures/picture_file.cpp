#include "procedures/picture_file.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "procedures/bmp_header.h"

namespace {
struct file_closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
}  // namespace

// Reads plain 24-bit pixels, already checked to lie inside the file, into a
// 16-bit bitmap.
static BITMAP* read_plain_bmp(std::FILE* f, const bmp_layout& l) {
  std::vector<unsigned char> pixels(static_cast<size_t>(l.row_bytes) * l.h);
  if (std::fseek(f, l.data_at, SEEK_SET) != 0 ||
      std::fread(pixels.data(), 1, pixels.size(), f) != pixels.size())
    return nullptr;
  BITMAP* picture = create_bitmap_ex(16, l.w, l.h);
  if (!picture) return nullptr;
  for (int y = 0; y < l.h; y++) {
    const unsigned char* from = pixels.data() + l.row_bytes * (l.top_down ? y : l.h - 1 - y);
    auto* to = reinterpret_cast<std::uint16_t*>(picture->line[y]);
    for (int x = 0; x < l.w; x++, from += 3)
      to[x] = static_cast<std::uint16_t>(makecol16(from[2], from[1], from[0]));
  }
  return picture;
}

BITMAP* load_picture(const char* path) {
  std::unique_ptr<std::FILE, file_closer> f(std::fopen(path, "rb"));
  if (!f) return nullptr;
  bmp_layout layout{};
  if (!check_bmp(f.get(), layout)) return nullptr;
  if (get_color_depth() == 16 && layout.compression == bmp_plain && layout.bits == 24)
    return read_plain_bmp(f.get(), layout);
  if (!layout.library_reads) return nullptr;
  f.reset();
  return load_bmp(path, nullptr);
}
