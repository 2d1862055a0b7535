#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/attributes.h"
#include "harness.h"
#include "play_fixture.h"
#include "replay_runner.h"
#include "shell/play_loop.h"
#include "shell/program.h"
#include "world/records.h"

namespace {

using Memory = PlayFixture;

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

int cycles_that_took_both = 0;
void note_taken_and_killed(int pass) {
  // Pass 6 of each twelve-pass cycle is the frame before its Escape.
  if (pass % 12 == 6 && pwuacc == 0 && monacc == 0) cycles_that_took_both++;
}

TEST_F(Memory, RestartsAfterCollectingAndKillingDoNotGrowTheProgram) {
  level_parts level;
  // A points box under the hero's start, collected in the first frame, and
  // a standing machine of one hit point right in front of him.
  level.powerups = "110 560 32 32 7\ndata/map.bmp\n";
  level.powerup_count = 1;
  level.monsters = "160 560 32 40\n1 0 0 4\ndata/map.bmp\n";
  level.monster_count = 1;
  campaign({level});
  // Each cycle: fire, let the laser land, then restart from the menu.
  auto cycles = [](int n) {
    std::string replay;
    int frame = 0;
    for (int i = 0; i < n; i++)
      for (const char* keys : {"Space", "-", "-", "-", "-", "-", "-", "Esc", "-", "Down", "-", "Enter"})
        replay += std::to_string(frame++) + " " + keys + "\n";
    return replay + std::to_string(frame) + " end\n";
  };
  play_replay_text(cycles(2));
  long before = heap_in_use();
  cycles_that_took_both = 0;
  platform_watch_passes(note_taken_and_killed);
  play_replay_text(cycles(300));
  platform_watch_passes(nullptr);
  EXPECT_EQ(cycles_that_took_both, 300);
  EXPECT_LT(heap_in_use() - before, 64 * 1024);
}

// The shipped campaign, every level with its briefings, dialogues, pick-ups,
// kills and transitions to the congratulations screen, played twice in one
// session as the main menu would start it.
TEST(MemoryOfTheCampaign, ASecondWholeCampaignDoesNotGrowTheProgram) {
  scoped_workdir dir(true);
  load_game_data();
  std::vector<script_step> steps = campaign_replay(gameop.level_count);
  auto play_campaign = [&] {
    health = 100;
    electricity = 0;
    gameop.current_level = 1;
    platform_run_script(steps.data(), static_cast<int>(steps.size()), true);
    real_game();
    EXPECT_FALSE(platform_quit_requested()) << "the campaign's end was not reached";
    platform_clear_quit();
  };
  play_campaign();  // the first one obtains what every run shares
  long before = heap_in_use();
  play_campaign();
  EXPECT_LT(heap_in_use() - before, 64 * 1024);
}

}  // namespace
