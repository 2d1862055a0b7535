// "CONTROLS.txt": which key each action answers to, what a wrong line tells
// the player, and that a wrong line never costs more than itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/controls_file.h"
#include "harness.h"
#include "platform/controls.h"
#include "play_fixture.h"
#include "replay_runner.h"
#include "world/records.h"

using namespace std::string_literals;

namespace {

// The key of every action after reading, by name, in the table's order:
// left right up down jump fire confirm menu.
std::string bound_names() {
  std::string names;
  for (int a = 1; a <= action_count; a++) names += (a > 1 ? " "s : ""s) + key_name(bound_key[a]);
  return names;
}

const char defaults[] = "Left Right Up Down A Space Enter Esc";

struct controls_case {
  const char* name;
  std::string text;  // "none": no file
  const char* keys;  // as bound_names gives them
  std::string message;
};

TEST(ControlsFile, BindsWhatItCanAndTellsTheRest) {
  const controls_case cases[] = {
      {"no file", "none", defaults, ""},
      {"empty", "", defaults, ""},
      {"good, names in any case, comments and blank lines",
       "# mine\n\njump W\nFIRE lctrl\n  menu Backspace  \n",
       "Left Right Up Down W LCtrl Enter Backspace", ""},
      {"the last line without its end", "confirm Space", "Left Right Up Down A Space Space Esc",
       ""},
      {"a byte order mark", "\xEF\xBB\xBFjump W\n", "Left Right Up Down W Space Enter Esc", ""},
      {"CRLF line ends", "left Z\r\nright X\r\n", "Z X Up Down A Space Enter Esc", ""},
      {"an unknown key name", "fire LCtrl\njump Wubble\n", "Left Right Up Down A LCtrl Enter Esc",
       "Warning : CONTROLS.txt line 2: no key is called \"Wubble\"; jump stays on A\n"},
      {"an unknown action", "duck S\njump W\n", "Left Right Up Down W Space Enter Esc",
       "Warning : CONTROLS.txt line 1: no action is called \"duck\" (the actions are left, "
       "right, up, down, jump, fire, confirm and menu)\n"},
      {"a missing key", "jump\r\n", defaults,
       "Warning : CONTROLS.txt line 1: jump needs the name of a key; it stays on A\n"},
      {"two keys for one action", "fire X C\n", defaults,
       "Warning : CONTROLS.txt line 1: fire takes one key, and \"C\" follows it; it stays on "
       "Space\n"},
      {"a duplicate action", "jump W\n\njump S\n", "Left Right Up Down W Space Enter Esc",
       "Warning : CONTROLS.txt line 3: jump was bound on line 1 already, and stays on W\n"},
      {"a desktop key", "fire F12\n", defaults,
       "Warning : CONTROLS.txt line 1: F12 belongs to the window and the screenshot; fire stays "
       "on Space\n"},
      {"the window's size key", "jump F10\n", defaults,
       "Warning : CONTROLS.txt line 1: F10 belongs to the window and the screenshot; jump stays "
       "on A\n"},
      {"a NUL byte", "jump W\0\nfire S\n"s, "Left Right Up Down A S Enter Esc",
       "Warning : CONTROLS.txt line 1: the line holds a NUL byte\n"},
      {"a wrong line after a NUL byte", "jump W\0\nduck S\n"s, defaults,
       "Warning : CONTROLS.txt line 1: the line holds a NUL byte\n"
       "Warning : CONTROLS.txt line 2: no action is called \"duck\" (the actions are left, "
       "right, up, down, jump, fire, confirm and menu)\n"},
      {"a line too long", "jump " + std::string(300, 'W') + "\nfire S\n",
       "Left Right Up Down A S Enter Esc",
       "Warning : CONTROLS.txt line 1: the line is longer than 199 characters\n"},
      {"every wrong line told", "up\nleft Q\ndown ?\n", "Q Right Up Down A Space Enter Esc",
       "Warning : CONTROLS.txt line 1: up needs the name of a key; it stays on Up\n"
       "Warning : CONTROLS.txt line 3: no key is called \"?\"; down stays on Down\n"},
  };
  for (const controls_case& c : cases) {
    SCOPED_TRACE(c.name);
    scoped_workdir dir(false);
    if (c.text != "none") write_file("CONTROLS.txt", c.text);
    // A file read before leaves nothing behind.
    bound_key[static_cast<int>(action::left)] = KEY_Q;
    testing::internal::CaptureStderr();
    take_controls();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
    EXPECT_EQ(bound_names(), c.keys);
  }
  bind_default_keys();
}

// The file written when there is none binds the defaults when it is read
// back, and shows the player every action's name beside its key.
TEST(ControlsFile, AMissingFileIsWrittenWithTheDefaults) {
  scoped_workdir dir(false);
  take_controls();
  std::string text = read_file("CONTROLS.txt");
  for (const char* line : {"\nleft Left\n", "\nright Right\n", "\nup Up\n", "\ndown Down\n",
                           "\njump A\n", "\nfire Space\n", "\nconfirm Enter\n", "\nmenu Esc\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  // The README that lists the key names is found both beside ./play and in
  // an install, where the install test finds it at the place named here.
  for (const char* place : {"README.md", "beside ./play", "PREFIX/share/doc/voltrunner"})
    EXPECT_NE(text.find(place), std::string::npos) << place;
  // Read back with one more line, jump's, that comes too late.
  auto line_of = [&text](size_t at) {
    return std::count(text.begin(), text.begin() + at, '\n') + 1;
  };
  std::string message = "Warning : CONTROLS.txt line " + std::to_string(line_of(text.size())) +
                        ": jump was bound on line " +
                        std::to_string(line_of(text.find("\njump A\n") + 1)) +
                        " already, and stays on A\n";
  write_file("CONTROLS.txt", text + "jump W\n");
  testing::internal::CaptureStderr();
  take_controls();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), message);
  EXPECT_EQ(bound_names(), defaults);
}

}  // namespace

namespace {

using ControlsInPlay = PlayFixture;

// The hero stands on the floor at (100, 536) with 3 electricity; each pass
// runs one tick; a rise is 5 pixels a tick, a fall 3, a step 3.
TEST_F(ControlsInPlay, AChangedKeyWorksAndTheOldOneNoMore) {
  level_parts parts;
  parts.monsters = "1500 560 32 40\n5 100 0 4\ndata/map.bmp\n";
  parts.monster_count = 1;
  campaign({parts});
  const struct {
    const char* name;
    const char* file;
    std::vector<script_step> keys;
    int x, y, electricity;
  } cases[] = {
      {"A jumps", "", key_script({"A", "A", "-"}), 100, 529, 3},
      {"Up jumps too", "", key_script({"Up", "Up", "-"}), 100, 529, 3},
      {"a tapped Up rises for a tick", "", key_script({"tap:Up", "-"}), 100, 534, 3},
      {"jump on W", "jump W\n", key_script({"W", "W", "-"}), 100, 529, 3},
      {"jump on W: Up still jumps", "jump W\n", key_script({"Up", "Up", "-"}), 100, 529, 3},
      {"jump on W: A no more", "jump W\n", key_script({"A", "A", "-"}), 100, 536, 3},
      {"up on W jumps", "up W\n", key_script({"W", "W", "-"}), 100, 529, 3},
      {"fire on LCtrl", "fire LCtrl\n", key_script({"tap:LCtrl", "-"}), 100, 536, 2},
      {"fire on LCtrl: Space no more", "fire LCtrl\n", key_script({"tap:Space", "-"}), 100, 536, 3},
      {"right on G", "right G\n", key_script({"G", "G"}), 106, 536, 3},
      {"right on G: the arrow no more", "right G\n", key_script({"Right", "Right"}), 100, 536, 3},
      {"jump on Enter: the Enter that resumes from the menu does not jump", "jump Enter\n",
       key_script({"Esc", "-", "Enter", "Enter", "Enter"}), 100, 536, 3},
      {"menu on Q opens the menu, where Right walks no more", "menu Q\n",
       key_script({"Q", "Right", "Right", "Right"}), 100, 536, 3},
      {"menu on Q: Escape no more", "menu Q\n", key_script({"Esc", "Right", "Right", "Right"}), 109,
       536, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write_file("CONTROLS.txt", c.file);
    take_controls();
    // A shot from an earlier case must not hold the next one back.
    electricity = 0;
    times += 10;
    play_replay(c.keys);
    EXPECT_EQ(player_x, c.x);
    EXPECT_EQ(player_y, c.y);
    EXPECT_EQ(electricity, c.electricity);
  }
  bind_default_keys();
}

}  // namespace
