// The hero in play: his walk, jump and shot in a tick, his frame drawn where
// the camera puts him on the screen, and the jump's sound.
#pragma once
#include <allegro.h>

#include "world/tick_command.h"

// Loads his sheet once, on the first run; every run uses the same one.
void hero_obtain_sheet();
// A run starts with him standing, facing right, on the ground.
void hero_start_run();
// One tick: walks, rises while the jump is held or falls, and fires, as the
// command asks.
void hero_tick(const tick_command& c);
// Draws his frame for the way he faces and moves, at his place on the screen.
void hero_draw(BITMAP* buffer);
// Places the hero on the screen: centred, except near the level's edges.
void position_setting();
// Plays the jump sound in the tick in which a jump starts.
void useSounds(int jump);
