/*
 * Moves the hero each tick as a command asks, draws his frame and plays the jump sound. His walk
 * and jump counters carry state from tick to tick: hero_tick changes them, and hero_draw picks his
 * frame from them. hero_draw uses the screen place that position_setting last set.
 */
#include "shell/hero.h"

#include "data/attributes.h"
#include "data/settings.h"
#include "procedures/camera.h"
#include "procedures/masked_copy.h"
#include "procedures/resource_check.h"
#include "platform/sound.h"
#include "world/collision.h"
#include "world/lasers.h"
#include "world/records.h"

namespace {
BITMAP* hero_sheet = nullptr;
}  // namespace

void hero_obtain_sheet() {
  if (!hero_sheet) hero_sheet = load_verified("data/tarvo2.bmp", "tarvo2.bmp");
  if (!sounds[1]) sounds[1] = load_sample("data/sound/jump.wav");
}

void hero_start_run() {
  right_counter = 1;
  left_counter = 0;
  jump_counter = 0;
}

static int hero_free(direction towards) {
  return collision_detect(player_x, player_y, weight, height, query::solid, towards);
}

void hero_tick(const tick_command& c) {
  if (c.right && hero_free(direction::right) == 1) {
    player_x += distance(3, direction::right);
    right_counter++;
    left_counter = 0;
  } else if (c.left && hero_free(direction::left) == 1) {
    player_x -= distance(3, direction::left);
    left_counter++;
    right_counter = 0;
  } else if (right_counter != 0) {
    right_counter = 1;
  } else if (left_counter != 0) {
    left_counter = 1;
  }
  // A jump rises while jump_counter is 0 to 24: 25 rises, after which the counter is 25 and rising
  // stops.
  if (c.jump && jump_counter <= 24 && hero_free(direction::up) == 1) {
    player_y -= distance(5, direction::up);
    jump_counter++;
  } else if (hero_free(direction::down) == 1) {
    player_y += distance(3, direction::down);
    // 35 is past the rise limit, so a fall cannot turn into a rise in midair.
    jump_counter = 35;
  }
  // Landing with jump still held sets 26, above the limit, so a new jump needs the key released
  // first.
  if (!c.jump && hero_free(direction::down) == 0) {
    jump_counter = 0;
  } else if (jump_counter > 0 && hero_free(direction::down) == 0) {
    jump_counter = 26;
  }
  if (c.fire) create_laser(right_counter);
  useSounds(jump_counter);
}

void hero_draw(BITMAP* buffer) {
  masked_copy(hero_sheet, buffer, imagex(jump_counter, left_counter, right_counter),
              imagey(left_counter, right_counter), playerf.screen_x - weight / 2,
              playerf.screen_y - height / 2, weight, height);
}

void position_setting() {
  // Example: with mapx 2000 and player_x 1900, screen_x is 640 - 100 = 540.
  if (player_x <= 319) {
    playerf.screen_x = player_x;
  } else if (player_x > mapx - 320) {
    playerf.screen_x = 640 - (mapx - player_x);
  } else {
    playerf.screen_x = 320;
  }
  if (player_y <= 239) {
    playerf.screen_y = player_y;
  } else if (player_y > mapy - 240) {
    playerf.screen_y = 480 - (mapy - player_y);
  } else {
    playerf.screen_y = 240;
  }
}

void useSounds(int jump) {
  if (jump == 1 && soundon) start_sample(sounds[1], 255, 128, 1000, 0);
}
