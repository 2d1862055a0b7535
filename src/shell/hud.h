// The HUD, drawn over every play frame that shows no overlay.
#pragma once
#include <allegro.h>

// Health, clock, electricity and score over the scene.
void draw_hud(BITMAP* buffer);
