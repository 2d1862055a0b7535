#include "platform/scale.h"

#include <cstdint>
#include <cstring>

#include "platform/platform.h"
#include "platform/screen_colour.h"

int largest_scale(int w, int h) {
  int by_width = w / screen_w;
  int by_height = h / screen_h;
  int scale = by_width < by_height ? by_width : by_height;
  return scale > 0 ? scale : 0;
}

int largest_window_scale(int desktop_w, int desktop_h) {
  int scale = largest_scale(desktop_w - window_frame_w, desktop_h - window_frame_h);
  if (scale > max_window_scale) return max_window_scale;
  return scale > 1 ? scale : 1;
}

int next_window_scale(int scale, int largest) {
  if (scale <= 1 || scale > largest) return largest;
  return scale - 1;
}

picture_place place_picture(int screen_w_now, int screen_h_now) {
  int scale = largest_scale(screen_w_now, screen_h_now);
  if (scale < 1) return {1, 0, 0};
  return {scale, (screen_w_now - screen_w * scale) / 2, (screen_h_now - screen_h * scale) / 2};
}

// The common 2x: each pixel doubled into one 32-bit store (the same pixel in
// both halves, so the byte order does not matter).
static void double_row(const uint16_t* from, uint16_t* to, int count) {
  for (int x = 0; x < count; x++) {
    uint32_t pair = from[x] * 0x10001u;
    std::memcpy(to + 2 * x, &pair, sizeof pair);
  }
}

// Other scales write four pixels a store; a square's stores may run into
// the next square, which is written after it. The last square, with nothing
// after it, is written pixel by pixel. Needs a scale of 3 or more.
static void widen_row(const uint16_t* from, uint16_t* to, int count, int scale) {
  for (int x = 0; x + 1 < count; x++) {
    uint64_t four = from[x] * 0x0001000100010001ull;
    uint16_t* square = to + x * scale;
    for (int i = 0; i < scale; i += 4) std::memcpy(square + i, &four, sizeof four);
  }
  for (int i = 0; count > 0 && i < scale; i++) to[(count - 1) * scale + i] = from[count - 1];
}

static int smallest(int a, int b, int c) {
  int ab = a < b ? a : b;
  return ab < c ? ab : c;
}

// Each source row is widened once into the first of its rows in `to`; the
// others are copies of that finished row.
void scale_area(BITMAP* from, BITMAP* to, int scale, int x, int y, int w, int h, int top) {
  if (scale < 1 || x < 0 || y < top || top < 0) return;
  int columns = smallest(x + w, from->w, to->w / scale) - x;
  int bottom = smallest(y + h, from->h, top + to->h / scale);
  if (columns <= 0) return;
  const bool coloured = bitmap_color_depth(to) == 32;
  const int bytes = coloured ? 4 : 2;
  std::size_t row_bytes = static_cast<std::size_t>(columns) * scale * bytes;
  for (int row = y; row < bottom; row++) {
    const uint16_t* source = reinterpret_cast<const uint16_t*>(from->line[row]) + x;
    unsigned char* first = to->line[(row - top) * scale] + x * scale * bytes;
    if (coloured) {
      colour_row(source, reinterpret_cast<uint32_t*>(first), columns, scale);
    } else if (scale == 1) {
      std::memcpy(first, source, row_bytes);
    } else if (scale == 2) {
      double_row(source, reinterpret_cast<uint16_t*>(first), columns);
    } else {
      widen_row(source, reinterpret_cast<uint16_t*>(first), columns, scale);
    }
    for (int i = 1; i < scale; i++)
      std::memcpy(to->line[(row - top) * scale + i] + x * scale * bytes, first, row_bytes);
  }
}

void scale_frame(BITMAP* from, BITMAP* to, int scale) { scale_area(from, to, scale, 0, 0, from->w, from->h); }
