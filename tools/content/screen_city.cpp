/*
 * Paints the end-screen city, dead or powered. power_city seeds one Rng from look.seed and draws
 * back to front: sky, ground, a row of distant pylons chained by cables, two skyline layers, then
 * the foreground pylon, either wired or handed to broken_pylon. Every random detail comes from
 * that Rng in call order, so a seed always gives the same picture, and adding or moving any call
 * that draws from it changes everything drawn after. firework uses the caller's Rng instead.
 */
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

// Low storm clouds hide the stars once the city has gone dark: puffs on a
// flat base, shaded as one layer so overlapping puffs merge.
void clouds(BITMAP* bitmap, Rng& rng, int horizon) {
  Picture layer = new_sprite(bitmap->w, horizon);
  for (int i = 0; i < 9; ++i) {
    const int x0 = rng.range(-60, bitmap->w - 40), base = rng.range(40, horizon - 110);
    const int w = rng.range(90, 180);
    // Puffs step 14 to 26 pixels apart, 12 pixels inside each cloud's ends, and each is raised by
    // half its radius so it sits on the flat base strip.
    for (int x = x0 + 12; x < x0 + w - 12; x += rng.range(14, 26)) {
      const int r = rng.range(8, 20);
      circlefill(layer.get(), x, base - r / 2, r, col(pal::night1));
    }
    rectfill(layer.get(), x0, base - 6, x0 + w, base, col(pal::night1));
  }
  shade(layer.get(), pal::night1, pal::night2, pal::night0, 1, 3);
  draw_sprite(bitmap, layer.get(), 0, 0);
}

// A few stars only: the dead sky is mostly cloud.
void sparse_stars(BITMAP* bitmap, Rng& rng, int horizon, int count) {
  for (int i = 0; i < count; ++i)
    putpixel(bitmap, rng.range(0, bitmap->w - 1), rng.range(0, horizon / 2), col(rng.range(0, 2) ? pal::steel : pal::steel_light));
}

// A plus sign with arms of size pixels each way, orange at the arm ends, yellow elsewhere and
// white in the middle: size 3 gives a 7-pixel cross.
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
  if (look.powered) {  // the neon grid glows again
    // Starts one row under the horizon, which then gets its own cyan_dark line.
    recolour(bitmap, 0, horizon + 1, w - 1, h - 1, pal::night2, pal::indigo);
    hline(bitmap, 0, horizon, w - 1, col(pal::cyan_dark));
  }
  const Rgb wire = look.powered ? pal::cyan_dark : pal::night2;
  int last_x = -1, last_y = 0;
  // Background pylons stand every 120 pixels from x 30; on a 640-wide bitmap that is 30, 150, ...,
  // 630.
  for (int x = 30; x < w + 80; x += 120) {
    const PylonTips tips = pylon(bitmap, x, horizon - 2, 48, look.powered ? pal::indigo : pal::night2);
    // last_x starts at -1 so the first pylon gets no cable; each later one is joined from the
    // previous pylon's right tip to its own left tip.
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
    // Two lanes 34 pixels apart run from each tip to 40 pixels past the edges, so the cables leave
    // the picture.
    cable(bitmap, tips.right_x, tips.y + lane * 34, w + 40, tips.y + 50 + lane * 34, 26, pal::cyan);
    cable(bitmap, tips.left_x, tips.y + lane * 34, -40, tips.y + 70 + lane * 34, 30, pal::cyan);
  }
}

void broken_pylon(BITMAP* bitmap, int x, int base_y, int height) {
  // The pylon is first drawn whole on its own sprite, padded by a third of its height on each
  // side; for height 240 that sprite is 200x260, with the base at row 250 and the snap at row 170.
  const int pad = height / 3;
  Picture whole = new_sprite(2 * pad + 40, height + 20);
  const int sx = whole->w / 2, base = height + 10, snap = base - height / 3;
  pylon(whole.get(), sx, base, height, pal::steel_dark);
  recolour(whole.get(), 0, 0, whole->w - 1, whole->h - 1, pal::cyan, pal::steel);  // no power, no glow
  // The stump stays where it stood.
  masked_blit(whole.get(), bitmap, 0, snap, x - sx, base_y - (base - snap), whole->w, base - snap + 1);
  // The top, cut off above the snap, falls to the left around it.
  Picture top = new_sprite(whole->w, snap);
  masked_blit(whole.get(), top.get(), 0, 0, 0, 0, whole->w, snap);
  // Screen row of the break, matching where the stump blit above put sprite row snap.
  const int snap_y = base_y - (base - snap);
  // itofix shifts left, which a negative angle must not meet.
  pivot_sprite(bitmap, top.get(), x - 6, snap_y + 2, sx, snap - 1, -itofix(84));
  // A torn cable hangs from the stump's corner, its end spitting sparks.
  const int corner_x = x + height / 7 - height / 21, end_x = corner_x + 44;
  cable(bitmap, corner_x, snap_y, end_x, base_y - 6, 10, pal::steel);
  spark(bitmap, end_x, base_y - 7, 3);
  spark(bitmap, end_x + 9, base_y - 17, 2);
  spark(bitmap, end_x - 8, base_y - 13, 1);
}

void firework(BITMAP* bitmap, Rng& rng, int cx, int cy, int radius, Rgb colour, Rgb light) {
  const int rays = 20;
  for (int i = 0; i < rays; ++i) {
    // Rays are evenly spaced round the circle, each nudged by up to 0.4 of the gap so the burst
    // looks less regular.
    const double a = (i + 0.4 * rng.unit()) * 2 * M_PI / rays;
    const double reach = radius * (0.75 + 0.25 * rng.unit());
    // Sparks along each ray, drooping as they fall, bright near the core.
    for (double r = radius * 0.2; r < reach; r += 2.5) {
      const int x = cx + static_cast<int>(std::lround(r * std::cos(a)));
      // The droop grows with the square of the distance: with radius 40, a spark at r 40 sits
      // 40*40/200 = 8 pixels below the straight ray.
      const int y = cy + static_cast<int>(std::lround(r * std::sin(a) + r * r / (radius * 5.0)));
      // The inner 55 percent of each ray is drawn two pixels wide, light then colour, for a
      // brighter core.
      const bool inner = r < reach * 0.55;
      putpixel(bitmap, x, y, col(inner ? light : colour));
      if (inner) putpixel(bitmap, x + 1, y, col(colour));
    }
    const int tip_x = cx + static_cast<int>(std::lround(reach * std::cos(a)));
    const int tip_y = cy + static_cast<int>(std::lround(reach * std::sin(a) + reach / 5.0));
    rectfill(bitmap, tip_x, tip_y, tip_x + 1, tip_y + 1, col(light));
    putpixel(bitmap, tip_x + rng.range(-3, 3), tip_y + rng.range(3, 8), col(colour));
  }
  circlefill(bitmap, cx, cy, 2, col(light));
  putpixel(bitmap, cx, cy, col(pal::white));
}
