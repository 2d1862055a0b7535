// The small 32x32 decorations, one per level; each loops over four frames.
#include <cmath>

#include "level_decos.h"

namespace {
constexpr int fs = 32;
constexpr double pi = 3.14159265358979;

// A wall bracket the small fittings hang from: a plate at the frame's top.
void bracket(BITMAP* part, int x0, int x1) {
  rectfill(part, x0, 0, x1, 3, col(pal::steel_dark));
  shade_tone_area(part, x0, 0, x1, 3, tones::gunmetal);
}
}  // namespace

void blinking_insulator(BITMAP* f, int i) {
  Picture part = layer_like(f);
  BITMAP* p = part.get();
  rectfill(p, 9, 26, 22, 31, col(pal::steel_dark));
  shade_tone(p, tones::gunmetal);
  // A stack of porcelain discs up to a live terminal.
  for (int y = 24; y >= 10; y -= 3) {
    rectfill(p, 12, y - 1, 19, y, col(pal::steel_light));
    hline(p, 12, y, 19, col(pal::steel));
  }
  vline(p, 15, 8, 24, col(pal::steel_light));
  vline(p, 16, 8, 24, col(pal::steel));
  rectfill(p, 13, 5, 18, 7, col(pal::steel));
  lamp(p, 20, 28, 1, tones::green, i < 2);
  stamp(f, p);
  if (i < 2) halo(f, 20, 28, 2, 5, pal::green, 8);
  // Now and then a spark leaps off the terminal.
  if (i == 0) arc_bolt(f, {18, 5}, {27, 1}, 1, 3u, pal::cyan_light);
  if (i == 2) arc_bolt(f, {13, 5}, {4, 2}, 1, 5u, pal::cyan_light);
}

void dripping_pipe(BITMAP* f, int i) {
  Picture part = layer_like(f);
  BITMAP* p = part.get();
  // The pipe runs off both edges so copies side by side join up.
  rectfill(p, 0, 4, fs - 1, 10, col(pal::steel_dark));
  shade_tone_area(p, 0, 4, fs - 1, 10, tones::gunmetal, 1, 2);
  rectfill(p, 13, 3, 18, 12, col(pal::steel));
  shade_tone_area(p, 13, 3, 18, 12, tones::steel);
  rectfill(p, 15, 13, 16, 14, col(pal::cyan_dark));
  stamp(f, p);
  // A drop swells, falls and splashes.
  const int drop_y[] = {15, 19, 25, 29};
  const int y = drop_y[i];
  if (i < 3) {
    rectfill(f, 15, y, 16, y + 1 + i, col(pal::cyan));
    putpixel(f, 15, y, col(pal::cyan_light));
  } else {
    putpixel(f, 12, y, col(pal::cyan));
    putpixel(f, 19, y, col(pal::cyan));
    putpixel(f, 13, y - 1, col(pal::cyan_light));
    putpixel(f, 18, y - 1, col(pal::cyan_light));
    hline(f, 14, y + 1, 17, col(pal::cyan_dark));
  }
}

void pressure_gauge(BITMAP* f, int i) {
  Picture part = layer_like(f);
  BITMAP* p = part.get();
  rectfill(p, 14, 22, 17, fs - 1, col(pal::steel_dark));
  shade_tone(p, tones::gunmetal);
  circlefill(p, 15, 13, 11, col(pal::steel));
  shade_tone(p, tones::steel, 1, 2);
  circlefill(p, 15, 13, 8, col(pal::white));
  // The red zone at the top right of the dial.
  for (double a = 0.9; a < 2.2; a += 0.05)
    for (int r : {6, 7})
      putpixel(p, 15 + static_cast<int>(std::lround(r * std::cos(a - pi / 2))),
               13 + static_cast<int>(std::lround(r * std::sin(a - pi / 2))), col(pal::red));
  // The needle trembles near the red.
  const double needle[] = {0.7, 1.0, 1.2, 0.95};
  const double a = -pi / 2 + needle[i];
  line(p, 15, 13, 15 + static_cast<int>(std::lround(6 * std::cos(a))), 13 + static_cast<int>(std::lround(6 * std::sin(a))),
       col(pal::ink));
  putpixel(p, 15, 13, col(pal::red));
  lamp(p, 26, 4, 1, tones::orange, i % 2 == 0);
  stamp(f, p);
}

void caged_lamp(BITMAP* f, int i) {
  Picture part = layer_like(f);
  BITMAP* p = part.get();
  bracket(p, 10, 21);
  // The bulb flickers: bright, dim, bright, almost out.
  const Tone bulb = i == 3 ? tones::night : i == 1 ? tones::indigo : Tone{pal::violet, pal::white, pal::indigo};
  ellipsefill(p, 15, 13, 6, 8, col(bulb.base));
  shade_tone(p, bulb, 1, 2);
  for (int x = 10; x <= 20; x += 3) vline(p, x, 5, 21, col(pal::steel_dark));
  hline(p, 9, 13, 21, col(pal::steel_dark));
  rectfill(p, 11, 21, 20, 23, col(pal::steel_dark));
  stamp(f, p);
  if (i == 0 || i == 2) halo(f, 15, 13, 9, 14, pal::violet, 6);
}

void aircraft_light(BITMAP* f, int i) {
  Picture part = layer_like(f);
  BITMAP* p = part.get();
  rectfill(p, 8, 27, 23, 31, col(pal::steel_dark));
  rectfill(p, 14, 8, 17, 26, col(pal::steel));
  for (int y = 12; y < 26; y += 4) hline(p, 14, y, 17, col(pal::steel_dark));
  shade_tone(p, tones::steel);
  shade_tone(p, tones::gunmetal);
  lamp(p, 15, 5, 3, tones::red, i < 2);
  stamp(f, p);
  if (i < 2) halo(f, 15, 5, 4, 9 - i * 2, pal::red, 8);
  // Rain streaks fall through the frame, a quarter further each frame.
  for (int k = 0; k < 5; ++k) {
    const int x = 3 + k * 6, y = (k * 11 + i * 8) % fs;
    line(f, x, y, x - 1, y + 3, col(pal::night2));
  }
}

void control_screen(BITMAP* f, int i) {
  Picture part = layer_like(f);
  BITMAP* p = part.get();
  rectfill(p, 13, 24, 18, fs - 1, col(pal::steel_dark));
  rectfill(p, 3, 4, 28, 23, col(pal::steel_dark));
  shade_tone(p, tones::gunmetal);
  rectfill(p, 5, 6, 26, 19, col(pal::night0));
  // A trace scrolls across the screen; a red alarm line flickers.
  for (int x = 5; x <= 26; ++x) {
    const int y = 12 + static_cast<int>(std::lround(4 * std::sin((x + i * 5) * pi / 6)));
    putpixel(p, x, y, col(pal::cyan));
    if (x % 4 == 0) putpixel(p, x, 9, col(pal::night1));
  }
  if (i % 2 == 0) hline(p, 6, 17, 10 + 4 * i, col(pal::red));
  rectfill(p, 22, 21, 23, 22, col(i < 2 ? pal::green : pal::red));
  stamp(f, p);
}
