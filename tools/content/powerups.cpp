// Power-ups: strips of four 32x32 frames that bob and pulse gently, each
// item centred in its frame and lit from the top-left like the HUD icons.
#include <cmath>
#include <optional>
#include <string>

#include "captions.h"
#include "content.h"
#include "powerups.h"
#include "sprite_kit.h"

namespace {
constexpr int size = 32, frames = 4, mid = 16;
// A slow float up and back over the four frames.
constexpr int bob_of[frames] = {0, -1, -1, 0};

struct Charge {
  int w, h;               // body size
  Tone body;              // the casing
  Rgb bolt;               // the lit edge of the dark bolt
  std::optional<Rgb> glow;  // ring outside the ink outline
  Rgb halo;               // dithered light around the cell
  int halo_reach;         // 0: no halo
  int sparkles;
};

// Cells 1..5 share one shape and grow in size, brightness and glow.
constexpr Charge charges[] = {
    {8, 14, tones::amber, pal::yellow, std::nullopt, pal::amber, 0, 0},
    {10, 17, tones::yellow, pal::yellow_light, std::nullopt, pal::amber, 4, 0},
    {12, 20, tones::yellow, pal::yellow_light, pal::cyan_dark, pal::cyan_dark, 5, 1},
    {14, 23, {pal::yellow_light, pal::white, pal::yellow}, pal::white, pal::cyan, pal::cyan, 6, 2},
    {16, 26, {pal::yellow_light, pal::white, pal::yellow}, pal::white, pal::cyan_light, pal::yellow_light, 7, 3},
};

void cell_frame(BITMAP* f, int i, const Charge& c) {
  const int cy = mid + bob_of[i] + 1;
  const int x0 = mid - c.w / 2, x1 = x0 + c.w - 1, y0 = cy - c.h / 2 + 1, y1 = y0 + c.h - 2;
  Picture part = layer_like(f);
  BITMAP* p = part.get();
  rectfill(p, mid - c.w / 4, y0 - 2, mid + c.w / 4 - 1, y0, col(pal::steel));
  shade_tone(p, tones::steel);
  round_rect(p, x0, y0, x1, y1, 2, c.body.base);
  shade_tone(p, c.body, 1, 1 + c.w / 8);
  // A dark bolt across the bright casing reads at every size.
  const int bw = c.w - 2, bh = c.h - 6;
  bolt_shape(p, x0 + 1, y0 + 3, bw, bh, pal::night1);
  shade_area(p, x0 + 1, y0 + 3, x0 + bw, y0 + 2 + bh, pal::night1, c.bolt, pal::night1, 1, 0);
  outline(p, pal::ink);
  if (c.glow) outline(p, *c.glow);
  draw_sprite(f, p, 0, 0);
  if (c.halo_reach) {
    // The halo breathes: stronger on the raised frames.
    const int reach = c.halo_reach + (bob_of[i] ? 1 : 0);
    halo(f, mid, cy, c.h / 2 - 2, c.h / 2 + reach, c.halo, 6 + 3 * (i % 2));
  }
  for (int s = 0; s < c.sparkles; ++s) {
    const double a = (i * 0.9 + s * 2.1);
    const int r = c.h / 2 + 2;
    twinkle(f, mid + static_cast<int>(r * 0.8 * std::cos(a)), cy + static_cast<int>(r * std::sin(a)),
            (i + s) % 2 + 1, pal::white, pal::cyan_light);
  }
}

void medkit(BITMAP* f, int i) {
  const int y = 10 + bob_of[i];
  Picture part = layer_like(f);
  BITMAP* p = part.get();
  rect(p, 12, y - 4, 19, y, col(pal::steel));
  rect(p, 13, y - 3, 18, y, col(pal::steel_dark));
  round_rect(p, 5, y, 26, y + 17, 3, pal::white);
  shade_tone(p, tones::white, 1, 2);
  rectfill(p, 13, y + 3, 18, y + 14, col(pal::red));
  rectfill(p, 8, y + 6, 23, y + 11, col(pal::red));
  shade_tone(p, tones::red);
  // The cross brightens on the pulse.
  if (i % 2) recolour(p, 9, y + 4, 22, y + 13, pal::red, pal::orange);
  outline(p, pal::ink);
  draw_sprite(f, p, 0, 0);
  if (i == 2) twinkle(f, 24, y + 1, 2, pal::white, pal::cyan_light);
}

// A gold star that spins like a coin: its width swings as it turns.
void star(BITMAP* f, int i) {
  const double widths[] = {1.0, 0.55, 0.15, 0.55};
  const int cy = mid + 1 + bob_of[i];
  int points[20];
  for (int k = 0; k < 10; ++k) {
    const double a = k * M_PI / 5, r = k % 2 ? 6.0 : 13.5;
    points[2 * k] = mid + static_cast<int>(std::lround(r * std::sin(a) * widths[i]));
    points[2 * k + 1] = cy - static_cast<int>(std::lround(r * std::cos(a)));
  }
  Picture part = layer_like(f);
  BITMAP* p = part.get();
  polygon(p, 10, points, col(pal::yellow));
  if (i == 2) rectfill(p, mid - 1, cy - 12, mid + 1, cy + 10, col(pal::yellow));
  shade_tone(p, tones::yellow, 1, i == 0 ? 2 : 1);
  outline(p, pal::ink);
  draw_sprite(f, p, 0, 0);
  if (i == 0) twinkle(f, 25, 6, 2, pal::white, pal::yellow_light);
}

void mystery(BITMAP* f, int i) {
  const int y = 6 + bob_of[i];
  Picture part = layer_like(f);
  BITMAP* p = part.get();
  rectfill(p, 6, y, 25, y + 19, col(pal::violet));
  shade_tone(p, tones::violet, 1, 2);
  // Cyan corner guards, as on a charged crate.
  for (int cx : {6, 22})
    for (int cy : {y, y + 16}) rectfill(p, cx, cy, cx + 3, cy + 3, col(pal::cyan));
  shade_tone(p, tones::cyan);
  const TextStyle mark{2, i % 2 ? pal::white : pal::cyan_light, pal::cyan, pal::ink, std::nullopt, 1};
  draw_text(p, "?", 8, y + 2, mark);
  outline(p, pal::ink);
  outline(p, i % 2 ? pal::cyan : pal::cyan_dark);
  draw_sprite(f, p, 0, 0);
}

// A handheld comm-link with a speech balloon and radio waves that spread.
void comm_link(BITMAP* f, int i) {
  const int y = 12 + bob_of[i];
  Picture part = layer_like(f);
  BITMAP* p = part.get();
  rectfill(p, 19, y - 7, 20, y, col(pal::steel));
  rectfill(p, 12, y, 23, y + 17, col(pal::steel_dark));
  shade_tone(p, tones::gunmetal, 1, 2);
  rectfill(p, 14, y + 2, 21, y + 7, col(pal::cyan));
  shade_tone_area(p, 14, y + 2, 21, y + 7, tones::cyan);
  for (int g = y + 10; g <= y + 15; g += 2) hline(p, 14, g, 21, col(pal::night1));
  round_rect(p, 2, y - 9, 13, y - 2, 2, pal::white);
  triangle(p, 8, y - 2, 12, y - 2, 12, y + 1, col(pal::white));
  shade_tone(p, tones::white);
  for (int d = 0; d < 3; ++d) rectfill(p, 4 + 3 * d, y - 6, 5 + 3 * d, y - 5, col(d <= i % 3 ? pal::cyan_dark : pal::steel_light));
  outline(p, pal::ink);
  draw_sprite(f, p, 0, 0);
  lamp(f, 20, y - 8, 1, tones::cyan, true);
  // itofix shifts left, which a negative angle must not meet.
  for (int w = 0; w <= i % 3; ++w) arc(f, 20, y - 8, -itofix(28), itofix(28), 4 + 3 * w, col(pal::cyan));
}

void save_strip(const Output& out, const std::string& name, const FramePainter& draw) {
  out.save_picture("data/powerups/" + name + ".bmp", animation_strip(size, size, frames, draw).get());
}
}  // namespace

Picture first_aid_kit() {
  Picture frame = new_sprite(size, size);
  medkit(frame.get(), 0);
  return frame;
}

void make_powerups(const Output& out) {
  for (int level = 1; level <= 5; ++level)
    save_strip(out, "cell" + std::to_string(level),
               [level](BITMAP* f, int i) { cell_frame(f, i, charges[level - 1]); });
  save_strip(out, "health", medkit);
  save_strip(out, "points", star);
  save_strip(out, "mystery", mystery);
  save_strip(out, "talk", comm_link);
}
