#include "procedures/masked_copy.h"

#include <algorithm>
#include <cstdint>

static bool fast(BITMAP* b) { return bitmap_color_depth(b) == 16 && is_memory_bitmap(b); }

void masked_copy(BITMAP* source, BITMAP* dest, int source_x, int source_y, int dest_x, int dest_y,
                 int w, int h) {
  if (!fast(source) || !fast(dest)) {
    masked_blit(source, dest, source_x, source_y, dest_x, dest_y, w, h);
    return;
  }
  // Clip to the source's edges, then to the destination's clipping rectangle.
  if (source_x < 0) { w += source_x; dest_x -= source_x; source_x = 0; }
  if (source_y < 0) { h += source_y; dest_y -= source_y; source_y = 0; }
  if (source_x + w > source->w) w = source->w - source_x;
  if (source_y + h > source->h) h = source->h - source_y;
  int left = dest->clip ? dest->cl : 0, top = dest->clip ? dest->ct : 0;
  int right = dest->clip ? dest->cr : dest->w, bottom = dest->clip ? dest->cb : dest->h;
  if (dest_x < left) { int d = left - dest_x; w -= d; source_x += d; dest_x = left; }
  if (dest_y < top) { int d = top - dest_y; h -= d; source_y += d; dest_y = top; }
  if (dest_x + w > right) w = right - dest_x;
  if (dest_y + h > bottom) h = bottom - dest_y;
  if (w <= 0 || h <= 0) return;
  const std::uint16_t mask = static_cast<std::uint16_t>(bitmap_mask_color(source));
  for (int row = 0; row < h; row++) {
    const std::uint16_t* from =
        reinterpret_cast<const std::uint16_t*>(source->line[source_y + row]) + source_x;
    std::uint16_t* to = reinterpret_cast<std::uint16_t*>(dest->line[dest_y + row]) + dest_x;
    for (int i = 0; i < w; i++) to[i] = from[i] == mask ? to[i] : from[i];
  }
}

void masked_sprite(BITMAP* dest, BITMAP* sprite, int x, int y) {
  masked_copy(sprite, dest, 0, 0, x, y, sprite->w, sprite->h);
}

bool composable(BITMAP* dest, BITMAP* under, BITMAP* over) {
  bool whole = !dest->clip || (dest->cl == 0 && dest->ct == 0 && dest->cr == dest->w &&
                               dest->cb == dest->h);
  return whole && dest->w <= composed_row_most && fast(dest) && fast(under) && fast(over);
}

using pixel = std::uint16_t;

// One stretch of a row in which each layer either covers every pixel or none.
template <bool has_under, bool has_over>
static void compose_span(pixel* __restrict to, pixel* __restrict kept,
                         const pixel* __restrict under, const pixel* __restrict over, int n,
                         pixel mask) {
  // Selections by bit masks rather than conditions: the compiler then keeps
  // each pixel's choice in one vector instead of working it out again.
  for (int i = 0; i < n; i++) {
    pixel below = has_under ? under[i] : mask;
    pixel above = has_over ? over[i] : mask;
    pixel see_through = -static_cast<pixel>(above == mask);
    pixel shown = (above & ~see_through) | (below & see_through);
    kept[i] = shown;
    pixel unchanged = -static_cast<pixel>(shown == mask);
    to[i] = (shown & ~unchanged) | (to[i] & unchanged);
  }
}

// Where a layer at `at` covers row `row` of the destination: its columns
// [from, to), empty when it misses the row.
struct layer_row {
  const pixel* line;  // the layer's row
  int at_x;           // the destination column of its first pixel
  int from, to;
};

static layer_row covered(BITMAP* layer, int at_x, int at_y, int row, int width) {
  int y = row - at_y;
  if (y < 0 || y >= layer->h) return {nullptr, 0, 0, 0};
  int from = std::max(0, at_x), to = std::min(width, at_x + layer->w);
  if (from >= to) return {nullptr, 0, 0, 0};
  return {reinterpret_cast<const pixel*>(layer->line[y]), at_x, from, to};
}

void compose_layers(BITMAP* dest, BITMAP* composite, BITMAP* under, int under_x, int under_y,
                    BITMAP* over, int over_x, int over_y) {
  const pixel mask = static_cast<pixel>(bitmap_mask_color(dest));
  const int width = dest->w;
  // Without a composite each row's goes to a row that stays in the cache.
  pixel unkept[composed_row_most];
  for (int row = 0; row < dest->h; row++) {
    pixel* to = reinterpret_cast<pixel*>(dest->line[row]);
    pixel* kept = composite ? reinterpret_cast<pixel*>(composite->line[row]) : unkept;
    layer_row u = covered(under, under_x, under_y, row, width);
    layer_row o = covered(over, over_x, over_y, row, width);
    // The row splits where either layer begins or ends.
    int cuts[6] = {0, u.from, u.to, o.from, o.to, width};
    std::sort(cuts, cuts + 6);
    for (int c = 0; c < 5; c++) {
      int a = cuts[c], n = cuts[c + 1] - a;
      if (n <= 0) continue;
      bool in_under = a >= u.from && a < u.to, in_over = a >= o.from && a < o.to;
      const pixel* below = in_under ? u.line + (a - u.at_x) : nullptr;
      const pixel* above = in_over ? o.line + (a - o.at_x) : nullptr;
      if (in_under && in_over)
        compose_span<true, true>(to + a, kept + a, below, above, n, mask);
      else if (in_under)
        compose_span<true, false>(to + a, kept + a, below, above, n, mask);
      else if (in_over)
        compose_span<false, true>(to + a, kept + a, below, above, n, mask);
      else
        compose_span<false, false>(to + a, kept + a, below, above, n, mask);
    }
  }
}
