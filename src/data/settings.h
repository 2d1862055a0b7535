// "SETTINGS.txt" (music and sound switches) and "save.sav" (highest level
// reached), read at start-up and written by the game, in the player's
// folder (folders.h).
#pragma once

// The switches, non-zero when on: music and jingles, sound effects. The
// options menu file gives them first, SETTINGS.txt then replaces them.
extern int musicon;
extern int soundon;
// The highest level reached, which the load-game screen offers; save_game
// raises it when it records a higher one.
extern int levelmax;

void take_settings();
// Written only when the player changes a switch: another copy of the game
// sharing the folder may have written its own since this one read them.
void save_settings();
void take_save();
// Records the level played when it is above the recorded one, in this run
// and in the file; never lowers what the file records.
void save_game();
