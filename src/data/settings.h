// "SETTINGS.txt" (music and sound switches) and "save.sav" (highest level
// reached), read at start-up and written by the game.
#pragma once

extern int musicon;
extern int soundon;
extern int levelmax;

void take_settings();
void save_settings();
void take_save();
void save_game();
