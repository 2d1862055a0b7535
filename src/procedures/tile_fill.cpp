/*
 * Tiles a rectangle with a 16x16 picture loaded per call; edge tiles may overhang x2 and y2.
 */
#include "procedures/tile_fill.h"

#include "procedures/resource_check.h"

void create_negative(BITMAP* target, int x1, int y1, int x2, int y2) {
  BITMAP* tile = load_verified("data/map.bmp");
  for (int y = y1; y <= y2; y += 16)
    for (int x = x1; x <= x2; x += 16) blit(tile, target, 0, 0, x, y, 16, 16);
  destroy_bitmap(tile);
}
