// The large 64x64 decorations, one per level; each loops over four frames
// and stands on the frame's bottom row unless it hangs on a wall.
#include <cmath>

#include "level_decos.h"

namespace {
constexpr int fs = 64;
constexpr double pi = 3.14159265358979;

// A heavy footing on the frame's bottom rows.
void footing(BITMAP* part, int x0, int x1) {
  rectfill(part, x0, fs - 6, x1, fs - 1, col(pal::steel_dark));
  shade_tone_area(part, x0, fs - 6, x1, fs - 1, tones::gunmetal);
}

Point polar(Point c, double a, double r) {
  return {c.x + static_cast<int>(std::lround(r * std::cos(a))), c.y + static_cast<int>(std::lround(r * std::sin(a)))};
}
}  // namespace

void transformer_arc(BITMAP* f, int i) {
  Picture part = layer_like(f);
  BITMAP* p = part.get();
  footing(p, 8, 55);
  rectfill(p, 12, 26, 51, 57, col(pal::steel_dark));
  shade_tone(p, tones::gunmetal, 1, 2);
  for (int x = 16; x < 50; x += 4) vline(p, x, 30, 54, col(pal::night1));
  rectfill(p, 20, 36, 43, 46, col(pal::green_dark));
  shade_tone_area(p, 20, 36, 43, 46, {pal::green_dark, pal::green, pal::night1});
  bolt_shape(p, 28, 37, 8, 9, pal::yellow);
  stamp(f, p);
  Picture tops = layer_like(f);
  BITMAP* t = tops.get();
  for (int x : {20, 43}) {
    for (int y = 24; y >= 10; y -= 3) rectfill(t, x - 3, y - 1, x + 3, y, col(pal::steel_light));
    vline(t, x, 6, 24, col(pal::steel));
    rectfill(t, x - 2, 5, x + 2, 7, col(pal::steel));
  }
  stamp(f, t);
  // The arc between the bushings jumps about, flaring every other frame.
  arc_bolt(f, {22, 6}, {41, 6}, 3, 11u + i * 7, pal::cyan_light);
  if (i % 2 == 0) {
    arc_bolt(f, {22, 5}, {41, 7}, 4, 29u + i, pal::white);
    halo(f, 31, 6, 3, 10, pal::cyan, 8);
  }
}

void steam_vent(BITMAP* f, int i) {
  // Puffs leave the vent, grow and fade as they rise; four puffs in flight
  // so the loop is seamless.
  for (int k = 3; k >= 0; --k) {
    const double t = (k + i / 4.0) / 4.0;
    const int y = 44 - static_cast<int>(t * 34), r = 4 + static_cast<int>(t * 10);
    const int x = 32 + static_cast<int>(std::lround(5 * std::sin(t * 5)));
    Picture puff = layer_like(f);
    BITMAP* b = puff.get();
    const Tone tone = t < 0.4 ? tones::white : tones::steel;
    circlefill(b, x, y, r, col(tone.base));
    circlefill(b, x + r / 2, y + r / 3, r * 2 / 3, col(tone.base));
    circlefill(b, x - r / 2, y + r / 2, r / 2, col(tone.base));
    shade_tone(b, tone, 1, 2);
    // The oldest puff thins out before it leaves the frame.
    const int keep = t < 0.6 ? 16 : static_cast<int>(16 * (1.0 - t) / 0.4);
    for (int py = 0; py < fs; ++py)
      for (int px = 0; px < fs; ++px)
        if (!is_mask(b, px, py) && !dither_hit(px, py, keep)) putpixel(b, px, py, col(pal::mask));
    draw_sprite(f, b, 0, 0);
  }
  Picture part = layer_like(f);
  BITMAP* p = part.get();
  footing(p, 14, 49);
  rectfill(p, 20, 46, 43, 57, col(pal::steel));
  shade_tone(p, tones::steel, 1, 2);
  for (int y = 49; y < 56; y += 2) hline(p, 22, y, 41, col(pal::ink));
  rectfill(p, 18, 44, 45, 46, col(pal::cyan_dark));
  stamp(f, p);
}

void spinning_fan(BITMAP* f, int i) {
  Picture part = layer_like(f);
  BITMAP* p = part.get();
  const Point c{31, 31};
  rectfill(p, 2, 2, 61, 61, col(pal::steel_dark));
  shade_tone(p, tones::gunmetal, 1, 2);
  circlefill(p, c.x, c.y, 26, col(pal::night0));
  // Four blades, turned an eighth of their spacing each frame.
  for (int b = 0; b < 4; ++b) {
    const double a = b * pi / 2 + i * pi / 8;
    const Point tip1 = polar(c, a - 0.25, 24), tip2 = polar(c, a + 0.2, 24), root = polar(c, a + 0.5, 5);
    triangle(p, c.x, c.y, tip1.x, tip1.y, tip2.x, tip2.y, col(pal::steel));
    triangle(p, c.x, c.y, tip2.x, tip2.y, root.x, root.y, col(pal::steel));
  }
  shade_area(p, 5, 5, 58, 58, pal::steel, pal::steel_light, pal::steel_dark, 1, 1);
  circlefill(p, c.x, c.y, 4, col(pal::amber));
  putpixel(p, c.x - 1, c.y - 1, col(pal::yellow));
  // The guard grille over the opening.
  for (int r = 10; r <= 26; r += 8) circle(p, c.x, c.y, r, col(pal::ink));
  for (int k = 0; k < 4; ++k) {
    const Point e = polar(c, k * pi / 2 + pi / 4, 26);
    line(p, c.x, c.y, e.x, e.y, col(pal::ink));
  }
  for (int x : {6, 57})
    for (int y : {6, 57}) putpixel(p, x, y, col(pal::steel_light));
  stamp(f, p);
}

void junction_box(BITMAP* f, int i) {
  Picture part = layer_like(f);
  BITMAP* p = part.get();
  // Cable bundles run from the box down to the floor and up out of frame.
  const Rgb cables[] = {pal::violet, pal::indigo, pal::cyan_dark, pal::night2};
  for (int k = 0; k < 4; ++k) {
    rectfill(p, 20 + 6 * k, 0, 23 + 6 * k, 10, col(cables[k]));
    rectfill(p, 20 + 6 * k, 46, 23 + 6 * k, fs - 1, col(cables[k]));
  }
  rectfill(p, 10, 10, 53, 46, col(pal::night2));
  shade_tone(p, {pal::night2, pal::indigo, pal::night1}, 1, 2);
  rectfill(p, 16, 16, 47, 28, col(pal::night0));
  // A meter shows the load rising; lamps step along the row.
  for (int k = 0; k < 4; ++k) {
    const Rgb lit = k == i ? pal::cyan_light : k < i ? pal::cyan : pal::night1;
    rectfill(p, 18 + 8 * k, 20, 23 + 8 * k, 24, col(lit));
    lamp(p, 18 + 8 * k, 38, 1, k == (i + 2) % 4 ? tones::violet : tones::night, k == (i + 2) % 4);
  }
  bolt_shape(p, 44, 32, 6, 10, pal::yellow);
  stamp(f, p);
  // A pulse of charge travels down each bundle.
  for (int k = 0; k < 4; ++k) {
    const int y = 47 + (i * 4 + k * 3) % 16;
    rectfill(f, 21 + 6 * k, y, 22 + 6 * k, y + 1, col(pal::cyan_light));
  }
}

void rotating_beacon(BITMAP* f, int i) {
  // The beam sweeps round: pointing left, at us, right, away.
  const Point lamp_c{31, 30};
  if (i == 0 || i == 2) {
    const int dir = i == 0 ? -1 : 1;
    Picture beam = layer_like(f);
    const int ray[] = {lamp_c.x, lamp_c.y - 2, lamp_c.x + dir * 31, lamp_c.y - 12, lamp_c.x + dir * 31, lamp_c.y + 8};
    polygon(beam.get(), 3, ray, col(pal::red));
    for (int y = 0; y < fs; ++y)
      for (int x = 0; x < fs; ++x)
        if (!is_mask(beam.get(), x, y) && !dither_hit(x, y, 6 + 6 * (31 - std::abs(x - lamp_c.x)) / 31))
          putpixel(beam.get(), x, y, col(pal::mask));
    draw_sprite(f, beam.get(), 0, 0);
  }
  Picture part = layer_like(f);
  BITMAP* p = part.get();
  footing(p, 18, 45);
  rectfill(p, 22, 38, 41, 57, col(pal::steel_dark));
  shade_tone(p, tones::gunmetal);
  const Tone dome = i == 1 ? Tone{pal::orange, pal::white, pal::red} : i == 3 ? Tone{pal::red_dark, pal::red, pal::ink}
                                                                              : tones::red;
  circlefill(p, lamp_c.x, lamp_c.y + 8, 10, col(dome.base));
  rectfill(p, 21, lamp_c.y + 8, 42, 40, col(pal::mask));
  shade_tone(p, dome, 1, 2);
  for (int x = 24; x < 40; x += 5) vline(p, x, lamp_c.y - 1, lamp_c.y + 7, col(dome.dark));
  rectfill(p, 20, lamp_c.y + 8, 43, lamp_c.y + 10, col(pal::steel));
  stamp(f, p);
  if (i == 1) halo(f, lamp_c.x, lamp_c.y + 4, 12, 22, pal::red, 8);
}

void capacitor_bank(BITMAP* f, int i) {
  Picture part = layer_like(f);
  BITMAP* p = part.get();
  // A wide, low cabinet bolted to the floor, so it reads as plant and not
  // as one of the standing machines: vents, and the floor's red seam.
  rectfill(p, 5, 34, 58, 57, col(pal::steel_dark));
  shade_tone(p, tones::gunmetal, 1, 2);
  hline(p, 6, 39, 56, col(pal::red_dark));
  for (int x = 10; x < 54; x += 4) vline(p, x, 44, 52, col(pal::night0));
  footing(p, 2, 61);
  stamp(f, p);
  // Three capacitor cans on top, joined by a bus bar; their charge climbs
  // a step each frame, each can a step behind its left neighbour.
  Picture cans = layer_like(f);
  BITMAP* c = cans.get();
  hline(c, 14, 4, 49, col(pal::steel));
  hline(c, 14, 5, 49, col(pal::steel_dark));
  for (int k = 0; k < 3; ++k) {
    const int cx = 16 + 16 * k;
    rectfill(c, cx - 1, 6, cx + 1, 8, col(pal::steel_light));
    rectfill(c, cx - 6, 9, cx + 6, 12, col(pal::steel));
    shade_tone_area(c, cx - 6, 9, cx + 6, 12, tones::steel);
    rectfill(c, cx - 5, 13, cx + 5, 33, col(pal::night1));
    vline(c, cx - 3, 14, 32, col(pal::night2));
    const int charge_top = 31 - 5 * ((i + 4 - k) % 4);
    rectfill(c, cx - 4, charge_top, cx + 4, 32, col(pal::cyan_dark));
    hline(c, cx - 4, charge_top, cx + 4, col(pal::cyan));
  }
  stamp(f, c);
}
