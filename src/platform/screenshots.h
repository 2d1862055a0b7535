// Screenshots: F12 keeps what the screen shows as screenshotN.bmp in the
// pictures folder of folders.h.
#pragma once
#include <allegro.h>

// Saves the 16-bit picture as a 24-bit BMP named for one more than the
// highest screenshot number in the folder, so that shots follow each other
// past any gap the player made. The file is written whole under a name of
// its own and only then given its number, never over a file or a link
// already there; a write that fails leaves nothing behind. Tells on stderr
// where the shot went or why it was not saved. Without a pictures folder
// (the player was told at start-up) it does nothing.
void save_screenshot(BITMAP* picture);
