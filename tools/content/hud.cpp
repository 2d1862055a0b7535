// The HUD icons: drawn over busy level backgrounds, so each has a bold dark
// outline around a shaded shape.
#include <cmath>

#include "content.h"
#include "pixel_art.h"

namespace {
// Two circles joined by a triangle make the heart shape; the white block and pixel are its
// highlight, added after shading so they stay white.
void heart(const Output& out) {
  Picture icon = new_sprite(38, 38);
  BITMAP* h = icon.get();
  circlefill(h, 11, 13, 9, col(pal::red));
  circlefill(h, 26, 13, 9, col(pal::red));
  triangle(h, 3, 16, 34, 16, 18, 34, col(pal::red));
  shade(h, pal::red, pal::orange, pal::red_dark, 1, 3);
  rectfill(h, 8, 9, 10, 11, col(pal::white));
  putpixel(h, 11, 8, col(pal::white));
  outline(h, pal::ink);
  out.save_picture("data/hud/health.bmp", h);
}

void clock(const Output& out) {
  Picture icon = new_sprite(32, 32);
  BITMAP* c = icon.get();
  const int cx = 15, cy = 17;
  // The small steel block on top is the clock's crown, drawn first so the shading and outline take
  // it in.
  rectfill(c, 13, 1, 17, 3, col(pal::steel));
  circlefill(c, cx, cy, 13, col(pal::steel));
  shade(c, pal::steel, pal::steel_light, pal::steel_dark, 1, 2);
  circlefill(c, cx, cy, 10, col(pal::white));
  shade_area(c, cx - 10, cy - 10, cx + 10, cy + 10, pal::white, pal::white, pal::steel_light, 1, 2);
  // Marks at hours 0, 3, 6 and 9 on a radius of 8; hour 3 gives a = pi/2, which puts its mark at
  // (cx+8, cy).
  for (int hour = 0; hour < 12; hour += 3) {
    const double a = hour * M_PI / 6;
    putpixel(c, cx + static_cast<int>(std::lround(8 * std::sin(a))), cy - static_cast<int>(std::lround(8 * std::cos(a))),
             col(pal::ink));
  }
  // The long hand points up to twelve and the short one down and right.
  line(c, cx, cy, cx, cy - 7, col(pal::ink));
  line(c, cx, cy, cx + 5, cy + 3, col(pal::ink));
  putpixel(c, cx, cy, col(pal::red));
  outline(c, pal::ink);
  out.save_picture("data/hud/time.bmp", c);
}

void cell(const Output& out) {
  Picture icon = new_sprite(15, 32);
  BITMAP* e = icon.get();
  bolt_icon(e, 2, 2, 11, 28);
  outline(e, pal::ink);
  // The second outline goes around the first, so the ink edge is ringed by a cyan glow.
  outline(e, pal::cyan);
  out.save_picture("data/hud/electricity.bmp", e);
}

void star(const Output& out) {
  Picture icon = new_sprite(32, 32);
  BITMAP* s = icon.get();
  int points[20];
  // Ten points 36 degrees apart, starting straight up, alternate between outer radius 14.5 and
  // inner radius 6.5. Point 0 rounds 14.5 to 15 and lands at (16, 2).
  for (int i = 0; i < 10; ++i) {
    const double a = i * M_PI / 5, r = i % 2 ? 6.5 : 14.5;
    points[2 * i] = 16 + static_cast<int>(std::lround(r * std::sin(a)));
    points[2 * i + 1] = 17 - static_cast<int>(std::lround(r * std::cos(a)));
  }
  polygon(s, 10, points, col(pal::yellow));
  shade(s, pal::yellow, pal::yellow_light, pal::amber, 1, 2);
  outline(s, pal::ink);
  out.save_picture("data/hud/score.bmp", s);
}
}  // namespace

void make_hud(const Output& out) {
  heart(out);
  clock(out);
  cell(out);
  star(out);
}
