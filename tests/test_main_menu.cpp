#include <gtest/gtest.h>

#include "harness.h"
#include "screens/main_menu.h"
#include "screens/menu_files.h"

namespace {

struct MainMenu : testing::Test {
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

struct menu_case {
  const char* name;
  int start;
  std::vector<script_step> keys;
  int expected;
};

TEST_F(MainMenu, KeySequencesChooseItems) {
  const menu_case cases[] = {
      {"down twice then enter", 1, key_script({"-", "Down", "-", "Down", "-", "Enter"}), 3},
      {"held down moves one item", 1, key_script({"-", "Down", "Down", "Down", "-", "Enter"}), 2},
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
    EXPECT_EQ(platform_script_passes() + 1, static_cast<int>(c.keys.size()));
  }
}

TEST_F(MainMenu, LastFrameShowsMarkerOnChosenItem) {
  const int marker_y[] = {0, 70, 144, 226, 299};
  auto keys = key_script({"-", "Down", "-", "Down", "-", "Enter"});
  platform_run_script(keys.data(), static_cast<int>(keys.size()));
  int choice = 1;
  menus(&choice);
  for (int item = 1; item <= 4; item++) {
    BITMAP* expected = item == 3 ? menu.cursor : menu.background;
    EXPECT_EQ(getpixel(screen, 130 + 16, marker_y[item] + 16), getpixel(expected, 0, 0))
        << "item " << item;
  }
}

TEST_F(MainMenu, NoTickDueReturnsGivenItemWithoutAFrame) {
  speed_counter = 0;
  platform_run_script(nullptr, 0);
  clear_bitmap(screen);
  int before = platform_frames_presented();
  int choice = 2;
  EXPECT_EQ(menus(&choice), 2);
  EXPECT_EQ(platform_frames_presented(), before);
}

}  // namespace
