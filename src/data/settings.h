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
// Writes `text` as the player's file `name`, in the player's folder, through
// a temporary file beside it, so that a failed write leaves the old file
// whole; a failure costs only this write and one line on stderr.
void replace_file(const char* name, const char* text);
void save_settings();
void take_save();
void save_game();

// Writes the player's file of that name (in the player's folder, folders.h)
// whole: the text goes to a temporary file beside it that then replaces it,
// so an interrupted write leaves the old file. A failure costs only this
// write and one line on stderr.
void replace_file(const char* name, const char* text);
