#include "world/level_map.h"

#include "procedures/tile_fill.h"
#include "world/records.h"
#include "world/world_draw.h"

static void paint_block(BITMAP* map, const level_object& b) {
  // A block whose picture is already gone, or has no height to tile by, would
  // crash or never finish the tiling loop.
  if (!b.bitmap || b.bitmap->h <= 0) return;
  int s = b.bitmap->h;
  if (b.w < s || b.h < s) {
    masked_blit(b.bitmap, map, 0, 0, b.x, b.y, b.w, b.h);
    return;
  }
  // Tiles past the map's right or bottom edge would be clipped away anyway.
  for (int dx = 0; dx < b.w && b.x + dx < map->w; dx += s)
    for (int dy = 0; dy < b.h && b.y + dy < map->h; dy += s)
      masked_blit(b.bitmap, map, 0, 0, b.x + dx, b.y + dy, s, s);
}

static void release(level_object* table, int count) {
  for (int i = 1; i <= count; i++) {
    if (table[i].bitmap) destroy_bitmap(table[i].bitmap);
    table[i].bitmap = nullptr;
  }
}

// The ground reaches 100 pixels past the level's right and bottom edges, but
// no further than the map holds. The map outside it keeps the previous
// level's pixels: the camera never reaches them, so clearing them would only
// cost a full-map write.
void create_map(BITMAP* map) {
  int right = mapx < map->w - 100 ? mapx + 100 : map->w - 1;
  int bottom = mapy < map->h - 100 ? mapy + 100 : map->h - 1;
  create_negative(map, 0, 0, right, bottom);
  for (int i = 1; i <= objacc; i++) paint_block(map, world[i]);
  // Plain blit: an illusion's mask pixels cut see-through holes in the map.
  for (int i = 1; i <= illacc; i++) {
    const level_object& e = illuzionary[i];
    if (e.bitmap) blit(e.bitmap, map, 0, 0, e.x, e.y, e.w, e.h);
  }
  release(world, objacc);
  release(illuzionary, illacc);
  // From here on the illusion table holds only the flags planted in play.
  illacc = 0;
  map_painted(map, right + 1, bottom + 1);
}
