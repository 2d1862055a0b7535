#include "world/world_step.h"

#include "data/attributes.h"
#include "world/lasers.h"
#include "world/movement.h"
#include "world/records.h"
#include "world/world_draw.h"

static void animate(level_object* table, int count, int delay) {
  for (int i = 1; i <= count; i++)
    advance_frame(table[i].frame, table[i].bitmap->w, table[i].w, delay);
}

// The screen keeps the hero where the frame began while platforms carry him,
// so each carry moves the view: what is drawn before the platforms stays in
// the view the frame began with, each platform is drawn right after its own
// carry, and what follows in the view the last carry left. With no buffer
// the world steps and nothing is drawn, as a search over a level needs.
static void behind_hero(BITMAP* buffer, BITMAP* laser_sprite, BITMAP* map) {
  if (buffer) draw_backdrop(buffer, map);
  world_laser();
  for (int i = 1; i <= monacc; i++) {
    move_monster(i);
    advance_frame(monster[i].frame, monster[i].bitmap->w, monster[i].w, gameop.monster_frame_delay);
  }
  if (buffer) draw_monsters(buffer);
  for (int i = 1; i <= movacc; i++) {
    move_platform(i);
    if (buffer) draw_platform(buffer, i);
  }
  if (buffer) draw_powerups(buffer);
  animate(powerup, pwuacc, gameop.powerup_frame_delay);
  if (buffer) world_steam(buffer);
  age_steam();
  fall_check();
  if (buffer) draw_lasers(buffer, laser_sprite);
}

static void in_front_of_hero(BITMAP* buffer) {
  if (buffer) draw_front(buffer);
  animate(illuzionary, illacc, gameop.animation_frame_delay);
  animate(animation, anmacc, gameop.animation_frame_delay);
}

void world_move(int mode, BITMAP* buffer, BITMAP* laser_sprite, BITMAP*, BITMAP* map) {
  if (mode == 1) behind_hero(buffer, laser_sprite, map);
  if (mode == 2) in_front_of_hero(buffer);
}
