// The 32x32 block tiles of the levels: a masonry or metal pattern, and for
// floors a surface on the top rows. Every pattern repeats within 32 pixels
// and every noise is drawn per pixel, so tiles join without seams.
#pragma once
#include <cstdint>

#include "sprite_kit.h"

constexpr int block = 32;

enum class Pattern {
  bricks,    // staggered courses
  slabs,     // stacked blocks, no stagger, with form-tie holes
  plates,    // riveted metal panels
  diamond,   // riveted panels with a raised diamond tread
  shingles,  // overlapping roof scales
};

struct Material {
  Pattern pattern;
  int cell_w, cell_h;  // brick, slab, panel or scale size; divides 32
  Tone face;
  Rgb joint;           // mortar or seam
  Rgb mix;             // dithered into the face's middle for texture
  int mix_level;       // 0..16, how much of it
  int pits;            // small dents per tile
  uint32_t seed;
};

enum class Surface {
  grass,     // a mossy lip hanging over the edge
  painted,   // a lit painted stripe in the accent colour
  hazard,    // yellow and ink warning stripes
  cables,    // a cable tray of bundled lines
  flashing,  // wet metal roof flashing
  seam,      // a glowing seam under a steel lip
};

Picture material_tile(const Material& material);
// A floor tile: the material with the surface over its top rows.
Picture floor_tile(const Material& material, Surface surface, const Tone& accent);
// A tile-patterned picture of w x h; each 32x32 cell carries a faint crack
// at `hint` that the real wall does not have.
Picture illusion_of(BITMAP* wall_tile, int w, int h, Point hint, Rgb crack);
