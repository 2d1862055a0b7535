#include "replay_runner.h"

#include <gtest/gtest.h>

#include "shell/play_loop.h"

std::vector<script_step> parse_replay_text(const std::string& text) {
  std::vector<script_step> steps(replay_frames_most);
  char error[200] = "";
  int count = parse_replay(text.data(), static_cast<int>(text.size()), steps.data(),
                           replay_frames_most, error, sizeof error);
  EXPECT_STREQ(error, "");
  steps.resize(count < 0 ? 0 : count);
  return steps;
}

void play_replay(const std::vector<script_step>& steps) {
  platform_run_script(steps.data(), static_cast<int>(steps.size()), true);
  real_game();
  platform_clear_quit();
}

void play_replay_text(const std::string& text) { play_replay(parse_replay_text(text)); }
