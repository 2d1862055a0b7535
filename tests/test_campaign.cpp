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
  if (level == gameop.level_count) {
    // The congratulations screen closes on a fresh Enter, and the run ends
    // by itself before the replay does.
    for (int key : {0, static_cast<int>(KEY_ENTER), 0}) steps.push_back(script_step{1, {key}});
  }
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
  std::string whole;
  int offset = 0;
  for (int level = 1; level <= gameop.level_count; level++) {
    std::vector<script_step> steps = parse_replay_text(level_replay(level));
    ASSERT_FALSE(steps.empty()) << "no replay for level " << level;
    // Shift the level's frames to where the previous level ended.
    std::string text = level_replay(level);
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(start, end - start);
      start = end + 1;
      if (line.empty() || line[0] == '#') continue;
      size_t space = line.find(' ');
      int frame = std::stoi(line.substr(0, space));
      std::string rest = space == std::string::npos ? "" : line.substr(space);
      if (rest == " end") continue;
      whole += std::to_string(offset + frame) + rest + "\n";
    }
    offset += static_cast<int>(steps.size());
  }
  whole += std::to_string(offset) + " -\n" + std::to_string(offset + 1) + " Enter\n" +
           std::to_string(offset + 2) + " -\n" + std::to_string(offset + 3) + " end\n";
  std::vector<script_step> steps = parse_replay_text(whole);
  gameop.current_level = 1;
  platform_run_script(steps.data(), static_cast<int>(steps.size()), true);
  real_game();
  EXPECT_FALSE(platform_quit_requested()) << "the campaign's end was not reached";
  platform_clear_quit();
  EXPECT_EQ(gameop.current_level, gameop.level_count);
}

}  // namespace
