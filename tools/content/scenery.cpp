/*
 * Draws the night city scenes. city_backdrop paints sky, moon, ground, a row of distant wired
 * pylons, four skyline bands and an optional foreground pylon, each layer over the last. One Rng
 * built from the look's seed feeds night_sky and every skyline call in a fixed order. The same
 * seed therefore gives the same picture, and an extra or moved draw changes everything after it.
 * pylon returns the crossarm tips that cable hangs its wires between.
 */
#include "scenery.h"

#include <algorithm>
#include <cmath>

#include "pixel_art.h"

void night_sky(BITMAP* bitmap, int y0, int horizon, Rng& rng, int stars) {
  vertical_gradient(bitmap, 0, y0, bitmap->w - 1, horizon,
                    {pal::night0, pal::night0, pal::night1, pal::night2, pal::indigo, pal::violet});
  for (int i = 0; i < stars; ++i) {
    const int x = rng.range(0, bitmap->w - 1);
    // Stars thin out towards the hazy horizon.
    const int y = y0 + static_cast<int>((horizon - y0) * 0.8 * rng.unit() * rng.unit());
    // Of 20 kinds, 0 is a cross sparkle, 1..5 white, 6..11 steel_light and 12..19 steel.
    const int kind = rng.range(0, 19);
    if (kind == 0) {
      for (int d = -2; d <= 2; ++d) {
        putpixel(bitmap, x + d, y, col(pal::cyan_dark));
        putpixel(bitmap, x, y + d, col(pal::cyan_dark));
      }
      for (int d = -1; d <= 1; ++d) {
        putpixel(bitmap, x + d, y, col(pal::cyan_light));
        putpixel(bitmap, x, y + d, col(pal::cyan_light));
      }
      putpixel(bitmap, x, y, col(pal::white));
    } else {
      const Rgb colour = kind < 6 ? pal::white : kind < 12 ? pal::steel_light : pal::steel;
      putpixel(bitmap, x, y, col(colour));
    }
  }
}

void moon(BITMAP* bitmap, int cx, int cy, int radius) {
  static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // A dithered halo that fades outwards.
  const int halo = radius + 10;
  for (int y = cy - halo; y <= cy + halo; ++y)
    for (int x = cx - halo; x <= cx + halo; ++x) {
      const double d = std::hypot(x - cx, y - cy);
      if (d > halo || d <= radius) continue;
      // Level falls from about 10 at the disc to 0 at the halo's edge. With radius 20, a pixel at
      // distance 25 gets level 5 and is lit where the Bayer value is below 5, 5 pixels in 16.
      const int level = static_cast<int>(10 * (halo - d) / (halo - radius));
      if (bayer[y & 3][x & 3] < level) putpixel(bitmap, x, y, col(d < radius + 4 ? pal::violet : pal::indigo));
    }
  circlefill(bitmap, cx, cy, radius, col(pal::white));
  shade_area(bitmap, cx - radius, cy - radius, cx + radius, cy + radius, pal::white, pal::white, pal::steel_light,
             1, std::max(2, radius / 3));
  circlefill(bitmap, cx - radius / 3, cy + radius / 5, radius / 5, col(pal::steel_light));
  circlefill(bitmap, cx + radius / 4, cy - radius / 3, radius / 7, col(pal::steel_light));
  circlefill(bitmap, cx + radius / 6, cy + radius / 2, radius / 8, col(pal::steel));
}

void skyline(BITMAP* bitmap, Rng& rng, int x0, int x1, int base_y, int min_h, int max_h, const SkylineLayer& look) {
  // Each step advances w plus -6..2, at least 16 since w is at least 22, so buildings overlap by
  // up to 6 pixels or leave gaps of up to 2.
  for (int x = x0; x < x1;) {
    const int w = rng.range(22, 54);
    const int h = rng.range(min_h, max_h);
    const int top = base_y - h;
    rectfill(bitmap, x, top, x + w - 1, base_y, col(look.body));
    hline(bitmap, x, top, x + w - 1, col(look.rim));
    vline(bitmap, x, top, base_y, col(look.rim));
    if (rng.range(0, 2) == 0) {  // a roof mast with a red warning light
      const int mx = x + rng.range(4, w - 5);
      const int mh = rng.range(6, 16);
      vline(bitmap, mx, top - mh, top, col(look.rim));
      putpixel(bitmap, mx, top - mh - 1, col(pal::red));
    } else if (rng.range(0, 1) == 0) {  // a roof block
      const int bw = rng.range(6, std::max(7, w / 2));
      const int bx = x + rng.range(2, std::max(2, w - bw - 2));
      rectfill(bitmap, bx, top - 5, bx + bw, top, col(look.body));
      hline(bitmap, bx, top - 5, bx + bw, col(look.rim));
    }
    // Windows sit on a 5 by 6 grid, 2 by 3 pixels each, each one lit with a lit_percent in 100
    // chance.
    for (int wy = top + 4; wy < base_y - 4; wy += 6)
      for (int wx = x + 3; wx < x + w - 4; wx += 5) {
        const bool lit = rng.range(0, 99) < look.lit_percent;
        rectfill(bitmap, wx, wy, wx + 1, wy + 2, col(lit ? look.window_lit : look.window_dark));
      }
    x += w + rng.range(-6, 2);
  }
}

static PylonTips pylon_strokes(BITMAP* bitmap, int x, int base_y, int height, Rgb colour) {
  const int c = col(colour);
  const int top = base_y - height;
  // With height 44, the legs spread from 1 pixel either side at the top to 6 at the base.
  const int base_half = std::max(3, height / 7), top_half = std::max(1, height / 24);
  auto half_at = [&](int y) { return top_half + (base_half - top_half) * (y - top) / height; };
  line(bitmap, x - base_half, base_y, x - top_half, top, c);
  line(bitmap, x + base_half, base_y, x + top_half, top, c);
  // Cross bracing between levels that get closer towards the top.
  for (int y = base_y, step = std::max(4, height / 6); y - step > top + 2;
       y -= step, step = std::max(std::max(4, height / 16), step * 6 / 7)) {
    const int a = half_at(y), b = half_at(y - step);
    line(bitmap, x - a, y, x + b, y - step, c);
    line(bitmap, x + a, y, x - b, y - step, c);
    hline(bitmap, x - b, y - step, x + b, c);
  }
  // Two crossarms with insulators hanging from their tips.
  const int arm_y = top + height / 8, arm = base_half * 3 / 2;
  PylonTips tips{x - arm, x + arm, arm_y + 4};
  for (int ay : {arm_y, arm_y + height / 7}) {
    hline(bitmap, x - arm, ay, x + arm, c);
    line(bitmap, x - arm, ay, x - top_half, ay - 3, c);
    line(bitmap, x + arm, ay, x + top_half, ay - 3, c);
    vline(bitmap, x - arm, ay + 1, ay + 3, col(pal::cyan));
    vline(bitmap, x + arm, ay + 1, ay + 3, col(pal::cyan));
  }
  line(bitmap, x - top_half, top, x, top - 4, c);
  line(bitmap, x + top_half, top, x, top - 4, c);
  return tips;
}

PylonTips pylon(BITMAP* bitmap, int x, int base_y, int height, Rgb colour) {
  // Tall pylons get doubled strokes so the lattice stays readable.
  if (height > 120) pylon_strokes(bitmap, x + 1, base_y, height, colour);
  return pylon_strokes(bitmap, x, base_y, height, colour);
}

void cable(BITMAP* bitmap, int x0, int y0, int x1, int y1, int sag, Rgb colour) {
  // One segment per horizontal pixel, joined by line so steep stretches leave no gaps; one segment
  // when both ends share an x.
  const int steps = std::max(1, std::abs(x1 - x0));
  int px = x0, py = y0;
  for (int i = 1; i <= steps; ++i) {
    const double t = double(i) / steps;
    const int x = x0 + static_cast<int>(std::lround((x1 - x0) * t));
    // The term 4*sag*t*(1-t) is 0 at both ends and sag at the middle, so sag 8 hangs the midpoint
    // 8 pixels below the straight chord.
    const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t + 4.0 * sag * t * (1 - t)));
    line(bitmap, px, py, x, y, col(colour));
    px = x;
    py = y;
  }
}

void neon_ground(BITMAP* bitmap, int horizon, int y1) {
  rectfill(bitmap, 0, horizon, bitmap->w - 1, y1, col(pal::night0));
  const int vanish_x = bitmap->w / 2;
  // Rows crowd together towards the horizon, as a perspective plane does.
  for (int i = 1; i < 40; ++i) {
    // Row i lies i*i*0.35 below the horizon: i = 2 gives 1, i = 10 gives 35.
    const int y = horizon + static_cast<int>(i * i * 0.35);
    if (y > y1) break;
    hline(bitmap, 0, y, bitmap->w - 1, col(i < 8 ? pal::night1 : pal::night2));
  }
  for (int i = -16; i <= 16; ++i) {
    const int x_bottom = vanish_x + i * 80;
    // Each ray aims as far below y1 as y1 is below the horizon, so it keeps its slope down to y1
    // and past it.
    line(bitmap, vanish_x + i * 6, horizon, x_bottom, y1 + (y1 - horizon), col(pal::night2));
  }
  hline(bitmap, 0, horizon, bitmap->w - 1, col(pal::indigo));
}

void city_backdrop(BITMAP* bitmap, const Backdrop& look) {
  Rng rng(look.seed);
  const int w = bitmap->w, h = bitmap->h;
  night_sky(bitmap, 0, look.horizon, rng, 170);
  if (look.moon_x >= 0) moon(bitmap, look.moon_x, look.moon_y, 20);
  neon_ground(bitmap, look.horizon, h - 1);
  // A line of distant pylons along the horizon.
  int last_x = -1, last_y = 0;
  PylonTips feeder{0, 0, 0};  // the distant pylon the foreground one is wired to
  for (int x = 24; x < w + 80; x += 110) {
    const PylonTips tips = pylon(bitmap, x, look.horizon - 2, 44, pal::night2);
    if (last_x >= 0) cable(bitmap, last_x, last_y, tips.left_x, tips.y, 8, pal::night2);
    // The first pylon always sets feeder, then so does each one more than 150 pixels left of
    // pylon_x; the last of these gets wired to the foreground pylon.
    if (last_x < 0 || x < look.pylon_x - 150) feeder = tips;
    last_x = tips.right_x;
    last_y = tips.y;
  }
  // Left of quiet_x1 buildings are lower: 20..60 against 50..130 far, and 14..44 against 30..90
  // near, where the near base is 14 pixels lower.
  skyline(bitmap, rng, -10, look.quiet_x1, look.horizon, 20, 60, skylines::far);
  skyline(bitmap, rng, look.quiet_x1, w + 10, look.horizon, 50, 130, skylines::far);
  skyline(bitmap, rng, -10, look.quiet_x1, look.horizon + 14, 14, 44, skylines::near);
  skyline(bitmap, rng, look.quiet_x1, w + 10, look.horizon + 14, 30, 90, skylines::near);
  if (look.pylon_x >= 0) {
    // Height 270 exceeds 120, so this pylon gets doubled strokes.
    const PylonTips tips = pylon(bitmap, look.pylon_x, look.horizon + 40, 270, pal::steel_dark);
    cable(bitmap, tips.right_x, tips.y, w + 40, tips.y + 60, 30, pal::steel_dark);
    cable(bitmap, tips.left_x, tips.y, feeder.right_x, feeder.y, 24, pal::steel_dark);
  }
}
