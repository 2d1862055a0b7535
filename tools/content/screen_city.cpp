#include "screen_city.h"

#include <cmath>

#include "pixel_art.h"
#include "scenery.h"

namespace {
namespace dead {
constexpr SkylineLayer far{pal::night1, pal::night2, pal::amber, pal::night0, 2};
constexpr SkylineLayer near{pal::ink, pal::night1, pal::amber, pal::night0, 1};
}  // namespace dead
namespace powered {
constexpr SkylineLayer far{pal::night2, pal::indigo, pal::yellow, pal::amber, 60};
constexpr SkylineLayer near{pal::night0, pal::night2, pal::yellow_light, pal::yellow, 70};
}  // namespace powered

// Low storm clouds hide the stars once the city has gone dark.
void clouds(BITMAP* bitmap, Rng& rng, int horizon) {
  for (int i = 0; i < 14; ++i) {
    const int cx = rng.range(-40, bitmap->w + 40), cy = rng.range(30, horizon - 90);
    const int rx = rng.range(50, 110), ry = rng.range(10, 20);
    ellipsefill(bitmap, cx, cy, rx, ry, col(pal::night1));
    ellipsefill(bitmap, cx - rx / 3, cy - ry / 2, rx / 2, ry, col(pal::night1));
    shade_area(bitmap, cx - rx, cy - 2 * ry, cx + rx, cy + ry, pal::night1, pal::night2, pal::night0, 1, 2);
  }
}

// A few stars only: the dead sky is mostly cloud.
void sparse_stars(BITMAP* bitmap, Rng& rng, int horizon, int count) {
  for (int i = 0; i < count; ++i)
    putpixel(bitmap, rng.range(0, bitmap->w - 1), rng.range(0, horizon / 2), col(rng.range(0, 2) ? pal::steel : pal::steel_light));
}

void spark(BITMAP* bitmap, int x, int y, int size) {
  for (int d = -size; d <= size; ++d) {
    putpixel(bitmap, x + d, y, col(std::abs(d) == size ? pal::orange : pal::yellow));
    putpixel(bitmap, x, y + d, col(std::abs(d) == size ? pal::orange : pal::yellow));
  }
  putpixel(bitmap, x, y, col(pal::white));
}
}  // namespace

void power_city(BITMAP* bitmap, const PowerCity& look) {
  Rng rng(look.seed);
  const int w = bitmap->w, h = bitmap->h, horizon = look.horizon;
  if (look.powered) {
    night_sky(bitmap, 0, horizon, rng, 220);
  } else {
    vertical_gradient(bitmap, 0, 0, w - 1, horizon, {pal::night0, pal::night0, pal::night1, pal::night2});
    sparse_stars(bitmap, rng, horizon, 40);
    clouds(bitmap, rng, horizon);
  }
  neon_ground(bitmap, horizon, h - 1);
  const Rgb wire = look.powered ? pal::cyan_dark : pal::night2;
  int last_x = -1, last_y = 0;
  for (int x = 30; x < w + 80; x += 120) {
    const PylonTips tips = pylon(bitmap, x, horizon - 2, 48, look.powered ? pal::indigo : pal::night2);
    if (last_x >= 0) cable(bitmap, last_x, last_y, tips.left_x, tips.y, 8, wire);
    last_x = tips.right_x;
    last_y = tips.y;
  }
  const SkylineLayer& far = look.powered ? powered::far : dead::far;
  const SkylineLayer& near = look.powered ? powered::near : dead::near;
  skyline(bitmap, rng, -10, w + 10, horizon, 30, 120, far);
  skyline(bitmap, rng, -10, w + 10, horizon + 14, 20, 80, near);
  if (look.pylon_x < 0) return;
  if (!look.powered) {
    broken_pylon(bitmap, look.pylon_x, horizon + 40, 240);
    return;
  }
  const PylonTips tips = pylon(bitmap, look.pylon_x, horizon + 40, 240, pal::steel_dark);
  for (int lane = 0; lane < 2; ++lane) {
    cable(bitmap, tips.right_x, tips.y + lane * 34, w + 40, tips.y + 50 + lane * 34, 26, pal::cyan);
    cable(bitmap, tips.left_x, tips.y + lane * 34, -40, tips.y + 70 + lane * 34, 30, pal::cyan);
  }
}

void broken_pylon(BITMAP* bitmap, int x, int base_y, int height) {
  const int pad = height / 3;
  Picture whole = new_sprite(2 * pad + 40, height + 20);
  const int sx = whole->w / 2, base = height + 10, snap = base - height / 3;
  pylon(whole.get(), sx, base, height, pal::steel_dark);
  // The stump stays where it stood.
  masked_blit(whole.get(), bitmap, 0, snap, x - sx, base_y - (base - snap), whole->w, base - snap + 1);
  // The top, cut off above the snap, falls to the left around it.
  Picture top = new_sprite(whole->w, snap);
  masked_blit(whole.get(), top.get(), 0, 0, 0, 0, whole->w, snap);
  const int snap_y = base_y - (base - snap);
  pivot_sprite(bitmap, top.get(), x - 6, snap_y + 2, sx, snap - 1, itofix(-54));
  // A torn cable hangs from the stump's arm.
  const int arm_x = x + height / 7 * 3 / 2, arm_y = snap_y;
  cable(bitmap, arm_x, arm_y, arm_x + 18, base_y - 6, 6, pal::steel);
  spark(bitmap, arm_x + 18, base_y - 7, 3);
  spark(bitmap, arm_x + 26, base_y - 16, 2);
  spark(bitmap, arm_x + 10, base_y - 12, 1);
}

void firework(BITMAP* bitmap, Rng& rng, int cx, int cy, int radius, Rgb colour, Rgb light) {
  const int rays = 14;
  for (int i = 0; i < rays; ++i) {
    const double a = (i + 0.3 * rng.unit()) * 2 * M_PI / rays;
    const double reach = radius * (0.8 + 0.2 * rng.unit());
    // Dashes along each ray, longer and brighter near the core.
    for (double r = radius * 0.25; r < reach; r += 3) {
      const int x = cx + static_cast<int>(std::lround(r * std::cos(a)));
      const int y = cy + static_cast<int>(std::lround(r * std::sin(a) + r * r / (radius * 8.0)));
      putpixel(bitmap, x, y, col(r < reach * 0.6 ? light : colour));
      if (r < reach * 0.5) putpixel(bitmap, x + 1, y, col(light));
    }
    const int tip_x = cx + static_cast<int>(std::lround(reach * std::cos(a)));
    const int tip_y = cy + static_cast<int>(std::lround(reach * std::sin(a) + reach / 8.0));
    rectfill(bitmap, tip_x, tip_y, tip_x + 1, tip_y + 1, col(colour));
  }
  putpixel(bitmap, cx, cy, col(pal::white));
}
