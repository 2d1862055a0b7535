// What moves by itself in a level: monsters and platforms, the fall out of
// the level, the explosion's life and the animation counters.
#pragma once

// A monster's `dir`: the way it faces and walks, which is also its row in
// its sheet.
enum monster_facing : int { facing_right = 0, facing_left = 1 };
// A platform's `dir` (across) and `dir_y` (up and down): out towards its far
// end (x_end, y_end) or back towards its start (x, y). A level file may give
// any value; all but 0 count as out until the platform's first turn.
enum platform_way : int { way_back = 0, way_out = 1 };

// One step of monster i: its kind decides how it walks, chases or flies.
void move_monster(int i);
// One step of platform i, carrying the hero when he touches it.
void move_platform(int i);
// The hero who dropped below the level has no health left.
void fall_check();
// The explosion shows while its counter is at most this.
constexpr int steam_last_step = 120;
// One step of the explosion's counter, until it is over.
void age_steam();
// One step of an animation counter by the shared rule for a sheet of
// `sheet_w` pixels with frames `frame_w` wide, shown `delay` steps each.
void advance_frame(int& frame, int sheet_w, int frame_w, int delay);
