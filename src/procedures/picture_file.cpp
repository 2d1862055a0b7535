#include "procedures/picture_file.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
struct file_closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

std::uint32_t little(const unsigned char* p, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; i--) value = (value << 8) | p[i];
  return value;
}
}  // namespace

// Reads an uncompressed 24-bit BMP into a 16-bit bitmap, or returns nullptr
// when the file is anything else.
static BITMAP* read_plain_bmp(const char* path) {
  std::unique_ptr<std::FILE, file_closer> f(std::fopen(path, "rb"));
  if (!f) return nullptr;
  unsigned char header[54];
  if (std::fread(header, 1, sizeof header, f.get()) != sizeof header) return nullptr;
  if (header[0] != 'B' || header[1] != 'M' || little(header + 14, 4) < 40) return nullptr;
  int w = static_cast<std::int32_t>(little(header + 18, 4));
  int h = static_cast<std::int32_t>(little(header + 22, 4));
  bool bottom_up = h > 0;
  if (h < 0) h = -h;
  if (little(header + 28, 2) != 24 || little(header + 30, 4) != 0 || w <= 0 || h <= 0 ||
      w > 16384 || h > 16384)
    return nullptr;
  long row_bytes = (w * 3L + 3) & ~3L;
  std::vector<unsigned char> pixels(static_cast<size_t>(row_bytes) * h);
  if (std::fseek(f.get(), static_cast<long>(little(header + 10, 4)), SEEK_SET) != 0 ||
      std::fread(pixels.data(), 1, pixels.size(), f.get()) != pixels.size())
    return nullptr;
  BITMAP* picture = create_bitmap_ex(16, w, h);
  if (!picture) return nullptr;
  for (int y = 0; y < h; y++) {
    const unsigned char* from = pixels.data() + row_bytes * (bottom_up ? h - 1 - y : y);
    auto* to = reinterpret_cast<std::uint16_t*>(picture->line[y]);
    for (int x = 0; x < w; x++, from += 3)
      to[x] = static_cast<std::uint16_t>(makecol16(from[2], from[1], from[0]));
  }
  return picture;
}

BITMAP* load_picture(const char* path) {
  if (get_color_depth() == 16) {
    BITMAP* picture = read_plain_bmp(path);
    if (picture) return picture;
  }
  return load_bitmap(path, nullptr);
}
