// Drawing a level around the hero, and the world step that goes with it.
#pragma once
#include <allegro.h>

// Mode 1 steps the world and draws what lies behind the hero; mode 2
// animates and draws what lies in front of him. The background argument is
// not used: the level's own background is drawn.
void world_move(int mode, BITMAP* buffer, BITMAP* laser_sprite, BITMAP* background, BITMAP* map);
// Draws the level as it stands, moving and animating nothing.
void world_write(BITMAP* buffer, BITMAP* map, BITMAP* laser_sprite);
// Draws the explosion and advances it.
void world_steam(BITMAP* buffer);
