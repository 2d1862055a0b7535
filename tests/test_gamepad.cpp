// The gamepad, on the scripted machine's pad and on pads laid out as the
// library reports real ones: which action each input does, and that the
// menus move and choose with it as with the keys.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "data/attributes.h"
#include "harness.h"
#include "platform/backend.h"
#include "platform/input.h"
#include "play_fixture.h"
#include "replay_runner.h"
#include "shell/play_loop.h"
#include "shell/program.h"
#include "world/random.h"
#include "world/records.h"

namespace {

// The actions down in this pass, in the table's order (left right up down
// jump fire confirm menu): the first letter of each, '.' for one that is up.
std::string actions_down() {
  std::string down;
  for (int a = 1; a <= action_count; a++)
    down += action_down(static_cast<action>(a)) ? controls[a].name[0] : '.';
  return down;
}

script_step pad_step(int buttons, int x, int y, int dpad_x = 0, int dpad_y = 0) {
  script_step step{1, {}};
  step.pad_buttons = buttons;
  step.pad_axes[0] = x;
  step.pad_axes[1] = y;
  step.pad_axes[2] = dpad_x;
  step.pad_axes[3] = dpad_y;
  return step;
}

TEST(Gamepad, EachInputDoesItsAction) {
  const struct {
    const char* name;
    script_step step;
    const char* down;
  } cases[] = {
      {"nothing held", pad_step(0, 0, 0), "........"},
      {"stick left", pad_step(0, -128, 0), "l......."},
      {"stick right", pad_step(0, 128, 0), ".r......"},
      {"stick up", pad_step(0, 0, -128), "..u....."},
      {"stick down", pad_step(0, 0, 128), "...d...."},
      {"stick half way right and up", pad_step(0, 64, -64), ".ru....."},
      {"stick not quite half way", pad_step(0, 63, -63), "........"},
      {"d-pad left and down", pad_step(0, 0, 0, -128, 128), "l..d...."},
      {"d-pad right, stick left", pad_step(0, -128, 0, 128, 0), "lr......"},
      {"button 1 jumps and confirms", pad_step(1 << 0, 0, 0), "....j.c."},
      {"button 2 fires", pad_step(1 << 1, 0, 0), ".....f.."},
      {"button 8, Start, is the menu", pad_step(1 << 7, 0, 0), ".......m"},
      {"the other buttons do nothing", pad_step(0x37C, 0, 0), "........"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform_run_script(&c.step, 1);
    EXPECT_EQ(actions_down(), c.down);
  }
  platform_run_script(nullptr, 0);
}

// An Xbox pad as Linux reports it: the left stick, the left trigger with the
// right stick's x, the right stick's y with the right trigger, the d-pad.
// The triggers rest pulled all the way back.
void xbox_pad(JOYSTICK_INFO& pad, int trigger, int right_stick, int dpad_y) {
  pad = JOYSTICK_INFO{};
  pad.num_buttons = 11;
  pad.num_sticks = 4;
  const int axes[4][2] = {{0, 0}, {trigger, right_stick}, {right_stick, trigger}, {0, dpad_y}};
  for (int s = 0; s < 4; s++) {
    pad.stick[s].num_axis = 2;
    for (int a = 0; a < 2; a++) pad.stick[s].axis[a].pos = axes[s][a];
  }
}

TEST(Gamepad, ThePadsTriggersAndOtherStickAreLeftAlone) {
  const struct {
    const char* name;
    int trigger, right_stick, dpad_y;
    const char* down;
  } cases[] = {
      {"triggers at rest", -128, 0, 0, "........"},
      {"triggers pulled", 128, 0, 0, "........"},
      {"the right stick pushed", -128, 128, 0, "........"},
      {"the d-pad down", -128, 0, 128, "...d...."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform_run_script(nullptr, 0);
    // The second pad of two.
    num_joysticks = 2;
    xbox_pad(joy[0], -128, 0, 0);
    xbox_pad(joy[1], c.trigger, c.right_stick, c.dpad_y);
    input_next_pass();
    EXPECT_EQ(actions_down(), c.down);
  }
  platform_run_script(nullptr, 0);
}

// The same keys played on the pad: the stick for the arrows, button 1 for A
// and Enter (jump and confirm), button 2 for Space, Start for Escape.
std::vector<script_step> on_the_pad(const std::vector<script_step>& keys) {
  std::vector<script_step> pad;
  for (const script_step& step : keys) {
    script_step p{step.ticks, {}};
    for (int i = 0; i < max_script_keys && step.keys[i] != 0; i++) {
      int k = step.keys[i];
      if (k == KEY_LEFT) p.pad_axes[0] = -128;
      if (k == KEY_RIGHT) p.pad_axes[0] = 128;
      if (k == KEY_UP) p.pad_axes[1] = -128;
      if (k == KEY_DOWN) p.pad_axes[1] = 128;
      if (k == KEY_A || k == KEY_ENTER) p.pad_buttons |= 1 << 0;
      if (k == KEY_SPACE) p.pad_buttons |= 1 << 1;
      if (k == KEY_ESC) p.pad_buttons |= 1 << 7;
    }
    pad.push_back(p);
  }
  return pad;
}

std::vector<std::uint64_t> frames_seen;

void see_frame(BITMAP* frame) {
  std::uint64_t hash = 14695981039346656037ull;
  for (int y = 0; y < frame->h; y++) {
    std::uint64_t words[screen_w * 2 / 8];
    std::memcpy(words, frame->line[y], sizeof words);
    for (std::uint64_t w : words) hash = (hash ^ w) * 1099511628211ull;
  }
  frames_seen.push_back(hash);
}

// Plays level 1 from its briefing under the script, as a fresh program
// would; returns every frame shown, and the level the run ended on.
std::vector<std::uint64_t> play_level_1(const std::vector<script_step>& steps, int& level_after) {
  scoped_workdir dir(true);
  load_game_data();
  health = 100;
  electricity = 0;
  frame_counter = 0;
  // The shot of an earlier run must not hold the first one back.
  times += 10;
  speed_counter = 0;
  playerf.score = 0;
  random_state = 1;
  gameop.current_level = 1;
  frames_seen.clear();
  platform_watch_presents(see_frame);
  play_replay(steps);
  platform_watch_presents(nullptr);
  level_after = gameop.current_level;
  return frames_seen;
}

TEST(Gamepad, PlaysLevel1AsTheKeysDo) {
  std::vector<script_step> keys =
      parse_replay_text(read_file(std::string(REPLAY_DIR) + "/level1.rep"));
  ASSERT_FALSE(keys.empty());
  int level_by_keys = 0, level_by_pad = 0;
  std::vector<std::uint64_t> by_keys = play_level_1(keys, level_by_keys);
  std::vector<std::uint64_t> by_pad = play_level_1(on_the_pad(keys), level_by_pad);
  EXPECT_EQ(level_by_keys, 2) << "the replay did not finish the level";
  EXPECT_EQ(level_by_pad, 2) << "the pad did not finish the level";
  ASSERT_EQ(by_pad.size(), by_keys.size());
  for (size_t f = 0; f < by_keys.size(); f++) ASSERT_EQ(by_pad[f], by_keys[f]) << "frame " << f;
}

}  // namespace

namespace {

using PadInPlay = PlayFixture;

// The pad's first button both confirms and jumps: the press that closes the
// in-game menu does not make the hero jump as play resumes; the next one
// does. The hero stands at y 536; a rise is 5 pixels a tick.
TEST_F(PadInPlay, ThePressThatResumesDoesNotJump) {
  const struct {
    const char* name;
    std::vector<script_step> keys;
    int y;
  } cases[] = {
      {"held on after resuming", key_script({"button:8", "-", "button:1", "button:1", "button:1"}),
       536},
      {"pressed again after resuming",
       key_script({"button:8", "-", "button:1", "-", "button:1", "button:1"}), 526},
      // The keyboard's A and Enter are two keys: A jumps at once.
      {"A held with the Enter that resumes", key_script({"Esc", "-", "Enter+A", "A", "A"}), 526},
      {"A held through the menu goes on rising",
       key_script({"A+Esc", "A", "A", "Enter+A", "A", "A"}), 521},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    play_replay(c.keys);
    EXPECT_EQ(paused, 0);
    EXPECT_EQ(player_y, c.y);
  }
}

}  // namespace
