#include "picture/proof_picture.h"

#include <allegro.h>

#include <algorithm>
#include <cstdio>

#include "data/attributes.h"
#include "picture/level_drawing.h"

namespace {

int colour_of(int rgb) { return makecol(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// A level rectangle in picture pixels, its last row and column included.
struct span {
  int x1, y1, x2, y2;
};

span picture_span(int x, int y, int w, int h, int scale) {
  return span{picture_at(x, scale), picture_at(y, scale), picture_at(x + w - 1, scale),
              picture_at(y + h - 1, scale)};
}

// How many reached boxes cover each picture pixel, from a table of the
// boxes' corners summed over the picture: millions of boxes cost one pass
// over the picture, not their area each.
std::vector<int> coverage(const proof_overlay& o, int scale, int w, int h) {
  const int row = w + 1;
  std::vector<int> count(static_cast<size_t>(row) * (h + 1), 0);
  for (const auto& [x, y] : o.reached) {
    span s = picture_span(x, y, weight, height, scale);
    int x1 = std::max(s.x1, 0), y1 = std::max(s.y1, 0);
    int x2 = std::min(s.x2, w - 1), y2 = std::min(s.y2, h - 1);
    if (x1 > x2 || y1 > y2) continue;
    count[y1 * row + x1]++;
    count[y1 * row + x2 + 1]--;
    count[(y2 + 1) * row + x1]--;
    count[(y2 + 1) * row + x2 + 1]++;
  }
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      int& c = count[y * row + x];
      if (x > 0) c += count[y * row + x - 1];
      if (y > 0) c += count[(y - 1) * row + x];
      if (x > 0 && y > 0) c -= count[(y - 1) * row + x - 1];
    }
  return count;
}

void tint_reached(BITMAP* b, const proof_overlay& o, int scale) {
  if (o.reached.empty()) return;
  std::vector<int> count = coverage(o, scale, b->w, b->h);
  const int share = reached_tint_share, keep = 256 - share;
  const int tr = reached_tint_rgb >> 16, tg = (reached_tint_rgb >> 8) & 0xFF,
            tb = reached_tint_rgb & 0xFF;
  for (int y = 0; y < b->h; y++)
    for (int x = 0; x < b->w; x++) {
      if (count[y * (b->w + 1) + x] <= 0) continue;
      int c = getpixel(b, x, y);
      putpixel(b, x, y,
               makecol((getr(c) * keep + tr * share) / 256, (getg(c) * keep + tg * share) / 256,
                       (getb(c) * keep + tb * share) / 256));
    }
}

void draw_run(BITMAP* b, const proof_overlay& o, int scale) {
  int colour = colour_of(run_rgb);
  auto centre_x = [scale](int x) { return picture_at(x + weight / 2, scale); };
  auto centre_y = [scale](int y) { return picture_at(y + height / 2, scale); };
  for (size_t i = 0; i < o.run.size(); i++) {
    const auto& [x, y] = o.run[i];
    const auto& [from_x, from_y] = o.run[i > 0 ? i - 1 : 0];
    line(b, centre_x(from_x), centre_y(from_y), centre_x(x), centre_y(y), colour);
  }
}

// A ring three pixels thick, clear of the box's corners, and never so small
// that it is lost at a large scale.
void circle_missed(BITMAP* b, const proof_overlay& o, int scale) {
  int colour = colour_of(missed_rgb);
  for (const proof_overlay::missed_box& m : o.missed) {
    span s = picture_span(m.x, m.y, m.w, m.h, scale);
    int w = s.x2 - s.x1 + 1, h = s.y2 - s.y1 + 1;
    int radius = 0;
    while (4 * radius * radius < w * w + h * h) radius++;
    radius = std::max(radius + 3, 6);
    int cx = (s.x1 + s.x2) / 2, cy = (s.y1 + s.y2) / 2;
    for (int ring = 0; ring < 3; ring++) circle(b, cx, cy, radius + ring, colour);
  }
}

// Both diagonals of the hero's box, two pixels wide.
void cross_traps(BITMAP* b, const proof_overlay& o, int scale) {
  int colour = colour_of(trap_rgb);
  for (const auto& [x, y] : o.traps) {
    span s = picture_span(x, y, weight, height, scale);
    for (int wide = 0; wide < 2; wide++) {
      line(b, s.x1 + wide, s.y1, s.x2 + wide, s.y2, colour);
      line(b, s.x2 + wide, s.y1, s.x1 + wide, s.y2, colour);
    }
  }
}

}  // namespace

bool save_proof_picture(const proof_overlay& o, int scale, const char* out) {
  BITMAP* picture = draw_level(scale);
  if (!picture) return false;
  tint_reached(picture, o, scale);
  draw_run(picture, o, scale);
  circle_missed(picture, o, scale);
  cross_traps(picture, o, scale);
  bool saved = save_bitmap(out, picture, nullptr) == 0;
  if (!saved) std::fprintf(stderr, "Could not write %s\n", out);
  destroy_bitmap(picture);
  return saved;
}
