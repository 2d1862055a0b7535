#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "harness.h"
#include "screens/credits.h"
#include "screens/menu_files.h"

namespace {

// The scroll starts at 1 and the roll ends when it reaches 1999; it moves one
// pixel in every pass but the first.
constexpr int full_roll_passes = 1999;

struct Credits : testing::Test {
  scoped_workdir dir{false};
  BITMAP* picture = nullptr;
  int background = 0;
  int kept_pass_count = menu.pass_count;

  void SetUp() override {
    picture = create_bitmap(640, 480);
    clear_to_color(picture, makecol(0x20, 0x40, 0x80));
    background = rgb_at(picture, 0, 0);
    std::filesystem::create_directories("data/menu");
    save_bitmap("data/menu/roll.bmp", picture, nullptr);
    write_file("data/menu/credits.txt", "data/menu/roll.bmp\n");
  }
  void TearDown() override {
    destroy_bitmap(picture);
    menu.pass_count = kept_pass_count;
    platform_clear_quit();
  }

  // The colours other than the background in the eight pixel rows from y.
  std::set<int> text_colours(int y) const {
    std::set<int> colours;
    for (int row = std::max(y, 0); row < std::min(y + 8, 480); row++)
      for (int x = 0; x < 640; x++)
        if (rgb_at(screen, x, row) != background) colours.insert(rgb_at(screen, x, row));
    return colours;
  }
  bool screen_is_bare() const {
    for (int y = 0; y < 480; y++)
      for (int x = 0; x < 640; x++)
        if (rgb_at(screen, x, y) != background) return false;
    return true;
  }
};

struct key_case {
  const char* name;
  std::vector<script_step> keys;
  int passes;
};

TEST_F(Credits, EndsOnAFreshKeyOrAtTheEndOfTheRoll) {
  const key_case cases[] = {
      {"fresh enter after release", key_script({"Enter", "-", "Enter"}), 3},
      {"the opening enter held", key_script({"Enter", "Enter", "Enter", "-", "Esc"}), 5},
      {"space", key_script({"-", "Space"}), 2},
      {"held keys handed over keep the latch",
       key_script({"Esc", "Space", "Enter+Space", "Enter", "-", "Space"}), 6},
      {"an arrow counts as all keys up", key_script({"Enter", "Down", "Enter"}), 3},
      {"arrows do not end it", key_script({"-", "Down", "Up", "Left", "Right", "Down"}),
       full_roll_passes},
      {"enter held and never pressed again", key_script({"Enter", "Enter"}), full_roll_passes},
  };
  for (const key_case& c : cases) {
    SCOPED_TRACE(c.name);
    menu.pass_count = 55;
    platform_run_script(c.keys.data(), static_cast<int>(c.keys.size()));
    int frames_before = platform_frames_presented();
    credits();
    EXPECT_EQ(platform_frames_presented() - frames_before, c.passes);
    if (c.passes == full_roll_passes) {
      EXPECT_TRUE(screen_is_bare());
    }
  }
}

// The list starts just below the screen: row k of the built-in font's 8
// pixel lines sits at 480 + 8k - scroll.
struct position_case {
  const char* name;
  int passes;
  int y;  // of the line's top
  int x;
  int colour;  // 0xRRGGBB
  const char* text;  // compared pixel for pixel when given
};

TEST_F(Credits, LinesRollUpFromBelowTheScreen) {
  const position_case cases[] = {
      {"first heading on the bottom edge", 1, 479, 370, 0x000000, "Programmer"},
      {"the second pass has not moved yet", 2, 479, 370, 0x000000, "Programmer"},
      {"then a pixel a pass", 3, 478, 370, 0x000000, "Programmer"},
      {"first heading mid-roll", 300, 181, 370, 0x000000, "Programmer"},
      {"a name in white", 300, 205, 326, 0xFFFFFF, nullptr},
      {"the closing line in green", 1321, 240, 339, 0x00FF00, nullptr},
  };
  for (const position_case& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs exactly `passes` passes: the close request arrives after the last.
    std::vector<script_step> keys(c.passes, script_step{1, {}});
    platform_run_script(keys.data(), c.passes, true);
    credits();
    ASSERT_EQ(platform_script_passes(), c.passes);

    int colour = makecol(c.colour >> 16, (c.colour >> 8) & 0xFF, c.colour & 0xFF);
    EXPECT_EQ(text_colours(c.y), std::set<int>{(getr16(colour) << 16) | (getg16(colour) << 8) |
                                               getb16(colour)});
    int leftmost = 640;
    for (int y = std::max(c.y, 0); y < std::min(c.y + 8, 480); y++)
      for (int x = 0; x < 640; x++)
        if (rgb_at(screen, x, y) != background) leftmost = std::min(leftmost, x);
    EXPECT_GE(leftmost, c.x);
    EXPECT_LT(leftmost, c.x + 8);
    if (c.text == nullptr) continue;

    BITMAP* expected = create_bitmap(640, 480);
    blit(picture, expected, 0, 0, 0, 0, 640, 480);
    textprintf_ex(expected, font, c.x, c.y, colour, -1, "%s", c.text);
    int differing = 0;
    int text_pixels = 0;
    for (int y = std::max(c.y - 4, 0); y < std::min(c.y + 12, 480); y++)
      for (int x = 0; x < 640; x++) {
        differing += rgb_at(screen, x, y) != rgb_at(expected, x, y);
        text_pixels += rgb_at(expected, x, y) != background;
      }
    destroy_bitmap(expected);
    EXPECT_GT(text_pixels, 0);
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
