/*
 * Drawing helpers for Allegro bitmaps that keep pictures within the fixed palette. Sprites start
 * filled with the mask colour. Shading, outlining and recolouring all match exact packed colours.
 * within_palette checks the result pixel by pixel. The dither helpers share one 4x4 Bayer matrix,
 * so a level of 0 gives only the first colour and 16 gives only the second.
 */
#include "pixel_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

// makecol packs for the current colour depth, so comparisons with getpixel only hold once the
// depth is set and the bitmaps are created at it.
int col(Rgb colour) { return makecol(colour.r, colour.g, colour.b); }

Picture new_picture(int w, int h, Rgb fill) {
  Picture picture(create_bitmap(w, h));
  clear_to_color(picture.get(), col(fill));
  return picture;
}

Picture new_sprite(int w, int h) { return new_picture(w, h, pal::mask); }

static bool inside(BITMAP* bitmap, int x, int y) { return x >= 0 && y >= 0 && x < bitmap->w && y < bitmap->h; }

bool has_colour(BITMAP* bitmap, int x, int y, Rgb colour) {
  return inside(bitmap, x, y) && getpixel(bitmap, x, y) == col(colour);
}

// Pixels off the bitmap count as mask, so shapes touching the border still get outlined there.
bool is_mask(BITMAP* bitmap, int x, int y) { return !inside(bitmap, x, y) || has_colour(bitmap, x, y, pal::mask); }

// On failure, *x and *y hold the first off-palette pixel in row-major order.
bool within_palette(BITMAP* bitmap, int* x, int* y) {
  std::vector<int> allowed{col(pal::mask)};
  for (Rgb colour : pal::all) allowed.push_back(col(colour));
  for (*y = 0; *y < bitmap->h; ++*y)
    for (*x = 0; *x < bitmap->w; ++*x)
      if (std::find(allowed.begin(), allowed.end(), getpixel(bitmap, *x, *y)) == allowed.end()) return false;
  return true;
}

// Only pixels exactly equal to base change. A pixel is lit if a non-base pixel lies within
// light_depth to its left or above; otherwise it is shadowed if one lies within dark_depth to its
// right, below or diagonally below-right. Outside the clamped area counts as non-base. Example: a
// 3x3 base square with depths 1 and 1 gets a light top row and left column, dark pixels at (2,1),
// (2,2) and (1,2), and an unchanged centre.
void shade_area(BITMAP* bitmap, int x0, int y0, int x1, int y1, Rgb base, Rgb light, Rgb dark,
                int light_depth, int dark_depth) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, bitmap->w - 1);
  y1 = std::min(y1, bitmap->h - 1);
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;
  if (w <= 0 || h <= 0) return;
  // Decide from a snapshot of the region so that recoloured pixels do not
  // change the outcome for their neighbours.
  const int target = col(base);
  std::vector<char> region(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) region[y * w + x] = getpixel(bitmap, x0 + x, y0 + y) == target;
  auto in = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && region[y * w + x]; };
  const int light_colour = col(light), dark_colour = col(dark);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!in(x, y)) continue;
      bool lit = false, shadowed = false;
      for (int d = 1; d <= light_depth; ++d) lit = lit || !in(x - d, y) || !in(x, y - d);
      for (int d = 1; d <= dark_depth; ++d) shadowed = shadowed || !in(x + d, y + d) || !in(x + d, y) || !in(x, y + d);
      if (lit) putpixel(bitmap, x0 + x, y0 + y, light_colour);
      else if (shadowed) putpixel(bitmap, x0 + x, y0 + y, dark_colour);
    }
}

void shade(BITMAP* bitmap, Rgb base, Rgb light, Rgb dark, int light_depth, int dark_depth) {
  shade_area(bitmap, 0, 0, bitmap->w - 1, bitmap->h - 1, base, light, dark, light_depth, dark_depth);
}

// Draws one ring of edge colour on mask pixels that touch a solid pixel edge-on. The snapshot
// stops the ring from feeding itself, and a second call adds a ring outside the first.
void outline(BITMAP* sprite, Rgb edge) {
  const int w = sprite->w, h = sprite->h;
  std::vector<char> solid(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) solid[y * w + x] = !is_mask(sprite, x, y);
  auto at = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && solid[y * w + x]; };
  const int edge_colour = col(edge);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (!at(x, y) && (at(x - 1, y) || at(x + 1, y) || at(x, y - 1) || at(x, y + 1)))
        putpixel(sprite, x, y, edge_colour);
}

// The pattern is keyed to absolute x and y, so neighbouring rectangles dithered at the same level
// join without a seam. Level 8 gives an even checker.
void dither_rect(BITMAP* bitmap, int x0, int y0, int x1, int y1, Rgb a, Rgb b, int level) {
  static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  const int ca = col(a), cb = col(b);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) putpixel(bitmap, x, y, bayer[y & 3][x & 3] < level ? cb : ca);
}

// Expects at least two stops. t runs from 0 to spans, and the last row is clamped to the final
// pair at level 16. Example: with three stops over y 0..10, row 5 gives t=1, span 1 and level 0,
// the middle colour; row 10 gives span 1 and level 16, the last colour.
void vertical_gradient(BITMAP* bitmap, int x0, int y0, int x1, int y1, std::initializer_list<Rgb> stops) {
  const std::vector<Rgb> colours(stops);
  const int spans = static_cast<int>(colours.size()) - 1;
  for (int y = y0; y <= y1; ++y) {
    const double t = y1 > y0 ? double(y - y0) / (y1 - y0) * spans : 0.0;
    const int span = std::min(static_cast<int>(t), spans - 1);
    const int level = static_cast<int>(std::lround((t - span) * 16));
    dither_rect(bitmap, x0, y, x1, y, colours[span], colours[span + 1], level);
  }
}

// Light goes top and left and dark goes bottom and right. The dark lines start one pixel later, so
// light owns the corners.
void bevel_frame(BITMAP* bitmap, int x0, int y0, int x1, int y1, int depth, const Bevel& look) {
  rect(bitmap, x0, y0, x1, y1, col(look.edge));
  for (int d = 1; d <= depth; ++d) {
    hline(bitmap, x0 + d, y0 + d, x1 - d, col(look.light));
    vline(bitmap, x0 + d, y0 + d, y1 - d, col(look.light));
    hline(bitmap, x0 + d + 1, y1 - d, x1 - d, col(look.dark));
    vline(bitmap, x1 - d, y0 + d + 1, y1 - d, col(look.dark));
  }
}

void bevel_box(BITMAP* bitmap, int x0, int y0, int x1, int y1, const Bevel& look) {
  rectfill(bitmap, x0, y0, x1, y1, col(look.face));
  bevel_frame(bitmap, x0, y0, x1, y1, 1, look);
}

// The 2-deep steel frame overwrites the night bevel's one-pixel edge, leaving a night face inside
// a steel rim.
void framed_panel(BITMAP* bitmap, int x0, int y0, int x1, int y1) {
  bevel_box(bitmap, x0, y0, x1, y1, looks::night_panel);
  bevel_frame(bitmap, x0, y0, x1, y1, 2, looks::steel_panel);
}

void groove(BITMAP* bitmap, int x0, int x1, int y) {
  hline(bitmap, x0, y, x1, col(pal::cyan_dark));
  hline(bitmap, x0, y + 1, x1, col(pal::ink));
}

// Coordinates are percentages of w-1 and h-1, rounded to nearest. For example, 45 across a width
// of 32 gives (45*31+50)/100 = 14.
void unit_polygon(BITMAP* bitmap, std::initializer_list<int> xy, int x, int y, int w, int h, Rgb fill) {
  std::vector<int> points;
  bool is_x = true;
  for (int v : xy) {
    points.push_back(is_x ? x + (v * (w - 1) + 50) / 100 : y + (v * (h - 1) + 50) / 100);
    is_x = !is_x;
  }
  polygon(bitmap, static_cast<int>(points.size() / 2), points.data(), col(fill));
}

void bolt_shape(BITMAP* bitmap, int x, int y, int w, int h, Rgb fill) {
  unit_polygon(bitmap, {45, 0, 100, 0, 66, 38, 96, 38, 18, 100, 38, 56, 4, 56}, x, y, w, h, fill);
}

void bolt_icon(BITMAP* sprite, int x, int y, int w, int h) {
  bolt_shape(sprite, x, y, w, h, pal::yellow);
  shade_area(sprite, x, y, x + w - 1, y + h - 1, pal::yellow, pal::yellow_light, pal::amber, 1, 1);
}

// Two crossing rectangles and four corner circles; each side needs to be at least 2*radius long.
void round_rect(BITMAP* bitmap, int x0, int y0, int x1, int y1, int radius, Rgb fill) {
  const int c = col(fill);
  rectfill(bitmap, x0 + radius, y0, x1 - radius, y1, c);
  rectfill(bitmap, x0, y0 + radius, x1, y1 - radius, c);
  circlefill(bitmap, x0 + radius, y0 + radius, radius, c);
  circlefill(bitmap, x1 - radius, y0 + radius, radius, c);
  circlefill(bitmap, x0 + radius, y1 - radius, radius, c);
  circlefill(bitmap, x1 - radius, y1 - radius, radius, c);
}

// The edge shape is drawn one pixel larger first, so the fill leaves a one-pixel ring of edge
// colour.
void inked_ellipse(BITMAP* bitmap, int cx, int cy, int rx, int ry, Rgb fill, Rgb edge) {
  ellipsefill(bitmap, cx, cy, rx + 1, ry + 1, col(edge));
  ellipsefill(bitmap, cx, cy, rx, ry, col(fill));
}

void inked_round_rect(BITMAP* bitmap, int x0, int y0, int x1, int y1, int radius, Rgb fill, Rgb edge) {
  round_rect(bitmap, x0 - 1, y0 - 1, x1 + 1, y1 + 1, radius + 1, edge);
  round_rect(bitmap, x0, y0, x1, y1, radius, fill);
}

// Coordinates off the bitmap are skipped, because has_colour fails there.
void recolour(BITMAP* bitmap, int x0, int y0, int x1, int y1, Rgb from, Rgb to) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (has_colour(bitmap, x, y, from)) putpixel(bitmap, x, y, col(to));
}

// The tile is read at absolute coordinates modulo its size, so separate fills line up with each
// other and with the tile grid.
void tile_fill(BITMAP* bitmap, BITMAP* tile, int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) putpixel(bitmap, x, y, getpixel(tile, x % tile->w, y % tile->h));
}

// Uses the same threshold as dither_rect, for callers that choose a colour per pixel.
bool dither_hit(int x, int y, int level) {
  static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return bayer[y & 3][x & 3] < level;
}
