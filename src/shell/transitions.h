// Leaving a level: the level-complete test and building the next level or
// the same one again.
#pragma once
#include <allegro.h>

// The highest level whose briefing a transition into a new level has shown
// in this run; level 1 counts as shown. Every run starts it at 1.
extern int levelnumber;

// 1 when every power-up is collected, no counted monster lives and the hero
// touches the finish strip.
int final();
// Builds the level at `path`: a restart of the current one when the hero
// died or the in-game menu asked for it, else a new level. Returns 1.
int reorstart(const char* path, BITMAP* map);
