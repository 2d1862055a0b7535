// Night-city scenery shared by the menu screens and, later, level
// backgrounds: sky, moon, skyline, power pylons, cables and a neon ground.
#pragma once
#include <allegro.h>

#include <cstdint>

#include "palette.h"
#include "rng.h"

// A starry sky fading from the deepest blue at y0 to violet at horizon.
void night_sky(BITMAP* bitmap, int y0, int horizon, Rng& rng, int stars);
void moon(BITMAP* bitmap, int cx, int cy, int radius);

struct SkylineLayer {
  Rgb body, rim, window_lit, window_dark;
  int lit_percent;
};
namespace skylines {
constexpr SkylineLayer far{pal::night2, pal::indigo, pal::amber, pal::night1, 18};
constexpr SkylineLayer near{pal::night0, pal::night2, pal::yellow, pal::ink, 26};
}  // namespace skylines
// Buildings standing on base_y between x0 and x1, heights min_h..max_h.
void skyline(BITMAP* bitmap, Rng& rng, int x0, int x1, int base_y, int min_h, int max_h, const SkylineLayer& look);

struct PylonTips {
  int left_x, right_x, y;  // where the cables hang from
};
PylonTips pylon(BITMAP* bitmap, int x, int base_y, int height, Rgb colour);
// A sagging cable between two points.
void cable(BITMAP* bitmap, int x0, int y0, int x1, int y1, int sag, Rgb colour);
// A dark plane with a neon perspective grid, from horizon to y1.
void neon_ground(BITMAP* bitmap, int horizon, int y1);

struct Backdrop {
  uint32_t seed;
  int horizon;
  int moon_x, moon_y;  // moon_x < 0: no moon
  int pylon_x;         // < 0: no foreground pylon
  int quiet_x1;        // buildings left of this stay low, under the captions
};
// The full 640x480 night-city scene behind the menu screens.
void city_backdrop(BITMAP* bitmap, const Backdrop& look);
