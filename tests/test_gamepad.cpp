// The gamepad, on the scripted machine's pad and on pads laid out as the
// library reports real ones: which action each input does, and that the
// menus move and choose with it as with the keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "platform/backend.h"
#include "platform/input.h"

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

}  // namespace
