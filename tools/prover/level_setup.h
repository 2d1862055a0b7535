// The level a search starts from: the game's files read, the level built as
// play builds it and its first tick run, asking nothing.
#pragma once
#include <allegro.h>

// Builds level `level` into `map` from a fresh start and runs its first
// tick, as the real game does on its first pass of play.
void start_level_search(int level, BITMAP* map);
