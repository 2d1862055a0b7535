// The keyboard as the game reads it, on the scripted machine: every press
// shows as down for a pass however quickly it was let go, and the key latch
// the screens share acts once per fresh press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "platform/input.h"
#include "play_fixture.h"
#include "replay_runner.h"
#include "world/records.h"

namespace {

struct key_case {
  const char* name;
  std::vector<script_step> keys;
  const char* passes;  // per pass: 'x' where it is down or acts, '.' where not
};

// Runs the script a pass at a time, noting what `pass` says in each.
template <typename Pass>
std::string run_passes(const std::vector<script_step>& keys, Pass pass) {
  platform_run_script(keys.data(), static_cast<int>(keys.size()));
  std::string seen;
  for (size_t n = 0; n < keys.size(); n++) {
    seen += pass() ? 'x' : '.';
    platform_wait_tick();
  }
  return seen;
}

TEST(Input, EveryPressShowsAsDownForAPass) {
  const key_case cases[] = {
      {"a key held over three passes", key_script({"A", "A", "A", "-"}), "xxx."},
      {"a tap between two passes", key_script({"-", "tap:A", "-"}), ".x."},
      {"two taps between the same two passes show apart",
       key_script({"tap:A+tap:A", "-", "-", "-"}), "x.x."},
      {"taps before three passes in a row", key_script({"tap:A", "tap:A", "tap:A", "-", "-", "-", "-"}),
       "x.x.x.."},
      {"let go and pressed again between two passes", key_script({"A", "tap:A+A", "A", "-"}),
       "x.x."},
      {"a tap of another key leaves a held one alone", key_script({"A", "tap:Space+A", "A"}),
       "xxx"},
      {"a tap after a tap of another key waits for a pass with both up",
       key_script({"tap:Space+tap:A", "-", "-", "-"}), "..x."},
  };
  for (const key_case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(run_passes(c.keys, [] { return key_down(KEY_A); }), c.passes);
  }
}

TEST(Input, AKeyLetGoWhileTheChangesPileUpComesUp) {
  // Five taps a pass while a pass takes one change: Right's release comes
  // when no more changes fit, and the keys catch up once all are taken.
  std::vector<script_step> keys = key_script({"Right"});
  for (int n = 0; n < 60; n++)
    keys.push_back(key_script({"Right+tap:A+tap:A+tap:A+tap:A+tap:A"})[0]);
  keys.push_back(key_script({"tap:A+tap:A+tap:A+tap:A+tap:A"})[0]);
  for (int n = 0; n < 1000; n++) keys.push_back(key_script({"-"})[0]);
  std::string passes = run_passes(keys, [] { return key_down(KEY_RIGHT); });
  EXPECT_EQ(passes.substr(passes.size() - 100), std::string(100, '.'));
}

TEST(Input, TheLatchActsOnceForEveryFreshPress) {
  // A screen that watches Down and Enter, as the in-game menu does.
  const key_case cases[] = {
      {"a key held from the screen before acts only after a release",
       key_script({"Down", "Down", "-", "Down"}), "...x"},
      {"a held key acts once", key_script({"-", "Down", "Down", "Down"}), ".x.."},
      {"another watched key keeps it set", key_script({"-", "Down", "Enter", "-", "Enter"}),
       ".x..x"},
      {"a key it does not watch does not", key_script({"-", "Down", "Space", "Down"}), ".x.x"},
      {"two quick taps act twice", key_script({"-", "tap:Down", "tap:Down", "-", "-"}), ".x.x."},
      {"a tap of Down and one of Enter between the same two passes act both",
       key_script({"-", "tap:Down+tap:Enter", "-", "-", "-"}), ".x.x."},
  };
  for (const key_case& c : cases) {
    SCOPED_TRACE(c.name);
    key_latch latch;
    auto acts = [&latch] {
      if (take_press(latch, action::down) || take_press(latch, action::confirm)) return true;
      free_when_up(latch, {action::down, action::confirm});
      return false;
    };
    EXPECT_EQ(run_passes(c.keys, acts), c.passes);
  }
}

TEST(Input, LookingAtAFreshPressLeavesTheLatchFree) {
  auto keys = key_script({"Esc"});
  platform_run_script(keys.data(), 1);
  key_latch latch{false};
  EXPECT_TRUE(fresh_press(latch, action::menu));
  EXPECT_TRUE(fresh_press(latch, action::menu));
  EXPECT_FALSE(fresh_press(latch, action::confirm));
  EXPECT_TRUE(take_press(latch, action::menu));
  EXPECT_FALSE(fresh_press(latch, action::menu));
  EXPECT_FALSE(take_press(latch, action::menu));
  platform_run_script(nullptr, 0);
}

using TappedInPlay = PlayFixture;

// The hero stands on the floor at (100, 536) and gets 3 electricity; a
// machine far away gives the lasers something to be fired at.
TEST_F(TappedInPlay, EveryTapActs) {
  level_parts parts;
  parts.monsters = "1500 560 32 40\n5 100 0 4\ndata/map.bmp\n";
  parts.monster_count = 1;
  campaign({parts});
  const struct {
    const char* name;
    std::vector<script_step> keys;
    int x, y, electricity;
  } cases[] = {
      {"a tapped A rises for a tick, then falls", key_script({"tap:A", "-"}), 100, 534, 3},
      {"a tapped Space fires", key_script({"tap:Space", "-"}), 100, 536, 2},
      {"a tapped Escape opens the menu, where Right walks no more",
       key_script({"tap:Esc", "Right", "Right", "Right"}), 100, 536, 3},
      {"a tapped Right steps once", key_script({"-", "tap:Right", "-"}), 103, 536, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A level's electricity adds to what the hero carries, and a shot from
    // an earlier test must not hold the next one back.
    electricity = 0;
    times += 10;
    play_replay(c.keys);
    EXPECT_EQ(player_x, c.x);
    EXPECT_EQ(player_y, c.y);
    EXPECT_EQ(electricity, c.electricity);
  }
}

}  // namespace
