#include <gtest/gtest.h>
#include <malloc.h>

#include <string>

#include "play_fixture.h"
#include "replay_runner.h"
#include "world/records.h"

namespace {

using Memory = PlayFixture;

long heap_in_use() { return static_cast<long>(mallinfo2().uordblks); }

// A level with a little of everything that holds a picture.
level_parts busy_level() {
  level_parts level;
  level.blocks = "0 600 1000 40 data/map.bmp\n300 500 64 32 data/map.bmp\n";
  level.block_count = 2;
  level.platforms = "500 560 96 16\n600 560 1 1\ndata/map.bmp\n";
  level.platform_count = 1;
  level.powerups = "700 400 32 32 7\ndata/map.bmp\n";
  level.powerup_count = 1;
  level.monsters = "900 568 32 32\n5 0 1 1\ndata/map.bmp\n";
  level.monster_count = 1;
  return level;
}

TEST_F(Memory, AHundredRunsDoNotGrowTheProgram) {
  campaign({busy_level()});
  const std::string run = "0 Right\n5 end\n";
  play_replay_text(run);  // the first run obtains what every run shares
  long before = heap_in_use();
  for (int i = 0; i < 100; i++) play_replay_text(run);
  EXPECT_LT(heap_in_use() - before, 64 * 1024);
}

TEST_F(Memory, AThousandRestartsDoNotGrowTheProgram) {
  campaign({busy_level()});
  // Each restart: Escape, release, Down, release, Enter on "Restart level".
  std::string replay = "0 -\n";
  int frame = 1;
  auto restart = [&] {
    for (const char* keys : {"Esc", "-", "Down", "-", "Enter", "-"})
      replay += std::to_string(frame++) + " " + keys + "\n";
  };
  restart();
  std::string warm_up = replay + std::to_string(frame) + " end\n";
  play_replay_text(warm_up);
  long before = heap_in_use();
  replay = "0 -\n";
  frame = 1;
  for (int i = 0; i < 1000; i++) restart();
  play_replay_text(replay + std::to_string(frame) + " end\n");
  EXPECT_LT(heap_in_use() - before, 64 * 1024);
  EXPECT_EQ(pwuacc, 1);
}

}  // namespace
