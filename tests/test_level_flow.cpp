#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "data/attributes.h"
#include "data/game_info.h"
#include "data/settings.h"
#include "play_fixture.h"
#include "screens/menu_files.h"
#include "replay_runner.h"
#include "shell/play_loop.h"
#include "shell/transitions.h"
#include "world/records.h"

namespace {

using LevelFlow = PlayFixture;

TEST(LevelComplete, NeedsPowerUpsMonstersAndTheStrip) {
  weight = 40;
  height = 64;
  player_x = 100;
  player_y = 536;
  struct complete_case {
    const char* name;
    int monsters_left, powerups_left, finish_x, finish_y;
    int expected;
  };
  const complete_case cases[] = {
      {"touching the strip with nothing left", 0, 0, 110, 560, 1},
      {"a counted monster left", 1, 0, 110, 560, 0},
      {"a power-up left", 0, 1, 110, 560, 0},
      {"monsters below zero count as none", -1, 0, 110, 560, 1},
      {"standing on top of the strip", 0, 0, 110, 600, 0},
      {"strip in the last row of the hero", 0, 0, 110, 599, 1},
      {"strip beside the hero", 0, 0, 140, 560, 0},
  };
  for (const complete_case& c : cases) {
    SCOPED_TRACE(c.name);
    monsters = c.monsters_left;
    pwuacc = c.powerups_left;
    finish.x = c.finish_x;
    finish.y = c.finish_y;
    EXPECT_EQ(final(), c.expected);
  }
  pwuacc = 0;
  monsters = 0;
}

level_parts finish_ahead() {
  level_parts level;
  level.finish_x = 200;
  level.finish_y = 560;
  return level;
}

TEST_F(LevelFlow, TouchingTheFinishBuildsTheNextLevel) {
  level_parts second;
  second.start_x = 500;
  second.electricity = 4;
  // However little health is left, the level is complete, not lost.
  for (int left : {70, 1}) {
    SCOPED_TRACE(left);
    campaign({finish_ahead(), second});
    health = left;
    electricity = 2;
    // Twenty-one steps right bring the hero from 100 to 163, his right edge
    // past the strip at 200.
    play_replay_text("0 Right\n21 -\n40 end\n");
    EXPECT_EQ(gameop.current_level, 2);
    EXPECT_EQ(player_x, 500);
    EXPECT_EQ(health, left);
    EXPECT_EQ(electricity, 2 + 3 + 4);
  }
}

std::string save_seen_in_level_2;
void note_save_file(int) {
  if (gameop.current_level == 2 && save_seen_in_level_2.empty())
    save_seen_in_level_2 = read_file("save.sav");
}

TEST_F(LevelFlow, TheLevelReachedIsSavedTheMomentItBegins) {
  campaign({finish_ahead(), level_parts{}, level_parts{}});
  struct save_case {
    const char* name;
    int recorded;          // in save.sav before the run
    const char* expected;  // its first line seen in level 2's first frame
  };
  const save_case cases[] = {
      {"nothing recorded", 0, "2"},
      {"level 1 recorded", 1, "2"},
      {"level 3 recorded: left as it is", 3, "3"},
  };
  for (const save_case& c : cases) {
    SCOPED_TRACE(c.name);
    write_file("save.sav", std::to_string(c.recorded) + "\n\n");
    levelmax = c.recorded;
    gameop.current_level = 1;
    save_seen_in_level_2.clear();
    platform_watch_passes(note_save_file);
    play_replay_text("0 Right\n21 -\n25 end\n");
    platform_watch_passes(nullptr);
    EXPECT_EQ(save_seen_in_level_2.substr(0, save_seen_in_level_2.find('\n')), c.expected);
  }
}

TEST_F(LevelFlow, CompletingTheLastLevelShowsCongratulationsAndEndsTheRun) {
  campaign({finish_ahead()});
  // The congratulations screen waits for a fresh key; the run then ends by
  // itself before the replay does.
  play_replay_text("0 Right\n25 -\n200 Enter\n201 -\n1000 end\n");
  EXPECT_EQ(gameop.current_level, 1);
  EXPECT_EQ(finalcong, 0);
  EXPECT_EQ(finalul, 1);
  EXPECT_LT(platform_script_passes(), 1000);
}

TEST_F(LevelFlow, DeathRestartsWithFullHealthAndTheLevelsElectricityOnly) {
  level_parts level;
  level.powerups = "300 400 32 32 7\ndata/map.bmp\n";
  level.powerup_count = 1;
  // A standing monster with a deadly touch a little to the right.
  level.monsters = "200 560 32 40\n5 100 0 4\ndata/map.bmp\n";
  level.monster_count = 1;
  campaign({level});
  electricity = 40;
  play_replay_text("0 Right\n21 -\n40 end\n");
  EXPECT_EQ(health, 100);
  EXPECT_EQ(electricity, 3);
  EXPECT_EQ(player_x, 100);
  EXPECT_EQ(pwuacc, 1);
  EXPECT_EQ(monacc, 1);
  EXPECT_EQ(gameop.current_level, 1);
}

TEST_F(LevelFlow, DeathWinsOverACompletedLevel) {
  level_parts first = finish_ahead();
  // A deadly standing monster right on the finish strip.
  first.monsters = "200 540 32 60\n5 100 0 4\ndata/map.bmp\n";
  first.monster_count = 1;
  level_parts second;
  second.start_x = 700;
  campaign({first, second});
  play_replay_text("0 Right\n21 -\n40 end\n");
  EXPECT_EQ(gameop.current_level, 1);
  EXPECT_EQ(player_x, 100);
  EXPECT_EQ(health, 100);
}

TEST_F(LevelFlow, InGameMenuRestartsTheLevel) {
  campaign({level_parts{}});
  electricity = 25;
  health = 40;
  // Walk, open the menu, wait for the latch to clear, Down, Enter restarts.
  play_replay_text("0 Right\n20 Esc\n21 -\n23 Down\n24 -\n25 Enter\n26 -\n30 end\n");
  EXPECT_EQ(player_x, 100);
  EXPECT_EQ(health, 100);
  EXPECT_EQ(electricity, 3);
  EXPECT_EQ(paused, 0);
  EXPECT_EQ(gmenu.item, 1);
}

TEST_F(LevelFlow, InGameMenuArrowsWaitForAReleaseTheFirstTime) {
  // Down held from the Escape on does nothing (the latch starts set when the
  // program starts, so this runs in a fresh process); Enter then resumes on
  // the first item and the walk goes on.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        play_replay_text("0 Right\n20 Esc Down\n21 Down\n22 Enter\n23 Right\n33 end\n");
        std::exit(player_x == 100 + 3 * 20 + 3 * 10 && paused == 0 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(LevelFlow, QuitLeadsToTheGameOverScreenAndEndsTheRun) {
  play_replay_text("0 Esc\n1 -\n2 Down\n3 -\n4 Down\n5 -\n6 Enter\n7 -\n300 Enter\n301 -\n2000 end\n");
  EXPECT_EQ(finalul, 1);
  EXPECT_EQ(paused, 0);
  EXPECT_LT(platform_script_passes(), 2000);
}

TEST_F(LevelFlow, EscapeInTheFinishTickStillBuildsTheNextLevel) {
  level_parts second;
  second.start_x = 500;
  second.electricity = 4;
  campaign({finish_ahead(), second});
  health = 70;
  electricity = 2;
  // The 21st step right reaches the strip, with Escape down in that tick;
  // Right held on in the next level shows that no menu stopped the hero.
  play_replay_text("0 Right\n20 Right Esc\n21 -\n25 Right\n35 end\n");
  EXPECT_EQ(gameop.current_level, 2);
  EXPECT_EQ(health, 70);
  EXPECT_EQ(electricity, 2 + 3 + 4);
  EXPECT_EQ(player_x, 500 + 3 * 10);
}

// Counts the scripted passes in which the screen shows the briefing's colour.
int briefing_passes = 0;
int briefing_rgb = 0;
void count_briefing_passes(int) {
  if (rgb_at(screen, 320, 240) == briefing_rgb) briefing_passes++;
}

struct briefing_case {
  const char* name;
  const char* replay;
  bool second_run;  // the same replay again in the same program run
};

TEST_F(LevelFlow, BriefingShowsWhenARunFirstEntersALevel) {
  write_picture("data/briefing2.bmp", 640, 480, 0xC02040);
  BITMAP* image = load_bitmap("data/briefing2.bmp", nullptr);
  ASSERT_NE(image, nullptr);
  briefing_rgb = rgb_at(image, 0, 0);
  destroy_bitmap(image);
  mission[1] = mission_entry{"data/briefing2.bmp", 2};
  missions = 1;
  level_parts deadly;
  // A deadly standing monster a few steps right of the start.
  deadly.monsters = "200 560 32 40\n5 100 0 4\ndata/map.bmp\n";
  deadly.monster_count = 1;
  const briefing_case cases[] = {
      {"entering level 2 from level 1", "0 Right\n21 -\n30 Enter\n31 -\n40 end\n", false},
      {"a second run entering it again", "0 Right\n21 -\n30 Enter\n31 -\n40 end\n", true},
      {"a death on level 2", "0 Right\n21 -\n30 Enter\n31 -\n32 Right\n60 end\n", false},
      {"restarting level 2 from the menu",
       "0 Right\n21 -\n30 Enter\n31 -\n32 Esc\n33 -\n34 Down\n35 -\n36 Enter\n37 -\n60 end\n",
       false},
  };
  for (const briefing_case& c : cases) {
    SCOPED_TRACE(c.name);
    campaign({finish_ahead(), deadly});
    if (c.second_run) play_replay_text(c.replay);
    gameop.current_level = 1;
    health = 100;
    briefing_passes = 0;
    platform_watch_passes(count_briefing_passes);
    play_replay_text(c.replay);
    platform_watch_passes(nullptr);
    EXPECT_EQ(gameop.current_level, 2);
    // Shown once, from the first pass of its wait to the Enter that closes
    // it, in every run: a restart of level 2 must not show it again.
    EXPECT_EQ(briefing_passes, 30 - 21);
  }
  missions = 0;
}

int flags_before_restart = -1;
void note_flags_before_restart(int pass) {
  if (pass == 24) flags_before_restart = illacc;
}

TEST_F(LevelFlow, RestartDropsTheFlagsPlantedBeforeIt) {
  level_parts level;
  // A cell a few steps right of the start plants a flag when it is taken;
  // the level's own illusion lives only in the map once it is built.
  level.powerups = "200 560 32 32 3\ndata/map.bmp\n";
  level.powerup_count = 1;
  std::string text = level_text(level);
  const std::string no_illusions = "0\n0\n";
  size_t at = text.find(no_illusions, text.find("data/map.bmp\n", text.find("data/sound")));
  ASSERT_NE(at, std::string::npos);
  text.replace(at, no_illusions.size(), "1\n300 500 64 64 data/map.bmp\n0\n");
  write_file(maps[1], text);
  platform_watch_passes(note_flags_before_restart);
  play_replay_text("0 Right\n22 -\n25 Esc\n26 -\n27 Down\n28 -\n29 Enter\n30 -\n40 end\n");
  platform_watch_passes(nullptr);
  EXPECT_EQ(flags_before_restart, 1);
  // The restart put the cell back and kept neither the flag nor the
  // illusion's entry; the frames after it drew without them.
  EXPECT_EQ(pwuacc, 1);
  EXPECT_EQ(illacc, 0);
  EXPECT_EQ(player_x, 100);
}

TEST_F(LevelFlow, CloseRequestEndsALevelThatEndsAgainAtOnce) {
  level_parts level;
  // The hero starts a pixel above the level's bottom, under a lift going
  // down: its first step carries him out of the level, before any play
  // frame, every time the level starts.
  level.start_y = 999;
  level.platforms = "90 983 96 16\n90 1100 0 1\ndata/map.bmp\n";
  level.platform_count = 1;
  campaign({level});
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        alarm(10);
        platform_request_quit();
        long before = heap_in_use();
        real_game();
        // The run let go of what it made.
        std::exit(heap_in_use() - before < 1024 * 1024 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
