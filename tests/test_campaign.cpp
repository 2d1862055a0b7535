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

// The replay that completes level N of the campaign, from the level's first
// frame (its briefing, if it has one) to the frame in which the hero touches
// the finish; the last line is that frame plus one, "end".
std::string level_replay(int level) {
  return read_file(std::string(REPLAY_DIR) + "/level" + std::to_string(level) + ".rep");
}

// The congratulations screen closes on a fresh Enter, and the run then ends
// by itself before the replay does.
void append_congratulations_close(std::vector<script_step>& steps) {
  for (int key : {0, static_cast<int>(KEY_ENTER), 0}) steps.push_back(script_step{1, {key}});
}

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
  if (level > gameop.level_count) GTEST_SKIP() << "the campaign has fewer levels";
  std::string replay = level_replay(level);
  ASSERT_FALSE(replay.empty()) << "no replay for level " << level;
  std::vector<script_step> steps = parse_replay_text(replay);
  if (level == gameop.level_count) append_congratulations_close(steps);
  gameop.current_level = level;
  platform_run_script(steps.data(), static_cast<int>(steps.size()), true);
  real_game();
  bool closed = platform_quit_requested();
  platform_clear_quit();
  if (level < gameop.level_count) {
    EXPECT_EQ(gameop.current_level, level + 1) << "the level was not completed";
  } else {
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
  // Each level's replay ends with the frame in which its finish is touched,
  // so the next one starts where it ends.
  std::vector<script_step> steps;
  for (int level = 1; level <= gameop.level_count; level++) {
    std::vector<script_step> part = parse_replay_text(level_replay(level));
    ASSERT_FALSE(part.empty()) << "no replay for level " << level;
    steps.insert(steps.end(), part.begin(), part.end());
  }
  append_congratulations_close(steps);
  gameop.current_level = 1;
  platform_run_script(steps.data(), static_cast<int>(steps.size()), true);
  real_game();
  EXPECT_FALSE(platform_quit_requested()) << "the campaign's end was not reached";
  platform_clear_quit();
  EXPECT_EQ(gameop.current_level, gameop.level_count);
}

}  // namespace
