/*
 * Builds square, block-sized tiles that repeat seamlessly. material_tile lays out cells or
 * shingles, roughens the faces with a dither and seeded dents, then adds rivets, tread bars or tie
 * holes depending on the pattern; floor_tile paints a surface strip over its top rows; illusion_of
 * fills a wall area with a tile and marks every block with a small crack. Cells, shingles, dents,
 * rivets and tread all draw through put, so any shape crossing an edge wraps to the opposite side.
 */
#include "level_tiles.h"

#include "rng.h"

namespace {
// The mask wraps only if block is a power of two; with 32, x = -1 lands on 31 and x = 33 on 1.
void put(BITMAP* t, int x, int y, Rgb colour) { putpixel(t, x & (block - 1), y & (block - 1), col(colour)); }

// One brick, slab or panel with its joint on the bottom and right, lit on
// the top-left; coordinates wrap so a cell may straddle the tile's edge.
void cell(BITMAP* t, int x0, int y0, const Material& m) {
  const int w = m.cell_w, h = m.cell_h;
  for (int v = 0; v < h; ++v)
    for (int u = 0; u < w; ++u) {
      // The joint is tested first, so corners take the joint colour, and the light edge beats the
      // dark one where they meet, e.g. at u = 0, v = h - 2.
      const Rgb c = u == w - 1 || v == h - 1 ? m.joint
                    : u == 0 || v == 0       ? m.face.light
                    : u == w - 2 || v == h - 2 ? m.face.dark
                                               : m.face.base;
      put(t, x0 + u, y0 + v, c);
    }
}

void rivet(BITMAP* t, int x, int y, const Material& m) {
  put(t, x, y, m.face.light);
  put(t, x + 1, y, m.face.base);
  put(t, x, y + 1, m.face.base);
  put(t, x + 1, y + 1, m.joint);
}

// Shingles overlap downwards: upper rows are drawn last and cover the tops
// of the rows below, the bottom row wrapping under the top one.
void shingles(BITMAP* t, const Material& m) {
  // Columns run to block / w inclusive so the half-shifted odd rows still reach the right edge;
  // rows are drawn from the bottom up so each row covers the one below it.
  const int w = m.cell_w, h = m.cell_h, rows = block / h;
  for (int r = rows - 1; r >= 0; --r)
    for (int c = 0; c <= block / w; ++c) {
      const int x0 = c * w + (r % 2) * w / 2, y0 = r * h;
      // Each scale is half a cell taller than its row, which gives the overlap.
      for (int v = 0; v < h + h / 2; ++v)
        for (int u = 0; u < w; ++u) {
          // The scale's lower edge is a half ellipse.
          const double du = (u - (w - 1) / 2.0) / (w / 2.0), dv = (v - h / 2.0) / (h + 0.5);
          if (v > h / 2 && du * du + dv * dv * 4 > 1.0) continue;
          // The rim is the band between the scale's outline and the same ellipse shifted up a
          // quarter, drawn in the joint colour.
          const bool rim = v > h / 2 && du * du + (dv + 0.25) * (dv + 0.25) * 4 > 1.0;
          put(t, x0 + u, y0 + v, rim ? m.joint : u == 0 ? m.face.light : u >= w - 2 ? m.face.dark : m.face.base);
        }
    }
}

// Texture without noise: an ordered dither of the mix colour over the
// faces, then a few dents (a dark pixel with a lit lower-right edge).
void roughen(BITMAP* t, const Material& m) {
  for (int y = 0; y < block; ++y)
    for (int x = 0; x < block; ++x)
      if (has_colour(t, x, y, m.face.base) && dither_hit(x, y, m.mix_level)) put(t, x, y, m.mix);
  // The seed comes from the material, so the dents land in the same places on every run.
  Rng rng(m.seed);
  for (int i = 0; i < m.pits; ++i) {
    const int x = rng.range(0, block - 1), y = rng.range(0, block - 1);
    const bool room = has_colour(t, x, y, m.face.base) || has_colour(t, x, y, m.mix);
    // A dent needs no joint or dark pixel at its lower right, so its lit edge never lands on a
    // joint.
    const bool edge_free = !has_colour(t, x + 1, y + 1, m.joint) && !has_colour(t, x + 1, y + 1, m.face.dark);
    if (!room || !edge_free) continue;
    put(t, x, y, m.face.dark);
    put(t, x + 1, y + 1, m.face.light);
  }
}

// Raised tread bars, alternating in direction, each with its shadow.
void tread(BITMAP* t, int x, int y, const Material& m) {
  int bar = 0;
  // Bar rows are 6 pixels apart and every other row is shifted 4 pixels, giving a staggered grid.
  for (int v = 5; v < m.cell_h - 5; v += 6)
    for (int u = 5 + (v / 6 % 2) * 4; u < m.cell_w - 6; u += 8) {
      // The counter runs across the whole cell, so slope directions alternate along each row and
      // from row to row.
      const int dir = bar++ % 2 ? 1 : -1;
      for (int k = 0; k < 3; ++k) {
        put(t, x + u + k, y + v + dir * (k - 1), m.face.light);
        put(t, x + u + k, y + v + dir * (k - 1) + 1, m.face.dark);
      }
    }
}

void grass(BITMAP* t, const Tone&) {
  // The fixed seed gives every grass tile the same fringe, and the accent tone is ignored.
  Rng rng(77);
  for (int x = 0; x < block; ++x) {
    // Every seventh column, counting from x = 3, hangs 2 pixels further down.
    const int hang = 3 + rng.range(0, 3) + (x % 7 == 3 ? 2 : 0);
    vline(t, x, 0, hang, col(pal::green));
    putpixel(t, x, hang, col(pal::green_dark));
    putpixel(t, x, hang + 1, col(pal::ink));
    putpixel(t, x, 0, col(x % 5 == 1 ? pal::green : pal::green_light));
  }
}

void painted(BITMAP* t, const Tone& accent) {
  hline(t, 0, 0, block - 1, col(accent.light));
  rectfill(t, 0, 1, block - 1, 2, col(accent.base));
  hline(t, 0, 3, block - 1, col(accent.dark));
  hline(t, 0, 4, block - 1, col(pal::ink));
}

void hazard(BITMAP* t, const Tone&) {
  hline(t, 0, 0, block - 1, col(pal::steel_light));
  hazard_stripes(t, 0, 1, block - 1, 4, pal::yellow, pal::ink, 8);
  hline(t, 0, 5, block - 1, col(pal::ink));
}

void cables(BITMAP* t, const Tone& accent) {
  rectfill(t, 0, 0, block - 1, 7, col(pal::night0));
  const Tone lines[] = {accent, tones::teal, tones::indigo};
  for (int k = 0; k < 3; ++k) {
    hline(t, 0, 1 + 2 * k, block - 1, col(lines[k].light));
    hline(t, 0, 2 + 2 * k, block - 1, col(lines[k].base));
  }
  for (int x : {6, 22}) {
    rectfill(t, x, 0, x + 1, 7, col(pal::steel_dark));
    putpixel(t, x, 0, col(pal::steel));
  }
  hline(t, 0, 7, block - 1, col(pal::ink));
}

void flashing(BITMAP* t, const Tone&) {
  hline(t, 0, 0, block - 1, col(pal::steel_light));
  rectfill(t, 0, 1, block - 1, 3, col(pal::steel));
  hline(t, 0, 4, block - 1, col(pal::steel_dark));
  hline(t, 0, 5, block - 1, col(pal::ink));
  // Rain beads on the metal and drips hanging from its lip.
  for (int x : {3, 12, 19, 27}) putpixel(t, x, 2, col(pal::cyan_light));
  for (int x : {8, 24}) {
    putpixel(t, x, 6, col(pal::cyan));
    putpixel(t, x, 7, col(pal::cyan_light));
  }
}

void seam(BITMAP* t, const Tone& accent) {
  hline(t, 0, 0, block - 1, col(pal::steel_light));
  rectfill(t, 0, 1, block - 1, 3, col(pal::steel_dark));
  for (int x = 3; x < block; x += 8) putpixel(t, x, 2, col(pal::steel));
  hline(t, 0, 4, block - 1, col(pal::ink));
  hline(t, 0, 5, block - 1, col(accent.light));
  hline(t, 0, 6, block - 1, col(accent.base));
  hline(t, 0, 7, block - 1, col(accent.dark));
}
}  // namespace

// The tile starts filled with the face colour, so any pixel the cells leave alone is plain face.
Picture material_tile(const Material& m) {
  Picture tile = new_picture(block, block, m.face.base);
  BITMAP* t = tile.get();
  if (m.pattern == Pattern::shingles) {
    shingles(t, m);
  } else {
    const bool stagger = m.pattern == Pattern::bricks;
    for (int r = 0; r < block / m.cell_h; ++r)
      for (int c = 0; c < block / m.cell_w; ++c) cell(t, c * m.cell_w + (stagger && r % 2 ? m.cell_w / 2 : 0), r * m.cell_h, m);
  }
  // Roughening comes before the rivets and tread so the dither never covers them.
  roughen(t, m);
  for (int y = 0; y < block; y += m.cell_h)
    for (int x = 0; x < block; x += m.cell_w) {
      if (m.pattern == Pattern::plates || m.pattern == Pattern::diamond)
        for (int dy : {2, m.cell_h - 5})
          for (int dx : {2, m.cell_w - 5}) rivet(t, x + dx, y + dy, m);
      if (m.pattern == Pattern::diamond) tread(t, x, y, m);
      // The tie holes sit at a quarter and three quarters of the cell width, at mid-height.
      if (m.pattern == Pattern::slabs)
        for (int u : {m.cell_w / 4, 3 * m.cell_w / 4}) {
          // Form-tie holes look drilled in: dark top-left, lit lower-right.
          put(t, x + u, y + m.cell_h / 2 - 1, m.joint);
          put(t, x + u + 1, y + m.cell_h / 2 - 1, m.face.dark);
          put(t, x + u, y + m.cell_h / 2, m.face.dark);
          put(t, x + u + 1, y + m.cell_h / 2, m.face.light);
        }
    }
  return tile;
}

Picture floor_tile(const Material& m, Surface surface, const Tone& accent) {
  Picture tile = material_tile(m);
  using Painter = void (*)(BITMAP*, const Tone&);
  // The Surface value indexes this array, so the enum must list its members in this same order.
  const Painter painters[] = {grass, painted, hazard, cables, flashing, seam};
  painters[static_cast<int>(surface)](tile.get(), accent);
  return tile;
}

Picture illusion_of(BITMAP* wall_tile, int w, int h, Point hint, Rgb crack) {
  Picture picture = new_picture(w, h, pal::ink);
  BITMAP* p = picture.get();
  tile_fill(p, wall_tile, 0, 0, w - 1, h - 1);
  // Each block gets the same 4-pixel crack at `hint` from its top-left, stepping down and to the
  // right, so the fake wall shows a repeating tell.
  for (int y = 0; y < h; y += block)
    for (int x = 0; x < w; x += block) {
      const Point c{x + hint.x, y + hint.y};
      for (Point d : {Point{0, 0}, Point{1, 1}, Point{1, 2}, Point{2, 3}}) putpixel(p, c.x + d.x, c.y + d.y, col(crack));
    }
  return picture;
}
