#include "procedures/masked_copy.h"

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
