// Firing, flight and hits of the hero's lasers.
#include <gtest/gtest.h>

#include <string>

#include "data/attributes.h"
#include "data/settings.h"
#include "world/lasers.h"
#include "world/random.h"
#include "world/records.h"

namespace {

class Lasers : public testing::Test {
 protected:
  int weight_ = weight, height_ = height, soundon_ = soundon;
  int player_x_ = player_x, player_y_ = player_y, electricity_ = electricity;
  int score_ = playerf.score, monsters_ = monsters;
  steam_record steam_ = steam;

  Lasers() {
    weight = 30;
    height = 47;  // odd, so the half is truncated
    soundon = 0;
    player_x = 300;
    player_y = 200;
    electricity = 10;
    playerf.score = 0;
    monsters = 0;
    objacc = movacc = nrlaser = 0;
    monacc = 0;
    steam = steam_record{0, 0, 121, nullptr};
    add_monster(5000, 5000, 10, 1);  // out of reach; lets the hero fire
    quiet_for(100);
  }
  ~Lasers() override {
    weight = weight_;
    height = height_;
    soundon = soundon_;
    player_x = player_x_;
    player_y = player_y_;
    electricity = electricity_;
    playerf.score = score_;
    monsters = monsters_;
    steam = steam_;
    objacc = movacc = monacc = nrlaser = 0;
  }

  // The fire key has been up for `ticks` ticks. A refused call brings the
  // rate's private memory of the last tick to the present first.
  static void quiet_for(int ticks) {
    int charge = electricity;
    electricity = 0;
    create_laser(1);
    electricity = charge;
    times += ticks;
  }
  static void add_monster(int x, int y, int hp, int kind) {
    monacc++;
    monster[monacc] = level_mover{};
    monster[monacc].x = x;
    monster[monacc].y = y;
    monster[monacc].w = 40;
    monster[monacc].h = 40;
    monster[monacc].hp = hp;
    monster[monacc].kind = kind;
  }
  static void add_block(int x, int y, int w, int h) {
    objacc++;
    world[objacc] = level_object{x, y, w, h, 0, 0, nullptr};
  }
  static void add_laser(int x, int y, int dir) {
    nrlaser++;
    laser[nrlaser] = laser_shot{x, y, 0, dir};
  }
  // One tick per character: 'x' with the fire key down, '.' with it up.
  static int play_keys(const char* keys, int right) {
    int before = nrlaser;
    for (const char* k = keys; *k; k++) {
      times++;
      if (*k == 'x') create_laser(right);
    }
    return nrlaser - before;
  }
};

std::string held(int ticks) { return std::string(ticks, 'x'); }
std::string up(int ticks) { return std::string(ticks, '.'); }

TEST_F(Lasers, FiringRules) {
  struct fire_case {
    const char* label;
    std::string keys;
    int right;
    int charge;
    int wall_side;   // 0 none, else 2 right or 4 left: a block touching that side
    int no_monsters;
    int in_flight;
    int shots;
  };
  const fire_case cases[] = {
      {"held for 60 ticks", held(60), 1, 10, 0, 0, 0, 1},
      {"up 4 ticks between presses", held(3) + up(4) + held(3), 1, 10, 0, 0, 0, 1},
      {"up 5 ticks between presses", held(3) + up(5) + held(3), 1, 10, 0, 0, 0, 2},
      {"charge of one", "x" + up(9) + "x" + up(9) + "x", 1, 1, 0, 0, 0, 1},
      {"wall on the left, facing left", "x", 0, 10, 4, 0, 0, 0},
      {"wall on the left, facing right", "x", 1, 10, 4, 0, 0, 1},
      {"wall on the right, facing right", "x", 1, 10, 2, 0, 0, 0},
      {"no living monster", "x", 1, 10, 0, 1, 0, 0},
      {"eight in flight", "x", 1, 10, 0, 0, 8, 1},
      {"nine in flight", "x", 1, 10, 0, 0, 9, 0},
  };
  for (const fire_case& c : cases) {
    SCOPED_TRACE(c.label);
    electricity = c.charge;
    objacc = 0;
    if (c.wall_side == 2) add_block(player_x + weight, player_y, 20, height);
    if (c.wall_side == 4) add_block(player_x - 20, player_y, 20, height);
    if (c.no_monsters) monacc = 0;
    nrlaser = 0;
    for (int i = 0; i < c.in_flight; i++) add_laser(0, 0, 1);
    EXPECT_EQ(play_keys(c.keys.c_str(), c.right), c.shots);
    EXPECT_EQ(electricity, c.charge - c.shots);
    monacc = 1;
    quiet_for(100);
  }
}

// A refused shot still counts as a press: a key held against a wall, or
// with a full table, does not fire the moment the way clears.
TEST_F(Lasers, RefusedShotStillHoldsTheRate) {
  add_block(player_x + weight, player_y, 20, height);
  EXPECT_EQ(play_keys("xxx", 1), 0);
  objacc = 0;
  EXPECT_EQ(play_keys("x", 1), 0);
  EXPECT_EQ(play_keys(".....x", 1), 1);

  quiet_for(100);
  nrlaser = 9;
  EXPECT_EQ(play_keys("x", 1), 0);
  nrlaser = 0;
  EXPECT_EQ(play_keys("x", 1), 0);
  EXPECT_EQ(electricity, 9);
}

TEST_F(Lasers, ShotLeavesFromTheFacingSide) {
  ASSERT_EQ(play_keys("x", 1), 1);
  EXPECT_EQ(laser[1].x, 330);
  EXPECT_EQ(laser[1].y, 223);
  EXPECT_EQ(laser[1].dir, 1);
  EXPECT_EQ(laser[1].travelled, 0);
  quiet_for(10);
  ASSERT_EQ(play_keys("x", 0), 1);
  EXPECT_EQ(laser[2].x, 268);
  EXPECT_EQ(laser[2].y, 223);
  EXPECT_EQ(laser[2].dir, 0);
}

TEST_F(Lasers, FlightToRange) {
  for (int dir : {0, 1}) {
    SCOPED_TRACE(dir);
    nrlaser = 0;
    add_laser(1000, 100, dir);
    int step = dir ? 3 : -3;
    for (int moves = 1; moves <= 214; moves++) {
      world_laser();
      ASSERT_EQ(nrlaser, 1) << "after move " << moves;
      ASSERT_EQ(laser[1].x, 1000 + moves * step);
    }
    EXPECT_EQ(laser[1].travelled, 642);
    world_laser();
    EXPECT_EQ(nrlaser, 0);
  }
}

TEST_F(Lasers, WallStopsTheLaserTheStepAfterItEnters) {
  // The box spans 100..131: flying right it enters a block that starts at
  // 137 on the second move, flying left one that ends at 94. The sound is on
  // with no sample loaded, as when the sound file is missing.
  soundon = 1;
  struct wall_case { int dir; int block_x; };
  const wall_case cases[] = {{1, 137}, {0, 76}};
  for (const wall_case& c : cases) {
    SCOPED_TRACE(c.dir);
    objacc = 0;
    add_block(c.block_x, 95, 19, 40);
    nrlaser = 0;
    add_laser(100, 100, c.dir);
    world_laser();
    world_laser();
    ASSERT_EQ(nrlaser, 1);
    world_laser();
    EXPECT_EQ(nrlaser, 0);
  }
}

TEST_F(Lasers, HitsUntilTheMonsterDies) {
  struct hit_case { int hp; int kind; int hits_to_kill; int counted; };
  const hit_case cases[] = {{3, 1, 2, 1}, {2, 3, 1, 1}, {1, 2, 1, 1}, {5, 4, 3, 0}, {2, 9, 1, 0}};
  for (const hit_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hp " << c.hp << " kind " << c.kind);
    monacc = 0;
    add_monster(50, 60, 9, 1);
    add_monster(400, 300, c.hp, c.kind);
    add_monster(900, 60, 9, 2);
    add_monster(1200, 60, 9, 3);
    monsters = 4;
    playerf.score = 1000;
    for (int hit = 1; hit < c.hits_to_kill; hit++) {
      add_laser(380, 310, 1);
      world_laser();
      ASSERT_EQ(monacc, 4);
      EXPECT_EQ(monster[2].hp, c.hp - 2 * hit);
      EXPECT_EQ(nrlaser, 0);
    }
    EXPECT_EQ(playerf.score, 1000);

    add_laser(380, 310, 1);
    random_state = 77;
    int reward = next_random() % 50 + 100;
    random_state = 77;
    world_laser();
    EXPECT_EQ(nrlaser, 0);
    ASSERT_EQ(monacc, 3);
    EXPECT_EQ(monster[1].x, 50);
    EXPECT_EQ(monster[2].x, 900);
    EXPECT_EQ(monster[3].x, 1200);
    EXPECT_EQ(monsters, 4 - c.counted);
    EXPECT_EQ(playerf.score, 1000 + reward);
    EXPECT_EQ(steam.x, 400);
    EXPECT_EQ(steam.y, 300);
    EXPECT_EQ(steam.frame, 0);
  }
}

TEST_F(Lasers, TwoLasersOnOneMonsterInOneStep) {
  // Laser 3 flies elsewhere and must move exactly once in the step.
  struct pair_case { int hp; int hp_after; int monsters_after; int lasers_after; };
  const pair_case cases[] = {{5, 1, 1, 1}, {2, 0, 0, 2}};
  for (const pair_case& c : cases) {
    SCOPED_TRACE(c.hp);
    monacc = 0;
    add_monster(400, 300, c.hp, 1);
    nrlaser = 0;
    add_laser(380, 310, 1);
    add_laser(390, 320, 1);
    add_laser(2000, 0, 0);
    world_laser();
    ASSERT_EQ(monacc, c.monsters_after);
    if (monacc) {
      EXPECT_EQ(monster[1].hp, c.hp_after);
    }
    ASSERT_EQ(nrlaser, c.lasers_after);
    if (c.lasers_after == 2) {
      EXPECT_EQ(laser[1].x, 393);  // the second flew on past the corpse
      EXPECT_EQ(laser[1].y, 320);
    }
    EXPECT_EQ(laser[nrlaser].x, 1997);
    EXPECT_EQ(laser[nrlaser].travelled, 3);
  }
}

}  // namespace
