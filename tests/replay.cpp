/*
 * Turns replay text into one script_step per frame, plays the steps through real_game, and then
 * clears the quit that the finished script leaves behind.
 */
#include "replay.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "shell/play_loop.h"

static int replay_key(const std::string& name) {
  struct named { const char* name; int code; };
  static const named names[] = {{"Left", KEY_LEFT}, {"Right", KEY_RIGHT}, {"Up", KEY_UP},
                                {"Down", KEY_DOWN}, {"A", KEY_A},         {"Space", KEY_SPACE},
                                {"Enter", KEY_ENTER}, {"Esc", KEY_ESC}};
  for (const named& n : names)
    if (name == n.name) return n.code;
  return -1;
}

std::vector<script_step> parse_replay(const std::string& text, std::string& error) {
  std::vector<script_step> steps;
  std::istringstream lines(text);
  std::string line;
  script_step held{1, {}};
  int line_number = 0;
  while (std::getline(lines, line)) {
    line_number++;
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;
    char* end = nullptr;
    long frame = std::strtol(first.c_str(), &end, 10);
    // A frame below the number of steps made so far is refused, while an equal frame replaces the
    // held keys. Example: "0 Right", "5 Right A", "9 end" push Right for frames 0-4 and Right A
    // for frames 5-8, which gives 9 steps.
    if (*end != '\0' || frame < static_cast<long>(steps.size())) {
      error = "line " + std::to_string(line_number) + ": bad frame " + first;
      return {};
    }
    while (static_cast<long>(steps.size()) < frame) steps.push_back(held);
    held = script_step{1, {}};
    std::string word;
    int count = 0;
    while (words >> word) {
      // Keys named before end on its own line are never used; the steps already pushed are the
      // whole replay.
      if (word == "end") return steps;
      if (word == "-") continue;
      int code = replay_key(word);
      // The last key slot is never filled, so each step's key list keeps a zero after its keys; a
      // "-" word adds no key.
      if (code < 0 || count == max_script_keys - 1) {
        error = "line " + std::to_string(line_number) + ": bad key " + word;
        return {};
      }
      held.keys[count++] = code;
    }
  }
  error = "the replay has no end line";
  return {};
}

void play_replay(const std::vector<script_step>& steps) {
  platform_run_script(steps.data(), static_cast<int>(steps.size()), true);
  real_game();
  platform_clear_quit();
}

void play_replay_text(const std::string& text) {
  std::string error;
  std::vector<script_step> steps = parse_replay(text, error);
  ASSERT_EQ(error, "");
  play_replay(steps);
}
