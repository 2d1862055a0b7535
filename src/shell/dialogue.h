// The dialogue overlay: the level's conversation over the frozen scene.
#pragma once
#include <allegro.h>

// Draws the running conversation over the frozen scene in `buffer` and turns
// its pages on Space or Enter; sets di to 0 when it is over.
void dialogue(BITMAP* buffer, BITMAP* backdrop);
