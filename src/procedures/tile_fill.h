// The tile fill that covers the map and the dialogue panel with the background tile.
#pragma once
#include <allegro.h>

// Covers x1..x2, y1..y2 (inclusive starts) with copies of the 16x16 tile
// "data/map.bmp".
void create_negative(BITMAP* target, int x1, int y1, int x2, int y2);
