// The in-game menu that Escape opens during play.
#pragma once
#include <allegro.h>

// Draws the in-game menu over the frozen scene and acts on its keys: resume,
// restart the level (built into `map`), or leave the run.
void gamemenu(BITMAP* buffer, BITMAP* map);
