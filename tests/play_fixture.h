// A small test level and a fixture that plays replays on it.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "harness.h"

// A level 2000x1000 with a floor from x 0 to 1000 at y 600 unless replaced,
// 3 electricity, the finish far away unless moved. The hero (40x64) starts
// standing on the floor at (100, 536).
struct level_parts {
  std::string blocks = "0 600 1000 40 data/map.bmp\n";
  int block_count = 1;
  std::string platforms;
  int platform_count = 0;
  std::string powerups;
  int powerup_count = 0;
  std::string monsters;
  int monster_count = 0;
  int start_x = 100, start_y = 536;
  int finish_x = 1900, finish_y = 100;
  int electricity = 3;
};

std::string level_text(const level_parts& p);

// The real content tree with the campaign replaced by test levels; no
// briefings.
struct PlayFixture : testing::Test {
  scoped_workdir dir{true};
  void SetUp() override;
  // Makes the campaign these levels, in order.
  void campaign(std::initializer_list<level_parts> levels);
  void play(const level_parts& parts, const std::string& replay);
};
