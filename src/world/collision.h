// The spatial queries. Directions: 1 up, 2 right, 3 down, 4 left, 0 none.
#pragma once

// The box (x, y, w, h) nudged one pixel towards `direction`, tested by mode:
// 1 against the solid world (1 when free, 0 when blocked), 2 the index of a
// power-up touched by a hero-sized box, 3 the index of a monster touched,
// 4 whether it overlaps the hero's box; 0 for any other mode.
int collision_detect(int x, int y, int w, int h, int mode, int direction);

// Whether the box overlaps a block or platform: any `world` entry other
// than `skip` (0 skips none).
bool solid_at(int x, int y, int w, int h, int skip);

// How far, at most `step` pixels, the hero can move towards `direction`.
int distance(int step, int direction);
