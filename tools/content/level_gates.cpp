// The pieces every level shares in shape: the finish gate, the exit sign
// and the moving platform (in each level's own metal and accent).
#include <cmath>

#include "level_decos.h"

namespace {
constexpr int gate_w = 48, gate_h = 96;
constexpr int field_x0 = 11, field_x1 = 36, field_y0 = 17, field_y1 = 89;

// The energy field: a dither of cyan that lets the scene show through,
// crossed by bright bands that rise a quarter of their spacing per frame.
void energy_field(BITMAP* f, int i) {
  for (int y = field_y0; y <= field_y1; ++y) {
    const int band = (y + i * 4) % 16;
    for (int x = field_x0; x <= field_x1; ++x) {
      const double wave = std::sin((x - field_x0) * 0.45 + y * 0.2 + i * M_PI / 2);
      if (band < 2) putpixel(f, x, y, col(band == 0 ? pal::cyan_light : pal::cyan));
      else if (dither_hit(x, y, 8 + static_cast<int>(4 * wave))) putpixel(f, x, y, col(pal::cyan_dark));
    }
  }
  const Point sparks[] = {{16, 30}, {30, 52}, {21, 70}, {26, 40}};
  for (int k = 0; k < 4; ++k) {
    const Point s = sparks[(k + i) % 4];
    if (k < 2) twinkle(f, s.x, s.y - 6 * i, 1 + k, pal::white, pal::cyan_light);
  }
}

// Tiny capitals, three pixels wide and five high, for the exit sign.
void tiny_text(BITMAP* b, const char* text, int x, int y, Rgb colour) {
  static const char* glyphs[] = {"111100110100111", "101101010101101", "111010010010111", "111010010010010"};
  for (; *text; ++text, x += 4) {
    const char* g = *text == 'E' ? glyphs[0] : *text == 'X' ? glyphs[1] : *text == 'I' ? glyphs[2] : glyphs[3];
    for (int k = 0; k < 15; ++k)
      if (g[k] == '1') putpixel(b, x + k % 3, y + k / 3, col(colour));
  }
}
}  // namespace

void finish_gate(BITMAP* f, int i) {
  energy_field(f, i);
  Picture part = layer_like(f);
  BITMAP* p = part.get();
  for (int x : {2, field_x1 + 2}) {
    rectfill(p, x, 12, x + 8, gate_h - 5, col(pal::steel));
    shade_tone_area(p, x, 12, x + 8, gate_h - 5, tones::steel, 1, 2);
    // Light strips chase up the pillars.
    for (int y = 20; y < gate_h - 10; y += 8) {
      const bool lit = ((y / 8) + i) % 4 == 0;
      rectfill(p, x + 3, y, x + 5, y + 4, col(lit ? pal::cyan_light : pal::cyan_dark));
    }
  }
  rectfill(p, 0, gate_h - 5, gate_w - 1, gate_h - 1, col(pal::steel_dark));
  shade_tone_area(p, 0, gate_h - 5, gate_w - 1, gate_h - 1, tones::gunmetal);
  round_rect(p, 0, 2, gate_w - 1, 16, 4, pal::steel);
  shade_tone_area(p, 0, 2, gate_w - 1, 16, tones::steel, 1, 2);
  rectfill(p, 14, 5, 33, 13, col(pal::night0));
  bolt_icon(p, 20, 5, 8, 9);
  stamp(f, p);
  for (int x : {6, 41}) {
    lamp(f, x, 1, 1, tones::yellow, i % 2 == (x < 20 ? 0 : 1));
  }
}

namespace {
// The sign's post and plate are the same either way; only the arrow turns,
// so the capitals still read left to right and the light stays top-left.
void exit_sign(BITMAP* f, int i, bool points_right) {
  Picture part = layer_like(f);
  BITMAP* p = part.get();
  rectfill(p, 14, 22, 17, 45, col(pal::steel));
  shade_tone(p, tones::steel);
  rectfill(p, 9, 44, 22, 47, col(pal::steel_dark));
  shade_tone(p, tones::gunmetal);
  rectfill(p, 2, 7, 29, 23, col(pal::green));
  shade_tone(p, tones::green, 1, 2);
  tiny_text(p, "EXIT", 8, 10, pal::white);
  // The arrow is drawn pointing right and mirrored across the plate (x 2..29)
  // for a left sign; its head nudges outwards on alternate frames.
  const auto ax = [points_right](int x) { return points_right ? x : 31 - x; };
  const int nudge = i % 2;
  for (int y : {18, 19}) line(p, ax(7 + nudge), y, ax(19 + nudge), y, col(pal::white));
  for (int d = 0; d < 3; ++d) vline(p, ax(19 + nudge + d), 16 + d, 21 - d, col(pal::white));
  rectfill(p, 14, 3, 17, 6, col(pal::steel_dark));
  stamp(f, p);
  lamp(f, 15, 2, 2, tones::yellow, i < 2);
  if (i < 2) halo(f, 15, 2, 3, 6, pal::yellow, 8);
}
}  // namespace

void exit_sign_right(BITMAP* f, int i) { exit_sign(f, i, true); }
void exit_sign_left(BITMAP* f, int i) { exit_sign(f, i, false); }

Picture moving_platform(const Tone& beam, const Tone& accent) {
  constexpr int w = 96, h = 16;
  Picture platform = new_sprite(w, h);
  BITMAP* p = platform.get();
  Picture body = layer_like(p);
  BITMAP* b = body.get();
  // Hover thrusters under both ends.
  for (int x : {14, 70}) {
    const int jet[] = {x, 10, x + 11, 10, x + 9, 13, x + 2, 13};
    polygon(b, 4, jet, col(pal::steel_dark));
  }
  shade_tone(b, tones::gunmetal);
  rectfill(b, 1, 1, w - 2, 9, col(beam.base));
  shade_tone(b, beam, 1, 2);
  rectfill(b, 1, 1, 6, 9, col(pal::steel_dark));
  rectfill(b, w - 7, 1, w - 2, 9, col(pal::steel_dark));
  // The light strip, broken into segments, and the accent lamps at the ends.
  for (int x = 10; x < w - 10; x += 8) hline(b, x, 5, x + 5, col(pal::cyan));
  hline(b, 8, 6, w - 9, col(pal::cyan_dark));
  rectfill(b, 3, 4, 4, 6, col(accent.base));
  rectfill(b, w - 5, 4, w - 4, 6, col(accent.base));
  stamp(p, b);
  for (int x : {16, 72}) {
    hline(p, x + 2, 14, x + 7, col(pal::cyan));
    hline(p, x + 3, 15, x + 6, col(pal::cyan_light));
  }
  return platform;
}
