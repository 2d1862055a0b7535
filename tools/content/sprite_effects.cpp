#include "sprite_effects.h"

#include <algorithm>
#include <cmath>

#include "sprite_kit.h"

namespace {
constexpr int boom = 32, boom_frames = 21, boom_c = 15;

Point polar(double angle, double r) {
  return {boom_c + static_cast<int>(std::lround(r * std::cos(angle))),
          boom_c + static_cast<int>(std::lround(r * std::sin(angle)))};
}

// Smoke puffs drift outwards and up, swell, then shrink to specks.
void smoke(BITMAP* f, int frame) {
  if (frame < 2) return;
  const double t = (frame - 2) / double(boom_frames - 3);  // 0..1
  const double swell = std::sin(M_PI * std::min(1.0, t * 1.1 + 0.1));
  const Tone tone = t < 0.25 ? tones::steel : tones::gunmetal;
  Picture puffs = new_sprite(boom, boom);
  BITMAP* p = puffs.get();
  const double angles[] = {0.3, 1.4, 2.4, 3.3, 4.3, 5.3};
  const int sizes[] = {5, 4, 5, 3, 5, 4};
  Point centres[6];
  int radii[6];
  for (int i = 0; i < 6; ++i) {
    centres[i] = polar(angles[i] + t * 0.6, 3 + 8 * t);
    centres[i].y -= static_cast<int>(6 * t);
    radii[i] = static_cast<int>(std::lround(sizes[i] * swell));
    if (radii[i] > 0) circlefill(p, centres[i].x, centres[i].y, radii[i], col(tone.base));
  }
  shade_tone(p, tone, 1, 2);
  // A lit crescent on each puff keeps the cloud lumpy where puffs overlap.
  for (int i = 0; i < 6; ++i)
    for (double a = 3.4; a < 4.8 && radii[i] > 2; a += 0.15) {
      const int x = centres[i].x + static_cast<int>(std::lround((radii[i] - 1) * std::cos(a)));
      const int y = centres[i].y + static_cast<int>(std::lround((radii[i] - 1) * std::sin(a)));
      if (has_colour(p, x, y, tone.base)) putpixel(p, x, y, col(tone.light));
    }
  if (t < 0.75) outline(p, pal::ink);
  draw_sprite(f, p, 0, 0);
}

// The first light: a white-hot disc that grows, then burns out from the
// middle into a ring.
void flash(BITMAP* f, int frame) {
  if (frame > 5) return;
  const int radii[] = {3, 6, 9, 11, 12, 13};
  const int r = radii[frame];
  Picture core = new_sprite(boom, boom);
  BITMAP* c = core.get();
  circlefill(c, boom_c, boom_c, r, col(pal::orange));
  circlefill(c, boom_c, boom_c, r - 1, col(pal::yellow));
  circlefill(c, boom_c, boom_c, std::max(0, r - 3), col(pal::yellow_light));
  if (frame < 3) circlefill(c, boom_c, boom_c, std::max(0, r - 5), col(pal::white));
  if (frame >= 3) circlefill(c, boom_c, boom_c, r - 2 - (frame - 3), col(pal::mask));
  outline(c, pal::cyan);
  draw_sprite(f, c, 0, 0);
}

// Sparks fly out beyond the smoke in the three charged colours, then fall
// and wink out.
void sparks(BITMAP* f, int frame) {
  if (frame < 1 || frame > 14) return;
  const Rgb colours[] = {pal::yellow_light, pal::cyan, pal::orange, pal::yellow, pal::cyan_light, pal::orange};
  const double r = std::min(15.0, 4 + 1.5 * frame);
  const int drop = std::max(0, frame - 8) * std::max(0, frame - 8) / 3;
  for (int i = 0; i < 12; ++i) {
    if ((frame > 9 && i % 2) || (frame > 12 && i % 3)) continue;
    const double a = i * M_PI / 6 + (i % 3) * 0.17;
    const int len = frame < 8 ? 3 : 0;
    const Point tail = polar(a, r - len), head = polar(a, r + (i % 2));
    line(f, tail.x, tail.y + drop, head.x, head.y + drop, col(colours[i % 6]));
    putpixel(f, head.x, head.y + drop, col(frame < 6 ? pal::white : colours[i % 6]));
  }
  if (frame >= 2 && frame <= 6)
    for (int i = 0; i < 3; ++i) {
      const double a = i * 2.1 + frame * 0.4;
      arc_bolt(f, polar(a, 3), polar(a, 7 + frame), 1, 40u + frame * 3 + i, pal::cyan_light);
    }
}
}  // namespace

void make_explosion_strip(const Output& out) {
  Picture strip = new_sprite(boom * boom_frames, boom);
  for (int frame = 0; frame < boom_frames; ++frame) {
    Picture f = new_sprite(boom, boom);
    smoke(f.get(), frame);
    flash(f.get(), frame);
    sparks(f.get(), frame);
    put_frame(strip.get(), f.get(), frame, 0);
  }
  out.save_picture("data/explosion.bmp", strip.get());
}

void make_laser_bolt(const Output& out) {
  constexpr int w = 32, h = 7, mid = 3;
  Picture beam = new_sprite(w, h);
  BITMAP* b = beam.get();
  // The glow's top and bottom edges crackle out of step with each other
  // around a straight white-hot core; the beam tapers at both ends.
  const int top_jag[] = {0, 1, 1, 0, -1, 0, 1, 0, 0, -1, 0, 1, 1};
  const int low_jag[] = {1, 0, -1, 0, 1, 1, 0, -1, 0, 0, 1};
  for (int x = 0; x < w; ++x) {
    const int taper = std::min(x, w - 1 - x);
    const int half = std::min(2, taper / 2);
    const int top = mid - half - top_jag[x % 13], low = mid + half + low_jag[x % 11];
    vline(b, x, std::max(0, top), std::min(h - 1, low), col(pal::cyan_dark));
    if (low - top > 2) vline(b, x, top + 1, low - 1, col(pal::cyan));
    if (half >= 1) vline(b, x, mid - 1, mid + 1, col(x % 7 == 3 ? pal::cyan_light : pal::white));
    putpixel(b, x, mid, col(taper < 2 ? pal::cyan_light : x % 6 == 2 ? pal::yellow_light : pal::yellow));
  }
  out.save_picture("data/electa.bmp", b);
}

void make_dialogue_console(const Output& out) {
  constexpr int w = 640, h = 134, trim = h - 8;
  Picture console = new_picture(w, h, pal::night1);
  BITMAP* c = console.get();
  // Brushed metal: faint darker scanlines every other row, as glass panels do.
  for (int y = 1; y < trim; y += 2) hline(c, 0, y, w - 1, col(pal::night0));
  bevel_frame(c, 0, 0, w - 1, trim, 1, looks::night_panel);
  // Seams between the portrait bays and the balloon area.
  for (int x : {168, 471}) {
    vline(c, x, 2, trim - 2, col(pal::night0));
    vline(c, x + 1, 2, trim - 2, col(pal::night2));
  }
  // Recessed bays: dark top-left rim, light bottom-right, under each portrait.
  for (int x : {32, 480}) {
    const Bevel recess{pal::night0, pal::night0, pal::night2, pal::ink};
    bevel_box(c, x - 4, 28, x + 131, 119, recess);
    for (Point r : {Point{x - 10, 12}, Point{x + 137, 12}, Point{x - 10, 117}, Point{x + 137, 117}}) {
      rectfill(c, r.x - 1, r.y - 1, r.x + 1, r.y + 1, col(pal::steel));
      putpixel(c, r.x - 1, r.y - 1, col(pal::steel_light));
      putpixel(c, r.x + 1, r.y + 1, col(pal::steel_dark));
      putpixel(c, r.x + 2, r.y + 2, col(pal::ink));
    }
    // Small status lamps along the bay's top edge.
    const Rgb lamps[] = {pal::cyan, pal::green, pal::amber};
    for (int i = 0; i < 3; ++i) rectfill(c, x + 2 + 6 * i, 20, x + 3 + 6 * i, 21, col(lamps[i]));
  }
  // Vent slots at both far ends.
  for (int x : {8, 616})
    for (int y = 40; y < 104; y += 6) {
      hline(c, x, y, x + 15, col(pal::ink));
      hline(c, x, y + 1, x + 15, col(pal::night2));
    }
  // The console's lower lip with its cyan trim.
  rectfill(c, 0, trim + 1, w - 1, h - 1, col(pal::steel_dark));
  hline(c, 0, trim + 1, w - 1, col(pal::steel));
  for (int x = 12; x < w; x += 40) {
    putpixel(c, x, trim + 3, col(pal::steel_light));
    putpixel(c, x + 1, trim + 4, col(pal::night1));
  }
  hline(c, 0, h - 3, w - 1, col(pal::cyan_dark));
  hline(c, 0, h - 2, w - 1, col(pal::cyan));
  hline(c, 0, h - 1, w - 1, col(pal::ink));
  out.save_picture("data/table.bmp", c);
}
