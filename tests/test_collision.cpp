// The two spatial queries: what a nudged box overlaps, and how far the hero
// may move before a block stops him.
#include <gtest/gtest.h>

#include <cstring>

#include "data/attributes.h"
#include "harness.h"
#include "world/collision.h"
#include "world/records.h"

namespace {

// Short aliases keep each row of the case tables on one line.
constexpr direction none = direction::none, up = direction::up, right = direction::right,
                    down = direction::down, left = direction::left;

// The hero's box is (100, 100, 20, 40): right edge line 120, feet on line 140.
class Collision : public testing::Test {
 protected:
  kept<decltype(world)> world_{world};
  kept<decltype(powerup)> powerup_{powerup};
  kept<decltype(monster)> monster_{monster};
  kept<int> objacc_{objacc}, movacc_{movacc}, pwuacc_{pwuacc}, monacc_{monacc};
  kept<int> player_x_{player_x}, player_y_{player_y}, weight_{weight}, height_{height};

  // Every table count starts at zero, so each test sees only the entries it adds, with the hero's
  // box at (100, 100); weight is the box's width.
  Collision() {
    objacc = movacc = pwuacc = monacc = 0;
    player_x = 100;
    player_y = 100;
    weight = 20;
    height = 40;
  }
  // The pre-increment leaves slot 0 unused, so blocks fill world[1..objacc].
  static void block(int x, int y, int w, int h) { world[++objacc] = {x, y, w, h, 0, 0, nullptr}; }
  // Platforms sit behind the blocks in the same table.
  static void platform(int x, int y, int w, int h) {
    // A platform takes the slot after the last block and platform. Add all blocks before any
    // platform, or the next ++objacc lands on a platform's slot.
    movacc++;
    world[objacc + movacc] = {x, y, w, h, 0, 0, nullptr};
  }
  static void item(int x, int y, int w, int h) { powerup[++pwuacc] = {x, y, w, h, 1, 0, nullptr}; }
  // Only the box is set; every other field of the mover stays zeroed.
  static void beast(int x, int y, int w, int h) {
    level_mover m{};
    m.x = x;
    m.y = y;
    m.w = w;
    m.h = h;
    monster[++monacc] = m;
  }
};

// A box, the one-pixel nudge to test it with, and the expected answer.
struct probe {
  const char* label;
  int x, y, w, h;
  direction towards;
  int expected;
};

// For the solid query, 1 means free and 0 means blocked. The hero covers rows 100 to 139, so
// nudged down he covers 101 to 140 and meets the floor's top row 140. Left where he is, he only
// shares the edge line and stays free.
TEST_F(Collision, SolidWorldAnswersOneWhenTheNudgedBoxIsFree) {
  block(100, 140, 60, 20);  // the floor under the hero
  block(300, 100, 10, 10);
  const probe cases[] = {
      {"standing on a block is not free downwards", 100, 100, 20, 40, down, 0},
      {"standing on a block, sharing its edge", 100, 100, 20, 40, none, 1},
      {"standing on a block, free to the right", 100, 100, 20, 40, right, 1},
      {"standing on a block, free upwards", 100, 100, 20, 40, up, 1},
      {"touching the block's side from the left, moving right", 80, 140, 20, 10, right, 0},
      {"touching the block's side from the left, moving left", 80, 140, 20, 10, left, 1},
      {"touching its right side, moving left", 160, 145, 5, 5, left, 0},
      {"touching its right side, moving right", 160, 145, 5, 5, right, 1},
      {"under the block, moving up", 120, 160, 5, 5, up, 0},
      {"under the block, moving down", 120, 160, 5, 5, down, 1},
      {"only a corner meets the block", 160, 160, 5, 5, none, 1},
      {"inside the second block", 302, 102, 2, 2, none, 0},
      {"an unknown direction does not nudge", 80, 140, 20, 10, static_cast<direction>(7), 1},
  };
  for (const probe& c : cases)
    EXPECT_EQ(collision_detect(c.x, c.y, c.w, c.h, query::solid, c.towards), c.expected) << c.label;
}

// The scan covers world[1..objacc+movacc]. The box at rows 190 to 199 meets the platform's row 200
// only when nudged down, and the stale slot one past the end is never checked.
TEST_F(Collision, SolidWorldEndsWithThePlatformsAndNoFurther) {
  block(0, 0, 10, 10);
  platform(200, 200, 40, 10);
  world[objacc + movacc + 1] = {400, 400, 40, 10, 0, 0, nullptr};  // a stale slot
  EXPECT_EQ(collision_detect(210, 190, 10, 10, query::solid, down), 0)
      << "onto the platform from above";
  EXPECT_EQ(collision_detect(210, 190, 10, 10, query::solid, none), 1) << "resting on the platform";
  EXPECT_EQ(collision_detect(410, 400, 10, 10, query::solid, none), 1) << "past the last platform";
}

// Whatever size is passed, the power-up query uses the hero's own width and height. A 1x1 probe at
// (100, 100) therefore covers x 100 to 119 and y 100 to 139, which holds entry 2. Entry 3 also
// overlaps, and the lower index is returned.
TEST_F(Collision, PowerUpsAreTouchedByTheHerosWholeBox) {
  item(500, 500, 10, 10);
  item(115, 130, 5, 5);  // inside the hero's box, away from its top-left pixel
  item(110, 135, 10, 10);
  item(120, 100, 10, 10);  // shares the hero's right edge line
  EXPECT_EQ(collision_detect(100, 100, 1, 1, query::powerups, none), 2)
      << "a 1x1 probe still takes the hero's size";
  EXPECT_EQ(collision_detect(100, 100, 20, 40, query::powerups, none), 2)
      << "first of two overlapping";
  EXPECT_EQ(collision_detect(100, 100, 1, 1, query::powerups, right), 2)
      << "nudged right, the hero's box meets entry 2 first";
  // With the count at 1, only the far entry is live, so entries 2 and 3 are ignored.
  pwuacc = 1;
  EXPECT_EQ(collision_detect(100, 100, 20, 40, query::powerups, none), 0)
      << "entries past the count are not live";
  EXPECT_EQ(collision_detect(100, 100, 20, 40, query::powerups, right), 0);
  pwuacc = 4;
  // Moving entries 2 and 3 away leaves only entry 4, whose left edge line is x 120. The hero
  // touches it only once he is nudged right to cover x 101 to 120.
  powerup[2].x = powerup[3].x = 600;
  EXPECT_EQ(collision_detect(100, 100, 20, 40, query::powerups, none), 0)
      << "edge sharing is no touch";
  EXPECT_EQ(collision_detect(100, 100, 20, 40, query::powerups, right), 4)
      << "one pixel right it is";
  // This shows that the scan starts at index 1.
  powerup[1].x = 100;
  powerup[1].y = 100;
  EXPECT_EQ(collision_detect(100, 100, 20, 40, query::powerups, none), 1)
      << "the first entry counts too";
}

// Unlike power-ups, monsters are tested against the box as passed. Entries 2 and 3 both overlap
// the hero's box, and 2 is returned.
TEST_F(Collision, MonstersAreFoundByTheBoxAsPassed) {
  beast(500, 500, 32, 32);
  beast(110, 120, 32, 32);
  beast(105, 110, 32, 32);
  beast(68, 100, 32, 32);  // its right edge is the hero's left edge line
  EXPECT_EQ(collision_detect(100, 100, 20, 40, query::monsters, none), 2)
      << "two overlapping: the lower index";
  EXPECT_EQ(collision_detect(100, 100, 1, 1, query::monsters, none), 0)
      << "a 1x1 probe is not widened";
  // Nudged left, the 1x1 probe covers x 99, the last column of entry 4, which spans x 68 to 99.
  EXPECT_EQ(collision_detect(100, 100, 1, 1, query::monsters, left), 4);
  EXPECT_EQ(collision_detect(600, 600, 5, 5, query::monsters, none), 0);
  // Entry 1 ends at column 531, so a box at x 532 touches it only when nudged left.
  EXPECT_EQ(collision_detect(532, 500, 5, 5, query::monsters, none), 0)
      << "edge sharing is no touch";
  EXPECT_EQ(collision_detect(532, 500, 5, 5, query::monsters, left), 1);
}

TEST_F(Collision, TheHerosBoxForTheFinishAndThePlatforms) {
  const probe cases[] = {
      {"finish strip under the hero's feet", 100, 140, 32, 1, none, 0},
      {"finish strip across his last row", 100, 139, 32, 1, none, 1},
      {"finish strip beside him, edge to edge", 120, 120, 32, 1, none, 0},
      {"finish strip one pixel into him", 119, 120, 32, 1, none, 1},
      // The carry query: the platform's box raised two and nudged down one.
      {"standing on the platform", 90, 140 - 2, 40, 10 + 2, down, 1},
      {"hovering one pixel above the platform", 90, 141 - 2, 40, 10 + 2, down, 0},
      {"under the platform, touching it", 90, 90 - 2, 40, 10 + 2, down, 1},
      {"one pixel under the platform", 90, 89 - 2, 40, 10 + 2, down, 0},
      {"beside the platform", 120, 110 - 2, 40, 10 + 2, down, 0},
  };
  for (const probe& c : cases)
    EXPECT_EQ(collision_detect(c.x, c.y, c.w, c.h, query::hero, c.towards), c.expected) << c.label;
}

// Modes other than the four known queries return 0 even when every table holds an entry under the
// box.
TEST_F(Collision, UnknownModesFindNothing) {
  block(100, 100, 20, 40);
  item(100, 100, 20, 40);
  beast(100, 100, 20, 40);
  for (int mode : {0, 5, -1})
    EXPECT_EQ(collision_detect(100, 100, 20, 40, static_cast<query>(mode), none), 0) << mode;
}

// step is the move asked for, and expected is the part of it that distance allows.
struct reach {
  const char* label;
  int x, y, w, h;  // one block; none when w is 0
  int step;
  direction towards;
  int expected;
};

TEST_F(Collision, DistanceStopsAtTheNearestBlockInTheWay) {
  const reach cases[] = {
      {"nothing in the way", 0, 0, 0, 0, 3, down, 3},
      {"falling, a block 2 below the feet", 100, 142, 20, 10, 3, down, 2},
      {"falling, feet on the block", 100, 140, 20, 10, 3, down, 3},
      {"falling, a block 2 below, touching only the left edge line", 60, 142, 40, 10, 3, down, 2},
      {"falling, a block 2 below, one pixel clear to the right", 121, 142, 40, 10, 3, down, 3},
      {"falling, a block 2 below, narrower than the hero", 105, 142, 5, 10, 3, down, 2},
      {"falling, a block already overlapping", 100, 130, 20, 20, 3, down, 3},
      {"walking right, floor block 1 beyond", 121, 140, 30, 20, 3, right, 1},
      {"walking right, floor block 2 beyond", 122, 140, 30, 20, 3, right, 2},
      {"walking right, floor block 3 beyond", 123, 140, 30, 20, 3, right, 3},
      {"walking right, floor block flush", 120, 140, 30, 20, 3, right, 3},
      {"walking right, block 1 beyond but 1 below the feet", 121, 141, 30, 20, 3, right, 3},
      {"walking right, wall 2 beyond", 122, 0, 30, 500, 3, right, 2},
      {"walking left, wall 2 before", 70, 100, 28, 40, 3, left, 2},
      {"walking left, wall flush", 70, 100, 30, 40, 3, left, 3},
      {"walking left, block resting on the head line", 70, 60, 28, 40, 3, left, 2},
      {"rising, a ceiling at the head touching the left edge line", 80, 60, 20, 40, 5, up, 0},
      {"rising, a ceiling 4 above", 100, 56, 20, 40, 5, up, 4},
      {"rising, a ceiling exactly a step above", 100, 55, 20, 40, 5, up, 5},
      {"rising, a ceiling 6 above", 100, 54, 20, 40, 5, up, 5},
      {"rising, a block overlapping the head", 100, 90, 20, 40, 5, up, 5},
      {"an unknown direction", 100, 142, 20, 10, 3, none, 3},
  };
  for (const reach& c : cases) {
    // Each case sees only its own block; movacc is still 0 from the constructor.
    objacc = 0;
    if (c.w > 0) block(c.x, c.y, c.w, c.h);
    EXPECT_EQ(distance(c.step, c.towards), c.expected) << c.label;
  }
}

// distance takes the smallest gap over every live entry, in either order. Here the block at y 141
// leaves 1 pixel.
TEST_F(Collision, DistanceTakesTheSmallestGapOfAllSolidEntries) {
  block(100, 142, 20, 10);
  block(100, 141, 20, 10);
  EXPECT_EQ(distance(3, down), 1) << "the nearer block comes second";
  world[1].y = 141;
  world[2].y = 142;
  EXPECT_EQ(distance(3, down), 1) << "the nearer block comes first";

  // The far block stays live at world[1], and the platform lands in world[2], behind it.
  world[1] = {500, 500, 10, 10, 0, 0, nullptr};
  objacc = 1;
  platform(100, 141, 20, 5);
  EXPECT_EQ(distance(3, down), 1) << "a platform behind the blocks counts";

  // world[1] ends at y 96, three pixels above the head. world[2] ends at y 99, against the head,
  // and its zero gap wins even though it is scanned second.
  objacc = 2;
  movacc = 0;
  world[1] = {100, 100 - 3 - 10, 20, 10, 0, 0, nullptr};
  world[2] = {100, 100 - 10, 20, 10, 0, 0, nullptr};
  EXPECT_EQ(distance(5, up), 0) << "a flush ceiling after a farther one";
}

}  // namespace
