#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/replay.h"

using namespace std::string_literals;

namespace {

int parse(const std::string& text, std::vector<script_step>& steps, char* error, int room) {
  return parse_replay(text.data(), static_cast<int>(text.size()), steps.data(),
                      static_cast<int>(steps.size()), error, room);
}

TEST(Replay, KeysHoldFromTheirFrameUntilTheNextLine) {
  const int expected[6][2] = {{KEY_RIGHT, 0}, {KEY_RIGHT, 0}, {KEY_RIGHT, 0},
                              {KEY_RIGHT, KEY_A}, {KEY_RIGHT, KEY_A}, {0, 0}};
  const std::string text = "# a walk and a jump\n0 Right\n\n3 Right A\n5 -\n6 end\n";
  // Some editors begin a file with a byte order mark; it is not part of line 1.
  for (const std::string& start : {std::string(), std::string("\xEF\xBB\xBF")}) {
    SCOPED_TRACE(start.empty() ? "plain" : "byte order mark");
    std::vector<script_step> steps(100);
    char error[200] = "";
    ASSERT_EQ(parse(start + text, steps, error, sizeof error), 6) << error;
    for (int frame = 0; frame < 6; frame++) {
      EXPECT_EQ(steps[frame].ticks, 1);
      EXPECT_EQ(steps[frame].keys[0], expected[frame][0]) << frame;
      EXPECT_EQ(steps[frame].keys[1], expected[frame][1]) << frame;
    }
  }
}

// Frames before the first line hold no key; a frame count may fill the room
// exactly; a line holds up to five keys.
TEST(Replay, FirstFramesFramesOverNineAndFiveKeys) {
  std::vector<script_step> steps(12);
  char error[200] = "";
  ASSERT_EQ(parse("2 Left Right Up Down A\n12 end\n", steps, error, sizeof error), 12) << error;
  EXPECT_EQ(steps[0].ticks, 1);
  EXPECT_EQ(steps[0].keys[0], 0);
  const int five[] = {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_A, 0};
  for (int i = 0; i < 6; i++) EXPECT_EQ(steps[11].keys[i], five[i]) << i;
}

TEST(Replay, RefusesWhatIsNotAReplay) {
  struct bad_case {
    std::string text;
    const char* error;
  };
  const bad_case cases[] = {
      {"0 Right\n", "the replay has no end line"},
      {"5 Right\n3 end\n", "line 2: bad frame 3"},
      {"0 Jump\n1 end\n", "line 1: bad key Jump"},
      {"x Right\n1 end\n", "line 1: bad frame x"},
      {"0 -\n200 end\n", "line 2: bad frame 200"},
      // The room holds 100 frames: one more is refused.
      {"0 -\n101 end\n", "line 2: bad frame 101"},
      // Read as C text the NUL would leave "1" and "A", both good.
      {"0 -\n1\0garbage A\n9 end\n"s, "line 2: a NUL byte"},
      {"0 A\0Up\n9 end\n"s, "line 1: a NUL byte"},
      // A mark anywhere but at the very start is no mark, nor is half a mark.
      {"0 -\n\xEF\xBB\xBF" "5 end\n", "line 2: bad frame \xEF\xBB\xBF" "5"},
      {"\xEF\xBB" "0 -\n5 end\n", "line 1: bad frame \xEF\xBB" "0"},
      {"0 Left Right Up Down A Space\n1 end\n", "line 1: bad key Space"},
  };
  std::vector<script_step> steps(100);
  for (const bad_case& c : cases) {
    char error[200] = "";
    EXPECT_EQ(parse(c.text, steps, error, sizeof error), -1) << c.text;
    EXPECT_STREQ(error, c.error);
  }
}

}  // namespace
