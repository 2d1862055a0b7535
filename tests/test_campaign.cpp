/*
 * Replays recorded input through the game's main loop to check that each campaign level can be
 * finished, and that the whole campaign can be finished in one run. Each run loads the game data
 * in a scoped work directory and sets health to 100 and electricity to 0. It then sets the
 * starting level in gameop, queues the steps with platform_run_script, and only then calls
 * real_game. Afterwards, gameop.current_level and the platform's quit flag show how far play got.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/attributes.h"
#include "data/game_info.h"
#include "harness.h"
#include "replay_runner.h"
#include "shell/play_loop.h"
#include "shell/program.h"
#include "world/records.h"

namespace {

struct Campaign : testing::TestWithParam<int> {
  scoped_workdir dir{true};
  void SetUp() override {
    load_game_data();
    health = 100;
    electricity = 0;
  }
};

TEST_P(Campaign, ReplayCompletesTheLevel) {
  int level = GetParam();
  // The Range(1, 7) instantiation asks for levels 1 to 6, so a shorter campaign skips its missing
  // levels instead of failing.
  if (level > gameop.level_count) GTEST_SKIP() << "the campaign has fewer levels";
  std::string replay = level_replay(level);
  ASSERT_FALSE(replay.empty()) << "no replay for level " << level;
  std::vector<script_step> steps = parse_replay_text(replay);
  if (level == gameop.level_count) append_congratulations_close(steps);
  gameop.current_level = level;
  platform_run_script(steps.data(), static_cast<int>(steps.size()), true);
  real_game();
  // The quit flag is read before it is cleared so the next test starts without it.
  bool closed = platform_quit_requested();
  platform_clear_quit();
  if (level < gameop.level_count) {
    EXPECT_EQ(gameop.current_level, level + 1) << "the level was not completed";
  } else {
    // On the last level the counter stays put, so the flag is the only sign that play reached the
    // campaign's end.
    EXPECT_FALSE(closed) << "the campaign's end was not reached";
    EXPECT_EQ(gameop.current_level, level);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, Campaign, testing::Range(1, 7));

TEST(WholeCampaign, ReplaysCompleteEveryLevelInOrder) {
  scoped_workdir dir(true);
  load_game_data();
  health = 100;
  electricity = 0;
  std::vector<script_step> steps = campaign_replay(gameop.level_count);
  gameop.current_level = 1;
  platform_run_script(steps.data(), static_cast<int>(steps.size()), true);
  real_game();
  EXPECT_FALSE(platform_quit_requested()) << "the campaign's end was not reached";
  platform_clear_quit();
  EXPECT_EQ(gameop.current_level, gameop.level_count);
}

}  // namespace
