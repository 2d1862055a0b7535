// The spatial queries: what a box meets, and how far the hero may move.
#pragma once

// The way a box is nudged by one pixel before it is tested, and the way the
// hero measures a move.
enum class direction : int { none = 0, up = 1, right = 2, down = 3, left = 4 };

// What collision_detect tests the nudged box against, and what it answers.
enum class query : int {
  solid = 1,     // the blocks and platforms: 1 when the box is free, 0 when blocked
  powerups = 2,  // the index of a power-up touched by a hero-sized box, or 0
  monsters = 3,  // the index of a monster touched, or 0
  hero = 4,      // 1 when the box overlaps the hero's box, else 0
};

// The box (x, y, w, h) nudged one pixel `towards`, tested as `what` asks;
// 0 for a query of any other value.
int collision_detect(int x, int y, int w, int h, query what, direction towards);

// Whether the box overlaps a block or platform: any `world` entry other
// than `skip` (0 skips none).
bool solid_at(int x, int y, int w, int h, int skip);

// How far, at most `step` pixels, the hero can move `towards`.
int distance(int step, direction towards);
