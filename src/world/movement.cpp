#include "world/movement.h"

#include "data/attributes.h"
#include "world/collision.h"
#include "world/records.h"
#include "world/rules.h"

static bool free_towards(int x, int y, int w, int h, direction towards) {
  return collision_detect(x, y, w, h, query::solid, towards) != 0;
}

// Walks while there is ground one full width ahead, so it turns at ledges as
// well as at walls. Turning left happens at once; turning right waits a step.
static void move_walker(level_mover& m) {
  if (m.dir == facing_right) {
    if (free_towards(m.x, m.y, m.w, m.h, direction::right) &&
        !free_towards(m.x + m.w, m.y, m.w, m.h, direction::down))
      m.x += m.speed;
    else
      m.dir = facing_left;
  }
  if (m.dir != facing_right) m.dir = facing_left;
  if (m.dir == facing_left) {
    if (free_towards(m.x, m.y, m.w, m.h, direction::left) &&
        !free_towards(m.x - m.w, m.y, m.w, m.h, direction::down))
      m.x -= m.speed;
    else
      m.dir = facing_right;
  }
}

// Chasers go for the hero's left edge and stay put when level with it.
static void chase_across(level_mover& m) {
  if (free_towards(m.x, m.y, m.w, m.h, direction::right) && m.x < player_x) {
    m.x += m.speed;
    m.dir = facing_right;
  } else if (free_towards(m.x, m.y, m.w, m.h, direction::left) && m.x > player_x) {
    m.x -= m.speed;
    m.dir = facing_left;
  }
}

static void chase_up_down(level_mover& m) {
  if (free_towards(m.x, m.y, m.w, m.h, direction::up) && m.y > player_y)
    m.y -= m.speed;
  else if (free_towards(m.x, m.y, m.w, m.h, direction::down) && m.y < player_y)
    m.y += m.speed;
}

static void fall(level_mover& m) {
  if (free_towards(m.x, m.y, m.w, m.h, direction::down)) m.y += 1;
}

void move_monster(int i) {
  level_mover& m = monster[i];
  switch (monster_rule_of(m.kind).gait) {
    case monster_gait::still:
      break;
    case monster_gait::walker:
      move_walker(m);
      fall(m);
      break;
    case monster_gait::chaser:
      chase_across(m);
      fall(m);
      break;
    case monster_gait::flyer:
      chase_across(m);
      chase_up_down(m);
      break;
  }
}

// A platform turns at its far end and moves back in the same step, but rests
// one step at its start; that asymmetry is part of its rhythm.
static void travel(int& pos, int start, int end, int& way, int step) {
  if (pos < end && way != way_back)
    pos += step;
  else
    way = way_back;
  if (pos > start && way == way_back)
    pos -= step;
  else
    way = way_out;
}

// A platform carries the hero up to the first block in his way, never into
// it: a rider swept against a wall stays beside it while the platform slides
// on under him. The carrying platform itself is no obstacle, since a rider
// may already stand a pixel deep in it.
static void carry_hero(int carrier, int dx, int dy, int step) {
  for (int n = 0; n < step; n++) {
    if (solid_at(player_x + dx, player_y + dy, weight, height, carrier)) return;
    player_x += dx;
    player_y += dy;
  }
}

void move_platform(int i) {
  level_mover& p = movep[i];
  level_object& w = world[objacc + i];
  travel(w.x, p.x, p.x_end, p.dir, p.speed);
  travel(w.y, p.y, p.y_end, p.dir_y, platform_climb);

  // The platform grown by a pixel above and below: riders on top and a hero
  // pressed against the underside are carried, one merely beside it is not.
  if (!collision_detect(w.x, w.y - 2, w.w, w.h + 2, query::hero, direction::down)) return;
  if (p.y == p.y_end)
    carry_hero(objacc + i, p.dir != way_back ? 1 : -1, 0, p.speed);
  else if (p.x == p.x_end && w.y > p.y)
    carry_hero(objacc + i, 0, p.dir_y != way_back ? 1 : -1, platform_climb);
}

void fall_check() {
  if (player_y >= mapy) health = 0;
}

void age_steam() {
  if (steam.frame <= steam_last_step) steam.frame++;
}

// The bound is (delay - 1) x frames, not delay x frames - 1: with delay 1 the
// first frame always shows, and the last frames may be cut short.
void advance_frame(int& frame, int sheet_w, int frame_w, int delay) {
  int frames = frame_w > 0 ? sheet_w / frame_w : 0;
  if (frame < (delay - 1) * frames)
    frame++;
  else
    frame = 0;
}
