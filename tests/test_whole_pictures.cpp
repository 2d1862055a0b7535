// Pictures shown whole, of whatever size the loader takes: the briefings,
// the game-over, congratulations and how-to-play pictures, and the menu
// backgrounds a fade returns to. The screen shows each clipped to 640x480,
// and a smaller one on black.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "harness.h"
#include "screens/info_screens.h"
#include "shell/program.h"

namespace {

// What the screen must show for the picture in `path`: its top-left part on
// black.
BITMAP* expected_screen(const char* path) {
  BITMAP* picture = load_bitmap(path, nullptr);
  BITMAP* expected = create_bitmap(screen_w, screen_h);
  clear_bitmap(expected);
  if (picture) blit(picture, expected, 0, 0, 0, 0, picture->w, picture->h);
  destroy_bitmap(picture);
  return expected;
}

BITMAP* wanted_screen = nullptr;
int presents_showing_it = 0;

void note_screen(BITMAP*) {
  for (int y = 0; y < screen_h; y++)
    if (std::memcmp(screen->line[y], wanted_screen->line[y], screen_w * 2) != 0) return;
  presents_showing_it++;
}

void run_menu(const std::vector<script_step>& keys) {
  platform_run_script(keys.data(), static_cast<int>(keys.size()), true);
  main_menu_loop();
}

void run_congratulations(const std::vector<script_step>& keys) {
  platform_run_script(keys.data(), static_cast<int>(keys.size()), true);
  congratulations();
}

struct whole_picture_case {
  const char* label;
  const char* path;  // the picture replaced
  std::vector<script_step> keys;
  void (*run)(const std::vector<script_step>& keys);
};

std::vector<whole_picture_case> cases() {
  // From the main menu: a new game, its briefing dismissed, then Quit in the
  // in-game menu; and the options' how-to-play item.
  const std::vector<const char*> to_game_over = {"-", "Enter", "-", "Enter", "-", "-", "Esc", "-",
                                                 "Down", "-", "Down", "-", "Enter", "-", "-"};
  const std::vector<const char*> to_how_to_play = {"-", "Down", "-", "Down", "-", "Enter", "-",
                                                   "Down", "-", "Down", "-", "Enter", "-", "-"};
  auto then = [](std::vector<const char*> words, std::initializer_list<const char*> more) {
    words.insert(words.end(), more);
    std::vector<script_step> steps;
    for (const char* word : words) steps.push_back(key_script({word})[0]);
    return steps;
  };
  return {
      {"briefing", "data/briefings/mission1.bmp", key_script({"-", "Enter", "-", "-"}), run_menu},
      {"game over", "data/menu/gameover.bmp", then(to_game_over, {}), run_menu},
      {"the main menu's background after a run", "data/menu/mainmenu.bmp",
       then(to_game_over, {"Enter", "-", "-"}), run_menu},
      {"how to play", "data/menu/htp.bmp", then(to_how_to_play, {}), run_menu},
      {"the options' background after how to play", "data/menu/options.bmp",
       then(to_how_to_play, {"Enter", "-", "-"}), run_menu},
      {"congratulations", "data/menu/congratulations.bmp", key_script({"-", "-"}),
       run_congratulations},
  };
}

TEST(WholePictures, ShowClippedToTheScreenOrOnBlack) {
  const struct {
    int w, h;
  } sizes[] = {{800, 600}, {320, 240}, {700, 400}, {600, 520}};
  for (const whole_picture_case& c : cases()) {
    for (const auto& size : sizes) {
      SCOPED_TRACE(testing::Message() << c.label << ", " << size.w << "x" << size.h);
      scoped_workdir dir(true);
      BITMAP* picture = patterned(size.w, size.h, 3);
      ASSERT_EQ(save_bitmap(c.path, picture, nullptr), 0);
      destroy_bitmap(picture);
      load_game_data();
      clear_to_color(screen, makecol(255, 255, 255));
      wanted_screen = expected_screen(c.path);
      presents_showing_it = 0;
      platform_watch_presents(note_screen);
      c.run(c.keys);
      platform_watch_presents(nullptr);
      platform_clear_quit();
      destroy_bitmap(wanted_screen);
      wanted_screen = nullptr;
      EXPECT_GE(presents_showing_it, 1);
    }
  }
}

}  // namespace
