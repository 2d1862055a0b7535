#include <gtest/gtest.h>

#include <string>

#include "data/game_info.h"
#include "data/attributes.h"
#include "play_fixture.h"
#include "replay_runner.h"
#include "shell/play_loop.h"
#include "world/lasers.h"
#include "world/records.h"

namespace {

using PlayLoop = PlayFixture;

struct move_case {
  const char* name;
  const char* replay;
  int x, y;
};

TEST_F(PlayLoop, HeroWalksJumpsAndFalls) {
  const move_case cases[] = {
      {"stands still", "0 -\n30 end\n", 100, 536},
      {"walks right 3 per tick", "0 Right\n60 end\n", 280, 536},
      {"walks left 3 per tick", "0 Left\n20 end\n", 40, 536},
      {"both arrows walk right", "0 Left Right\n10 end\n", 130, 536},
      {"held jump rises 25 ticks", "0 A\n25 end\n", 100, 411},
      {"held jump then falls", "0 A\n27 end\n", 100, 417},
      {"held jump lands and stays", "0 A\n120 end\n", 100, 536},
      {"tapped jump rises once then falls", "0 A\n1 -\n2 end\n", 100, 534},
      {"tapped jump lands", "0 A\n1 -\n10 end\n", 100, 536},
      {"jump while walking", "0 Right A\n10 end\n", 130, 486},
  };
  for (const move_case& c : cases) {
    SCOPED_TRACE(c.name);
    play(level_parts{}, c.replay);
    EXPECT_EQ(player_x, c.x);
    EXPECT_EQ(player_y, c.y);
    EXPECT_EQ(health, 100);
  }
}

TEST_F(PlayLoop, HeldJumpJumpsOnceAndNeedsARelease) {
  // Held for 120 ticks: one jump, back on the floor and still there.
  play(level_parts{}, "0 A\n120 end\n");
  EXPECT_EQ(player_y, 536);
  // Released after landing and pressed again: a second jump.
  play(level_parts{}, "0 A\n100 -\n101 A\n106 end\n");
  EXPECT_EQ(player_y, 536 - 25);
}

TEST_F(PlayLoop, WalkingOffALedgeFalls) {
  level_parts parts;
  parts.blocks = "0 600 300 40 data/map.bmp\n";
  parts.start_x = 250;
  // 17 ticks bring the hero's left edge to 301, off the floor's right edge
  // at 300; from then on he falls 3 pixels a tick while walking on.
  play(parts, "0 Right\n27 end\n");
  EXPECT_EQ(player_x, 250 + 27 * 3);
  EXPECT_GT(player_y, 536);
  EXPECT_EQ(health, 100);
}

TEST_F(PlayLoop, FallingOutOfTheLevelRestartsIt) {
  level_parts parts;
  parts.blocks = "0 900 10 10 data/map.bmp\n";
  electricity = 50;
  // 155 ticks of falling from 536 reach 1001, below the level's 1000; the
  // level restarts with full health and its own electricity, and the hero
  // falls from the start again for the remaining ten frames.
  play(parts, "0 -\n165 end\n");
  EXPECT_EQ(health, 100);
  EXPECT_EQ(electricity, 3);
  EXPECT_EQ(player_x, 100);
  EXPECT_EQ(player_y, 536 + 3 * 10);
}

TEST_F(PlayLoop, PauseDoesNotDropTheHero) {
  // Ten rising ticks, then Escape (that tick falls 3), six hundred frames in
  // the in-game menu while ticks pile up, Enter resumes, one more frame.
  play(level_parts{}, "0 A\n10 Esc\n11 -\n610 Enter\n611 -\n612 end\n");
  EXPECT_EQ(player_y, 536 - 50 + 3 + 3);
  EXPECT_GE(frame_counter, 612);
}

TEST_F(PlayLoop, HeroRidesAHorizontalPlatform) {
  level_parts parts;
  parts.blocks = "0 900 10 10 data/map.bmp\n";
  parts.platforms = "100 600 96 16\n400 600 2 1\ndata/map.bmp\n";
  parts.platform_count = 1;
  parts.start_x = 120;
  play(parts, "0 -\n50 end\n");
  // Carried once before the fade-in and once in each of the 50 frames.
  EXPECT_EQ(world[objacc + 1].x, 100 + 2 * 51);
  EXPECT_EQ(player_x, 120 + 2 * 51);
  EXPECT_EQ(player_y + 64, world[objacc + 1].y);
}

TEST_F(PlayLoop, HeroRidesAVerticalPlatform) {
  level_parts parts;
  parts.blocks = "0 900 10 10 data/map.bmp\n";
  parts.platforms = "100 400 96 16\n100 600 0 1\ndata/map.bmp\n";
  parts.platform_count = 1;
  parts.start_y = 336;
  // Down to 600 takes 200 steps; it turns there and climbs back.
  play(parts, "0 -\n300 end\n");
  const level_object& platform = world[objacc + 1];
  EXPECT_LT(platform.y, 600);
  EXPECT_GT(platform.y, 400);
  EXPECT_GE(player_y + 64, platform.y - 1);
  EXPECT_LE(player_y + 64, platform.y);
  EXPECT_EQ(health, 100);
}

TEST_F(PlayLoop, TouchingAMonsterCostsItsDamageEveryFrame) {
  level_parts parts;
  // A standing monster (kind 4) right where the hero stands.
  parts.monsters = "110 560 32 40\n5 2 0 4\ndata/map.bmp\n";
  parts.monster_count = 1;
  play(parts, "0 -\n20 end\n");
  // Twenty frames and the one before the fade-in draws nothing but moves
  // nothing either: only play frames take damage.
  EXPECT_EQ(health, 100 - 2 * 20);
}

TEST_F(PlayLoop, ATouchDeadlierThanTheHealthLeftRestartsTheLevel) {
  level_parts parts;
  // A standing monster a few steps right, taking 30 a frame: the fourth
  // frame of contact would leave -20.
  parts.monsters = "200 560 32 40\n5 30 0 4\ndata/map.bmp\n";
  parts.monster_count = 1;
  play(parts, "0 Right\n21 -\n40 end\n");
  EXPECT_EQ(player_x, 100);
  EXPECT_EQ(health, 100);
}

TEST_F(PlayLoop, MonstersOfEachMovingKind) {
  level_parts parts;
  // Walls at x 500 and 900 on the floor; a walker between them, a chaser on
  // foot right of the hero, a flyer above him.
  parts.blocks = "0 600 1000 40 data/map.bmp\n500 500 20 100 data/map.bmp\n900 500 20 100 "
                 "data/map.bmp\n";
  parts.block_count = 3;
  parts.monsters =
      "600 568 32 32\n5 0 2 1\ndata/map.bmp\n"
      "400 568 32 32\n5 0 2 2\ndata/map.bmp\n"
      "100 400 32 32\n5 0 1 3\ndata/map.bmp\n";
  parts.monster_count = 3;
  play(parts, "0 -\n200 end\n");
  // The walker went left first, turned at the wall at 520 and walks between
  // the walls.
  EXPECT_GE(monster[1].x, 520);
  EXPECT_LE(monster[1].x + 32, 900);
  // The chaser on foot reached the hero's left edge.
  EXPECT_EQ(monster[2].x, player_x);
  EXPECT_EQ(monster[2].y, 568);
  // The flyer came down to the hero's top edge.
  EXPECT_EQ(monster[3].y, player_y);
}

TEST_F(PlayLoop, TheKeyThatClosesAnOverlayWaitsForARelease) {
  // A standing monster far right, so that lasers may fire; a radio under the
  // hero's start opens a one-page talk in the first frame.
  level_parts talk;
  talk.monsters = "900 560 32 40\n9 0 0 4\ndata/map.bmp\n";
  talk.monster_count = 1;
  talk.powerups = "110 560 32 32 10\ndata/map.bmp\n";
  talk.powerup_count = 1;
  std::string talk_text = level_text(talk);
  talk_text.replace(talk_text.size() - 2, 2, "1\n2 Volt, the lights are out.\n");

  // Space turns the page at frame 5 and stays down: no laser, no charge
  // spent; released and pressed again it fires. The laser's rate remembers
  // the tick of its last call, which an earlier test may have left anywhere:
  // a refused call and a long wait make it ready.
  int charge = electricity;
  electricity = 0;
  create_laser(1);
  electricity = charge;
  times += 100;
  write_file(maps[1], talk_text);
  play_replay_text("0 -\n5 Space\n15 end\n");
  EXPECT_EQ(di, 0);
  EXPECT_EQ(electricity, 3);
  electricity = 0;
  play_replay_text("0 -\n5 Space\n15 -\n20 Space\n25 end\n");
  EXPECT_EQ(electricity, 2);

  // Escape held from opening the in-game menu while Enter resumes: the hero
  // walks on, and the menu does not open again.
  write_file(maps[1], level_text(level_parts{}));
  play_replay_text("0 Esc\n1 Esc Enter\n2 Esc Right\n12 end\n");
  EXPECT_EQ(player_x, 100 + 3 * 10);

  // Escape dismisses the briefing at the level's start and stays down with
  // Right: the hero walks on, and no menu opens.
  write_picture("data/briefing1.bmp", 640, 480, 0x282828);
  mission[1] = mission_entry{"data/briefing1.bmp", 1};
  missions = 1;
  play_replay_text("0 -\n3 Esc\n4 Esc Right\n14 end\n");
  missions = 0;
  EXPECT_EQ(player_x, 100 + 3 * 10);
}

std::vector<int> hero_x_by_pass;
void note_hero_x(int) { hero_x_by_pass.push_back(player_x); }

TEST_F(PlayLoop, AFrameCatchesUpAtMostFivePendingTicks) {
  // Right held throughout; the third frame finds eight ticks due: it runs
  // five, and the other three only move the clock on.
  script_step steps[5] = {{1, {KEY_RIGHT}}, {1, {KEY_RIGHT}}, {8, {KEY_RIGHT}}, {1, {KEY_RIGHT}},
                          {0, {KEY_RIGHT}}};
  hero_x_by_pass.clear();
  platform_watch_passes(note_hero_x);
  platform_run_script(steps, 5, true);
  real_game();
  platform_clear_quit();
  platform_watch_passes(nullptr);
  ASSERT_GE(hero_x_by_pass.size(), 5u);
  const int moved[] = {3, 3, 15, 3, 0};
  for (int i = 0; i < 5; i++)
    EXPECT_EQ(hero_x_by_pass[i] - (i == 0 ? 100 : hero_x_by_pass[i - 1]), moved[i])
        << "frame " << i;
}

TEST_F(PlayLoop, TicksDueAfterAPauseMoveTheClockButRunOnce) {
  // Escape, 120 frames in the menu while ticks pile up, then a frame with
  // 600 more due: the first play frame after the menu runs one tick and the
  // clock shows every tick.
  std::vector<script_step> steps = parse_replay_text("0 Esc\n1 -\n121 Enter\n122 Right\n124 end\n");
  steps[122].ticks = 600;
  hero_x_by_pass.clear();
  platform_watch_passes(note_hero_x);
  platform_run_script(steps.data(), static_cast<int>(steps.size()), true);
  int clock_before = frame_counter;
  real_game();
  platform_clear_quit();
  platform_watch_passes(nullptr);
  ASSERT_GE(hero_x_by_pass.size(), 124u);
  EXPECT_EQ(hero_x_by_pass[122] - hero_x_by_pass[121], 3);
  EXPECT_EQ(hero_x_by_pass[123] - hero_x_by_pass[122], 3);
  EXPECT_GE(frame_counter - clock_before, 123 + 600);
}

// Whether the screen shows the given frame of the hero sheet where the hero
// stands: every pixel of the frame that is not the mask colour.
bool hero_shows_frame(BITMAP* sheet, int column, int row) {
  int left = playerf.screen_x - weight / 2, top = playerf.screen_y - height / 2;
  for (int y = 0; y < height; y++)
    for (int x = 0; x < weight; x++) {
      int c = getpixel(sheet, column * weight + x, row * height + y);
      if (c != bitmap_mask_color(sheet) && getpixel(screen, left + x, top + y) != c) return false;
    }
  return true;
}

// Where neither the background nor the map shows, a frame is black: a
// walking hero leaves nothing of himself behind.
TEST_F(PlayLoop, AWalkingHeroLeavesNoTrail) {
  // Background, ground and blocks all see-through.
  BITMAP* clear = create_bitmap(16, 16);
  clear_to_color(clear, bitmap_mask_color(clear));
  ASSERT_EQ(save_bitmap("data/map.bmp", clear, nullptr), 0);
  destroy_bitmap(clear);
  // Twenty steps of 3 pixels: the hero, 40 wide, stood at screen x 80 to
  // 119, rows 208 to 271, and stands 60 pixels further right.
  play(level_parts{}, "0 Right\n20 end\n");
  ASSERT_EQ(player_x, 160);
  int lit = 0;
  for (int y = 208; y < 272; y++)
    for (int x = 80; x < 140; x++) lit += rgb_at(screen, x, y) != 0;
  EXPECT_EQ(lit, 0);
  // He is drawn where he stands.
  int drawn = 0;
  for (int y = 208; y < 272; y++)
    for (int x = 140; x < 180; x++) drawn += rgb_at(screen, x, y) != 0;
  EXPECT_GT(drawn, 0);
}

TEST_F(PlayLoop, TheHeroIsDrawnWithTheFrameOfWhatHeDoes) {
  BITMAP* sheet = load_bitmap("data/tarvo2.bmp", nullptr);
  ASSERT_NE(sheet, nullptr);
  struct frame_case {
    const char* name;
    const char* replay;
    int column, row;
  };
  write_picture("data/back.bmp", 640, 480, 0x406080);
  BITMAP* back = load_bitmap("data/back.bmp", nullptr);
  int back_rgb = rgb_at(back, 0, 0);
  destroy_bitmap(back);
  level_parts radio;
  radio.powerups = "110 560 32 32 10\ndata/map.bmp\n";
  radio.powerup_count = 1;
  const frame_case cases[] = {
      {"standing", "0 -\n5 end\n", 0, 0},
      {"five steps right", "0 Right\n5 end\n", 0, 0},
      {"six steps right", "0 Right\n6 end\n", 1, 0},
      {"thirteen steps right", "0 Right\n13 end\n", 0, 0},
      {"seven steps left", "0 Left\n7 end\n", 1, 1},
      {"standing after walking left", "0 Left\n3 -\n6 end\n", 0, 1},
      {"standing after six steps right", "0 Right\n6 -\n9 end\n", 0, 0},
      {"standing after seven steps left", "0 Left\n7 -\n10 end\n", 0, 1},
      {"rising", "0 A\n5 end\n", 1, 0},
      {"landed with the jump key still held", "0 A\n120 end\n", 0, 0},
      {"falling off a ledge", "0 -\n5 end\n", 1, 0},
      {"behind the in-game menu", "0 Right\n6 Esc\n7 -\n12 end\n", 0, 0},
      {"behind a dialogue", "0 -\n5 end\n", 0, 0},
  };
  for (const frame_case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string name = c.name;
    level_parts level = name == "behind a dialogue" ? radio : level_parts{};
    if (name == "falling off a ledge") level.blocks = "0 900 10 10 data/map.bmp\n";
    std::string text = level_text(level);
    if (name == "behind a dialogue") text.replace(text.size() - 2, 2, "1\n1 Hello.\n");
    // A background of one colour, to be seen behind the overlays.
    text.replace(text.find("data/map.bmp"), 12, "data/back.bmp");
    write_file(maps[1], text);
    play_replay_text(c.replay);
    EXPECT_EQ(rgb_at(screen, 320, 479), back_rgb);
    if (name == "behind the in-game menu") continue;
    EXPECT_TRUE(hero_shows_frame(sheet, c.column, c.row));
    EXPECT_FALSE(hero_shows_frame(sheet, 1 - c.column, c.row));
  }
  destroy_bitmap(sheet);
}

}  // namespace
