#pragma once
#include <allegro.h>

constexpr int map_bitmap_w = 3076;
constexpr int map_bitmap_h = 2048;

// Paints the level's static blocks and illusions into the map bitmap over the
// background tile, then lets go of their own bitmaps.
void create_map(BITMAP* map);
