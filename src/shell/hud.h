#pragma once
#include <allegro.h>

// Health, clock, electricity and score over the scene.
void draw_hud(BITMAP* buffer);
