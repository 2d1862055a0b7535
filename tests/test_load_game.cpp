/*
 * Tests the level chooser: a script feeds keys one pass at a time, load_game returns the level
 * picked, or 0 when backed out, and the screen is then read back. The level text is compared as an
 * 80 by 8 block at 384,284, drawn on white with the library font. The screen border must be white
 * all round. The fixture writes a white 640x480 picture and loadg.txt, which names that picture by
 * its path on a single line.
 */
#include <gtest/gtest.h>

#include "data/settings.h"
#include "harness.h"
#include "screens/load_game.h"

namespace {

// levelmax is the highest level on record; expected is what load_game returns, 0 for backing out.
struct load_case {
  const char* name;
  int levelmax;
  std::vector<script_step> keys;
  int expected;
  const char* shown;  // text at the level position after the last pass
};

// The picture is plain white, so the level text is the only black there.
struct LoadGame : testing::Test {
  scoped_workdir dir{false};
  void SetUp() override {
    write_picture("data/menu/loadgame.bmp", 640, 480, 0xFFFFFF);
    write_file("data/menu/loadg.txt", "data/menu/loadgame.bmp\n");
  }
};

// Draws the text on its own white screen and samples the same 80x8 block that screen_text reads,
// one char per pixel: '#' where the pixel is 0, '.' elsewhere, so the two strings compare
// directly.
std::string text_image(const char* text) {
  BITMAP* expected = create_bitmap(640, 480);
  clear_to_color(expected, makecol(255, 255, 255));
  textprintf_ex(expected, font, 384, 284, makecol(0, 0, 0), -1, "%s", text);
  std::string pixels;
  for (int y = 284; y < 292; y++)
    for (int x = 384; x < 384 + 80; x++) pixels += getpixel(expected, x, y) == 0 ? '#' : '.';
  destroy_bitmap(expected);
  return pixels;
}

std::string screen_text() {
  std::string pixels;
  for (int y = 284; y < 292; y++)
    for (int x = 384; x < 384 + 80; x++) pixels += getpixel(screen, x, y) == 0 ? '#' : '.';
  return pixels;
}

TEST_F(LoadGame, KeySequencesAndLimits) {
  const load_case cases[] = {
      {"enter after release picks level 1", 5, key_script({"Enter", "-", "Enter"}), 1, "Level 1"},
      {"down stops at the highest level", 3,
       key_script({"-", "Down", "-", "Down", "-", "Down", "-", "Enter"}), 3, "Level 3"},
      {"held down steps once", 5, key_script({"-", "Down", "Down", "Down", "-", "Enter"}), 2,
       "Level 2"},
      {"held up steps once", 5,
       key_script({"-", "Down", "-", "Down", "-", "Up", "Up", "Up", "-", "Enter"}), 2, "Level 2"},
      {"up stops at level 1", 5, key_script({"-", "Down", "-", "Up", "-", "Up", "-", "Enter"}), 1,
       "Level 1"},
      {"nothing recorded offers level 1", 0, key_script({"-", "Down", "-", "Enter"}), 1, "Level 1"},
      {"negative record offers level 1", -3, key_script({"-", "Down", "-", "Enter"}), 1, "Level 1"},
      {"escape backs out even latched", 5, key_script({"Enter", "Esc"}), 0, "Level 1"},
      {"escape from a chosen level", 5, key_script({"-", "Down", "-", "Esc"}), 0, "Level 2"},
      {"up wins over down", 5, key_script({"-", "Down", "-", "Down", "-", "Up+Down", "-", "Enter"}),
       2, "Level 2"},
      {"down at level 1 with both held", 5, key_script({"-", "Up+Down", "-", "Enter"}), 2,
       "Level 2"},
      {"a step and enter in one pass", 5, key_script({"-", "Down+Enter", "-", "Enter"}), 2,
       "Level 2"},
  };
  for (const load_case& c : cases) {
    SCOPED_TRACE(c.name);
    // The 0 and -3 cases show that a record below 1 still offers level 1, and Down cannot move
    // past it.
    levelmax = c.levelmax;
    // Whatever the screen showed before is drawn over whole.
    clear_to_color(screen, makecol(0x90, 0x00, 0x90));
    platform_run_script(c.keys.data(), static_cast<int>(c.keys.size()));
    // Escape gives 0 whichever level is shown; Up beats Down when both are held, except at level
    // 1, where only Down can move.
    EXPECT_EQ(load_game(), c.expected);
    EXPECT_EQ(screen_text(), text_image(c.shown));
    // A single white border proves the picture covered the purple left before the screen opened.
    int white = makecol(255, 255, 255);
    for (int y = 0; y < 480; y++) {
      ASSERT_EQ(getpixel(screen, 0, y), white) << y;
      ASSERT_EQ(getpixel(screen, 639, y), white) << y;
    }
    for (int x = 0; x < 640; x++) {
      ASSERT_EQ(getpixel(screen, x, 0), white) << x;
      ASSERT_EQ(getpixel(screen, x, 479), white) << x;
    }
  }
}

// With no tick due and no steps, load_game gives 0 at once, as Escape would.
TEST_F(LoadGame, NoTickDueBacksOut) {
  levelmax = 5;
  speed_counter = 0;
  platform_run_script(nullptr, 0);
  EXPECT_EQ(load_game(), 0);
}

}  // namespace
