/*
 * Draws background scenery straight onto a picture: dithered glows and light cones, clouds built
 * on temporary sprite layers and shaded as one shape, random rain and lightning, lamps, boxes,
 * pipes and single cylinder rows. The random pieces draw from the caller's Rng, so the same seed
 * and call order give the same picture. Some pieces build on others: lightning lays a glow before
 * its bolt, and pipe_run draws its flanges with panel_box.
 */
#include "level_scenery.h"

#include <algorithm>
#include <cmath>

// d is the pixel's distance from the centre scaled by the radii, so d = 1 is the ellipse edge; the
// dither level is strength * (1 - d) rounded up, e.g. strength 3 at d = 0.5 gives level 2, and
// with `over` set only pixels already of that colour change.
void glow(BITMAP* bitmap, int cx, int cy, int rx, int ry, Rgb colour, int strength, const Rgb* over) {
  for (int y = cy - ry; y <= cy + ry; ++y)
    for (int x = cx - rx; x <= cx + rx; ++x) {
      const double d = std::hypot(double(x - cx) / rx, double(y - cy) / ry);
      if (d >= 1.0 || (over && !has_colour(bitmap, x, y, *over))) continue;
      if (dither_hit(x, y, static_cast<int>(std::ceil(strength * (1.0 - d))))) putpixel(bitmap, x, y, col(colour));
    }
}

void cloud_bank(BITMAP* bitmap, Rng& rng, int x0, int x1, int base_y, int height, const Tone& tone) {
  Picture layer = new_sprite(bitmap->w, bitmap->h);
  BITMAP* l = layer.get();
  // The step between puffs is random and smaller than the puff radii can reach, so neighbouring
  // puffs overlap into one lumpy bank.
  for (int x = x0; x < x1; x += rng.range(height / 3, height / 2 + 4)) {
    const int r = rng.range(height / 4, height / 2);
    circlefill(l, x, base_y - r / 2 - rng.range(0, height / 3), r, col(tone.base));
  }
  // A solid strip along the base fills any gaps between the puffs' lower halves.
  rectfill(l, x0, base_y - height / 6, x1, base_y, col(tone.base));
  // Cloud bottoms are flat and ragged, not round.
  rectfill(l, x0 - height, base_y + 1, x1 + height, base_y + height, col(pal::mask));
  // Notches 0 to 2 pixels high every third column make the flat bottom ragged.
  for (int x = x0; x < x1; x += 3) vline(l, x, base_y - rng.range(0, 2), base_y, col(pal::mask));
  // The shading box reaches 2 * height above the base so puffs pushed upwards are shaded with the
  // rest.
  shade_area(l, x0 - height, base_y - 2 * height, x1 + height, base_y, tone.base, tone.light, tone.dark, 2, 3);
  draw_sprite(bitmap, l, 0, 0);
}

void billow(BITMAP* bitmap, Rng& rng, Point centre, int rx, int ry, const Tone& tone) {
  // The layer is just big enough for an ellipse centred at (rx, ry); it is placed so that point
  // lands on the centre.
  Picture layer = new_sprite(2 * rx + 2, 2 * ry + 2);
  BITMAP* l = layer.get();
  // Bigger billows get more puffs, e.g. rx 40 and ry 24 give 6 + 64 / 8 = 14.
  const int puffs = 6 + (rx + ry) / 8;
  for (int i = 0; i < puffs; ++i) {
    // Puffs near the middle are bigger, so the billow is round overall.
    const double a = rng.unit() * 2 * M_PI, d = std::sqrt(rng.unit()) * 0.6;
    // The radius falls from 0.55 of the smaller radius at d = 0 to about 0.28 at d = 0.6, e.g. 13
    // and 6 pixels for min 24, plus 0 to 3.
    const int r = static_cast<int>(std::min(rx, ry) * (0.55 - d * 0.45)) + rng.range(0, 3);
    circlefill(l, rx + static_cast<int>(rx * d * std::cos(a)), ry + static_cast<int>(ry * d * std::sin(a)), r,
               col(tone.base));
  }
  // The lit and dark rims grow with the billow's height but stay at least 2 pixels.
  shade_area(l, 0, 0, l->w - 1, l->h - 1, tone.base, tone.light, tone.dark, 2, std::max(2, ry / 8));
  draw_sprite(bitmap, l, centre.x - rx - 1, centre.y - ry - 1);
}

void rain(BITMAP* bitmap, Rng& rng, int count, int x0, int y0, int x1, int y1, Rgb colour) {
  for (int i = 0; i < count; ++i) {
    // Each streak slants left by a third of its length, e.g. length 9 ends 3 left and 9 down, so
    // streaks can run past the rectangle's bottom and left side.
    const int x = rng.range(x0, x1), y = rng.range(y0, y1), len = rng.range(4, 9);
    line(bitmap, x, y, x - len / 3, y + len, col(colour));
  }
}

namespace {
// Walks downwards in random segments until the total drop reaches `length`, so the last segment
// can overshoot by up to 17 pixels.
void bolt_path(BITMAP* bitmap, Rng& rng, Point from, int length, bool main) {
  Point p = from;
  for (int fallen = 0; fallen < length;) {
    const int dy = rng.range(8, 18), dx = rng.range(-10, 10);
    const Point q{p.x + dx, p.y + dy};
    if (main) {
      line(bitmap, p.x - 1, p.y, q.x - 1, q.y, col(pal::cyan_light));
      line(bitmap, p.x + 1, p.y, q.x + 1, q.y, col(pal::cyan));
      // The white core goes last so it sits between the coloured lines on each side.
      line(bitmap, p.x, p.y, q.x, q.y, col(pal::white));
      // A branch is a third as long, drawn one pixel thin, and never forks itself because it is
      // passed false.
      if (rng.range(0, 3) == 0) bolt_path(bitmap, rng, q, length / 3, false);
    } else {
      line(bitmap, p.x, p.y, q.x, q.y, col(pal::cyan_light));
    }
    p = q;
    fallen += dy;
  }
}
}  // namespace

void lightning(BITMAP* bitmap, Rng& rng, Point from, int length) {
  // The glow goes first so the bolt is drawn over it; it is centred a third of the way down and is
  // taller than it is wide.
  glow(bitmap, from.x, from.y + length / 3, length / 2, length * 3 / 4, pal::indigo, 3);
  bolt_path(bitmap, rng, from, length, true);
}

void hanging_lamp(BITMAP* bitmap, int x, int ceiling_y, int lamp_y, int floor_y, const Tone& light) {
  const int reach = floor_y - lamp_y;
  // The cone is drawn before the cord and shade, so the fixture covers its top, and it starts 8
  // rows below the lamp.
  for (int y = lamp_y + 8; y <= floor_y; ++y) {
    // The cone widens by 9 pixels every 20 rows, e.g. 40 rows below the lamp its half width is 6 +
    // 18 = 24.
    const int half = 6 + (y - lamp_y) * 9 / 20;
    // The dither level falls to 1 at the floor; pixels beyond three quarters of the half width get
    // one level less, softening the cone's sides.
    const int level = 1 + 3 * (floor_y - y) / reach;
    for (int dx = -half; dx <= half; ++dx)
      if (dither_hit(x + dx, y, level - (std::abs(dx) * 2 > half * 3 / 2 ? 1 : 0)))
        putpixel(bitmap, x + dx, y, col(light.dark));
  }
  vline(bitmap, x, ceiling_y, lamp_y, col(pal::steel_dark));
  // The shade is a trapezoid 8 pixels wide at the cord and 18 wide at its rim 6 rows down.
  const int shade[] = {x - 4, lamp_y, x + 4, lamp_y, x + 9, lamp_y + 6, x - 9, lamp_y + 6};
  polygon(bitmap, 4, shade, col(pal::steel_dark));
  hline(bitmap, x - 3, lamp_y, x + 3, col(pal::steel));
  hline(bitmap, x - 6, lamp_y + 7, x + 6, col(light.base));
  hline(bitmap, x - 3, lamp_y + 7, x + 3, col(light.light));
}

void panel_box(BITMAP* bitmap, int x0, int y0, int x1, int y1, const Tone& tone) {
  rectfill(bitmap, x0, y0, x1, y1, col(tone.base));
  // The bevel is one pixel for short boxes and at most 3, e.g. a box 12 rows tall gets 12 / 6 + 1
  // = 3.
  shade_area(bitmap, x0, y0, x1, y1, tone.base, tone.light, tone.dark, 1, std::min(3, (y1 - y0) / 6 + 1));
  // The ink edge lies one pixel outside the given rectangle, so the box covers x0 - 1 to x1 + 1.
  rect(bitmap, x0 - 1, y0 - 1, x1 + 1, y1 + 1, col(pal::ink));
}

void pipe_run(BITMAP* bitmap, Point a, Point b, int thickness, const Tone& tone, int flange) {
  // The pipe is horizontal only when both ends share y; otherwise it is drawn vertically at a.x.
  const bool across = a.y == b.y;
  const int half = thickness / 2;
  // Along the pipe: ink, light, base..., dark, ink.
  auto band = [&](int offset) {
    // For thickness 8 the offsets -4..3 map to bands 0..7: 0 ink, 1 light, 2 to 4 base, 5 and 6
    // dark, 7 ink.
    const int o = offset + half;
    return o == 0 || o == thickness - 1 ? pal::ink
           : o == 1                     ? tone.light
           : o >= thickness - 3         ? tone.dark
                                        : tone.base;
  };
  for (int o = -half; o < thickness - half; ++o) {
    if (across) hline(bitmap, std::min(a.x, b.x), a.y + o, std::max(a.x, b.x), col(band(o)));
    else vline(bitmap, a.x + o, std::min(a.y, b.y), std::max(a.y, b.y), col(band(o)));
  }
  if (flange <= 0) return;
  const int from = across ? std::min(a.x, b.x) : std::min(a.y, b.y), to = across ? std::max(a.x, b.x) : std::max(a.y, b.y);
  // Flanges start half a spacing in from the start and recur every `flange` pixels; each is a
  // 4-pixel panel_box reaching 2 pixels beyond the pipe on both sides.
  for (int s = from + flange / 2; s < to; s += flange) {
    const int x0 = across ? s : a.x - half - 2, y0 = across ? a.y - half - 2 : s;
    const int x1 = across ? s + 3 : a.x + thickness - half + 1, y1 = across ? a.y + thickness - half + 1 : s + 3;
    panel_box(bitmap, x0, y0, x1, y1, tone);
  }
}

void cylinder_row(BITMAP* bitmap, int cx, int half, int y, const Tone& tone) {
  for (int x = cx - half; x <= cx + half; ++x) {
    // u runs from 0 at the left edge to just under 1 at the right.
    const double u = double(x - (cx - half)) / (2 * half + 1);
    Rgb shade = tone.base;
    // In the left 30% the light dither level falls from 18 at the edge to 2 at u = 0.3; past 0.6
    // the dark level climbs from 0 towards 21 at the right edge.
    if (u < 0.3 && dither_hit(x, y, static_cast<int>(16 * (0.3 - u) / 0.3) + 2)) shade = tone.light;
    if (u > 0.6 && dither_hit(x, y, static_cast<int>(16 * (u - 0.6) / 0.3))) shade = tone.dark;
    putpixel(bitmap, x, y, col(shade));
  }
  // The ink outline sits one pixel outside the cylinder on each side.
  putpixel(bitmap, cx - half - 1, y, col(pal::ink));
  putpixel(bitmap, cx + half + 1, y, col(pal::ink));
}
