// What moves by itself: the monsters, the platforms with their riders, the
// fall out of the level and the animation counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/attributes.h"
#include "data/settings.h"
#include "harness.h"
#include "shell/hero.h"
#include "world/collision.h"
#include "world/movement.h"
#include "world/records.h"
#include "world/rules.h"

namespace {

// A 20x40 hero, parked far from everything unless a test places him.
class Movement : public testing::Test {
 protected:
  // These wrappers are members, so they take their values from the globals before the constructor
  // body below overwrites any of them.
  kept<decltype(world)> world_{world};
  kept<decltype(monster)> monster_{monster};
  kept<decltype(movep)> movep_{movep};
  kept<int> objacc_{objacc}, movacc_{movacc}, monacc_{monacc};
  kept<int> player_x_{player_x}, player_y_{player_y}, weight_{weight}, height_{height};
  kept<int> health_{health}, mapy_{mapy};

  // Counts start at zero so the first block, monster and platform each land at index 1; the hero's
  // 20x40 size is set through weight and height.
  Movement() {
    objacc = movacc = monacc = 0;
    player_x = player_y = 5000;
    weight = 20;
    height = 40;
  }
  // Index 0 is never filled here, and the block carries no picture.
  static void block(int x, int y, int w, int h) { world[++objacc] = {x, y, w, h, 0, 0, nullptr}; }
  // A 32x20 monster, frame counter 7, so that a stray animation step shows.
  static level_mover& beast(int kind, int x, int y, int dir, int speed) {
    // Returned by reference so a test can read what move_monster changed; with monacc reset to 0,
    // the next call reuses slot 1.
    level_mover m{};
    m.kind = kind;
    m.x = x;
    m.y = y;
    m.dir = dir;
    m.speed = speed;
    m.w = 32;
    m.h = 20;
    m.frame = 7;
    monster[++monacc] = m;
    return monster[monacc];
  }
  // Platforms are added after every block; their rectangles follow the blocks.
  static void platform(int x, int x_end, int y, int y_end, int dir, int dir_y, int speed) {
    level_mover p{};
    p.x = x;
    p.x_end = x_end;
    p.y = y;
    p.y_end = y_end;
    p.dir = dir;
    p.dir_y = dir_y;
    p.speed = speed;
    p.w = 40;
    p.h = 10;
    movep[++movacc] = p;
    // The rectangle goes right after the blocks, at world[objacc + movacc]: with two blocks the
    // second platform is world[4], so a block added after a platform would overwrite its
    // rectangle.
    world[objacc + movacc] = {x, y, 40, 10, 0, 0, nullptr};
  }
};

struct walk_case {
  const char* label;
  int x, dir;
  int after_x, after_dir, after_y;
};

TEST_F(Movement, WalkerTurnsAtLedgesAndWalls) {
  // Two floors with a wall at their outer ends and a gap from 200 to 300.
  block(0, 100, 200, 20);
  block(0, 40, 20, 60);
  block(300, 100, 200, 20);
  block(460, 40, 20, 60);
  // The floor top is y 100 and the monster is 20 high, so y 80 stands on it. Facing 0 walks right
  // by speed 2 and anything else walks left. At 168 its right edge is 200, the ledge, so it turns
  // and moves back to 166 in the same call. Turning on the left only flips the facing, leaving x
  // at 20 or 300. The frame stays 7, so walking never advances the animation.
  const walk_case cases[] = {
      {"ledge a width ahead: turns and steps back at once", 168, 0, 166, 1, 80},
      {"ground a width ahead: walks on", 160, 0, 162, 0, 80},
      {"wall ahead: turns and steps back at once", 428, 0, 426, 1, 80},
      {"walking left over ground", 100, 1, 98, 1, 80},
      {"any facing but 0 walks left", 100, 5, 98, 1, 80},
      {"wall on the left: turns, steps right only next time", 20, 1, 20, 0, 80},
      {"ledge on the left: turns, steps right only next time", 300, 1, 300, 0, 80},
      {"over the gap with ground ahead: walks on and drops", 240, 0, 242, 0, 81},
  };
  for (const walk_case& c : cases) {
    monacc = 0;
    level_mover& m = beast(1, c.x, 80, c.dir, 2);
    move_monster(1);
    EXPECT_EQ(m.x, c.after_x) << c.label;
    EXPECT_EQ(m.dir, c.after_dir) << c.label;
    EXPECT_EQ(m.y, c.after_y) << c.label;
    EXPECT_EQ(m.frame, 7) << c.label;
  }
}

TEST_F(Movement, WalkerPatrolsBetweenItsWalls) {
  block(0, 100, 200, 20);
  block(0, 40, 20, 60);
  block(100, 40, 20, 60);
  level_mover& m = beast(1, 64, 80, 0, 2);  // right edge at 96
  const int expected[] = {66, 68, 66, 64};  // 68 meets the wall at 100
  for (int x : expected) {
    move_monster(1);
    EXPECT_EQ(m.x, x);
  }
  // From 64 going left, 22 steps of 2 reach 20, flush with the left wall; the 23rd turns it
  // without moving, and only the next call steps right to 22.
  for (int i = 0; i < 23; i++) move_monster(1);
  EXPECT_EQ(m.x, 20) << "back at the left wall";
  EXPECT_EQ(m.dir, 0);
  move_monster(1);
  EXPECT_EQ(m.x, 22);
}

struct chase_case {
  const char* label;
  int kind, x, y, dir;
  int after_x, after_y, after_dir;
};

TEST_F(Movement, ChasersHeadForTheHerosCorner) {
  block(0, 100, 1000, 20);  // a floor, and a ceiling for what flies under it
  block(440, 40, 20, 60);
  player_x = 600;
  player_y = 60;
  // The hero stands at (600, 60). Kind 2 steps 3 toward his x and falls one pixel when nothing
  // holds it; kind 3 moves 3 toward him on both axes with no gravity. A facing changes only while
  // he is to one side. The flyer at 120 is just under the floor block (100 + 20) and cannot rise.
  // Kinds 0, 4 and -1 do not move.
  const chase_case cases[] = {
      {"walker, hero to the right", 2, 500, 80, 1, 503, 80, 0},
      {"walker, hero to the left", 2, 700, 80, 0, 697, 80, 1},
      {"walker level with the hero keeps its facing", 2, 600, 80, 1, 600, 80, 1},
      {"walker level with the hero, facing right", 2, 600, 80, 0, 600, 80, 0},
      {"walker against a wall on the hero's side", 2, 408, 80, 1, 408, 80, 1},
      {"walker in the air drops a pixel", 2, 500, 50, 1, 503, 51, 0},
      {"flyer below the hero rises", 3, 500, 300, 1, 503, 297, 0},
      {"flyer above the hero descends", 3, 700, 10, 1, 697, 13, 1},
      {"flyer level with the hero hovers without gravity", 3, 600, 60, 1, 600, 60, 1},
      {"flyer under a ceiling stays down", 3, 500, 120, 1, 503, 120, 0},
      {"kind 0 stands in the air", 0, 500, 50, 1, 500, 50, 1},
      {"kind 4 stands in the air", 4, 500, 50, 0, 500, 50, 0},
      {"a negative kind stands", -1, 500, 50, 1, 500, 50, 1},
  };
  for (const chase_case& c : cases) {
    monacc = 0;
    level_mover& m = beast(c.kind, c.x, c.y, c.dir, 3);
    move_monster(1);
    EXPECT_EQ(m.x, c.after_x) << c.label;
    EXPECT_EQ(m.y, c.after_y) << c.label;
    EXPECT_EQ(m.dir, c.after_dir) << c.label;
    EXPECT_EQ(m.frame, 7) << c.label;
  }
}

TEST_F(Movement, HorizontalPlatformTurnsAtItsEndAndRestsAtItsStart) {
  struct run_case {
    const char* label;
    int dir;
    int xs[9];
  };
  // Platform from 100 to 110 at speed 4, dir 1 read as moving out: 104, 108, then 112 overshoots
  // the end and it turns with no pause; back at 100 it stays one step before leaving again. Dir 0
  // is read as already heading home, so it rests first.
  const run_case cases[] = {
      {"read moving out", 1, {104, 108, 112, 108, 104, 100, 100, 104, 108}},
      {"read moving back: one step of rest first", 0, {100, 104, 108, 112, 108, 104, 100, 100, 104}},
  };
  for (const run_case& c : cases) {
    objacc = movacc = 0;
    block(0, 0, 10, 10);
    block(20, 0, 10, 10);
    platform(500, 500, 50, 50, 1, 1, 3);  // it cannot travel
    platform(100, 110, 300, 300, c.dir, 0, 4);
    for (int x : c.xs) {
      move_platform(2);
      EXPECT_EQ(world[4].x, x) << c.label;
      EXPECT_EQ(world[4].y, 300) << c.label;
    }
    // Moving platform 2 leaves platform 1's rectangle and the blocks where they were.
    EXPECT_EQ(world[3].x, 500) << c.label;
    EXPECT_EQ(world[2].x, 20) << c.label;
  }
}

TEST_F(Movement, VerticalPlatformCarriesItsRiderUpToItsTop) {
  block(0, 0, 10, 10);
  platform(50, 50, 100, 110, 0, 0, 3);
  // Dir 0 heads for y 100 one pixel a step though speed 3 is written, rests one step at the top
  // and comes back down, the rider following each pixel.
  world[2].y = 102;
  player_x = 60;
  player_y = 102 - 40;  // standing on it
  // Up two steps with him, one at rest at the top, then down with him.
  const int platform_y[] = {101, 100, 100, 101, 102};
  const int hero_y[] = {61, 60, 60, 61, 62};
  for (int i = 0; i < 5; i++) {
    move_platform(1);
    EXPECT_EQ(world[2].y, platform_y[i]) << "step " << i + 1;
    EXPECT_EQ(player_y, hero_y[i]) << "step " << i + 1;
    EXPECT_EQ(world[2].x, 50) << "step " << i + 1;
    EXPECT_EQ(player_x, 60) << "step " << i + 1;
  }
}

// The hero's own tick from the state as it is, then that state put back.
static int moved_by(const tick_command& c, int& dy) {
  const int x = player_x, y = player_y;
  const int r = right_counter, l = left_counter, j = jump_counter;
  hero_tick(c);
  const int dx = player_x - x;
  dy = player_y - y;
  // Position and all three counters are put back, so the next probe and the real tick both start
  // from the state before this probe.
  player_x = x;
  player_y = y;
  right_counter = r;
  left_counter = l;
  jump_counter = j;
  return dx;
}

TEST_F(Movement, RiderCanWalkAndJumpOffThroughBothTurns) {
  kept<int> counters_[]{kept<int>{right_counter}, kept<int>{left_counter}, kept<int>{jump_counter}};
  kept<int> soundon_{soundon};
  soundon = 0;
  tick_command left, right, jump;
  left.left = right.right = jump.jump = true;
  struct ride_case {
    int x_end, y_end, dir, speed;  // from (200, 300), 40x10
  };
  // Speed 4, for example, gives travels of 12 and 14, each with dir 0, 1 and 7; every case also
  // writes dir as dir_y.
  std::vector<ride_case> cases;
  // Across at every speed a level allows, with a travel that is a multiple
  // of it and one that is not, read moving out, back and with another value.
  for (int speed = 1; speed <= speed_most; speed++)
    for (int length : {3 * speed, 3 * speed + (speed > 1 ? speed / 2 : 1)})
      for (int dir : {0, 1, 7}) cases.push_back({200 + length, 300, dir, speed});
  // Up and down, whatever speed is written.
  for (int dir : {0, 1, -3})
    for (int length : {1, 2, 40}) cases.push_back({200, 300 + length, dir, dir == 1 ? 9 : 0});

  for (const ride_case& c : cases) {
    std::string label = "platform to (" + std::to_string(c.x_end) + ", " + std::to_string(c.y_end) +
                        ") dir " + std::to_string(c.dir) + " speed " + std::to_string(c.speed);
    objacc = movacc = 0;
    platform(200, c.x_end, 300, c.y_end, c.dir, c.dir, c.speed);
    player_x = 210;
    player_y = 260;  // standing on it
    hero_start_run();
    // Two whole journeys out and back, a frame at a time: the hero's tick,
    // then the world's step.
    const int steps = 4 * ((c.x_end - 200) / std::max(c.speed, 1) + (c.y_end - 300) + 3);
    // HasFailure ends a case at its first failing step, so a broken case reports once rather than
    // on every step.
    for (int step = 0; step < steps && !HasFailure(); step++) {
      int dy = 0;
      // From wherever the ride has put him, walking either way must move exactly 3 and a jump must
      // lift him 5, so the platform never pins him.
      EXPECT_EQ(moved_by(left, dy), -3) << label << ", step " << step;
      EXPECT_EQ(moved_by(right, dy), 3) << label << ", step " << step;
      moved_by(jump, dy);
      EXPECT_EQ(dy, -5) << label << ", step " << step;
      hero_tick(tick_command{});
      // After a tick with no keys he must still stand on its top and keep the offset of 10 he
      // started with.
      EXPECT_EQ(player_y + 40, world[1].y) << label << ": stands on it, step " << step;
      EXPECT_EQ(player_x - world[1].x, 10) << label << ": carried exactly, step " << step;
      move_platform(1);
    }
  }
}

TEST_F(Movement, HorizontalPlatformCarriesWhoTouchesItsTopOrUnderside) {
  struct ride_case {
    const char* label;
    int dir, hero_x, hero_y;
    int after_x;
  };
  // The platform starts at (150, 300), 40x10, and moves 2 before the carry.
  const ride_case cases[] = {
      {"standing on it, moving left", 0, 160, 260, 158},
      {"standing on it, moving right", 1, 160, 260, 162},
      {"on its left end", 0, 131, 260, 129},
      {"clear of its left end before the move, on it after", 0, 129, 260, 129},
      {"touching its underside", 0, 160, 310, 158},
      {"one pixel under it", 0, 160, 311, 160},
      {"one pixel above it", 0, 160, 259, 160},
      {"against its side only", 0, 188, 280, 188},
  };
  // The platform at 150 moves left 2 to 148. At x 129 he spans 129 to 149, clear of 150, and is
  // not carried though the moved platform touches him, so contact is judged where it stood before
  // the step. Contact means his bottom at its top (y 260) or his top at its bottom (y 310); one
  // pixel off is none.
  for (const ride_case& c : cases) {
    movacc = 0;
    platform(100, 200, 300, 300, c.dir, 0, 2);
    world[1].x = 150;
    player_x = c.hero_x;
    player_y = c.hero_y;
    move_platform(1);
    EXPECT_EQ(player_x, c.after_x) << c.label;
    EXPECT_EQ(player_y, c.hero_y) << c.label;
  }

  // The carry repeats each step: three steps of 2 take him from 160 to 154.
  movacc = 0;
  platform(100, 200, 300, 300, 0, 0, 2);
  world[1].x = 150;
  player_x = 160;
  player_y = 260;
  for (int i = 0; i < 3; i++) move_platform(1);
  EXPECT_EQ(player_x, 154) << "2 a step while he rides";
}

TEST_F(Movement, CarryStopsWhereTheHeroWouldEnterABlock) {
  struct blocked_case {
    const char* label;
    int x_end, y_end, dir, dir_y;  // the platform, 40x10, starting at 100,300
    int at_x, at_y;                // where it stands before its step
    int hero_x, hero_y;
    int bx, by, bw, bh;  // the block in the way
    int after_x, after_y;
    int platform_x, platform_y;  // where it stands after its step
  };
  // First case: the platform steps right 4 from 150 to 154; the hero at 160 would reach 164, his
  // right edge 184 past the wall at 183, so he stops at 163 while the platform still moves.
  // Blocked vertically, the platform itself stays put instead; pushed sideways with room, the hero
  // is placed flush ahead of its new edge, 154 + 40 = 194.
  const blocked_case cases[] = {
      {"swept right into a wall: stops flush", 300, 300, 1, 0, 150, 300, 160, 260, 183, 200, 20,
       100, 163, 260, 154, 300},
      {"swept left into a wall: stops flush", 300, 300, 0, 0, 150, 300, 160, 260, 130, 200, 27,
       100, 157, 260, 146, 300},
      {"already flush with the wall: stays", 300, 300, 1, 0, 150, 300, 160, 260, 180, 200, 20,
       100, 160, 260, 154, 300},
      {"lifted into a roof: it waits under him", 100, 400, 0, 0, 100, 302, 110, 262, 100, 200,
       100, 62, 110, 262, 100, 302},
      {"lifted with a pixel of room: rises to the roof", 100, 400, 0, 0, 100, 302, 110, 262, 100,
       200, 100, 61, 110, 261, 100, 301},
      {"coming down on him on the floor: it waits over him", 100, 400, 1, 1, 100, 302, 110, 312,
       0, 352, 400, 10, 110, 312, 100, 302},
      {"pushing him across into a wall: it waits beside him", 300, 300, 1, 0, 150, 300, 192, 290,
       212, 200, 20, 100, 192, 290, 150, 300},
      {"pushing him across with room: he goes ahead of it", 300, 300, 1, 0, 150, 300, 192, 290,
       230, 200, 20, 100, 194, 290, 154, 300},
  };
  for (const blocked_case& c : cases) {
    objacc = movacc = 0;
    block(c.bx, c.by, c.bw, c.bh);
    platform(100, c.x_end, 300, c.y_end, c.dir, c.dir_y, 4);
    // Each case overrides the start rectangle so the platform begins mid-travel at at_x, at_y.
    world[objacc + 1].x = c.at_x;
    world[objacc + 1].y = c.at_y;
    player_x = c.hero_x;
    player_y = c.hero_y;
    move_platform(1);
    EXPECT_EQ(player_x, c.after_x) << c.label;
    EXPECT_EQ(player_y, c.after_y) << c.label;
    EXPECT_EQ(world[objacc + 1].x, c.platform_x) << c.label;
    EXPECT_EQ(world[objacc + 1].y, c.platform_y) << c.label;
  }
}

TEST_F(Movement, HeroPressedUnderALiftWalksAway) {
  kept<int> counters_[]{kept<int>{right_counter}, kept<int>{left_counter}, kept<int>{jump_counter}};
  // A lift that would come down to 35 pixels above the floor, the hero
  // standing under it: it waits over his head, and he walks out either way.
  for (bool to_right : {false, true}) {
    objacc = movacc = 0;
    block(0, 400, 800, 10);
    // Speed 0, moving down from 300 toward 355; at 350 its bottom meets the hero's top at 360, so
    // it stops there while he stands under it.
    platform(300, 300, 300, 355, 1, 1, 0);
    player_x = 310;
    player_y = 360;
    hero_start_run();
    tick_command walk;
    walk.right = to_right;
    walk.left = !to_right;
    int lowest = 0;
    for (int step = 0; step < 120; step++) {
      hero_tick(step < 60 ? tick_command{} : walk);
      move_platform(1);
      lowest = std::max(lowest, world[2].y);
      if (step == 59) {
        EXPECT_EQ(world[2].y, 350) << "waiting over his head";
      }
      EXPECT_FALSE(collision_detect(player_x, player_y, 20, 40, query::solid, direction::none) == 0)
          << "inside a block or the lift, step " << step;
    }
    EXPECT_EQ(player_x, to_right ? 310 + 60 * 3 : 310 - 60 * 3);
    EXPECT_EQ(player_y, 360);
    EXPECT_EQ(lowest, 355) << "on its way again once he has gone";
  }
}

TEST_F(Movement, PlatformTravellingBothWaysCarriesItsRider) {
  platform(100, 200, 300, 400, 0, 0, 4);
  // Placed mid-travel at (150, 350), heading back toward (100, 300) on both axes.
  world[1] = {150, 350, 40, 10, 0, 0, nullptr};
  player_x = 160;
  player_y = 350 - 40;  // on it as it moves back up and left
  move_platform(1);
  // In one step it moves 4 along x but 1 along y, and the rider gets both.
  EXPECT_EQ(world[1].x, 146);
  EXPECT_EQ(world[1].y, 349);
  EXPECT_EQ(player_x, 156);
  EXPECT_EQ(player_y, 309);
}

TEST_F(Movement, FallingBelowTheLevelEndsTheHero) {
  mapy = 600;
  const struct {
    int y, health;
  } cases[] = {{599, 70}, {600, 0}, {5000, 0}, {-10, 70}};
  for (const auto& c : cases) {
    health = 70;
    player_y = c.y;
    fall_check();
    EXPECT_EQ(health, c.health) << "player_y " << c.y;
  }
}

TEST_F(Movement, AnimationCounterWrapsAtDelayLessOneTimesFrames) {
  struct count_case {
    const char* label;
    int sheet_w, frame_w, delay, start;
    int counts[12];
  };
  // The counter wraps at (delay - 1) times whole frames: 96/32 = 3 frames with delay 4 gives a
  // bound of 9, counting 1 to 9 then 0. 100/32 counts 3 frames, so delay 2 gives 3. A start of 50
  // goes to 0 on the first call; delay 1 or zero-width frames give bound 0.
  const count_case cases[] = {
      {"three frames, delay 4", 96, 32, 4, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2}},
      {"delay 1 stays on the first frame", 96, 32, 1, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"a sheet one frame wide", 32, 32, 5, 0, {1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2}},
      {"a partial last frame does not count", 100, 32, 2, 0, {1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0}},
      {"a counter past the bound restarts", 96, 32, 4, 50, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}},
      {"frames of no width", 96, 0, 4, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const count_case& c : cases) {
    int frame = c.start;
    for (int i = 0; i < 12; i++) {
      advance_frame(frame, c.sheet_w, c.frame_w, c.delay);
      EXPECT_EQ(frame, c.counts[i]) << c.label << ", step " << i + 1;
    }
  }
}

}  // namespace
