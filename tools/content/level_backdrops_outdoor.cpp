// The open-air levels' backgrounds: the substation yard, the cooling
// towers and the storm-swept rooftops. The camera mostly shows the band
// y 30..560, so the scenes keep their interest there and stay dim.
#include <algorithm>
#include <cmath>

#include "level_backdrops.h"
#include "level_scenery.h"
#include "scenery.h"

namespace {
constexpr int canvas_w = 960, canvas_h = 720;

// A line of small pylons along the horizon, wired together.
void pylon_line(BITMAP* c, int x0, int x1, int step, int base_y, int height, Rgb colour) {
  int last_x = -1, last_y = 0;
  for (int x = x0; x < x1; x += step) {
    const PylonTips tips = pylon(c, x, base_y, height, colour);
    if (last_x >= 0) cable(c, last_x, last_y, tips.left_x, tips.y, height / 6, colour);
    last_x = tips.right_x;
    last_y = tips.y;
  }
}

// A transformer far back in the yard, a dim silhouette so that nothing in
// the picture looks like ground the hero could stand on: a tank with a
// pitched lid, radiator fins on both flanks, a round conservator drum and
// three bushings, whose tips it returns for the cables.
struct Bushings {
  Point tip[3];
};
Bushings transformer(BITMAP* c, int x, int base_y, int w, int h) {
  const int top = base_y - h;
  for (int side : {x - 7, x + w + 1})
    for (int fx = side; fx < side + 6; fx += 2) vline(c, fx, top + 8, base_y - 4, col(pal::night2));
  panel_box(c, x, top, x + w, base_y, tones::night);
  for (int fx = x + 6; fx < x + w - 4; fx += 5) vline(c, fx, top + 6, base_y - 6, col(pal::night0));
  const int lid[] = {x - 1, top, x + w + 1, top, x + w / 2, top - 6};
  polygon(c, 3, lid, col(pal::night1));
  line(c, x - 1, top, x + w / 2, top - 6, col(pal::night2));
  // The conservator drum lies on two short legs at the back.
  for (int lx : {x + w / 4, x + w * 3 / 4}) vline(c, lx, top - 12, top - 4, col(pal::night0));
  round_rect(c, x + w / 6, top - 19, x + w * 5 / 6, top - 11, 4, pal::night1);
  hline(c, x + w / 6 + 3, top - 18, x + w * 5 / 6 - 3, col(pal::night2));
  Bushings b{};
  for (int i = 0; i < 3; ++i) {
    const int bx = x + (i + 1) * w / 4;
    vline(c, bx, top - 24, top - 7, col(pal::steel_dark));
    for (int y = top - 9; y > top - 23; y -= 4) hline(c, bx - 2, y, bx + 2, col(pal::night2));
    putpixel(c, bx, top - 25, col(pal::cyan_dark));
    b.tip[i] = {bx, top - 25};
  }
  rectfill(c, x + 5, base_y - 10, x + 6, base_y - 9, col(pal::green));
  return b;
}

// A chain-link fence: posts, rails and a sparse diamond mesh so the yard
// behind it still reads.
void fence(BITMAP* c, int top, int bottom) {
  for (int y = top; y <= bottom; ++y)
    for (int x = 0; x < canvas_w; ++x)
      if (((x + y) % 10 == 0 || (x - y + 1000) % 10 == 0) && (x + y) % 2 == 0) putpixel(c, x, y, col(pal::night2));
  for (int x = 20; x < canvas_w; x += 120) {
    rectfill(c, x, top - 10, x + 3, bottom, col(pal::steel_dark));
    vline(c, x, top - 10, bottom, col(pal::steel));
    line(c, x + 3, top - 10, x + 10, top - 16, col(pal::steel_dark));
  }
  hline(c, 0, top, canvas_w - 1, col(pal::steel_dark));
  // Barbed wire strung between the post tops.
  for (int x = 0; x < canvas_w; x += 4) putpixel(c, x, top - 13 + (x / 4) % 2, col(pal::steel_dark));
  // A warning plate on every other post.
  for (int x = 80; x < canvas_w; x += 240) {
    panel_box(c, x - 12, top + 14, x + 12, top + 32, tones::amber);
    bolt_shape(c, x - 4, top + 16, 8, 14, pal::ink);
  }
}
}  // namespace

void substation_backdrop(BITMAP* c) {
  Rng rng(101);
  const int horizon = 420;
  night_sky(c, 0, horizon, rng, 260);
  moon(c, 690, 110, 24);
  skyline(c, rng, -10, 380, horizon, 16, 80, skylines::far);
  pylon_line(c, 420, canvas_w + 60, 130, horizon, 60, pal::night2);
  // A dark meadow with a faint green cast.
  vertical_gradient(c, 0, horizon, canvas_w - 1, canvas_h - 1, {pal::night1, pal::night0, pal::night0});
  for (int y = horizon; y < canvas_h; ++y)
    for (int x = 0; x < canvas_w; ++x)
      if (dither_hit(x, y, 5 - (y - horizon) / 70)) putpixel(c, x, y, col(pal::green_dark));
  for (int i = 0; i < 1400; ++i) {
    const int x = rng.range(0, canvas_w - 1), y = rng.range(horizon + 2, canvas_h - 1);
    vline(c, x, y - 1 - (y - horizon) / 50, y, col(i % 4 ? pal::green_dark : pal::green));
  }
  // The yard: gantries wired to the transformers.
  rectfill(c, 0, 500, canvas_w - 1, 530, col(pal::night1));
  for (int x : {60, 400}) {
    for (int dx : {0, 200}) pylon(c, x + dx, 500, 150, pal::steel_dark);
    hline(c, x, 362, x + 200, col(pal::steel_dark));
    hline(c, x, 364, x + 200, col(pal::steel_dark));
  }
  for (const Bushings& b : {transformer(c, 124, 503, 76, 40), transformer(c, 462, 503, 84, 44)})
    for (const Point& tip : b.tip) cable(c, tip.x - 20, 364, tip.x, tip.y, 6, pal::steel_dark);
  transformer(c, 664, 500, 64, 34);
  const PylonTips big = pylon(c, 830, 540, 340, pal::steel_dark);
  cable(c, big.left_x, big.y, 600, 362, 40, pal::steel_dark);
  cable(c, big.right_x, big.y, canvas_w + 20, big.y + 50, 20, pal::steel_dark);
  fence(c, 470, 560);
}

namespace {
// A cooling tower's curved shell, lit from the left, with a red light on
// its rim. Returns the rim's centre, where the steam leaves.
Point cooling_tower(BITMAP* c, int cx, int base_y, int height, int base_half, const Tone& tone) {
  const int top = base_y - height, waist_y = top + height / 4;
  const int waist = base_half * 62 / 100;
  const double k = (base_y - waist_y) / std::sqrt(std::pow(double(base_half) / waist, 2) - 1);
  for (int y = top; y <= base_y; ++y) {
    cylinder_row(c, cx, static_cast<int>(waist * std::sqrt(1 + std::pow((y - waist_y) / k, 2))), y, tone);
  }
  const int rim = static_cast<int>(waist * std::sqrt(1 + std::pow((top - waist_y) / k, 2)));
  hline(c, cx - rim, top, cx + rim, col(tone.dark));
  hline(c, cx - rim, top + 4, cx + rim, col(tone.dark));
  rectfill(c, cx - 1, top - 2, cx, top - 1, col(pal::red));
  return {cx, top};
}

// Steam rises from the rim, swells and drifts downwind.
void steam_plume(BITMAP* c, Rng& rng, Point from, int size, const Tone& tone) {
  for (int i = 5; i >= 0; --i) {
    const int r = size / 2 + i * size / 8;
    billow(c, rng, {from.x + i * i * size / 10, from.y - r / 2 - i * size / 3}, r + r / 3, r * 3 / 4, tone);
  }
}
}  // namespace

void cooling_towers_backdrop(BITMAP* c) {
  Rng rng(202);
  const int horizon = 500;
  vertical_gradient(c, 0, 0, canvas_w - 1, horizon, {pal::night0, pal::night0, pal::night1, pal::night2, pal::cyan_dark});
  for (int i = 0; i < 110; ++i)
    putpixel(c, rng.range(0, canvas_w - 1), rng.range(0, 240), col(i % 3 ? pal::steel : pal::white));
  moon(c, 140, 90, 16);
  constexpr Tone far_shell{pal::night2, pal::indigo, pal::night1};
  constexpr Tone near_shell{pal::night2, pal::steel_dark, pal::night1};
  constexpr Tone far_steam{pal::night2, pal::steel_dark, pal::night1};
  constexpr Tone near_steam{pal::steel_dark, pal::steel, pal::night2};
  const Point a = cooling_tower(c, 160, horizon, 170, 90, far_shell);
  const Point b = cooling_tower(c, 800, horizon, 190, 100, far_shell);
  steam_plume(c, rng, a, 50, far_steam);
  steam_plume(c, rng, b, 56, far_steam);
  skyline(c, rng, -10, canvas_w + 10, horizon, 10, 40, skylines::far);
  const Point near = cooling_tower(c, 450, horizon + 30, 270, 140, near_shell);
  steam_plume(c, rng, near, 100, near_steam);
  // The cooling pond: dark water with the towers' lights broken in ripples.
  rectfill(c, 0, horizon + 30, canvas_w - 1, horizon + 44, col(pal::steel_dark));
  hline(c, 0, horizon + 30, canvas_w - 1, col(pal::steel));
  vertical_gradient(c, 0, horizon + 45, canvas_w - 1, canvas_h - 1, {pal::night1, pal::night0});
  for (int y = horizon + 50; y < canvas_h; y += 5)
    for (int i = 0; i < 14; ++i) {
      const int x = rng.range(0, canvas_w - 1), len = rng.range(6, 30);
      hline(c, x, y, x + len, col(std::abs(x - 450) < 140 ? pal::cyan_dark : pal::night2));
    }
}

namespace {
// One near building with a parapet, a few lit windows and roof clutter:
// a water tank on legs, an aerial with a red light, or a vent block.
void rooftop(BITMAP* c, Rng& rng, int x0, int x1, int roof) {
  rectfill(c, x0, roof, x1, canvas_h - 1, col(pal::night0));
  vline(c, x0, roof, canvas_h - 1, col(pal::night1));
  // A wet parapet catches the lightning's light.
  rectfill(c, x0 - 2, roof - 4, x1 + 2, roof - 1, col(pal::night2));
  hline(c, x0 - 2, roof - 4, x1 + 2, col(pal::cyan_dark));
  hline(c, x0 - 2, roof, x1 + 2, col(pal::ink));
  for (int y = roof + 14; y < canvas_h - 8; y += 16)
    for (int x = x0 + 8; x < x1 - 8; x += 14)
      if (rng.range(0, 5) == 0) rectfill(c, x, y, x + 4, y + 6, col(rng.range(0, 2) ? pal::cyan_dark : pal::night2));
  const int mid = (x0 + x1) / 2 + rng.range(-20, 20);
  const int base = roof - 5;
  switch (rng.range(0, 2)) {
    case 0: {
      for (int leg : {-14, 14}) rectfill(c, mid + leg, base - 22, mid + leg + 1, base, col(pal::steel_dark));
      line(c, mid - 14, base, mid + 14, base - 22, col(pal::steel_dark));
      panel_box(c, mid - 18, base - 60, mid + 18, base - 23, tones::night);
      for (int y = base - 52; y < base - 24; y += 8) hline(c, mid - 17, y, mid + 17, col(pal::night0));
      const int cap[] = {mid - 20, base - 61, mid + 20, base - 61, mid, base - 74};
      polygon(c, 3, cap, col(pal::steel_dark));
      break;
    }
    case 1:
      rectfill(c, mid, base - 90, mid + 1, base, col(pal::steel_dark));
      for (int k = 0; k < 3; ++k) hline(c, mid - 12 + 3 * k, base - 80 + 10 * k, mid + 12 - 3 * k, col(pal::steel_dark));
      rectfill(c, mid, base - 93, mid + 1, base - 92, col(pal::red));
      break;
    default:
      panel_box(c, mid - 20, base - 14, mid + 20, base, tones::night);
      for (int x = mid - 16; x <= mid + 16; x += 4) vline(c, x, base - 12, base - 2, col(pal::night0));
      rectfill(c, mid + 26, base - 34, mid + 36, base, col(pal::night1));
      hline(c, mid + 25, base - 35, mid + 37, col(pal::night2));
  }
}
}  // namespace

void storm_rooftops_backdrop(BITMAP* c) {
  Rng rng(505);
  const int horizon = 500;
  vertical_gradient(c, 0, 0, canvas_w - 1, horizon, {pal::night0, pal::night1, pal::night1, pal::night2});
  constexpr Tone high{pal::night1, pal::night2, pal::night0};
  constexpr Tone low{pal::night2, pal::indigo, pal::night1};
  // A low ceiling of storm cloud, bulging down in billows.
  vertical_gradient(c, 0, 0, canvas_w - 1, 90, {pal::night1, pal::night1, pal::night0});
  for (int x = -60; x < canvas_w + 60; x += rng.range(80, 120))
    billow(c, rng, {x, rng.range(70, 150)}, rng.range(100, 140), rng.range(55, 75), high);
  lightning(c, rng, {300, 170}, 280);
  lightning(c, rng, {770, 230}, 200);
  for (int x = -40; x < canvas_w + 40; x += rng.range(110, 170))
    billow(c, rng, {x, rng.range(190, 250)}, rng.range(70, 110), rng.range(30, 45), low);
  constexpr SkylineLayer rainy_far{pal::night2, pal::indigo, pal::cyan_dark, pal::night1, 14};
  skyline(c, rng, -10, canvas_w + 10, horizon, 40, 160, rainy_far);
  rectfill(c, 0, horizon, canvas_w - 1, canvas_h - 1, col(pal::night0));
  for (int x = -20; x < canvas_w;) {
    const int w = rng.range(110, 220);
    rooftop(c, rng, x, x + w, horizon + rng.range(-10, 70));
    x += w + rng.range(6, 30);
  }
  rain(c, rng, 2600, 0, 0, canvas_w - 1, canvas_h - 1, pal::night2);
  rain(c, rng, 500, 0, 0, canvas_w - 1, canvas_h - 1, pal::steel_dark);
}
