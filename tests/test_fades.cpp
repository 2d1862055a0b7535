// The fades through black, frame by frame, and the speed at which each
// change of screen fades.
#include <gtest/gtest.h>

#include "data/fades.h"
#include "data/game_info.h"
#include "data/settings.h"
#include "harness.h"
#include "play_fixture.h"
#include "replay_runner.h"
#include "shell/program.h"

namespace {

// Four bands (white, a bright green, a dark red, the mask colour) over the
// screen, so every step shows light, dark and transparent pixels.
BITMAP* banded_picture() {
  BITMAP* picture = create_bitmap(640, 480);
  rectfill(picture, 0, 0, 159, 479, makecol(255, 255, 255));
  rectfill(picture, 160, 0, 319, 479, makecol(40, 250, 90));
  rectfill(picture, 320, 0, 479, 479, makecol(90, 10, 10));
  rectfill(picture, 480, 0, 639, 479, bitmap_mask_color(picture));
  return picture;
}

// The picture drawn by the library at the given opacity over black.
frame_grid at_opacity(BITMAP* picture, int alpha) {
  BITMAP* frame = create_bitmap(640, 480);
  clear_bitmap(frame);
  set_trans_blender(0, 0, 0, alpha);
  draw_trans_sprite(frame, picture, 0, 0);
  frame_grid grid = grid_of(frame);
  destroy_bitmap(frame);
  return grid;
}

long brightness(const frame_grid& grid) {
  long sum = 0;
  for (int pixel : grid) sum += getr16(pixel) + getg16(pixel) + getb16(pixel);
  return sum;
}

struct fade_case {
  int speed;
  int frames;           // shown, the final picture or black fill included
  int second, last;     // opacity of the second step and of the last step
};

TEST(Fades, FadeInRisesFromBlackToThePicture) {
  BITMAP* picture = banded_picture();
  const frame_grid black(grid_of(picture).size(), 0);
  const fade_case cases[] = {
      {16, 17, 16, 240}, {8, 33, 8, 248}, {1, 257, 1, 255}, {0, 17, 16, 240}, {-5, 17, 16, 240},
      {300, 2, 0, 0},
  };
  for (const fade_case& c : cases) {
    SCOPED_TRACE(c.speed);
    frame_recorder seen;
    int ticks_before = speed_counter;
    highcolor_fade_in(picture, c.speed);
    const std::vector<frame_grid>& f = seen.frames;
    ASSERT_EQ(static_cast<int>(f.size()), c.frames);
    // Each step waits for a retrace, a sixtieth of a second; the picture
    // follows at once.
    EXPECT_EQ(speed_counter - ticks_before, c.frames - 1);
    EXPECT_EQ(f[0], black);
    EXPECT_EQ(f.back(), grid_of(picture));
    if (c.frames < 3) continue;
    EXPECT_EQ(f[1], at_opacity(picture, c.second));
    EXPECT_EQ(f[f.size() - 2], at_opacity(picture, c.last));
    // Never darker from one step to the next (a step of 1 is not always
    // visible in 16-bit colour).
    for (size_t k = 1; k < f.size(); k++) EXPECT_GE(brightness(f[k]), brightness(f[k - 1])) << k;
  }
  destroy_bitmap(picture);
}

TEST(Fades, FadeOutDimsACopyOfTheScreenToBlack) {
  BITMAP* picture = banded_picture();
  const frame_grid black(grid_of(picture).size(), 0);
  const fade_case cases[] = {
      {16, 16, 239, 15}, {8, 32, 247, 7}, {1, 255, 254, 1}, {0, 16, 239, 15}, {255, 1, 0, 0},
      {400, 1, 0, 0},
  };
  for (const fade_case& c : cases) {
    SCOPED_TRACE(c.speed);
    // What the screen shows is all the fade knows of the picture.
    blit(picture, screen, 0, 0, 0, 0, 640, 480);
    frame_recorder seen;
    int ticks_before = speed_counter;
    highcolor_fade_out(c.speed);
    const std::vector<frame_grid>& f = seen.frames;
    ASSERT_EQ(static_cast<int>(f.size()), c.frames);
    EXPECT_EQ(speed_counter - ticks_before, c.frames - 1);
    EXPECT_EQ(f.back(), black);
    EXPECT_EQ(grid_of(screen), black);
    if (c.frames < 3) continue;
    // The first step, not the black, is the picture at opacity 255 - speed.
    EXPECT_EQ(f[0], at_opacity(picture, c.second));
    EXPECT_EQ(f[f.size() - 2], at_opacity(picture, c.last));
    for (size_t k = 1; k < f.size(); k++) EXPECT_LE(brightness(f[k]), brightness(f[k - 1])) << k;
  }
  destroy_bitmap(picture);
}

// The change of screens of a whole game, each with its own fade speed.
struct FadeSpeeds : PlayFixture {
  kept<int> kept_missions{missions};
  kept<int> kept_musicon{musicon};
};

level_parts finish_ahead() {
  level_parts level;
  level.finish_x = 200;
  level.finish_y = 560;
  return level;
}

TEST_F(FadeSpeeds, ANewGameQuitFromTheInGameMenu) {
  // Level 1 has its briefing.
  missions = 1;
  auto keys = key_script({
      "-", "Enter",            // main menu: new game
      "-", "Enter",            // the briefing
      "-", "-", "Esc", "-",    // a little play, the in-game menu
      "Down", "-", "Down", "-", "Enter",  // quit
      "-", "Enter",            // the game-over screen
      "-", "Esc",              // main menu: exit
  });
  platform_run_script(keys.data(), static_cast<int>(keys.size()));
  frame_recorder seen;
  main_menu_loop();
  const std::vector<std::string> expected = {
      "out 16",          // the main menu, for the game
      "in 16", "out 16", // the briefing
      "in 8",            // the level
      "out 8",           // the end of the run
      "in 16", "out 16", // game over
      "in 16",           // back to the main menu
  };
  EXPECT_EQ(fades_in(seen), expected);
}

TEST_F(FadeSpeeds, LevelsEndingInPlay) {
  struct flow_case {
    const char* name;
    std::vector<level_parts> levels;
    const char* replay;
    std::vector<std::string> fades;
  };
  level_parts deadly;
  deadly.monsters = "200 560 32 40\n5 100 0 4\ndata/map.bmp\n";
  deadly.monster_count = 1;
  const flow_case cases[] = {
      {"the finish of a level leads to the next one, the last one to congratulations",
       {finish_ahead(), finish_ahead()},
       "0 Right\n21 -\n40 Right\n61 -\n80 Enter\n81 -\n200 end\n",
       {"in 8", "out 16", "in 8", "in 8", "in 8", "out 8"}},
      {"a death restarts the level", {deadly}, "0 Right\n21 -\n30 end\n", {"in 8", "out 16", "in 8"}},
      {"a restart from the in-game menu does not fade in",
       {level_parts{}},
       "0 Esc\n1 -\n2 Down\n3 -\n4 Enter\n5 -\n10 end\n",
       {"in 8", "out 16"}},
  };
  for (const flow_case& c : cases) {
    SCOPED_TRACE(c.name);
    missions = 0;
    if (c.levels.size() == 1) campaign({c.levels[0]});
    else campaign({c.levels[0], c.levels[1]});
    frame_recorder seen;
    play_replay_text(c.replay);
    EXPECT_EQ(fades_in(seen), c.fades);
  }
}

}  // namespace
