// The desktop's icon for the game, in the hicolor theme's sizes: Volt's
// yellow bolt, glowing cyan, over the night city of the menus, in a rounded
// steel tile. Every size is drawn from the same design, laid out in units
// of a hundredth of the icon, so each keeps crisp one-pixel edges.
#include <iterator>

#include "content.h"
#include "pixel_art.h"
#include "sprite_kit.h"

namespace {

// The icon's skyline: each building's left edge and its height, in units.
struct Building {
  int left, height;
};
constexpr Building skyline[] = {{0, 20}, {12, 30}, {24, 16}, {36, 26}, {60, 34}, {74, 18}, {86, 28}};
constexpr int skyline_right = 100;
// Stars, in units.
constexpr Point stars[] = {{14, 20}, {88, 18}, {86, 44}, {16, 54}, {28, 30}};

// Keeps only the pixels of `picture` that lie on the non-mask pixels of
// `shape`.
void cut_to(BITMAP* picture, BITMAP* shape) {
  for (int y = 0; y < picture->h; ++y)
    for (int x = 0; x < picture->w; ++x)
      if (is_mask(shape, x, y)) putpixel(picture, x, y, col(pal::mask));
}

// The night seen through the tile: a dithered sky, stars, and the dark
// city with lit windows along the bottom.
void night_view(BITMAP* view, int size) {
  auto u = [size](int units) { return units * size / 100; };
  vertical_gradient(view, 0, 0, size - 1, size - 1, {pal::night0, pal::night2, pal::indigo, pal::violet});
  const int arm = size / 64;
  for (Point star : stars) twinkle(view, u(star.x), u(star.y), arm, pal::white, pal::yellow_light);
  // Windows in a fixed scatter: some lit, some dim, most dark.
  const int window = size >= 64 ? 2 : 1;
  constexpr int count = static_cast<int>(std::size(skyline));
  for (int b = 0; b < count; ++b) {
    const int x0 = u(skyline[b].left);
    const int x1 = u(b + 1 < count ? skyline[b + 1].left : skyline_right) - 1;
    const int top = size - u(skyline[b].height);
    rectfill(view, x0, top, x1, size - 1, col(b % 2 ? pal::night1 : pal::night0));
    hline(view, x0, top, x1, col(pal::night2));
    for (int y = top + 2 * window; y < size - 2 * window; y += 3 * window)
      for (int x = x0 + window; x + window <= x1; x += 3 * window) {
        const int scatter = (x / window * 7 + y / window * 3 + b) % 5;
        if (scatter < 2) rectfill(view, x, y, x + window - 1, y + window - 1, col(scatter ? pal::amber : pal::yellow));
      }
  }
}

Picture app_icon(int size) {
  auto u = [size](int units) { return units * size / 100; };
  const int radius = size / 6, frame = size / 16;
  Picture icon = new_sprite(size, size);
  BITMAP* i = icon.get();
  // The steel tile, lit from the top-left, with an ink edge.
  round_rect(i, 1, 1, size - 2, size - 2, radius, pal::steel);
  shade(i, pal::steel, pal::steel_light, pal::steel_dark, frame / 2, frame / 2);
  outline(i, pal::ink);
  // The night inside its frame, behind a recessed ink edge.
  Picture window = new_sprite(size, size);
  round_rect(window.get(), 1 + frame, 1 + frame, size - 2 - frame, size - 2 - frame, radius - frame, pal::ink);
  Picture view = new_picture(size, size, pal::night0);
  night_view(view.get(), size);
  Picture inner = new_sprite(size, size);
  round_rect(inner.get(), 2 + frame, 2 + frame, size - 3 - frame, size - 3 - frame, radius - frame - 1, pal::ink);
  cut_to(view.get(), inner.get());
  draw_sprite(window.get(), view.get(), 0, 0);
  draw_sprite(i, window.get(), 0, 0);
  // The bolt, charged: ink outline, then the cyan glow ring.
  Picture bolt = new_sprite(size, size);
  bolt_shape(bolt.get(), u(24), u(15), u(52), u(72), pal::yellow);
  shade(bolt.get(), pal::yellow, pal::yellow_light, pal::amber, 1, frame > 2 ? frame / 2 : 1);
  outline(bolt.get(), pal::ink);
  outline(bolt.get(), pal::cyan);
  draw_sprite(i, bolt.get(), 0, 0);
  return icon;
}

}  // namespace

void make_icons(const Output& out) {
  for (int size : {32, 64, 128}) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    out.save_png("hicolor/" + folder + "/apps/voltrunner.png", app_icon(size).get());
  }
}
