/*
 * Fires the hero's lasers and moves them each frame. create_laser appends a shot to the laser
 * table beside the hero. world_laser first settles hits on monsters, then flies the rest and
 * retires those that meet a solid or fly too far. A killed monster that must die lowers the
 * monsters count that final() tests.
 */
#include "world/lasers.h"

#include "data/attributes.h"
#include "data/settings.h"
#include "platform/sound.h"
#include "world/collision.h"
#include "world/level_release.h"
#include "world/random.h"
#include "world/records.h"

void create_laser(int right) {
  direction side = right ? direction::right : direction::left;
  bool ready = times > shot_tick + 5 && electricity != 0 &&
               collision_detect(player_x, player_y, weight, height, query::solid, side) == 1 &&
               monacc != 0 && nrlaser < laser_slots - 1;
  // Every call, fired or not, restarts the wait of more than 5 ticks.
  shot_tick = times;
  if (!ready) return;

  nrlaser++;
  electricity--;
  laser_shot& shot = laser[nrlaser];
  shot.y = player_y + height / 2;
  shot.travelled = 0;
  // A left shot starts laser_w pixels left of the hero, so its far edge meets his left side.
  shot.x = right ? player_x + weight : player_x - laser_w;
  shot.dir = right ? flying_right : flying_left;
}

// Every laser ends with the same crackle, whatever stopped it.
static void laser_ends(int index) {
  remove_entry(laser, nrlaser, index);
  if (soundon) start_sample(sounds[0], 99, 128, 1000, 0);
}

static void monster_dies(int index) {
  level_mover& m = monster[index];
  if (monster_rule_of(m.kind).must_die) monsters--;
  steam.x = m.x;
  steam.y = m.y;
  steam.frame = 0;
  release_leaving(monster, monacc, index);
  remove_entry(monster, monacc, index);
  playerf.score += (next_random() % 50) + 100;
}

void world_laser() {
  // After a removal the next laser has slid into index i, so i only moves on
  // past a laser that stays.
  for (int i = 1; i <= nrlaser;) {
    const laser_shot& shot = laser[i];
    int m = collision_detect(shot.x, shot.y, laser_w, laser_h, query::monsters, direction::none);
    if (m == 0) {
      i++;
      continue;
    }
    monster[m].hp -= laser_damage;
    if (monster[m].hp < 1) monster_dies(m);
    laser_ends(i);
  }

  for (int i = 1; i <= nrlaser;) {
    laser_shot& shot = laser[i];
    // A shot moves 3 pixels a step while travelled is below 641, so it flies 642 pixels, 214
    // steps, unless a solid stops it first.
    if (shot.travelled < 641 &&
        collision_detect(shot.x, shot.y, laser_w, laser_h, query::solid, direction::none) == 1) {
      shot.x += shot.dir == flying_right ? 3 : -3;
      shot.travelled += 3;
      i++;
    } else {
      laser_ends(i);
    }
  }
}
