/*
 * Tests the main menu: scripted keys, pad input and quick taps move a 32x32 marker over four
 * items, and the item chosen comes back from menus() and in its argument. A latch ignores input
 * already held when the menu opens, and a held key moves the marker only once. marked_item reads
 * the marker's position back from the screen, so the frame drawn last is checked along with the
 * result. MainMenuLoop runs the whole loop through other screens and back, checking the marked
 * item when it returns.
 */
#include <gtest/gtest.h>

#include "data/game_info.h"
#include "data/settings.h"
#include "harness.h"
#include "play_fixture.h"
#include "screens/main_menu.h"
#include "screens/menu_files.h"
#include "shell/program.h"

namespace {

// The marker's top row for each item; index 0 is unused so the items 1 to 4 index directly.
constexpr int marker_y[] = {0, 70, 144, 226, 299};

// Where the screen shows the 32 by 32 marker, framed by the background: the
// item, or 0 for none or several.
int marked_item() {
  // Stays 0 unless exactly one item passes the check below.
  int found = 0;
  for (int item = 1; item <= 4; item++) {
    int y = marker_y[item];
    // Both fixture bitmaps are a single colour, so their top-left pixel stands for the whole
    // bitmap.
    int cursor = getpixel(menu.cursor, 0, 0), background = getpixel(menu.background, 0, 0);
    // The two inner corners at 130,y and 161,y+31 must show the cursor, and the pixels just left,
    // right, above and below must show the background. This pins a marker of exactly 32x32 at x
    // 130.
    bool marked = getpixel(screen, 130, y) == cursor && getpixel(screen, 161, y + 31) == cursor &&
                  getpixel(screen, 129, y) == background &&
                  getpixel(screen, 162, y + 31) == background &&
                  getpixel(screen, 130, y - 1) == background &&
                  getpixel(screen, 161, y + 32) == background;
    if (!marked) continue;
    // A second match means a stale marker was left on another item, which counts as no answer.
    if (found != 0) return 0;
    found = item;
  }
  return found;
}

struct MainMenu : testing::Test {
  kept<menu_screen> kept_menu{menu};
  void SetUp() override {
    menu.background = create_bitmap(640, 480);
    clear_to_color(menu.background, makecol(0x10, 0x20, 0x40));
    menu.cursor = create_bitmap(32, 32);
    clear_to_color(menu.cursor, makecol(0xF8, 0xFC, 0x00));
  }
  void TearDown() override {
    destroy_bitmap(menu.background);
    destroy_bitmap(menu.cursor);
  }
};

// start is what choice holds on entry; expected is both the return and choice afterwards.
struct menu_case {
  const char* name;
  int start;
  std::vector<script_step> keys;
  int expected;
};

// For example, "down on last item does nothing" starts at 4: Down does nothing, then Up gives 3.
// "Down wins on first item" gives 2, because Up cannot move from item 1.
TEST_F(MainMenu, KeySequencesChooseItems) {
  const menu_case cases[] = {
      {"down twice then enter", 1, key_script({"-", "Down", "-", "Down", "-", "Enter"}), 3},
      {"held down moves one item", 1, key_script({"-", "Down", "Down", "Down", "-", "Enter"}), 2},
      {"held up moves one item", 4, key_script({"-", "Up", "Up", "Up", "-", "Enter"}), 3},
      {"key held on opening is ignored", 1, key_script({"Enter", "Enter", "-", "Enter"}), 1},
      {"held down on opening waits for release", 2, key_script({"Down", "-", "Enter"}), 2},
      {"escape returns exit", 2, key_script({"-", "Esc"}), 4},
      {"enter on exit returns exit", 4, key_script({"-", "Enter"}), 4},
      {"up on first item does nothing", 1, key_script({"-", "Up", "-", "Enter"}), 1},
      {"down on last item does nothing", 4, key_script({"-", "Down", "-", "Up", "-", "Enter"}), 3},
      {"up wins over down", 3, key_script({"-", "Up+Down", "-", "Enter"}), 2},
      {"down wins on first item", 1, key_script({"-", "Up+Down", "-", "Enter"}), 2},
      {"enter wins over escape", 2, key_script({"-", "Enter+Esc"}), 2},
      {"escape held from last screen", 1, key_script({"Esc", "Esc", "-", "Down", "-", "Enter"}), 2},
      {"other keys do not hold the latch", 1, key_script({"Enter", "Space", "Enter"}), 1},
      {"choice is kept between visits", 3, key_script({"-", "Enter"}), 3},
  };
  for (const menu_case& c : cases) {
    SCOPED_TRACE(c.name);
    platform_run_script(c.keys.data(), static_cast<int>(c.keys.size()));
    int choice = c.start;
    EXPECT_EQ(menus(&choice), c.expected);
    EXPECT_EQ(choice, c.expected);
    // The count of passes is one short of the steps, so the menu returns just as the script runs
    // out and leaves no step unused.
    EXPECT_EQ(platform_script_passes() + 1, static_cast<int>(c.keys.size()));
  }
}

// A "tap:" key is pressed and let go between two passes, yet it counts: two taps between the same
// passes move two items, 1 to 3.
TEST_F(MainMenu, QuickTapsAllCount) {
  const menu_case cases[] = {
      {"a tap between two passes", 1, key_script({"-", "tap:Down", "-", "Enter"}), 2},
      {"two taps between the same two passes", 1,
       key_script({"-", "tap:Down+tap:Down", "-", "-", "-", "Enter"}), 3},
      {"taps before three passes in a row", 1,
       key_script({"-", "tap:Down", "tap:Down", "tap:Down", "-", "-", "-", "Enter"}), 4},
      {"a tapped Enter chooses", 1, key_script({"-", "tap:Down", "-", "tap:Enter"}), 2},
      {"a tap of Down and one of Enter between the same two passes", 1,
       key_script({"-", "tap:Down+tap:Enter", "-", "-"}), 2},
      {"let go and pressed again between two passes", 1,
       key_script({"-", "Down", "tap:Down+Down", "Down", "-", "Enter"}), 3},
  };
  for (const menu_case& c : cases) {
    SCOPED_TRACE(c.name);
    platform_run_script(c.keys.data(), static_cast<int>(c.keys.size()));
    int choice = c.start;
    EXPECT_EQ(menus(&choice), c.expected);
    // The final frame must already show the marker at the returned item.
    EXPECT_EQ(marked_item(), c.expected);
    EXPECT_EQ(platform_script_passes() + 1, static_cast<int>(c.keys.size()));
  }
}

// A pad moves the marker and chooses as the keys do, under the same latch.
TEST_F(MainMenu, APadMovesTheMarkerAndChooses) {
  // Button 1 chooses as Enter does, and button 8 backs out with 4 as Escape does. Button 3 between
  // two stick pushes frees the latch, so both pushes move, 1 to 3.
  const menu_case cases[] = {
      {"stick down, then button 1", 1, key_script({"-", "stick:Down", "-", "button:1"}), 2},
      {"d-pad down twice and up once", 1,
       key_script({"-", "dpad:Down", "-", "dpad:Down", "-", "dpad:Up", "-", "button:1"}), 2},
      {"a held stick moves one item", 1,
       key_script({"-", "stick:Down", "stick:Down", "stick:Down", "-", "button:1"}), 2},
      {"Start backs out", 2, key_script({"-", "button:8"}), 4},
      {"a button held on opening is ignored", 1,
       key_script({"button:1", "stick:Down", "-", "button:1"}), 1},
      {"the pad and the keys share the latch", 1,
       key_script({"-", "Down", "stick:Down", "Down+stick:Down", "-", "button:1"}), 2},
      {"other buttons do not hold the latch", 1,
       key_script({"-", "stick:Down", "button:3", "stick:Down", "-", "button:1"}), 3},
  };
  for (const menu_case& c : cases) {
    SCOPED_TRACE(c.name);
    platform_run_script(c.keys.data(), static_cast<int>(c.keys.size()));
    int choice = c.start;
    EXPECT_EQ(menus(&choice), c.expected);
    EXPECT_EQ(marked_item(), c.expected);
    EXPECT_EQ(platform_script_passes() + 1, static_cast<int>(c.keys.size()));
  }
}

// The expected screen is the background with a cursor-coloured 32x32 square at 130, marker_y. It
// is compared through grid_of and pixel by pixel along the four borders.
TEST_F(MainMenu, TheMarkerStandsBesideTheChosenItem) {
  const struct {
    int item;
    std::vector<script_step> keys;
  } cases[] = {
      {1, key_script({"-", "Down", "-", "Up", "-", "Enter"})},
      {2, key_script({"-", "Down", "-", "Enter"})},
      {3, key_script({"-", "Down", "-", "Down", "-", "Enter"})},
      {4, key_script({"-", "Down", "-", "Down", "-", "Down", "-", "Enter"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    // Whatever the screen showed before is drawn over whole.
    clear_to_color(screen, makecol(0x90, 0x00, 0x90));
    platform_run_script(c.keys.data(), static_cast<int>(c.keys.size()));
    int choice = 1;
    EXPECT_EQ(menus(&choice), c.item);
    EXPECT_EQ(marked_item(), c.item);
    BITMAP* expected = create_bitmap(640, 480);
    blit(menu.background, expected, 0, 0, 0, 0, 640, 480);
    rectfill(expected, 130, marker_y[c.item], 161, marker_y[c.item] + 31, getpixel(menu.cursor, 0, 0));
    EXPECT_EQ(grid_of(screen), grid_of(expected));
    for (int y = 0; y < 480; y++) {
      ASSERT_EQ(getpixel(screen, 0, y), getpixel(expected, 0, y)) << y;
      ASSERT_EQ(getpixel(screen, 639, y), getpixel(expected, 639, y)) << y;
    }
    for (int x = 0; x < 640; x++) {
      ASSERT_EQ(getpixel(screen, x, 0), getpixel(expected, x, 0)) << x;
      ASSERT_EQ(getpixel(screen, x, 479), getpixel(expected, x, 479)) << x;
    }
    destroy_bitmap(expected);
  }
}

// The true argument closes the window; the menu then chooses exit, 4, and stores it. The close is
// cleared afterwards so later tests see an open window.
TEST_F(MainMenu, AClosedWindowChoosesExit) {
  auto keys = key_script({"-", "Down", "-"});
  platform_run_script(keys.data(), static_cast<int>(keys.size()), true);
  int choice = 1;
  EXPECT_EQ(menus(&choice), 4);
  EXPECT_EQ(choice, 4);
  platform_clear_quit();
}

// With no tick due, menus returns the item it was given and shows no frame at all.
TEST_F(MainMenu, NoTickDueReturnsGivenItemWithoutAFrame) {
  speed_counter = 0;
  platform_run_script(nullptr, 0);
  clear_bitmap(screen);
  int before = platform_frames_presented();
  int choice = 2;
  EXPECT_EQ(menus(&choice), 2);
  EXPECT_EQ(platform_frames_presented(), before);
}

// After a run, the options or the load-game screen, the main menu comes back
// with the item that was chosen still marked.
struct MainMenuLoop : PlayFixture {
  kept<menu_screen> kept_menu{menu};
  kept<int> kept_musicon{musicon};
  void SetUp() override {
    PlayFixture::SetUp();
    // Music is kept off while the whole loop runs through the other screens.
    musicon = 0;
    menu.background = create_bitmap(640, 480);
    clear_to_color(menu.background, makecol(0x10, 0x20, 0x40));
    menu.cursor = create_bitmap(32, 32);
    clear_to_color(menu.cursor, makecol(0xF8, 0xFC, 0x00));
  }
  void TearDown() override {
    destroy_bitmap(menu.background);
    destroy_bitmap(menu.cursor);
  }
};

// Each script leaves the main menu, goes through another screen and comes back. For example, "the
// options" goes Down twice to item 3, presses Enter, then Escape out, and expects item 3 still
// marked.
TEST_F(MainMenuLoop, TheChoiceIsKeptAcrossVisits) {
  const struct {
    const char* name;
    std::vector<script_step> keys;  // ending on the main menu
    int marked;
  } cases[] = {
      {"a new game quit from the in-game menu",
       key_script({"-", "Down", "-", "Up", "-", "Enter", "-", "Esc", "-", "Down", "-", "Down", "-",
                   "Enter", "-", "Enter", "-", "-"}),
       1},
      {"a loaded game quit from the in-game menu",
       key_script({"-", "Down", "-", "Enter", "-", "Enter", "-", "Esc", "-", "Down", "-", "Down",
                   "-", "Enter", "-", "Enter", "-", "-"}),
       2},
      {"the load-game screen backed out of",
       key_script({"-", "Down", "-", "Enter", "Esc", "-", "-"}), 2},
      {"the options", key_script({"-", "Down", "-", "Down", "-", "Enter", "-", "Esc", "-", "-"}),
       3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The window is closed after the last step: the menu then shows no
    // further frame.
    platform_run_script(c.keys.data(), static_cast<int>(c.keys.size()), true);
    main_menu_loop();
    platform_clear_quit();
    // Here every step is used, one pass per step, because the closed window ends the loop after
    // the last step.
    EXPECT_EQ(platform_script_passes(), static_cast<int>(c.keys.size()));
    EXPECT_EQ(marked_item(), c.marked);
  }
}

}  // namespace
