#include <gtest/gtest.h>

#include <vector>

#include "shell/replay.h"

namespace {

TEST(Replay, KeysHoldFromTheirFrameUntilTheNextLine) {
  std::vector<script_step> steps(100);
  char error[200] = "";
  const char* text = "# a walk and a jump\n0 Right\n\n3 Right A\n5 -\n6 end\n";
  ASSERT_EQ(parse_replay(text, steps.data(), 100, error, sizeof error), 6);
  const int expected[6][2] = {{KEY_RIGHT, 0}, {KEY_RIGHT, 0}, {KEY_RIGHT, 0},
                              {KEY_RIGHT, KEY_A}, {KEY_RIGHT, KEY_A}, {0, 0}};
  for (int frame = 0; frame < 6; frame++) {
    EXPECT_EQ(steps[frame].ticks, 1);
    EXPECT_EQ(steps[frame].keys[0], expected[frame][0]) << frame;
    EXPECT_EQ(steps[frame].keys[1], expected[frame][1]) << frame;
  }
}

TEST(Replay, RefusesWhatIsNotAReplay) {
  struct bad_case {
    const char* text;
    const char* error;
  };
  const bad_case cases[] = {
      {"0 Right\n", "the replay has no end line"},
      {"5 Right\n3 end\n", "line 2: bad frame 3"},
      {"0 Jump\n1 end\n", "line 1: bad key Jump"},
      {"x Right\n1 end\n", "line 1: bad frame x"},
      {"0 -\n200 end\n", "line 2: bad frame 200"},
  };
  std::vector<script_step> steps(100);
  for (const bad_case& c : cases) {
    char error[200] = "";
    EXPECT_EQ(parse_replay(c.text, steps.data(), 100, error, sizeof error), -1) << c.text;
    EXPECT_STREQ(error, c.error);
  }
}

}  // namespace
