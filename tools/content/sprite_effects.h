// The hero's effects and the dialogue console, drawn with the hero sheet.
#pragma once
#include "output.h"

// data/electa.bmp: the laser bolt, 32x7.
void make_laser_bolt(const Output& out);
// data/explosion.bmp: 21 frames of 32x32 side by side.
void make_explosion_strip(const Output& out);
// data/table.bmp: the 640x134 console behind portraits and balloons.
void make_dialogue_console(const Output& out);
