// Drawing helpers shared by every picture: palette colours, sprites on the
// mask colour, two-tone shading, outlines, dithering and bevelled panels.
#pragma once
#include <allegro.h>

#include <initializer_list>
#include <memory>

#include "palette.h"

struct BitmapDeleter {
  void operator()(BITMAP* bitmap) const { destroy_bitmap(bitmap); }
};
using Picture = std::unique_ptr<BITMAP, BitmapDeleter>;

int col(Rgb colour);
Picture new_picture(int w, int h, Rgb fill);
// A sprite canvas: every pixel starts as the mask colour.
Picture new_sprite(int w, int h);

bool has_colour(BITMAP* bitmap, int x, int y, Rgb colour);
bool is_mask(BITMAP* bitmap, int x, int y);

// True when every pixel is a palette colour or the mask; otherwise the first
// offending pixel is reported through x and y.
bool within_palette(BITMAP* bitmap, int* x, int* y);

// Two-tone shading with light from the top-left: pixels of `base` whose
// upper or left neighbour (within light_depth) lies outside the region turn
// `light`; those whose lower-right neighbour (within dark_depth) lies outside
// turn `dark`. shade_area touches only the rectangle x0..x1, y0..y1.
void shade(BITMAP* bitmap, Rgb base, Rgb light, Rgb dark, int light_depth, int dark_depth);
void shade_area(BITMAP* bitmap, int x0, int y0, int x1, int y1, Rgb base, Rgb light, Rgb dark,
                int light_depth, int dark_depth);

// Puts a 1-pixel ring of `edge` around every non-mask shape of a sprite.
void outline(BITMAP* sprite, Rgb edge);

// Fills a rectangle with `a`, mixing in `b` through an ordered 4x4 dither;
// level 0 is all a, 16 all b.
void dither_rect(BITMAP* bitmap, int x0, int y0, int x1, int y1, Rgb a, Rgb b, int level);
// A vertical dithered gradient through evenly spaced colour stops.
void vertical_gradient(BITMAP* bitmap, int x0, int y0, int x1, int y1, std::initializer_list<Rgb> stops);

struct Bevel {
  Rgb face, light, dark, edge;
};
// A framed, raised panel: outline, light top-left rim, dark bottom-right rim.
void bevel_box(BITMAP* bitmap, int x0, int y0, int x1, int y1, const Bevel& look);
// The same frame with `depth` pixels of rim and the inside left untouched.
void bevel_frame(BITMAP* bitmap, int x0, int y0, int x1, int y1, int depth, const Bevel& look);
// A dark panel in a steel frame, for text over busy backgrounds.
void framed_panel(BITMAP* bitmap, int x0, int y0, int x1, int y1);
// A horizontal engraved line that divides a panel.
void groove(BITMAP* bitmap, int x0, int x1, int y);

// The game's lightning bolt, fitted into the box (x, y, w, h), flat colour.
void bolt_shape(BITMAP* bitmap, int x, int y, int w, int h, Rgb fill);
// A bolt in shaded yellow, ready for the sprite's outline.
void bolt_icon(BITMAP* sprite, int x, int y, int w, int h);

// Fits a polygon given in a 0..100 unit square into the box (x, y, w, h).
void unit_polygon(BITMAP* bitmap, std::initializer_list<int> xy, int x, int y, int w, int h, Rgb fill);

// Round-cornered filled rectangle.
void round_rect(BITMAP* bitmap, int x0, int y0, int x1, int y1, int radius, Rgb fill);

namespace looks {
constexpr Bevel steel_panel{pal::steel, pal::steel_light, pal::steel_dark, pal::ink};
constexpr Bevel night_panel{pal::night1, pal::night2, pal::night0, pal::ink};
}  // namespace looks

// Filled shapes with a 1-pixel `edge` ring drawn outside them, for parts
// that sit on other parts inside a sprite (where outline() cannot reach).
void inked_ellipse(BITMAP* bitmap, int cx, int cy, int rx, int ry, Rgb fill, Rgb edge = pal::ink);
void inked_round_rect(BITMAP* bitmap, int x0, int y0, int x1, int y1, int radius, Rgb fill, Rgb edge = pal::ink);

// Replaces `from` with `to` inside a rectangle, e.g. to paint a stripe
// that follows a shape already drawn.
void recolour(BITMAP* bitmap, int x0, int y0, int x1, int y1, Rgb from, Rgb to);

// Covers the rectangle x0..x1, y0..y1 with copies of `tile`, aligned to the
// bitmap's origin so neighbouring fills join up.
void tile_fill(BITMAP* bitmap, BITMAP* tile, int x0, int y0, int x1, int y1);

// Whether pixel (x, y) is set in the ordered 4x4 dither of dither_rect at
// `level` (0 none .. 16 all), for dithered shapes that are not rectangles.
bool dither_hit(int x, int y, int level);
