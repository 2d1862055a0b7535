#include "world/movement.h"

#include <algorithm>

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

// The hero goes along by (dx, dy) a pixel at a time, up to the first block in
// his way, never into it: a rider swept against a wall stays beside it while
// the platform slides on under him. The carrying platform itself is no
// obstacle.
static void carry_hero(int carrier, int dx, int dy) {
  int sx = dx > 0 ? 1 : dx < 0 ? -1 : 0;
  int sy = dy > 0 ? 1 : dy < 0 ? -1 : 0;
  for (int n = 0; n < dx * sx; n++) {
    if (solid_at(player_x + sx, player_y, weight, height, carrier)) break;
    player_x += sx;
  }
  for (int n = 0; n < dy * sy; n++) {
    if (solid_at(player_x, player_y + sy, weight, height, carrier)) break;
    player_y += sy;
  }
}

// How far a hero it moved into must go along with it to be clear of it: the
// part of its move that overlaps him, on the axis it moved across or else
// the one it moved along.
static void push_hero(int carrier, const level_object& w, int dx, int dy) {
  int across = dx > 0 ? w.x + w.w - player_x : dx < 0 ? w.x - (player_x + weight) : 0;
  int along = dy > 0 ? w.y + w.h - player_y : dy < 0 ? w.y - (player_y + height) : 0;
  if (dx != 0 && (dx > 0 ? across <= dx : across >= dx))
    carry_hero(carrier, across, 0);
  else
    carry_hero(carrier, 0, dy > 0 ? std::min(along, dy) : std::max(along, dy));
}

static bool hero_inside(const level_object& w) {
  return collision_detect(w.x, w.y, w.w, w.h, query::hero, direction::none) != 0;
}

// Where the hero stands against a platform before it moves: on its top, or
// with his head touching its underside.
static bool hero_on(const level_object& w) {
  return player_y + height == w.y && hero_inside({w.x, w.y - 1, w.w, 1, 0, 0, nullptr});
}
static bool hero_under(const level_object& w) {
  return player_y == w.y + w.h && hero_inside({w.x, player_y, w.w, 1, 0, 0, nullptr});
}

void move_platform(int i) {
  level_mover& p = movep[i];
  level_object& w = world[objacc + i];
  const level_mover was = p;
  const level_object was_at = w;
  const bool on = hero_on(w), under = hero_under(w);
  travel(w.x, p.x, p.x_end, p.dir, p.speed);
  travel(w.y, p.y, p.y_end, p.dir_y, platform_climb);

  // It carries by what it moved a hero who stood on it and one who touched
  // its underside (unless it rises away from him), and pushes one it moved
  // into out of its way; one merely beside it is left where he is.
  if (on || (under && w.y >= was_at.y))
    carry_hero(objacc + i, w.x - was_at.x, w.y - was_at.y);
  else if (hero_inside(w))
    push_hero(objacc + i, w, w.x - was_at.x, w.y - was_at.y);
  // A hero who cannot be pushed out of its way (he is against a block)
  // stops it: it waits where it was until he steps aside, rather than close
  // over him and hold him inside.
  if (hero_inside(w) && !hero_inside(was_at)) {
    p = was;
    w = was_at;
  }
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
