// The pictures of the full-screen screens: reading one and showing it.
#pragma once
#include <allegro.h>

// Reads the one picture path of a screen's definition file and loads the
// picture; a missing file, path or picture ends the program.
BITMAP* load_screen_picture(const char* definition);

// Shows the picture until Enter, Space or Escape is pressed afresh: a key
// still down when it opens counts only after all three have been up.
void show_until_confirmed(BITMAP* picture);
