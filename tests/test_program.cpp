#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "data/attributes.h"
#include "data/game_info.h"
#include "data/settings.h"
#include "harness.h"
#include "play_fixture.h"
#include "procedures/resource_check.h"
#include "screens/main_menu.h"
#include "screens/menu_files.h"
#include "shell/play_loop.h"
#include "shell/program.h"
#include "world/records.h"

namespace {

void run_menu(std::initializer_list<const char*> words) {
  auto keys = key_script(words);
  platform_run_script(keys.data(), static_cast<int>(keys.size()));
  main_menu_loop();
}

// The switches are written when the player switches one, never at exit:
// values set otherwise are not the player's choice.
TEST(Program, ExitWritesTheLevelButNoSettings) {
  scoped_workdir dir(true);
  load_game_data();
  musicon = 0;
  soundon = 1;
  levelmax = 0;
  run_menu({"-", "Esc"});
  EXPECT_FALSE(std::filesystem::exists("SETTINGS.txt"));
  std::string save = read_file("save.sav");
  EXPECT_EQ(save.substr(0, 3), "1\n\n");
  EXPECT_NE(save.find("Have Fun!\n"), std::string::npos);
}

// A second copy of the game, started from the same folder, reaches level 2
// and switches the music off while this one waits in its main menu: this
// one's exit keeps both.
TEST(Program, ExitKeepsWhatAnotherCopyWroteMeanwhile) {
  scoped_workdir dir(true);
  load_game_data();
  levelmax = 0;
  musicon = 1;
  const std::string other_settings = "0\n1\nHere are the settings for Music and Sound!\n";
  write_file("SETTINGS.txt", other_settings);
  write_file("save.sav", "2\n\nHave Fun!\n");
  run_menu({"-", "Esc"});
  EXPECT_EQ(read_file("SETTINGS.txt"), other_settings);
  EXPECT_EQ(read_file("save.sav"), "2\n\nHave Fun!\n");
}

TEST(Program, ExitKeepsAHigherRecordedLevel) {
  scoped_workdir dir(true);
  write_file("save.sav", "3\n");
  load_game_data();
  run_menu({"-", "Down", "-", "Down", "-", "Down", "-", "Enter"});
  EXPECT_EQ(read_file("save.sav"), "3\n");
  EXPECT_FALSE(std::filesystem::exists("SETTINGS.txt"));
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
  EXPECT_FALSE(std::filesystem::exists("SETTINGS.txt"));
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

const char settings_on_on[] = "1\n1\nHere are the settings for Music and Sound!\n";

// What SETTINGS.txt holds while the program is still at a given pass.
int settings_pass = -1;
std::string settings_then;

void read_settings_at_pass(int pass) {
  if (pass == settings_pass) settings_then = read_file("SETTINGS.txt");
}

TEST(Program, ASwitchInTheOptionsIsWrittenAtOnce) {
  struct switch_case {
    const char* label;
    std::vector<script_step> keys;
    int pass;  // after the switch, with the options screen still open
    const char* written;
  };
  // Main menu: two Downs and Enter open the options on the music item.
  const switch_case cases[] = {
      {"music off",
       key_script({"-", "Down", "-", "Down", "-", "Enter", "-", "Enter", "-", "-", "Esc", "-", "Esc"}),
       9, "0\n1\nHere are the settings for Music and Sound!\n"},
      {"sound off",
       key_script({"-", "Down", "-", "Down", "-", "Enter", "-", "Down", "-", "Enter", "-", "-",
                   "Esc", "-", "Esc"}),
       11, "1\n0\nHere are the settings for Music and Sound!\n"},
      {"no switch, only moves",
       key_script({"-", "Down", "-", "Down", "-", "Enter", "-", "Down", "-", "Down", "-", "-",
                   "Esc", "-", "Esc"}),
       11, settings_on_on},
  };
  for (const switch_case& c : cases) {
    SCOPED_TRACE(c.label);
    scoped_workdir dir(true);
    write_file("SETTINGS.txt", settings_on_on);
    load_game_data();
    settings_pass = c.pass;
    settings_then.clear();
    platform_watch_passes(read_settings_at_pass);
    platform_run_script(c.keys.data(), static_cast<int>(c.keys.size()));
    main_menu_loop();
    platform_watch_passes(nullptr);
    EXPECT_EQ(settings_then, c.written);
  }
}

void run_menu_to_its_end(std::initializer_list<const char*> words) {
  auto keys = key_script(words);
  platform_run_script(keys.data(), static_cast<int>(keys.size()), true);
  main_menu_loop();
}

TEST(Program, AFatalErrorAfterStartUpRecordsTheLevel) {
  fast_death_tests fast;
  scoped_workdir dir(true);
  std::filesystem::remove("data/menu/htp.bmp");
  load_game_data();
  musicon = 0;
  levelmax = 0;
  // Options, then How to play, whose picture is missing.
  EXPECT_EXIT(run_menu_to_its_end({"-", "Down", "-", "Down", "-", "Enter", "-", "Down", "-",
                                   "Down", "-", "Enter"}),
              testing::ExitedWithCode(1), "Error : Could not load data/menu/htp\\.bmp");
  EXPECT_FALSE(std::filesystem::exists("SETTINGS.txt"));
  EXPECT_EQ(read_file("save.sav").substr(0, 3), "1\n\n");
}

using ProgramPlay = PlayFixture;

int hero_x_at_pass = -1;
int hero_x_seen = 0;

void watch_hero_x(int pass) {
  if (pass == hero_x_at_pass) hero_x_seen = player_x;
}

TEST_F(ProgramPlay, TheLoadGameScreenStartsTheChosenLevelOrNone) {
  level_parts first, second;
  second.start_x = 300;
  campaign({first, second});
  levelmax = 2;
  struct load_case {
    const char* label;
    std::vector<script_step> keys;
    int hero_x;  // seen at pass 8: the first frame of play, if any
  };
  const load_case cases[] = {
      {"level 2 chosen",
       key_script({"-", "Down", "-", "Enter", "-", "Down", "-", "Enter", "-", "-"}), 300},
      {"backed out",
       key_script({"-", "Down", "-", "Enter", "-", "Esc", "-", "-", "-", "-"}), -1},
  };
  for (const load_case& c : cases) {
    SCOPED_TRACE(c.label);
    player_x = -1;
    hero_x_at_pass = 8;
    hero_x_seen = -1;
    platform_watch_passes(watch_hero_x);
    platform_run_script(c.keys.data(), static_cast<int>(c.keys.size()), true);
    main_menu_loop();
    platform_watch_passes(nullptr);
    platform_clear_quit();
    EXPECT_EQ(hero_x_seen, c.hero_x);
  }
}

TEST_F(ProgramPlay, ARefusedLevelFileAtATransitionRecordsTheLevel) {
  fast_death_tests fast;
  level_parts over_at_once;
  over_at_once.finish_x = over_at_once.start_x;
  over_at_once.finish_y = over_at_once.start_y;
  campaign({over_at_once, level_parts{}});
  write_file(maps[2], "2000 1000\nthe rest is missing\n");
  musicon = 0;
  soundon = 1;
  levelmax = 0;
  EXPECT_EXIT(run_menu_to_its_end({"-", "Enter", "-", "-", "-"}), testing::ExitedWithCode(1),
              "Error : [^\n]*test2\\.txt");
  EXPECT_FALSE(std::filesystem::exists("SETTINGS.txt"));
  EXPECT_EQ(read_file("save.sav").substr(0, 3), "2\n\n");
}

TEST(Program, AFatalErrorWhileSavingBeforeAFatalExitStillEnds) {
  fast_death_tests fast;
  set_before_fatal_exit([] { fatal_error("Could not save"); });
  EXPECT_EXIT(fatal_error("Could not load %s", "a picture"), testing::ExitedWithCode(1),
              "Error : Could not save");
  set_before_fatal_exit(nullptr);
}

TEST(Program, AFatalErrorDuringStartUpWritesNothing) {
  fast_death_tests fast;
  scoped_workdir dir(true);
  // A whole session first: what it leaves armed must not outlive it.
  load_game_data();
  run_menu({"-", "Esc"});
  std::filesystem::remove("SETTINGS.txt");
  std::filesystem::remove("save.sav");
  std::filesystem::remove("data/menu/cursor.bmp");
  EXPECT_EXIT(load_game_data(), testing::ExitedWithCode(1),
              "Error : Could not load data/menu/cursor\\.bmp");
  EXPECT_FALSE(std::filesystem::exists("SETTINGS.txt"));
  EXPECT_FALSE(std::filesystem::exists("save.sav"));
}

// The main menu's frame with the marker on `item`, as the menu shows it.
frame_grid main_menu_frame(int item) {
  frame_recorder recording;
  show_main_menu(item);
  return recording.frames.at(0);
}

// The options file's switches stand until the settings file replaces them;
// each case's options file says the opposite of its settings file. A key
// pressed while the files behind the first frame are read comes in the
// start-up's pass.
TEST(StartUp, TheMainMenuShowsFirstAndPlaysAsThePlayerSetIt) {
  struct start_case {
    const char* label;
    const char* options_switches;
    const char* settings;
    const char* while_reading;
    bool music;
    int marker;  // at the menu's first pass
  };
  const start_case cases[] = {
      {"music on", "0 1\n", "1\n1\n", "-", true, 1},
      {"music off", "1 1\n", "0\n1\n", "-", false, 1},
      {"Down pressed while the files are read", "0 1\n", "1\n1\n", "Down", true, 2},
  };
  for (const start_case& c : cases) {
    SCOPED_TRACE(c.label);
    scoped_workdir dir(true);
    write_file("data/menu/options.txt",
               "data/menu/options.bmp data/menu/cursor.bmp data/menu/on.bmp data/menu/off.bmp " +
                   std::string(c.options_switches));
    write_file("SETTINGS.txt", c.settings);
    sample_recorder sounds;
    frame_recorder frames;
    auto keys = key_script({"-", c.while_reading, "-", "Esc"});
    platform_run_script(keys.data(), static_cast<int>(keys.size()));
    start_up();
    ASSERT_EQ(frames.frames.size(), 1u) << "start-up shows one frame";
    main_menu_loop();
    ASSERT_GE(frames.frames.size(), 2u);
    EXPECT_EQ(frames.frames[0], main_menu_frame(1));
    EXPECT_EQ(frames.frames[1], main_menu_frame(c.marker));
    bool music_started = false;
    for (const sample_call& call : sounds.calls)
      music_started = music_started || (call.started && call.sample == menu.music && call.loop == 1);
    EXPECT_NE(menu.music, nullptr);
    EXPECT_EQ(music_started, c.music);
  }
}

// Each frame presented leaves a line in the folder, which a test shares
// with the child that a fatal error ends.
void note_frame_shown(BITMAP*) {
  std::FILE* f = std::fopen("frames_shown", "a");
  if (!f) return;
  std::fputs("frame\n", f);
  std::fclose(f);
}

TEST(StartUp, AFileOfPlayIsRefusedBehindTheMenuBeforeItTakesAKey) {
  fast_death_tests fast;
  struct fault_case {
    const char* label;
    const char* file;
    const char* text;  // nullptr: the file is removed
    const char* message;
    int frames_before;  // shown before the message
  };
  const fault_case cases[] = {
      {"the main menu's cursor", "data/menu/cursor.bmp", nullptr,
       "Error : Could not load data/menu/cursor\\.bmp", 0},
      {"a briefing picture", "data/briefings/mission5.bmp", nullptr,
       "Error : Could not load data/briefings/mission5\\.bmp", 1},
      {"a HUD icon", "data/hud/score.bmp", nullptr, "Error : Could not load data/hud/score\\.bmp",
       1},
      {"the flags file", "data/flags/flags.txt", "0\n",
       "Error : data/flags/flags\\.txt line 1: the number of flags must be 1 to 98, found 0", 1},
      {"the options picture", "data/menu/options.bmp", nullptr,
       "Error : Could not load data/menu/options\\.bmp", 1},
  };
  for (const fault_case& c : cases) {
    SCOPED_TRACE(c.label);
    scoped_workdir dir(true);
    if (c.text)
      write_file(c.file, c.text);
    else
      std::filesystem::remove(c.file);
    // Enter would start a game on the menu's first free pass.
    auto keys = key_script({"-", "Enter", "Enter"});
    platform_run_script(keys.data(), static_cast<int>(keys.size()));
    platform_watch_presents(note_frame_shown);
    EXPECT_EXIT(
        {
          start_up();
          main_menu_loop();
        },
        testing::ExitedWithCode(1), c.message);
    platform_watch_presents(nullptr);
    std::string shown = read_file("frames_shown");
    EXPECT_EQ(static_cast<int>(std::count(shown.begin(), shown.end(), '\n')), c.frames_before);
    EXPECT_FALSE(std::filesystem::exists("SETTINGS.txt"));
    EXPECT_FALSE(std::filesystem::exists("save.sav"));
  }
}

// The signal handlers of the test process are put back afterwards.
struct kept_signal_handlers {
  struct sigaction saved[3];
  static constexpr int numbers[3] = {SIGTERM, SIGINT, SIGHUP};
  kept_signal_handlers() {
    for (int i = 0; i < 3; i++) sigaction(numbers[i], nullptr, &saved[i]);
  }
  ~kept_signal_handlers() {
    for (int i = 0; i < 3; i++) sigaction(numbers[i], &saved[i], nullptr);
  }
};

int signal_to_raise = 0;
int raise_at_pass = -1;

// A signal that went unseen ends the program a little later, so the test
// fails on the pass count instead of hanging.
void raise_signal_at_pass(int pass) {
  if (pass == raise_at_pass) std::raise(signal_to_raise);
  if (pass == raise_at_pass + 20) platform_request_quit();
}

TEST_F(ProgramPlay, ASignalEndsTheGameThroughItsExitPath) {
  kept_signal_handlers kept;
  struct signal_case {
    const char* label;
    int number;
    int pass;  // the menu is up at pass 1, the run at pass 4
  };
  const signal_case cases[] = {
      {"SIGTERM in the main menu", SIGTERM, 1}, {"SIGINT in the main menu", SIGINT, 1},
      {"SIGHUP in the main menu", SIGHUP, 1},   {"SIGTERM in play", SIGTERM, 4},
      {"SIGINT in play", SIGINT, 4},            {"SIGHUP in play", SIGHUP, 4},
  };
  for (const signal_case& c : cases) {
    SCOPED_TRACE(c.label);
    std::filesystem::remove("SETTINGS.txt");
    std::filesystem::remove("save.sav");
    platform_catch_quit_signals();
    musicon = 0;
    levelmax = 0;
    int ticks_before = frame_counter;
    signal_to_raise = c.number;
    raise_at_pass = c.pass;
    platform_watch_passes(raise_signal_at_pass);
    // Nothing in the script ends the program: only the signal can. New
    // game, then the hero walks.
    auto keys = key_script({"-", "-", "Enter", "Right", "Right", "Right", "Right", "Right"});
    platform_run_script(keys.data(), static_cast<int>(keys.size()));
    main_menu_loop();
    platform_watch_passes(nullptr);
    EXPECT_TRUE(platform_quit_requested());
    platform_clear_quit();
    // It ended right after the pass that saw the signal, in play or not.
    EXPECT_EQ(platform_script_passes(), c.pass + 1);
    EXPECT_EQ(frame_counter > ticks_before, c.pass >= 3);
    EXPECT_FALSE(std::filesystem::exists("SETTINGS.txt"));
    EXPECT_EQ(read_file("save.sav").substr(0, 3), "1\n\n");
  }
}

TEST(Program, ASignalEndsTheGameFromEveryScreen) {
  kept_signal_handlers kept;
  struct screen_case {
    const char* label;
    std::vector<script_step> keys;
    int pass;  // a pass that the screen shows
  };
  // Nothing in the scripts ends the program: only the signal can.
  const screen_case cases[] = {
      {"options", key_script({"-", "Down", "-", "Down", "-", "Enter", "-", "-"}), 6},
      {"how to play",
       key_script({"-", "Down", "-", "Down", "-", "Enter", "-", "Down", "-", "Down", "-", "Enter",
                   "-", "-"}),
       12},
      {"credits",
       key_script({"-", "Down", "-", "Down", "-", "Enter", "-", "Down", "-", "Down", "-", "Down",
                   "-", "Enter", "-", "-"}),
       14},
      {"load game", key_script({"-", "Down", "-", "Enter", "-", "-"}), 4},
      {"mission briefing", key_script({"-", "Enter", "-", "-"}), 2},
      {"in-game menu", key_script({"-", "Enter", "-", "Enter", "-", "Esc", "-", "-"}), 6},
      {"game over",
       key_script({"-", "Enter", "-", "Enter", "-", "Esc", "-", "Down", "-", "Down", "-", "Enter",
                   "-", "-"}),
       12},
  };
  for (const screen_case& c : cases) {
    SCOPED_TRACE(c.label);
    scoped_workdir dir(true);
    load_game_data();
    levelmax = 0;
    platform_catch_quit_signals();
    signal_to_raise = SIGTERM;
    raise_at_pass = c.pass;
    platform_watch_passes(raise_signal_at_pass);
    platform_run_script(c.keys.data(), static_cast<int>(c.keys.size()));
    main_menu_loop();
    platform_watch_passes(nullptr);
    platform_clear_quit();
    // A screen that closes in the middle of another's pass lets that pass
    // finish: one sixtieth of a second more.
    EXPECT_LE(platform_script_passes(), c.pass + 2);
    EXPECT_FALSE(std::filesystem::exists("SETTINGS.txt"));
    EXPECT_TRUE(std::filesystem::exists("save.sav"));
  }
}

TEST(Program, ASecondSignalOfTheSameKindEndsTheProgramAtOnce) {
  fast_death_tests fast;
  kept_signal_handlers kept;
  platform_catch_quit_signals();
  std::raise(SIGTERM);
  EXPECT_TRUE(platform_quit_requested());
  platform_clear_quit();
  EXPECT_EXIT(std::raise(SIGTERM), testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
