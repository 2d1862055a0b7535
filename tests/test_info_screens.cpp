/*
 * Checks the how-to-play, game-over and congratulations screens on the scripted machine, and which
 * of the two end screens a run reaches. The fixture works in a scratch directory, where it writes
 * each screen's definition file and a one-colour picture it names, and swaps the options
 * background and the jingles for its own, restoring them afterwards. Each screen is run under
 * every key script, with the frames recorded, and is judged by how many passes it read, the fades
 * it made, how often its picture was shown and what it leaves on the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/attributes.h"
#include "data/settings.h"
#include "harness.h"
#include "play_fixture.h"
#include "replay_runner.h"
#include "screens/info_screens.h"
#include "screens/menu_files.h"

namespace {

// A full 640x480 bitmap of one colour given as 0xRRGGBB; the caller destroys it.
BITMAP* solid(int rgb) {
  BITMAP* bmp = create_bitmap(640, 480);
  clear_to_color(bmp, makecol(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF));
  return bmp;
}

struct InfoScreens : testing::Test {
  scoped_workdir dir{false};
  BITMAP* kept_background = option.background;
  SAMPLE* kept_game_over = gameop.game_over_sample;
  SAMPLE* kept_congratulations = gameop.congratulations_sample;
  int kept_musicon = musicon;

  void SetUp() override {
    option.background = solid(0x204080);
    // Absent jingles with the music switch on: they must be neither played
    // nor stopped.
    gameop.game_over_sample = nullptr;
    gameop.congratulations_sample = nullptr;
    musicon = 1;
    // Each definition holds only its picture's path, and the three pictures differ in colour, so a
    // frame of one screen can never match another's picture.
    std::filesystem::create_directories("data/menu");
    const struct {
      const char* definition;
      const char* picture;
      int rgb;
    } screens[] = {{"data/menu/htp.txt", "data/menu/htp.bmp", 0x808080},
                   {"data/menu/gameover.txt", "data/menu/over.bmp", 0x800000},
                   {"data/menu/congratulations.txt", "data/menu/won.bmp", 0x008000}};
    for (const auto& s : screens) {
      BITMAP* picture = solid(s.rgb);
      save_bitmap(s.picture, picture, nullptr);
      destroy_bitmap(picture);
      write_file(s.definition, std::string(s.picture) + "\n");
    }
  }
  void TearDown() override {
    destroy_bitmap(option.background);
    option.background = kept_background;
    gameop.game_over_sample = kept_game_over;
    gameop.congratulations_sample = kept_congratulations;
    musicon = kept_musicon;
    platform_clear_quit();
  }
};

// Compares all 640x480 pixels of the screen with `expected`, stopping at the first difference.
bool screen_matches(BITMAP* expected) {
  for (int y = 0; y < 480; y++)
    for (int x = 0; x < 640; x++)
      if (getpixel(screen, x, y) != getpixel(expected, x, y)) return false;
  return true;
}

bool screen_black() {
  for (int y = 0; y < 480; y++)
    for (int x = 0; x < 640; x++)
      if (getpixel(screen, x, y) != 0) return false;
  return true;
}

// One screen under test, with the fades that `fades_in` should report for it, in order.
struct screen_case {
  const char* name;
  void (*show)();
  int rgb;  // of its picture
  std::vector<std::string> fades;
  bool ends_on_options;  // otherwise black
};

TEST_F(InfoScreens, CloseOnAFreshConfirmingKeyOnly) {
  const screen_case screens[] = {
      {"how to play", howtoplay, 0x808080, {"out 16", "in 16", "out 16", "in 16"}, true},
      {"game over", game_over, 0x800000, {"in 16", "out 16"}, false},
      {"congratulations", congratulations, 0x008000, {"in 8", "out 8"}, false},
  };
  // Each closes on its last step.
  const std::vector<script_step> scripts[] = {
      key_script({"Enter", "-", "Enter"}),
      key_script({"Space", "Space", "-", "Space"}),
      key_script({"Esc", "-", "Esc"}),
      key_script({"-", "Esc"}),
      key_script({"Enter", "Space+Esc", "Esc", "Space", "-", "Enter"}),
      key_script({"Space", "Down", "Space"}),
      key_script({"-", "Down", "Up", "Left", "Right", "A", "Esc"}),
  };
  for (const screen_case& s : screens) {
    for (const std::vector<script_step>& keys : scripts) {
      SCOPED_TRACE(testing::Message() << s.name << ", script of " << keys.size() << " steps");
      // White matches neither a picture nor black, so the final check cannot pass on what was
      // already on the screen.
      clear_to_color(screen, makecol(255, 255, 255));
      platform_run_script(keys.data(), static_cast<int>(keys.size()), true);
      frame_recorder seen;
      s.show();
      // Plus one turns what the platform reports into the number of steps read; matching the
      // script's length means the screen closed on its last step and on none before it.
      int passes = platform_script_passes() + 1;
      EXPECT_EQ(passes, static_cast<int>(keys.size()));
      EXPECT_EQ(fades_in(seen), s.fades);
      // The end of the fade-in and each pass of the wait show the picture.
      BITMAP* picture = solid(s.rgb);
      frame_grid shown = grid_of(picture);
      destroy_bitmap(picture);
      // For a script of three steps that is four frames: the end of the fade-in and one for each
      // of the three passes.
      EXPECT_EQ(std::count(seen.frames.begin(), seen.frames.end(), shown),
                passes + 1);
      if (s.ends_on_options)
        EXPECT_TRUE(screen_matches(option.background));
      else
        EXPECT_TRUE(screen_black());
    }
  }
}

// A run ends on game over when the player quits, after a fade to black; on
// congratulations when the last level is done, straight from its last scene.
using EndScreens = PlayFixture;

TEST_F(EndScreens, AQuitShowsGameOverAndAFinishedCampaignCongratulations) {
  // A finish near where the hero starts, so the replay's Right held from tick 0 to 21 reaches it
  // and ends the campaign's only level.
  level_parts finish_ahead;
  finish_ahead.finish_x = 200;
  finish_ahead.finish_y = 560;
  const struct {
    const char* name;
    level_parts level;
    const char* replay;
    const char* shown;
    const char* not_shown;
    std::vector<std::string> fades;
  } cases[] = {
      {"quit from the in-game menu", level_parts{},
       "0 Esc\n1 -\n2 Down\n3 -\n4 Down\n5 -\n6 Enter\n7 -\n20 Enter\n21 -\n200 end\n",
       "data/menu/gameover.bmp", "data/menu/congratulations.bmp",
       {"in 8", "out 8", "in 16", "out 16"}},
      {"the last level finished", finish_ahead, "0 Right\n21 -\n40 Enter\n41 -\n200 end\n",
       "data/menu/congratulations.bmp", "data/menu/gameover.bmp",
       {"in 8", "in 8", "in 8", "out 8"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    campaign({c.level});
    frame_recorder seen;
    play_replay_text(c.replay);
    // Below 200 means the run ended before reaching the replay's end marker.
    EXPECT_LT(platform_script_passes(), 200);
    EXPECT_EQ(fades_in(seen), c.fades);
    BITMAP* shown = load_bitmap(c.shown, nullptr);
    BITMAP* not_shown = load_bitmap(c.not_shown, nullptr);
    // An assertion rather than an expectation, since `grid_of` is given both bitmaps next.
    ASSERT_TRUE(shown && not_shown);
    EXPECT_NE(std::find(seen.frames.begin(), seen.frames.end(), grid_of(shown)), seen.frames.end());
    // The other end screen must never appear, so the two outcomes are told apart.
    EXPECT_EQ(std::find(seen.frames.begin(), seen.frames.end(), grid_of(not_shown)),
              seen.frames.end());
    destroy_bitmap(shown);
    destroy_bitmap(not_shown);
  }
}

}  // namespace
