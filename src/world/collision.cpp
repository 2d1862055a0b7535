#include "world/collision.h"

#include "data/attributes.h"
#include "world/records.h"

// Boxes that only share an edge or a corner do not overlap, so a hero standing
// on a block is touching it without being inside it.
static bool overlap(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh) {
  return ay < by + bh && by < ay + ah && ax < bx + bw && bx < ax + aw;
}

bool solid_at(int x, int y, int w, int h, int skip) {
  for (int i = 1; i <= objacc + movacc; i++) {
    const level_object& b = world[i];
    if (i != skip && overlap(x, y, w, h, b.x, b.y, b.w, b.h)) return true;
  }
  return false;
}

int collision_detect(int x, int y, int w, int h, query what, direction towards) {
  if (towards == direction::up) y--;
  if (towards == direction::right) x++;
  if (towards == direction::down) y++;
  if (towards == direction::left) x--;

  if (what == query::solid) return solid_at(x, y, w, h, 0) ? 0 : 1;
  if (what == query::powerups) {
    // Pick-ups are always the hero's: his whole frame collects them.
    for (int i = 1; i <= pwuacc; i++) {
      const level_object& p = powerup[i];
      if (overlap(x, y, weight, height, p.x, p.y, p.w, p.h)) return i;
    }
    return 0;
  }
  if (what == query::monsters) {
    for (int i = 1; i <= monacc; i++) {
      const level_mover& m = monster[i];
      if (overlap(x, y, w, h, m.x, m.y, m.w, m.h)) return i;
    }
    return 0;
  }
  if (what == query::hero) return overlap(x, y, w, h, player_x, player_y, weight, height) ? 1 : 0;
  return 0;
}

// Closed on purpose: a block whose edge lies on the hero's edge line still
// stands in his way, which is what lets separate floor blocks snag him.
static bool spans(int b_pos, int b_size, int pos, int size) {
  return (b_pos <= pos && pos <= b_pos + b_size) ||
         (b_pos <= pos + size && pos + size <= b_pos + b_size) ||
         (pos <= b_pos && b_pos + b_size <= pos + size);
}

int distance(int step, direction towards) {
  int r = step;
  for (int i = 1; i <= objacc + movacc; i++) {
    const level_object& b = world[i];
    bool beside_x = spans(b.x, b.w, player_x, weight);
    bool beside_y = spans(b.y, b.h, player_y, height);
    if (towards == direction::up && beside_x) {
      // A ceiling flush with the head stops the rise altogether.
      int g = player_y - (b.y + b.h);
      if (0 <= g && g <= r) r = g;
    } else if (towards == direction::right && beside_y) {
      int g = b.x - (player_x + weight);
      if (0 < g && g < r) r = g;
    } else if (towards == direction::down && beside_x) {
      int g = b.y - (player_y + height);
      if (0 < g && g < r) r = g;
    } else if (towards == direction::left && beside_y) {
      int g = player_x - (b.x + b.w);
      if (0 < g && g < r) r = g;
    }
  }
  return r;
}
