#include <gtest/gtest.h>

#include "data/attributes.h"
#include "data/settings.h"
#include "harness.h"
#include "shell/program.h"
#include "world/records.h"

namespace {

void run_menu(std::initializer_list<const char*> words) {
  auto keys = key_script(words);
  platform_run_script(keys.data(), static_cast<int>(keys.size()));
  main_menu_loop();
}

TEST(Program, ExitWritesSettingsAndSave) {
  scoped_workdir dir(true);
  load_game_data();
  musicon = 0;
  soundon = 1;
  levelmax = 0;
  run_menu({"-", "Esc"});
  EXPECT_EQ(read_file("SETTINGS.txt"), "0\n1\nHere are the settings for Music and Sound!\n");
  std::string save = read_file("save.sav");
  EXPECT_EQ(save.substr(0, 3), "1\n\n");
  EXPECT_NE(save.find("Have Fun!\n"), std::string::npos);
}

TEST(Program, ExitKeepsAHigherRecordedLevel) {
  scoped_workdir dir(true);
  write_file("save.sav", "3\n");
  load_game_data();
  run_menu({"-", "Down", "-", "Down", "-", "Down", "-", "Enter"});
  EXPECT_EQ(read_file("save.sav"), "3\n");
  EXPECT_TRUE(std::filesystem::exists("SETTINGS.txt"));
}

TEST(Program, ClosingTheWindowDuringARunSavesAndEnds) {
  scoped_workdir dir(true);
  load_game_data();
  musicon = 0;
  levelmax = 0;
  health = 7;
  electricity = 12;
  // New game, the briefing of level 1 dismissed, a few frames of play, then
  // the window is closed.
  auto keys = key_script({"-", "Enter", "-", "Enter", "-", "Right", "Right"});
  platform_run_script(keys.data(), static_cast<int>(keys.size()), true);
  main_menu_loop();
  platform_clear_quit();
  EXPECT_EQ(health, 100);
  EXPECT_EQ(electricity, 0);
  EXPECT_EQ(read_file("SETTINGS.txt"), "0\n1\nHere are the settings for Music and Sound!\n");
  EXPECT_EQ(read_file("save.sav").substr(0, 3), "1\n\n");
}

TEST(Program, BackingOutOfLoadGameReturnsToTheMenuWithoutAFade) {
  scoped_workdir dir(true);
  load_game_data();
  auto keys = key_script({"-", "Down", "-", "Enter", "Esc", "-", "Esc"});
  platform_run_script(keys.data(), static_cast<int>(keys.size()));
  int before = platform_frames_presented();
  main_menu_loop();
  // Four menu frames, one load-game frame (it opens on the Enter that chose
  // it), three menu frames: a fade would add at least sixteen more.
  EXPECT_EQ(platform_frames_presented() - before, 8);
}

}  // namespace
