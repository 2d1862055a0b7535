/*
 * Builds test levels as level files and points the campaign at them. SetUp loads the game data,
 * zeroes the hero's carried-over lasers, missions and electricity, sets health to 100 and makes a
 * one-level campaign of the default level_parts. play rewrites only level 1's file, so it relies
 * on SetUp or campaign having set the level count, and then runs the replay through the real game.
 */
#include "play_fixture.h"

#include <cstdio>

#include "data/attributes.h"
#include "data/game_info.h"
#include "replay_runner.h"
#include "shell/program.h"
#include "world/records.h"

std::string level_text(const level_parts& p) {
  auto n = [](int v) { return std::to_string(v); };
  // Each count is written as given, not counted from its rows, so a caller who adds rows must
  // raise the count too.
  return "2000 1000\n" + n(p.start_x) + " " + n(p.start_y) + "\n" + n(p.electricity) +
         "\ndata/map.bmp\ndata/sound/none.wav\n" + n(p.finish_x) + " " + n(p.finish_y) + "\n" +
         n(p.block_count) + "\n" + p.blocks + "0\n0\n" + n(p.platform_count) + "\n" + p.platforms +
         n(p.powerup_count) + "\n" + p.powerups + n(p.monster_count) + "\n" + p.monsters + "0\n";
}

void PlayFixture::SetUp() {
  load_game_data();
  // Lasers in flight outlive a level, as in the game: one from an earlier
  // test must not fly into this one's level.
  nrlaser = 0;
  missions = 0;
  health = 100;
  electricity = 0;
  campaign({level_parts{}});
}

void PlayFixture::campaign(std::initializer_list<level_parts> levels) {
  int level = 0;
  for (const level_parts& parts : levels) {
    level++;
    std::snprintf(maps[level], sizeof maps[level], "data/levels/test%d.txt", level);
    write_file(maps[level], level_text(parts));
  }
  gameop.level_count = level;
  gameop.current_level = 1;
}

void PlayFixture::play(const level_parts& parts, const std::string& replay) {
  write_file(maps[1], level_text(parts));
  play_replay_text(replay);
}
