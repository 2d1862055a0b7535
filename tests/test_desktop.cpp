/*
 * Drives the desktop shell through main_menu_loop under scripted key passes: numbered F12
 * screenshots, closing the window from the main menu or during a dialogue, and a window focus loss
 * that pauses play only while a game runs. Each test queues its keys with platform_run_script,
 * runs the loop until the script ends, and then checks files on disk or game globals. Watchers
 * registered with platform_watch_passes run on every pass to report a focus loss at a chosen pass
 * and record state; each test removes its watcher with nullptr after the loop.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/game_info.h"
#include "data/settings.h"
#include "harness.h"
#include "play_fixture.h"
#include "replay_runner.h"
#include "shell/play_loop.h"
#include "shell/program.h"
#include "world/records.h"

namespace {

namespace fs = std::filesystem;

TEST(Desktop, F12SavesNumberedScreenshots) {
  scoped_workdir dir(true);
  load_game_data();
  // Two fresh presses, one of them held over two passes, then Escape.
  auto keys = key_script({"-", "F12", "F12", "-", "F12", "-", "Esc"});
  // Only a fresh press saves a picture, so the F12 held across two passes counts once; the result
  // is two numbered files and no third.
  platform_run_script(keys.data(), static_cast<int>(keys.size()));
  main_menu_loop();
  ASSERT_TRUE(fs::exists("screenshot1.bmp"));
  ASSERT_TRUE(fs::exists("screenshot2.bmp"));
  EXPECT_FALSE(fs::exists("screenshot3.bmp"));
  BITMAP* shot = load_bitmap("screenshot1.bmp", nullptr);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 640);
  // The saved picture is the full 640-wide screen, and its pixel at (600, 20) matches the
  // screen's.
  EXPECT_EQ(getpixel(shot, 600, 20), getpixel(screen, 600, 20));
  destroy_bitmap(shot);
}

TEST(Desktop, ClosingTheMainMenuSavesAndEnds) {
  scoped_workdir dir(true);
  load_game_data();
  levelmax = 0;
  auto keys = key_script({"-", "Down"});
  // After the close, the save file begins "1", newline, newline, while no SETTINGS.txt is written.
  platform_run_script(keys.data(), static_cast<int>(keys.size()), true);
  main_menu_loop();
  platform_clear_quit();
  EXPECT_FALSE(fs::exists("SETTINGS.txt"));
  EXPECT_EQ(read_file("save.sav").substr(0, 3), "1\n\n");
}

int dialogue_at_close = -1;
int paused_at_frame_12 = -1;

// Overwritten on every pass, so it holds the dialogue index of the last pass before the window
// closed.
void remember_dialogue(int) { dialogue_at_close = di; }

void lose_focus_at_frame_10(int pass) {
  if (pass == 10) platform_report_focus_loss();
  // Records the pause state two passes after the loss at pass 10.
  if (pass == 12) paused_at_frame_12 = paused;
}

using DesktopPlay = PlayFixture;

TEST_F(DesktopPlay, ClosingDuringADialogueSavesAndEnds) {
  level_parts level;
  level.powerups = "100 560 32 32 10\ndata/map.bmp\n";
  level.powerup_count = 1;
  // The level's dialogue replaces the empty one that ends the text.
  std::string text = level_text(level);
  // Replaces the last two characters of the level text with a two-line dialogue for speakers 2 and
  // 1.
  text.replace(text.size() - 2, 2, "2\n2 Volt, can you hear me?\n1 Loud and clear.\n");
  write_file(maps[1], text);
  levelmax = 0;
  platform_watch_passes(remember_dialogue);
  auto keys = key_script({"-", "Enter", "-", "-", "-"});
  platform_run_script(keys.data(), static_cast<int>(keys.size()), true);
  main_menu_loop();
  platform_watch_passes(nullptr);
  platform_clear_quit();
  // A nonzero index shows the window closed while the dialogue was still open.
  EXPECT_NE(dialogue_at_close, 0);
  EXPECT_FALSE(fs::exists("SETTINGS.txt"));
  EXPECT_EQ(read_file("save.sav").substr(0, 3), "1\n\n");
}

TEST_F(DesktopPlay, LosingTheFocusOpensTheInGameMenu) {
  platform_watch_passes(lose_focus_at_frame_10);
  play_replay_text("0 Right\n30 end\n");
  platform_watch_passes(nullptr);
  // Two passes after the focus loss the game shows as paused.
  EXPECT_EQ(paused_at_frame_12, 1);
  // The hero stopped walking when the menu opened.
  EXPECT_EQ(player_x, 100 + 3 * 11);
}

int focus_lost_at_pass = -1;
int paused_after_loss = 0;

void lose_focus_and_watch(int pass) {
  if (pass == focus_lost_at_pass) platform_report_focus_loss();
  // With focus_lost_at_pass at -1 no loss is reported, but any pass that finds the game paused
  // still sets the flag.
  if (pass > focus_lost_at_pass && paused != 0) paused_after_loss = 1;
}

// Plays from the main menu under the keys, the window losing the focus at the
// given pass (-1: never); returns where the hero got to.
int hero_x_after(const std::vector<script_step>& keys, int loss_pass) {
  // Called twice per case, first with no loss as the baseline and then with the loss; the
  // frame_counter check makes sure the script actually reached a game.
  focus_lost_at_pass = loss_pass;
  paused_after_loss = 0;
  int ticks_before = frame_counter;
  platform_watch_passes(lose_focus_and_watch);
  platform_run_script(keys.data(), static_cast<int>(keys.size()), true);
  main_menu_loop();
  platform_watch_passes(nullptr);
  platform_clear_quit();
  EXPECT_GT(frame_counter, ticks_before) << "no game was played";
  return player_x;
}

TEST_F(DesktopPlay, OnlyAFocusLossDuringPlayPausesTheGame) {
  struct focus_case {
    const char* label;
    std::vector<script_step> keys;
    int pass;
    bool pauses;
  };
  // Right is held from the first frame of the game on, so a pause at any
  // frame leaves the hero behind.
  const focus_case cases[] = {
      {"in the main menu, before a new game",
       key_script({"-", "-", "Enter+Right", "Right", "Right", "Right", "Right", "Right"}), 1,
       false},
      {"in the options, before a new game",
       key_script({"-", "Down", "-", "Down", "-", "Enter", "-", "Esc", "-", "Up", "-", "Up", "-",
                   "Enter+Right", "Right", "Right", "Right", "Right", "Right"}),
       6, false},
      {"during play",
       key_script({"-", "-", "Enter+Right", "Right", "Right", "Right", "Right", "Right"}), 4,
       true},
  };
  for (const focus_case& c : cases) {
    SCOPED_TRACE(c.label);
    int undisturbed = hero_x_after(c.keys, -1);
    int after_loss = hero_x_after(c.keys, c.pass);
    // A pause shows as the hero stopping short of the undisturbed run.
    EXPECT_EQ(after_loss < undisturbed, c.pauses) << after_loss << " against " << undisturbed;
    EXPECT_EQ(paused_after_loss != 0, c.pauses);
  }
}

}  // namespace
