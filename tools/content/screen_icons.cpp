/*
 * Draws the how-to-play icons as small sprites. Both key kinds start from blank_cap, a cap 22
 * pixels high with a darker skirt and a bevelled face, then add a label or an arrow. The power-up
 * icons are filled, shaded and passed through finished, which rings them in ink.
 */
#include "screen_icons.h"

#include <cmath>
#include <cstring>

#include "captions.h"

namespace {
constexpr int cap_h = 20, face_h = 16;
constexpr Bevel key_face{pal::steel_light, pal::white, pal::steel, pal::ink};

Picture blank_cap(int w) {
  Picture cap = new_sprite(w + 2, cap_h + 2);
  // A darker skirt under the face makes the key stand up from the panel.
  round_rect(cap.get(), 1, 3, w, cap_h, 3, pal::steel_dark);
  bevel_box(cap.get(), 1, 1, w, face_h, key_face);
  return cap;
}

Picture finished(Picture sprite) {
  outline(sprite.get(), pal::ink);
  return sprite;
}
}  // namespace

Picture key_cap(const char* label) {
  // Each label character takes 8 pixels plus 10 of margin, at least 20: "A" gets 20, "Space" gets
  // 50, and centring starts "Space" at x 1+5 = 6.
  const int w = std::max(20, static_cast<int>(std::strlen(label)) * 8 + 10);
  Picture cap = blank_cap(w);
  textout_ex(cap.get(), font, label, 1 + (w - static_cast<int>(std::strlen(label)) * 8) / 2, 5, col(pal::ink), -1);
  return cap;
}

Picture arrow_key(int dx) {
  Picture cap = blank_cap(22);
  const int cx = 12, cy = 8;
  // The tip sits 4 pixels from the centre on the dx side and the 8-pixel base 3 pixels on the
  // other side, so the sign of dx flips the arrow.
  triangle(cap.get(), cx + 4 * dx, cy, cx - 3 * dx, cy - 4, cx - 3 * dx, cy + 4, col(pal::ink));
  return cap;
}

Picture cell_icon(int size) {
  // The body grows 3 wide and 5 tall per size, so the sprite is 22+5*size high; size 0 gives
  // 14x22.
  const int w = 10 + 3 * size, h = 16 + 5 * size;
  Picture icon = new_sprite(w + 4, h + 6);
  BITMAP* c = icon.get();
  rectfill(c, 1 + w / 2 - 2, 1, 1 + w / 2 + 2, 3, col(pal::steel));
  rectfill(c, 1, 4, w, h + 3, col(pal::cyan));
  shade(c, pal::cyan, pal::cyan_light, pal::cyan_dark, 1, 2);
  shade(c, pal::steel, pal::steel_light, pal::steel_dark, 1, 1);
  bolt_icon(c, 3, 6, w - 4, h - 4);
  return finished(std::move(icon));
}

Picture star_icon() {
  Picture icon = new_sprite(24, 24);
  int points[20];
  for (int i = 0; i < 10; ++i) {
    // Even points lie on radius 10.5 and odd ones on 4.5, starting straight up from (12, 13), so
    // the five outer tips begin at the top.
    const double a = i * M_PI / 5, r = i % 2 ? 4.5 : 10.5;
    points[2 * i] = 12 + static_cast<int>(std::lround(r * std::sin(a)));
    points[2 * i + 1] = 13 - static_cast<int>(std::lround(r * std::cos(a)));
  }
  polygon(icon.get(), 10, points, col(pal::yellow));
  shade(icon.get(), pal::yellow, pal::yellow_light, pal::amber, 1, 1);
  return finished(std::move(icon));
}

Picture crate_icon() {
  Picture icon = new_sprite(26, 26);
  BITMAP* c = icon.get();
  bevel_box(c, 1, 1, 24, 24, {pal::amber, pal::yellow, pal::red_dark, pal::ink});
  rect(c, 4, 4, 21, 21, col(pal::red_dark));
  draw_text(c, "?", 5, 5, {2, pal::white, pal::yellow_light, pal::ink, std::nullopt, 0});
  return finished(std::move(icon));
}

Picture radio_icon() {
  Picture icon = new_sprite(28, 26);
  BITMAP* r = icon.get();
  line(r, 18, 1, 22, 8, col(pal::steel_light));
  putpixel(r, 18, 1, col(pal::red));
  rectfill(r, 1, 8, 26, 24, col(pal::steel));
  shade(r, pal::steel, pal::steel_light, pal::steel_dark, 1, 2);
  circlefill(r, 9, 16, 5, col(pal::night1));
  for (int y = 13; y <= 19; y += 2) hline(r, 6, y, 12, col(pal::cyan_dark));
  rectfill(r, 17, 12, 23, 14, col(pal::cyan));
  rectfill(r, 17, 18, 18, 20, col(pal::red));
  rectfill(r, 21, 18, 22, 20, col(pal::green));
  return finished(std::move(icon));
}
