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

// One stretch of a row, each layer's pixels given (a row of the mask colour
// where a layer does not reach). Selections by bit masks rather than
// conditions: the compiler then keeps each pixel's choice in one vector.
template <bool keeps, bool on_cleared>
[[gnu::always_inline]] static inline void compose_span(pixel* __restrict to, pixel* __restrict kept,
                                                       const pixel* __restrict under,
                                                       const pixel* __restrict over, int n,
                                                       pixel mask) {
  for (int i = 0; i < n; i++) {
    pixel see_through = -static_cast<pixel>(over[i] == mask);
    pixel shown = (over[i] & ~see_through) | (under[i] & see_through);
    if (keeps) kept[i] = shown;
    pixel unchanged = -static_cast<pixel>(shown == mask);
    to[i] = (shown & ~unchanged) | ((on_cleared ? 0 : to[i]) & unchanged);
  }
}

// Where a layer lies on the destination: its columns [from, to) and rows
// [top, bottom), all 0 when it misses.
struct layer_place {
  BITMAP* layer;
  int at_x, at_y;
  int from, to, top, bottom;
};

static layer_place place(BITMAP* layer, int at_x, int at_y, BITMAP* dest) {
  if (!layer) return {nullptr, 0, 0, 0, 0, 0, 0};
  layer_place p{layer,
                at_x,
                at_y,
                std::max(0, at_x),
                std::min(dest->w, at_x + layer->w),
                std::max(0, at_y),
                std::min(dest->h, at_y + layer->h)};
  if (p.from >= p.to || p.top >= p.bottom) return {nullptr, 0, 0, 0, 0, 0, 0};
  return p;
}

// The layer's pixels from destination column a of row `row`, or `none`.
static const pixel* pixels_at(const layer_place& p, int row, int a, const pixel* none) {
  if (row < p.top || row >= p.bottom || a < p.from || a >= p.to) return none;
  return reinterpret_cast<const pixel*>(p.layer->line[row - p.at_y]) + (a - p.at_x);
}

// One row of the destination, and of the composite when it keeps one.
struct row_work {
  pixel* to;
  pixel* kept;
  int row;
  const pixel* none;
  pixel mask;
};

// Columns [a, b) of the row cut at `cuts`, ascending, which hold every
// column where either layer begins or ends.
template <bool keeps, bool on_cleared, int cut_count>
[[gnu::always_inline]] static inline void compose_cut(const row_work& w, const layer_place& u,
                                                      const layer_place& o,
                                                      const int (&cuts)[cut_count]) {
  for (int c = 0; c + 1 < cut_count; c++) {
    int at = cuts[c], n = cuts[c + 1] - at;
    if (n <= 0) continue;
    compose_span<keeps, on_cleared>(w.to + at, keeps ? w.kept + at : nullptr,
                                    pixels_at(u, w.row, at, w.none),
                                    pixels_at(o, w.row, at, w.none), n, w.mask);
  }
}

// Columns [a, b) where only the lower layer may show.
template <bool keeps, bool on_cleared>
[[gnu::always_inline]] static inline void lay_under(const row_work& w, const layer_place& u, int a,
                                                    int b) {
  const layer_place nothing{nullptr, 0, 0, 0, 0, 0, 0};
  const int cuts[4] = {a, std::clamp(u.from, a, b), std::clamp(u.to, a, b), b};
  compose_cut<keeps, on_cleared>(w, u, nothing, cuts);
}

// The row by the upper layer's runs: its pixels copied where it is opaque,
// the lower layer alone between, and pixel by pixel past what the runs tell.
template <bool keeps, bool on_cleared>
[[gnu::always_inline]] static inline void compose_by_runs(const row_work& w, int width,
                                                          const layer_place& u,
                                                          const layer_place& o,
                                                          const opaque_runs& runs) {
  int at = 0, told_to = 0;
  if (w.row >= o.top && w.row < o.bottom && w.row - o.at_y < runs.rows) {
    int y = w.row - o.at_y;
    told_to = std::clamp(runs.columns + o.at_x, o.from, o.to);
    const pixel* line = reinterpret_cast<const pixel*>(o.layer->line[y]);
    for (int r = runs.first[y]; r < runs.first[y + 1]; r++) {
      int a = std::max(runs.from[r] + o.at_x, o.from), b = std::min(runs.to[r] + o.at_x, told_to);
      if (a >= b) continue;
      lay_under<keeps, on_cleared>(w, u, at, a);
      const pixel* shown = line + (a - o.at_x);
      std::copy(shown, shown + (b - a), w.to + a);
      if (keeps) std::copy(shown, shown + (b - a), w.kept + a);
      at = b;
    }
    lay_under<keeps, on_cleared>(w, u, at, told_to);
  }
  if (told_to >= o.to) {
    lay_under<keeps, on_cleared>(w, u, told_to, width);
    return;
  }
  int cuts[6] = {told_to, u.from, u.to, o.from, o.to, width};
  for (int& c : cuts) c = std::clamp(c, told_to, width);
  std::sort(cuts, cuts + 6);
  compose_cut<keeps, on_cleared>(w, u, o, cuts);
}

// Built for the baseline and for AVX2, picked when the program starts; the
// helpers above are built into each, not called as their baseline selves.
// clang cannot clone a template yet: what it builds (the fuzz targets)
// keeps the baseline only.
#if defined(__clang__)
#define BUILT_FOR_AVX2_TOO
#else
#define BUILT_FOR_AVX2_TOO __attribute__((target_clones("avx2", "default")))
#endif
template <bool keeps, bool on_cleared>
BUILT_FOR_AVX2_TOO static void compose_rows(
    BITMAP* dest, BITMAP* composite, const layer_place& u, const layer_place& o,
    const opaque_runs* runs) {
  const pixel mask = static_cast<pixel>(bitmap_mask_color(dest));
  const int width = dest->w;
  pixel none[composed_row_most];
  std::fill(none, none + width, mask);
  int cuts[6] = {0, u.from, u.to, o.from, o.to, width};
  std::sort(cuts, cuts + 6);
  for (int row = 0; row < dest->h; row++) {
    row_work w{reinterpret_cast<pixel*>(dest->line[row]),
               keeps ? reinterpret_cast<pixel*>(composite->line[row]) : nullptr, row, none, mask};
    if (runs)
      compose_by_runs<keeps, on_cleared>(w, width, u, o, *runs);
    else
      compose_cut<keeps, on_cleared>(w, u, o, cuts);
  }
}

void compose_layers(BITMAP* dest, BITMAP* composite, BITMAP* under, int under_x, int under_y,
                    BITMAP* over, int over_x, int over_y, beneath below,
                    const opaque_runs* over_runs) {
  layer_place u = place(under, under_x, under_y, dest), o = place(over, over_x, over_y, dest);
  const opaque_runs* runs = over_runs && over && over_runs->picture == over ? over_runs : nullptr;
  bool cleared = below == beneath::cleared;
  if (composite && cleared)
    compose_rows<true, true>(dest, composite, u, o, runs);
  else if (composite)
    compose_rows<true, false>(dest, composite, u, o, runs);
  else if (cleared)
    compose_rows<false, true>(dest, composite, u, o, runs);
  else
    compose_rows<false, false>(dest, composite, u, o, runs);
}

void find_opaque_runs(BITMAP* picture, int columns, int rows, opaque_runs& runs) {
  runs.picture = nullptr;
  columns = std::clamp(columns, 0, picture->w);
  rows = std::clamp(rows, 0, picture->h);
  if (!fast(picture) || rows > opaque_rows_most || columns > UINT16_MAX) return;
  const pixel mask = static_cast<pixel>(bitmap_mask_color(picture));
  int count = 0;
  for (int y = 0; y < rows; y++) {
    runs.first[y] = count;
    const pixel* line = reinterpret_cast<const pixel*>(picture->line[y]);
    for (int x = 0; x < columns;) {
      while (x < columns && line[x] == mask) x++;
      if (x == columns) break;
      if (count == opaque_runs_most) return;
      runs.from[count] = static_cast<std::uint16_t>(x);
      while (x < columns && line[x] != mask) x++;
      runs.to[count++] = static_cast<std::uint16_t>(x);
    }
  }
  runs.first[rows] = count;
  runs.columns = columns;
  runs.rows = rows;
  runs.picture = picture;
}
