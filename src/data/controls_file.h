// "CONTROLS.txt": the key of each of the game's actions, kept beside the
// settings in the player's folder (folders.h), one action a line ("jump W"),
// read at start-up.
#pragma once

// Binds the keys the file names. Every action it does not name, or names
// wrongly, keeps its default key; each wrong line gets one line on stderr
// naming the file's path and the line (the first ten; the rest are counted),
// and the game starts all the same. A missing file is written with the
// defaults, for the player to find and edit; one that cannot be read is
// told and left alone, and the defaults stand.
void take_controls();
