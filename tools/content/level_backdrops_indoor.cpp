// The indoor levels' backgrounds: the turbine hall, the cable tunnels and
// the reactor core. Dark walls and a few lit features, so the map's blocks
// stand out in front.
#include <algorithm>
#include <cmath>
#include <vector>

#include "level_backdrops.h"
#include "level_scenery.h"
#include "scenery.h"

namespace {
constexpr int canvas_w = 960, canvas_h = 720;

// Riveted wall plates in a grid, lit on their top-left rims.
void plated_wall(BITMAP* c, int y0, int y1, int plate_w, int plate_h, const Tone& tone) {
  for (int y = y0; y < y1; y += plate_h)
    for (int x = 0; x < canvas_w; x += plate_w) {
      rectfill(c, x, y, x + plate_w - 1, std::min(y1, y + plate_h) - 1, col(tone.base));
      hline(c, x, y, x + plate_w - 2, col(tone.light));
      vline(c, x, y, std::min(y1, y + plate_h) - 2, col(tone.light));
      hline(c, x, std::min(y1, y + plate_h) - 1, x + plate_w - 1, col(tone.dark));
      vline(c, x + plate_w - 1, y, std::min(y1, y + plate_h) - 1, col(tone.dark));
      for (int rx : {x + 5, x + plate_w - 7})
        for (int ry : {y + 5, y + plate_h - 7}) putpixel(c, rx, ry, col(tone.light));
    }
}

// A turbine set seen from the side: casings that swell from the
// high-pressure end to the low-pressure end, a generator block, pedestals.
void turbine(BITMAP* c, int x0, int x1, int base_y) {
  const int top = base_y - 24;
  rectfill(c, x0, top, x1, base_y, col(pal::night1));
  for (int x = x0 + 20; x < x1 - 20; x += 70) panel_box(c, x, top, x + 24, base_y, tones::night);
  // Each casing overlaps the smaller one before it, so they read as one.
  const int span = (x1 - x0 - 70) / 3;
  for (int k = 0; k < 3; ++k) {
    const int sx = x0 + k * span, ex = sx + span + 24, h = 40 + 18 * k;
    round_rect(c, sx - 1, top - h - 1, ex + 1, top + 1, h / 2 + 1, pal::ink);
    round_rect(c, sx, top - h, ex, top, h / 2, pal::steel_dark);
    shade_area(c, sx, top - h, ex, top, pal::steel_dark, pal::steel, pal::night1, 2, 4);
    for (int x = sx + 12; x < ex - 8; x += 14) vline(c, x, top - h + 6, top - 4, col(pal::night1));
  }
  hazard_stripes(c, x0 + 4, top - 6, x0 + 3 * span - 4, top - 2, pal::amber, pal::night1, 10);
  panel_box(c, x1 - 64, top - 70, x1 - 4, top, tones::gunmetal);
  rectfill(c, x1 - 40, top - 62, x1 - 36, top - 58, col(pal::orange));
  rectfill(c, x1 - 28, top - 62, x1 - 24, top - 58, col(pal::amber));
}
}  // namespace

void turbine_hall_backdrop(BITMAP* c) {
  constexpr Tone wall{pal::night1, pal::night2, pal::night0};
  plated_wall(c, 40, 600, 120, 90, wall);
  // Tall windows onto the night, crossed by mullions.
  for (int x = 60; x < canvas_w; x += 220) {
    rectfill(c, x - 4, 76, x + 124, 284, col(pal::steel_dark));
    vertical_gradient(c, x, 80, x + 120, 280, {pal::night0, pal::night1, pal::indigo});
    for (int mx = x + 30; mx < x + 120; mx += 30) vline(c, mx, 80, 280, col(pal::steel_dark));
    for (int my = 130; my < 280; my += 50) hline(c, x, my, x + 120, col(pal::steel_dark));
    Rng stars(x);
    for (int i = 0; i < 10; ++i) putpixel(c, x + stars.range(2, 118), stars.range(82, 200), col(pal::steel));
  }
  // Roof trusses.
  rectfill(c, 0, 0, canvas_w - 1, 44, col(pal::night0));
  for (int x = 0; x < canvas_w; x += 40) {
    line(c, x, 44, x + 20, 6, col(pal::steel_dark));
    line(c, x + 20, 6, x + 40, 44, col(pal::steel_dark));
  }
  hline(c, 0, 6, canvas_w - 1, col(pal::steel_dark));
  hline(c, 0, 44, canvas_w - 1, col(pal::steel_dark));
  // The crane runway and its trolley.
  pipe_run(c, {0, 300}, {canvas_w - 1, 300}, 10, tones::gunmetal, 120);
  panel_box(c, 600, 306, 660, 322, tones::gunmetal);
  vline(c, 628, 323, 400, col(pal::steel_dark));
  vline(c, 632, 323, 400, col(pal::steel_dark));
  rectfill(c, 624, 400, 636, 410, col(pal::amber));
  arc(c, 630, 416, itofix(128), itofix(0), 6, col(pal::steel));
  // Pipes, lamps, then the turbines and the floor.
  pipe_run(c, {0, 460}, {canvas_w - 1, 460}, 14, tones::night, 160);
  for (int x : {430, 890}) pipe_run(c, {x, 44}, {x, 600}, 18, tones::night, 140);
  constexpr Tone amber_light{pal::amber, pal::yellow_light, pal::amber};
  for (int x : {150, 350, 740}) hanging_lamp(c, x, 44, 330, 600, amber_light);
  turbine(c, 40, 400, 600);
  turbine(c, 500, 860, 600);
  rectfill(c, 0, 600, canvas_w - 1, canvas_h - 1, col(pal::night0));
  hazard_stripes(c, 0, 600, canvas_w - 1, 603, pal::amber, pal::ink, 12);
  for (int y = 630; y < canvas_h; y += 30) hline(c, 0, y, canvas_w - 1, col(pal::night1));
}

namespace {
struct Ring {
  int half_w, spring, bottom;  // arch radius, where it meets the walls, floor
};

// One tunnel segment's inner surface, dithered lighter the nearer it is.
void segment(BITMAP* c, const Ring& r, int x, int light) {
  Picture shell = new_sprite(canvas_w, canvas_h);
  BITMAP* s = shell.get();
  circlefill(s, x, r.spring, r.half_w, col(pal::night1));
  rectfill(s, x - r.half_w, r.spring, x + r.half_w, r.bottom, col(pal::night1));
  rectfill(s, 0, r.bottom + 1, canvas_w - 1, canvas_h - 1, col(pal::mask));
  for (int y = 0; y < canvas_h; ++y)
    for (int px = 0; px < canvas_w; ++px)
      if (!is_mask(s, px, y) && !dither_hit(px, y, light)) putpixel(s, px, y, col(pal::night0));
  draw_sprite(c, s, 0, 0);
}

void rib(BITMAP* c, const Ring& r, int x, int thick, bool near) {
  for (int t = 0; t < thick; ++t) {
    arc(c, x, r.spring, itofix(0), itofix(128), r.half_w - t, col(near ? pal::night2 : pal::night1));
    vline(c, x - r.half_w + t, r.spring, r.bottom, col(near ? pal::night2 : pal::night1));
    vline(c, x + r.half_w - t, r.spring, r.bottom, col(near ? pal::night2 : pal::night1));
  }
  // Light from the crown lamp catches the upper-left of each rib.
  arc(c, x, r.spring, itofix(64), itofix(110), r.half_w, col(near ? pal::indigo : pal::night2));
}
}  // namespace

void cable_tunnels_backdrop(BITMAP* c) {
  const Point vanish{480, 330};
  clear_to_color(c, col(pal::night0));
  std::vector<Ring> rings;  // far to near
  for (double s = 0.12; s < 1.7; s *= 1.3)
    rings.push_back({static_cast<int>(420 * s), vanish.y + static_cast<int>(120 * s), vanish.y + static_cast<int>(260 * s)});
  const int n = static_cast<int>(rings.size());
  for (int i = n - 1; i >= 0; --i) segment(c, rings[i], vanish.x, 2 + 10 * i / (n - 1));
  // The floor between the walls: darker, with a joint at every ring.
  const Ring& nearest = rings.back();
  const int floor[] = {vanish.x - rings[0].half_w, rings[0].bottom, vanish.x + rings[0].half_w, rings[0].bottom,
                       vanish.x + nearest.half_w, nearest.bottom, vanish.x - nearest.half_w, nearest.bottom};
  polygon(c, 4, floor, col(pal::night0));
  for (const Ring& r : rings) hline(c, vanish.x - r.half_w, r.bottom, vanish.x + r.half_w, col(pal::night1));
  glow(c, vanish.x, vanish.y, 70, 60, pal::indigo, 4);
  const Rgb cable_colours[] = {pal::violet, pal::indigo, pal::night2, pal::cyan_dark};
  for (int i = 0; i < n; ++i) {
    const Ring& r = rings[i];
    const int thick = std::max(1, r.half_w / 60);
    rib(c, r, vanish.x, thick, i + 3 >= n);
    // The crown lamp, dimmer with distance.
    const int lamp = std::max(1, thick);
    const int crown = r.spring - r.half_w + thick;
    if (i > 1) glow(c, vanish.x, crown + lamp, 8 * lamp, 6 * lamp, pal::indigo, 4);
    rectfill(c, vanish.x - lamp, crown, vanish.x + lamp, crown + lamp, col(i % 2 ? pal::violet : pal::cyan_dark));
    if (i == 0) continue;
    // Cable bundles hang in sags between the rings' hooks, on both walls.
    const Ring& f = rings[i - 1];
    for (int k = 0; k < 4; ++k)
      for (int side : {-1, 1}) {
        const int yn = r.spring + (r.bottom - r.spring) * (10 + 8 * k) / 100 - r.half_w / 4;
        const int yf = f.spring + (f.bottom - f.spring) * (10 + 8 * k) / 100 - f.half_w / 4;
        const int xn = vanish.x + side * (r.half_w - thick - 1), xf = vanish.x + side * (f.half_w - 1);
        for (int t = 0; t < std::max(1, thick / 2); ++t)
          cable(c, std::min(xf, xn), (side < 0 ? yn : yf) + t, std::max(xf, xn), (side < 0 ? yf : yn) + t,
                std::max(2, r.half_w / 40), cable_colours[k]);
      }
    line(c, vanish.x - f.half_w / 2, f.bottom, vanish.x - r.half_w / 2, r.bottom, col(pal::night2));
    line(c, vanish.x + f.half_w / 2, f.bottom, vanish.x + r.half_w / 2, r.bottom, col(pal::night2));
  }
  // A dark doorway between two ribs hints at secret passages.
  round_rect(c, 100, 400, 150, 520, 10, pal::ink);
  arc(c, 125, 410, itofix(0), itofix(128), 25, col(pal::night2));
}

void reactor_core_backdrop(BITMAP* c) {
  constexpr Tone wall{pal::night1, pal::night2, pal::night0};
  plated_wall(c, 0, 640, 160, 80, wall);
  for (int x = 0; x < canvas_w; x += 240) panel_box(c, x + 4, 0, x + 28, 640, tones::night);
  // Conduits from the core to the walls, with lit segments.
  for (int y : {230, 470}) {
    pipe_run(c, {0, y}, {canvas_w - 1, y}, 16, tones::gunmetal, 120);
    for (int x = 20; x < canvas_w; x += 120) hline(c, x, y, x + 30, col(pal::cyan_dark));
  }
  // The core vessel: a heavy drum with a window onto the glowing column.
  const int cx = 480, top = 110, bottom = 610, half = 130;
  glow(c, cx, (top + bottom) / 2, half + 90, (bottom - top) / 2 + 40, pal::cyan_dark, 3);
  constexpr Tone drum{pal::steel_dark, pal::steel, pal::night1};
  for (int y = top; y <= bottom; ++y) cylinder_row(c, cx, half, y, drum);
  ellipsefill(c, cx, top, half + 1, 18, col(pal::ink));
  ellipsefill(c, cx, top, half, 17, col(pal::steel_dark));
  ellipse(c, cx, top, half - 20, 10, col(pal::night1));
  for (int y = top + 40; y < bottom; y += 70) {
    for (int r = 0; r < 8; ++r) cylinder_row(c, cx, half + 4, y + r, tones::night);
    hline(c, cx - half - 4, y, cx + half + 4, col(pal::steel));
  }
  round_rect(c, cx - 36, top + 60, cx + 36, bottom - 60, 16, pal::ink);
  round_rect(c, cx - 32, top + 64, cx + 32, bottom - 64, 14, pal::night1);
  for (int y = top + 64; y <= bottom - 64; ++y) {
    // The plasma column wavers inside the window.
    const int sway = static_cast<int>(std::lround(4 * std::sin(y / 23.0)));
    hline(c, cx - 16 + sway, y, cx + 16 + sway, col(pal::cyan_dark));
    hline(c, cx - 5 + sway, y, cx + 5 + sway, col(pal::cyan));
    if (y % 3) putpixel(c, cx + sway, y, col(pal::cyan_light));
  }
  for (int y = top + 90; y < bottom - 80; y += 40) hline(c, cx - 30, y, cx + 30, col(pal::night1));
  panel_box(c, cx - half - 20, bottom, cx + half + 20, 639, tones::night);
  glow(c, cx, 640, half + 80, 40, pal::red_dark, 5);
  // Red warning bands and lamps at the base, and the grating floor.
  hazard_stripes(c, cx - half, bottom - 24, cx + half, bottom - 14, pal::red, pal::ink, 14);
  for (int side : {-1, 1}) {
    rectfill(c, cx + side * (half + 12) - 4, top + 40, cx + side * (half + 12) + 4, top + 48, col(pal::red));
    glow(c, cx + side * (half + 12), top + 44, 30, 30, pal::red_dark, 5);
  }
  rectfill(c, 0, 640, canvas_w - 1, canvas_h - 1, col(pal::night0));
  hline(c, 0, 640, canvas_w - 1, col(pal::steel_dark));
  for (int x = 0; x < canvas_w; x += 24) line(c, x, 641, cx + (x - cx) * 2, canvas_h - 1, col(pal::red_dark));
  // A catwalk crosses in front of the vessel.
  for (int y : {400, 420}) hline(c, 0, y, canvas_w - 1, col(pal::steel_dark));
  rectfill(c, 0, 430, canvas_w - 1, 436, col(pal::steel_dark));
  hline(c, 0, 430, canvas_w - 1, col(pal::steel));
  for (int x = 10; x < canvas_w; x += 60) vline(c, x, 400, 430, col(pal::steel_dark));
}
