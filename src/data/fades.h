// Full-screen fades through black; a speed of 0 or less means 16.
#pragma once
#include <allegro.h>

void highcolor_fade_in(BITMAP* image, int speed);
void highcolor_fade_out(int speed);
