// Where the world lands on the screen: the parallax background, the hero's
// frame in his sheet, screen positions and the culling.
#include <gtest/gtest.h>

#include "data/attributes.h"
#include "harness.h"
#include "procedures/camera.h"
#include "shell/hero.h"
#include "world/records.h"

namespace {

// An odd-sized hero, so that the halves of his size truncate.
class Camera : public testing::Test {
 protected:
  kept<int> player_x_{player_x}, player_y_{player_y}, weight_{weight}, height_{height};
  kept<int> mapx_{mapx}, mapy_{mapy};
  kept<player_record> playerf_{playerf};
  // The halves truncate to 10 and 20: the hero's centre sits 10 to the right of player_x and 20
  // below player_y.
  Camera() {
    weight = 21;
    height = 41;
  }
  // The hero's place on the screen, set by the play loop before drawing.
  static void stand(int x, int y, int level_w, int level_h) {
    player_x = x;
    player_y = y;
    mapx = level_w;
    mapy = level_h;
    position_setting();
  }
};

TEST_F(Camera, TheScreenFollowsTheHeroAndStopsAtTheLevelsEdges) {
  struct follow_case {
    const char* label;
    int x, y, level_w, level_h;
    int screen_x, screen_y;
  };
  // Below 320 the screen x is the hero's x. From there it is 320, unless x is past level_w - 320,
  // where it becomes x - (level_w - 640): 2681 - 2360 = 321 and 2990 - 2360 = 630. Rows work the
  // same way with 240 and 480. On a 500x300 level the near-start rule is checked first, so (150,
  // 100) stays where it is, while (400, 250) lands at 400 + 140 = 540 and 250 + 180 = 430.
  const follow_case cases[] = {
      {"near the top-left the hero walks across the screen", 100, 50, 3000, 2000, 100, 50},
      {"the last place before the screen follows", 319, 239, 3000, 2000, 319, 239},
      {"followed from there on", 320, 240, 3000, 2000, 320, 240},
      {"mid-level", 1500, 1000, 3000, 2000, 320, 240},
      {"the last place before the far edge stops it", 2680, 1760, 3000, 2000, 320, 240},
      {"one pixel beyond it", 2681, 1761, 3000, 2000, 321, 241},
      {"at the far corner", 2990, 1990, 3000, 2000, 630, 470},
      {"left of and above the level", -12, -30, 3000, 2000, -12, -30},
      {"a level narrower and lower than the screen, near its start", 150, 100, 500, 300, 150, 100},
      {"a level narrower and lower than the screen, past its middle", 400, 250, 500, 300, 540, 430},
  };
  for (const follow_case& c : cases) {
    // Set to -999 first, so that a case which leaves playerf alone cannot pass on the previous
    // case's values.
    playerf.screen_x = playerf.screen_y = -999;
    stand(c.x, c.y, c.level_w, c.level_h);
    EXPECT_EQ(playerf.screen_x, c.screen_x) << c.label;
    EXPECT_EQ(playerf.screen_y, c.screen_y) << c.label;
  }
}

TEST_F(Camera, BackgroundScrollsAtATenthAndStopsAtItsFarEdge) {
  struct back_case {
    const char* label;
    int player, size;
    int x, y;  // backx and backy of a background `size` wide and high
  };
  // Each value is the position's tenth, truncated: 1009 gives 100, and a position left of the
  // level gives 0.
  const back_case cases[] = {
      {"a screen-sized picture at the start", 0, 480, 0, 0},
      {"a wide, tall picture at the start", 0, 6400, 0, 0},
      {"a wide, tall picture at 1000", 1000, 6400, 100, 100},
      {"tenths truncate", 1009, 6400, 100, 100},
      {"left of the level", -50, 6400, 0, 0},
  };
  for (const back_case& c : cases) {
    player_x = player_y = c.player;
    EXPECT_EQ(backx(c.size), c.x) << c.label;
    EXPECT_EQ(backy(c.size), c.y) << c.label;
  }

  struct edge_case {
    const char* label;
    int player, size, expected;
  };
  // Across, the tenth is capped at size - 640: a 2640-wide picture stops at 2000, which is reached
  // from player_x 20000, and a 600-wide picture is capped at -40.
  const edge_case across[] = {
      {"exactly 640 wide, anywhere", 5000, 640, 0},
      {"600 wide, one pixel in", 1, 600, -40},
      {"600 wide, far in", 3000, 600, -40},
      {"600 wide, at the left edge", 0, 600, 0},
      {"stopped where its right edge meets the screen", 25000, 2640, 2000},
      {"one tenth short of stopping", 19990, 2640, 1999},
  };
  for (const edge_case& c : across) {
    player_x = c.player;
    EXPECT_EQ(backx(c.size), c.expected) << c.label;
  }
  // Down, the cap is size - 480: 579 rows cap the value at 99 even though 1000 / 10 is 100, while
  // 580 rows let it reach 100.
  const edge_case down[] = {
      {"exactly 480 high, anywhere", 5000, 480, 0},
      {"a low picture at player_y 0", 0, 400, -80},
      {"a low picture above the level", -1, 400, 0},
      {"bottom reached with 479 rows left", 1000, 579, 99},
      {"480 rows left keeps scrolling", 1000, 580, 100},
  };
  for (const edge_case& c : down) {
    player_y = c.player;
    EXPECT_EQ(backy(c.size), c.expected) << c.label;
  }
}

TEST_F(Camera, HeroFrameFollowsTheCounters) {
  struct frame_case {
    int jump, left, right;
    int x, y;
  };
  // The column switches every 7 counts of the left or right counter: 1-6 give 0, 7-13 give 21 (the
  // hero's width), and 14 gives 0 again. The row is 41, the height, only when left is positive and
  // right is zero. Jump values 1, 25 and 35 give column 21 whatever the counters say, while jump
  // 26 leaves the column to them.
  const frame_case cases[] = {
      {0, 0, 1, 0, 0},      {0, 0, 6, 0, 0},      {0, 0, 7, 21, 0},   {0, 0, 13, 21, 0},
      {0, 0, 14, 0, 0},     {0, 0, 20, 0, 0},     {0, 0, 21, 21, 0},  {0, 0, 27, 21, 0},
      {0, 0, 28, 0, 0},     {0, 1, 0, 0, 41},     {0, 6, 0, 0, 41},   {0, 7, 0, 21, 41},
      {0, 13, 0, 21, 41},   {0, 14, 0, 0, 41},    {0, 21, 0, 21, 41}, {1, 0, 1, 21, 0},
      {25, 1, 0, 21, 41},   {35, 0, 14, 21, 0},   {26, 0, 1, 0, 0},   {26, 8, 0, 21, 41},
      {0, 0, 0, 0, 0},
      // Both counters positive: the left one picks the column, the right
      // one the row.
      {0, 8, 1, 21, 0},     {0, 3, 1, 0, 0},
  };
  for (const frame_case& c : cases) {
    EXPECT_EQ(imagex(c.jump, c.left, c.right), c.x)
        << "jump " << c.jump << " left " << c.left << " right " << c.right;
    EXPECT_EQ(imagey(c.left, c.right), c.y) << "left " << c.left << " right " << c.right;
  }
}

TEST_F(Camera, WorldPointsLandAroundTheHero) {
  struct view_case {
    const char* label;
    int x, y;              // the hero
    int world_x, world_y;  // a world point
    int screen_x, screen_y;
  };
  // A 3000x2000 level.
  const view_case cases[] = {
      {"near the top-left, half a hero in", 100, 50, 10, 20, 0, 0},
      {"near the top-left, the hero's box", 100, 50, 100, 50, 90, 30},
      {"mid-level, the hero's centre", 1500, 1000, 1510, 1020, 320, 240},
      {"mid-level, the level's origin", 1500, 1000, 0, 0, -1190, -780},
      {"right edge zone starts, hero's centre", 2680, 1760, 2690, 1780, 320, 240},
      {"one pixel into the edge zone", 2681, 1761, 2691, 1781, 321, 241},
      {"far right, the level's far corner is pinned", 2900, 1990, 3000, 2000, 630, 460},
  };
  // In mid-level the hero's centre (1510, 1020) lands at (320, 240), so the view's top-left is
  // world (1190, 780) and the origin lands at (-1190, -780). Near the top-left the view starts
  // half a hero in, at (10, 20). At the far right the view's corner is (2370, 1540), which pins
  // (3000, 2000) at (630, 460).
  for (const view_case& c : cases) {
    stand(c.x, c.y, 3000, 2000);
    EXPECT_EQ(screen_x_of(c.world_x), c.screen_x) << c.label;
    EXPECT_EQ(screen_y_of(c.world_y), c.screen_y) << c.label;
  }
}

TEST_F(Camera, CullingKeepsWhatReachesIntoTheColumns) {
  struct cull_case {
    const char* label;
    int hero_x, x, w;
    bool drawn;
  };
  // In mid-level the view starts at world x 680; at x 100 the camera is
  // held at the level's left edge and the view starts at 0.
  const cull_case cases[] = {
      {"left edge a width before the view", 1000, 648, 32, false},
      {"one pixel right of that", 1000, 649, 32, true},
      {"well inside", 1000, 1000, 32, true},
      {"a width before the view's end", 1000, 1351, 32, true},
      {"one pixel further", 1000, 1352, 32, false},
      {"held camera, a width left of the level", 100, -32, 32, false},
      {"held camera, one pixel right of that", 100, -31, 32, true},
  };
  // Only columns count here. An item is kept when its last column, x + w - 1, is at least the
  // view's first and its first column, x, is at most 1351. So 649 + 31 = 680 is kept and 648 + 31
  // = 679 is not, and with the held camera -31 + 31 = 0 is kept.
  for (const cull_case& c : cases) {
    stand(c.hero_x, 1000, 3000, 2000);
    EXPECT_EQ(in_view(c.x, c.w), c.drawn) << c.label;
  }
}

// In mid-level the world point (1190, 780) lands at the screen's top-left.
TEST_F(Camera, OnTheScreenIsAnyPixelOnIt) {
  struct screen_case {
    const char* label;
    int x, y, w, h;
    bool shown;
  };
  const screen_case cases[] = {
      {"its last column the screen's first", 1190 - 31, 1000, 32, 32, true},
      {"a pixel left of the screen", 1190 - 32, 1000, 32, 32, false},
      {"its first column the screen's last", 1190 + 639, 1000, 32, 32, true},
      {"a pixel right of the screen", 1190 + 640, 1000, 32, 32, false},
      {"its last row the screen's first", 1500, 780 - 119, 64, 120, true},
      {"a pixel above the screen", 1500, 780 - 120, 64, 120, false},
      {"its first row the screen's last", 1500, 780 + 479, 64, 120, true},
      {"a pixel below the screen", 1500, 780 + 480, 64, 120, false},
      {"wider than the screen and across it", 0, 1000, 3000, 8, true},
      {"in the view's columns, far below", 1500, 1900, 32, 32, false},
  };
  // A box is shown if any of its pixels lies in columns 1190-1829 and rows 780-1259. Unlike
  // in_view, rows count here, so an item far below the view is not shown.
  for (const screen_case& c : cases) {
    stand(1500, 1000, 3000, 2000);
    EXPECT_EQ(on_screen(c.x, c.y, c.w, c.h), c.shown) << c.label;
  }
}

}  // namespace
