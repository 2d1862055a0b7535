// Scenery pieces for the level backgrounds, on top of the night-city ones
// in scenery.h: glows, clouds, rain, lightning, lamps with light cones and
// simple machinery silhouettes. All draw over opaque pictures.
#pragma once
#include "rng.h"
#include "sprite_kit.h"

// A dithered elliptical glow that fades from `strength` at the centre to
// nothing at radii rx, ry; only pixels of `over` (if given) are touched.
void glow(BITMAP* bitmap, int cx, int cy, int rx, int ry, Rgb colour, int strength, const Rgb* over = nullptr);

// A lumpy bank of cloud puffs between x0 and x1 whose bottom is near base_y,
// lit on top from the left.
void cloud_bank(BITMAP* bitmap, Rng& rng, int x0, int x1, int base_y, int height, const Tone& tone);

// A billow of overlapping puffs filling roughly the ellipse rx x ry around
// the centre, shaded as one cloud.
void billow(BITMAP* bitmap, Rng& rng, Point centre, int rx, int ry, const Tone& tone);

// Slanted rain streaks over the rectangle.
void rain(BITMAP* bitmap, Rng& rng, int count, int x0, int y0, int x1, int y1, Rgb colour);

// A forked lightning bolt falling from `from`, with a glow around it.
void lightning(BITMAP* bitmap, Rng& rng, Point from, int length);

// A hanging lamp: a cord from the ceiling, a shade and a dithered cone of
// light down to floor_y.
void hanging_lamp(BITMAP* bitmap, int x, int ceiling_y, int lamp_y, int floor_y, const Tone& light);

// A shaded rectangle in the tone, with a 1-pixel ink edge.
void panel_box(BITMAP* bitmap, int x0, int y0, int x1, int y1, const Tone& tone);

// A pipe or cylinder seen from the side: a horizontal (or vertical) band
// lit on its upper (left) side, with flanges every `flange` pixels.
void pipe_run(BITMAP* bitmap, Point a, Point b, int thickness, const Tone& tone, int flange);

// One row of a vertical cylinder (or a tower's shell) centred on cx: lit
// on the left third, dark on the right, dithered between.
void cylinder_row(BITMAP* bitmap, int cx, int half, int y, const Tone& tone);
