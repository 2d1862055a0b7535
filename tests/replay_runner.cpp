/*
 * Wraps the platform replay parser for tests and joins the shipped per-level replays into one
 * campaign run, with each level's steps appended in order and three closing steps at the end.
 */
#include "replay_runner.h"

#include <gtest/gtest.h>

#include "harness.h"
#include "shell/play_loop.h"

std::vector<script_step> parse_replay_text(const std::string& text) {
  std::vector<script_step> steps(replay_frames_most);
  char error[200] = "";
  int count = parse_replay(text.data(), static_cast<int>(text.size()), steps.data(),
                           replay_frames_most, error, sizeof error);
  EXPECT_STREQ(error, "");
  // A negative count from a failed parse gives an empty replay instead of a resize to a huge
  // size_t.
  steps.resize(count < 0 ? 0 : count);
  return steps;
}

void play_replay(const std::vector<script_step>& steps) {
  platform_run_script(steps.data(), static_cast<int>(steps.size()), true);
  real_game();
  platform_clear_quit();
}

void play_replay_text(const std::string& text) { play_replay(parse_replay_text(text)); }

std::string level_replay(int level) {
  return read_file(std::string(REPLAY_DIR) + "/level" + std::to_string(level) + ".rep");
}

void append_congratulations_close(std::vector<script_step>& steps) {
  // No keys, then Enter, then no keys: nothing is down in the frame before Enter, so the Enter is
  // fresh.
  for (int key : {0, static_cast<int>(KEY_ENTER), 0}) steps.push_back(script_step{1, {key}});
}

std::vector<script_step> campaign_replay(int level_count) {
  std::vector<script_step> steps;
  for (int level = 1; level <= level_count; level++) {
    std::vector<script_step> part = parse_replay_text(level_replay(level));
    EXPECT_FALSE(part.empty()) << "no replay for level " << level;
    steps.insert(steps.end(), part.begin(), part.end());
  }
  append_congratulations_close(steps);
  return steps;
}
