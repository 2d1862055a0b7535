/*
 * Drawing helpers shared by the sprite painters. A part is usually drawn on a layer_like copy and
 * added with stamp, which outlines it in ink before drawing it on. Finished frames go into a sheet
 * through put_frame. animation_strip calls a painter once per frame and can add a flipped second
 * row with mirror_row. The rest are small effects: thick strokes and limbs, halos, crosses, jagged
 * arcs, stripes and lamps.
 */
#include "sprite_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "rng.h"

void shade_tone(BITMAP* bitmap, const Tone& tone, int light_depth, int dark_depth) {
  shade(bitmap, tone.base, tone.light, tone.dark, light_depth, dark_depth);
}

void shade_tone_area(BITMAP* bitmap, int x0, int y0, int x1, int y1, const Tone& tone, int light_depth,
                     int dark_depth) {
  shade_area(bitmap, x0, y0, x1, y1, tone.base, tone.light, tone.dark, light_depth, dark_depth);
}

void stroke(BITMAP* bitmap, Point a, Point b, int width, Rgb colour) {
  const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
  // A square brush width pixels across, spanning lo..hi around each point: width 3 gives -1..1 and
  // width 2 gives 0..1. When a equals b, steps is 0 and one square is drawn.
  const int lo = -(width - 1) / 2, hi = width / 2;
  for (int i = 0; i <= steps; ++i) {
    const double t = steps ? double(i) / steps : 0.0;
    const int x = a.x + static_cast<int>(std::lround((b.x - a.x) * t));
    const int y = a.y + static_cast<int>(std::lround((b.y - a.y) * t));
    rectfill(bitmap, x + lo, y + lo, x + hi, y + hi, col(colour));
  }
}

void limb(BITMAP* bitmap, std::initializer_list<Point> joints, int width, Rgb colour) {
  const Point* previous = nullptr;
  for (const Point& joint : joints) {
    if (previous) stroke(bitmap, *previous, joint, width, colour);
    previous = &joint;
  }
}

Picture layer_like(BITMAP* like) { return new_sprite(like->w, like->h); }

void stamp(BITMAP* target, BITMAP* part) {
  outline(part, pal::ink);
  draw_sprite(target, part, 0, 0);
}

void put_frame(BITMAP* sheet, BITMAP* frame, int column, int row) {
  blit(frame, sheet, 0, 0, column * frame->w, row * frame->h, frame->w, frame->h);
}

void mirror_row(BITMAP* sheet, int frame_w, int frame_h, int from, int to) {
  Picture cell = new_sprite(frame_w, frame_h);
  for (int x = 0; x + frame_w <= sheet->w; x += frame_w) {
    // The cell is cleared each time and the target cell is filled with the mask colour first,
    // because draw_sprite skips mask pixels and old ones would show through.
    clear_to_color(cell.get(), col(pal::mask));
    blit(sheet, cell.get(), x, from * frame_h, 0, 0, frame_w, frame_h);
    rectfill(sheet, x, to * frame_h, x + frame_w - 1, (to + 1) * frame_h - 1, col(pal::mask));
    draw_sprite_h_flip(sheet, cell.get(), x, to * frame_h);
  }
}

Picture animation_strip(int frame_w, int frame_h, int frames, const FramePainter& draw, bool mirrored) {
  Picture sheet = new_sprite(frame_w * frames, frame_h * (mirrored ? 2 : 1));
  for (int i = 0; i < frames; ++i) {
    Picture frame = new_sprite(frame_w, frame_h);
    draw(frame.get(), i);
    put_frame(sheet.get(), frame.get(), i, 0);
  }
  if (mirrored) mirror_row(sheet.get(), frame_w, frame_h, 0, 1);
  return sheet;
}

void halo(BITMAP* bitmap, int cx, int cy, int r0, int r1, Rgb colour, int strength) {
  for (int y = cy - r1; y <= cy + r1; ++y)
    for (int x = cx - r1; x <= cx + r1; ++x) {
      const double d = std::hypot(x - cx, y - cy);
      if (d < r0 || d > r1 || !is_mask(bitmap, x, y) || x < 0 || y < 0 || x >= bitmap->w || y >= bitmap->h) continue;
      // Only transparent pixels take the halo, so it never covers the sprite. The level falls from
      // strength+1 at r0 to 1 at r1: with r0 4, r1 10 and strength 6, a pixel at distance 7 gets
      // 6*3/6+1 = 4.
      const int level = static_cast<int>(strength * (r1 - d) / std::max(1, r1 - r0)) + 1;
      if (dither_hit(x, y, level)) putpixel(bitmap, x, y, col(colour));
    }
}

void twinkle(BITMAP* bitmap, int x, int y, int arm, Rgb core, Rgb rim) {
  hline(bitmap, x - arm, y, x + arm, col(rim));
  vline(bitmap, x, y - arm, y + arm, col(rim));
  putpixel(bitmap, x, y, col(core));
}

void arc_bolt(BITMAP* bitmap, Point a, Point b, int jag, unsigned seed, Rgb colour) {
  Rng rng(seed);
  const int length = static_cast<int>(std::hypot(b.x - a.x, b.y - a.y));
  // Roughly one segment per 4 pixels, at least 2. The last segment has no offset, so the bolt
  // always ends on b, and a given seed redraws the same bolt.
  const int segments = std::max(2, length / 4);
  // Offsets go across the arc's direction, so it zigzags whatever its angle.
  const double nx = length ? -(b.y - a.y) / double(length) : 0, ny = length ? (b.x - a.x) / double(length) : 0;
  Point previous = a;
  for (int i = 1; i <= segments; ++i) {
    const double t = double(i) / segments;
    const int off = i == segments ? 0 : rng.range(-jag, jag);
    const Point next{a.x + static_cast<int>(std::lround((b.x - a.x) * t + nx * off)),
                     a.y + static_cast<int>(std::lround((b.y - a.y) * t + ny * off))};
    line(bitmap, previous.x, previous.y, next.x, next.y, col(colour));
    previous = next;
  }
}

void hazard_stripes(BITMAP* bitmap, int x0, int y0, int x1, int y1, Rgb a, Rgb b, int period) {
  // Diagonal bands come from (x+y) mod period: period 8 gives 4 pixels of a, then 4 of b.
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) putpixel(bitmap, x, y, col(((x + y) % period) < period / 2 ? a : b));
}

void lamp(BITMAP* bitmap, int x, int y, int r, const Tone& tone, bool lit) {
  circlefill(bitmap, x, y, r, col(lit ? tone.base : tone.dark));
  // An unlit lamp gets its dark tone shaded towards ink instead of a highlight; unlit lamps of
  // radius 1 or less stay flat.
  if (lit && r > 0) putpixel(bitmap, x - r / 2, y - r / 2, col(pal::white));
  else if (r > 1) shade_area(bitmap, x - r, y - r, x + r, y + r, tone.dark, tone.dark, pal::ink, 0, 1);
}
