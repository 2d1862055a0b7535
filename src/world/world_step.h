// One frame of the running level: the world's step, drawn as it goes.
#pragma once
#include <allegro.h>

// Mode 1 steps the world and draws what lies behind the hero; mode 2
// animates and draws what lies in front of him. With a null buffer nothing
// is drawn. The background argument is not used: the level's own background
// is drawn.
void world_move(int mode, BITMAP* buffer, BITMAP* laser_sprite, BITMAP* background, BITMAP* map);
