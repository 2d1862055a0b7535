// Planted flags: four frames of 64x120 side by side, a pole standing on the
// bottom edge and a banner waving from its top.
#include <cmath>

#include "content.h"
#include "pixel_art.h"

namespace {
constexpr int frame_w = 64, frame_h = 120, frames = 4;
constexpr int pole_x = 28, banner_x = 32, banner_w = 28, banner_top = 12, banner_h = 24;

struct Cloth {
  Rgb base, light, dark;
};

// How far a banner column hangs below its rest position. The wave moves
// away from the pole and grows with distance from it, as cloth does.
double sway(double column, int frame) {
  const double along = column / banner_w;
  return 4.0 * along * std::sin(2 * M_PI * (along * 0.9 - frame / double(frames)));
}

int sway_px(int column, int frame) { return static_cast<int>(std::lround(sway(column, frame))); }

void draw_frame(BITMAP* strip, int frame, const Cloth& cloth) {
  const int x0 = frame * frame_w;
  Picture part = new_sprite(frame_w, frame_h);
  BITMAP* f = part.get();
  rectfill(f, pole_x, 8, pole_x + 3, frame_h - 1, col(pal::steel));
  vline(f, pole_x, 8, frame_h - 1, col(pal::steel_light));
  vline(f, pole_x + 3, 8, frame_h - 1, col(pal::steel_dark));
  rectfill(f, pole_x - 6, frame_h - 5, pole_x + 9, frame_h - 1, col(pal::steel_dark));
  hline(f, pole_x - 6, frame_h - 5, pole_x + 9, col(pal::steel));
  circlefill(f, pole_x + 1, 5, 3, col(pal::yellow));
  shade_area(f, pole_x - 3, 1, pole_x + 5, 9, pal::yellow, pal::yellow_light, pal::amber, 1, 1);
  // Each column is lit by its slope: rising cloth faces the top-left light.
  for (int c = 0; c < banner_w; ++c) {
    const int dy = sway_px(c, frame);
    const double slope = (sway(c + 1, frame) - sway(c - 1, frame)) / 2;
    const Rgb face = slope < -0.2 ? cloth.light : slope > 0.2 ? cloth.dark : cloth.base;
    const int top = banner_top + dy;
    vline(f, banner_x + c, top, top + banner_h - 1, col(face));
    putpixel(f, banner_x + c, top, col(cloth.light));
    putpixel(f, banner_x + c, top + banner_h - 1, col(cloth.dark));
  }
  const int mid = banner_w / 2 - 4;
  Picture emblem = new_sprite(10, 16);
  bolt_icon(emblem.get(), 1, 1, 8, 14);
  outline(emblem.get(), pal::ink);
  draw_sprite(f, emblem.get(), banner_x + mid, banner_top + 4 + sway_px(mid + 4, frame));
  outline(f, pal::ink);
  blit(f, strip, 0, 0, x0, 0, frame_w, frame_h);
}

void flag(const Output& out, const char* path, const Cloth& cloth) {
  Picture strip = new_sprite(frame_w * frames, frame_h);
  for (int frame = 0; frame < frames; ++frame) draw_frame(strip.get(), frame, cloth);
  out.save_picture(path, strip.get());
}
}  // namespace

void make_flags(const Output& out) {
  flag(out, "data/flags/flag_green.bmp", {pal::green, pal::green_light, pal::green_dark});
  flag(out, "data/flags/flag_blue.bmp", {pal::cyan_dark, pal::cyan, pal::night2});
}
