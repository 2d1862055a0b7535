// The night city of the end screens, in two states of the grid: dead (dark
// windows, clouds, a felled pylon) or restored (lit windows, glowing
// cables, fireworks). Drawn from the shared scenery pieces.
#pragma once
#include <allegro.h>

#include <cstdint>

#include "palette.h"
#include "rng.h"

struct PowerCity {
  uint32_t seed;
  int horizon;
  bool powered;
  int pylon_x;  // the foreground pylon: standing and wired, or broken
};
void power_city(BITMAP* bitmap, const PowerCity& look);

// A pylon snapped at a third of its height, its top lying across the ground
// to the left and a torn cable spitting sparks.
void broken_pylon(BITMAP* bitmap, int x, int base_y, int height);

// A burst of sparks on straight rays, brighter at the core.
void firework(BITMAP* bitmap, Rng& rng, int cx, int cy, int radius, Rgb colour, Rgb light);
