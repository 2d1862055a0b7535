/*
 * Reads GAMEATR.txt at start-up into the global attributes and the hero frame size. Values come in
 * the file's fixed order: five bounded numbers, then eight pictures, then three sounds. Any
 * missing or bad token ends the program through require, with a message naming the file and line.
 * take_bitmap and take_sample are also used by the other start-up readers.
 */
#include "data/attributes.h"

#include "data/data_file.h"
#include "procedures/resource_check.h"
#include "world/rules.h"

game_attributes gameop;
int weight;
int height;

BITMAP* take_bitmap(data_file& f, const char* what) {
  char path[max_path + 1];
  // path has room for max_path (255) characters and the NUL; a longer path, or one that is not
  // whole UTF-8, ends the program before any load is tried.
  require(read_path(f, path, max_path, what), f);
  return load_verified(path);
}

SAMPLE* take_sample(data_file& f, const char* what) {
  char path[max_path + 1];
  require(read_path(f, path, max_path, what), f);
  return load_sample(path);
}

// The frame size and the delays divide the hero's and the animations'
// arithmetic, so nothing at or below 0 may reach the game, and nothing so
// large that the sums made with them could overflow.
static int take_bounded(data_file& f, int most, const char* what) {
  // The 0 is never returned, since a failed read_bounded makes require end the program.
  int value = 0;
  require(read_bounded(f, value, 1, most, what), f);
  return value;
}

void take_atributes() {
  data_file f("GAMEATR.txt");
  require_open(f);

  // The file gives the width, the height, then the monster, power-up and animation delays, each
  // from 1 to its limit.
  int frame_width = take_bounded(f, hero_frame_most, "the hero frame width");
  int frame_height = take_bounded(f, hero_frame_most, "the hero frame height");
  int monster_delay = take_bounded(f, frame_delay_most, "the monster frame delay");
  int powerup_delay = take_bounded(f, frame_delay_most, "the power-up frame delay");
  int animation_delay = take_bounded(f, frame_delay_most, "the animation frame delay");
  weight = frame_width;
  height = frame_height;
  gameop.monster_frame_delay = monster_delay;
  gameop.powerup_frame_delay = powerup_delay;
  gameop.animation_frame_delay = animation_delay;

  gameop.speaker1_image = take_bitmap(f, "the picture of speaker 1");
  gameop.speaker2_image = take_bitmap(f, "the picture of speaker 2");
  gameop.speaker1_balloon = take_bitmap(f, "the balloon of speaker 1");
  gameop.speaker2_balloon = take_bitmap(f, "the balloon of speaker 2");
  gameop.health_icon = take_bitmap(f, "the health icon");
  gameop.time_icon = take_bitmap(f, "the time icon");
  gameop.electricity_icon = take_bitmap(f, "the electricity icon");
  gameop.score_icon = take_bitmap(f, "the score icon");

  gameop.mission_sample = take_sample(f, "the mission jingle");
  gameop.game_over_sample = take_sample(f, "the game-over jingle");
  gameop.congratulations_sample = take_sample(f, "the congratulations jingle");
}
