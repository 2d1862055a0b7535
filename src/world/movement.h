// What moves by itself in a level: monsters and platforms, and the fall out
// of the level.
#pragma once

// One step of monster i: its kind decides how it walks, chases or flies.
void move_monster(int i);
// One step of platform i, carrying the hero when he touches it.
void move_platform(int i);
// The hero who dropped below the level has no health left.
void fall_check();
// One step of an animation counter by the shared rule for a sheet of
// `sheet_w` pixels with frames `frame_w` wide, shown `delay` steps each.
void advance_frame(int& frame, int sheet_w, int frame_w, int delay);
