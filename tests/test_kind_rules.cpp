// Every power-up and monster kind as the game plays it and as the level
// checker counts it, from one list of what each kind promises: the two must
// keep the same promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "checker/level_check.h"
#include "data/flags.h"
#include "data/settings.h"
#include "harness.h"
#include "world/lasers.h"
#include "world/powerups.h"
#include "world/records.h"

namespace {

using lines = std::vector<std::string>;

// One row per kind, read by both fixtures: KindChecker turns it into the faults the checker must
// report, and KindGame holds activation_pwu's side effects to it, so a kind changed on one side
// only breaks one of the two tests.
struct powerup_promise {
  int kind;
  int charge;  // electricity it always gives
  bool flag;   // plants a flag where it stood
  bool talk;   // starts the level's dialogue
  bool known;  // gives something of its own
};

// Besides kinds 0 to 11 the table holds INT_MIN, -1 and INT_MAX, so both sides must agree far
// outside the range too; every kind up to 5 plants a flag, but only 1 to 5 give electricity (2, 3,
// 5, 7, 10).
const powerup_promise powerup_promises[] = {
    {INT_MIN, 0, true, false, false},
    {-1, 0, true, false, false},
    {0, 0, true, false, false},
    {1, 2, true, false, true},
    {2, 3, true, false, true},
    {3, 5, true, false, true},
    {4, 7, true, false, true},
    {5, 10, true, false, true},
    {6, 0, false, false, true},
    {7, 0, false, false, true},
    // The mystery's electricity is a draw, not a promise.
    {8, 0, false, false, true},
    {9, 0, false, false, false},
    {10, 0, false, true, true},
    {11, 0, false, false, false},
    {INT_MAX, 0, false, false, false},
};

// must_die means the checker counts the monster's shots against the electricity and a laser kill
// lowers the global monsters count.
struct monster_promise {
  int kind;
  bool must_die;
};

// Kinds 3 and below, negatives included, must die; 4, 5 and INT_MAX need not.
const monster_promise monster_promises[] = {{INT_MIN, true}, {-1, true},     {0, true},
                                            {1, true},       {2, true},      {3, true},
                                            {4, false},      {5, false},     {INT_MAX, false}};

// Ground at y 416; the power-up (line 13) floats well above it, so a flag it
// plants would hang in the air; the monster (line 15) takes 100 shots and
// the level grants no electricity of its own.
lines level_with(const std::string& powerup, const std::string& monster) {
  return {"640 480",
          "40 352",
          "0",
          "pics/back.bmp",
          "sounds/theme.wav",
          "560 400",
          "1",
          "0 416 640 64 pics/tile.bmp",
          "0",
          "0",
          "0",
          powerup.empty() ? "0" : "1",
          powerup,
          "1",
          monster,
          "0"};
}

class KindChecker : public testing::Test {
 protected:
  scoped_workdir dir{false};

  // The sheets fit the objects level_with places: 64x16 holds two 32x16 power-up frames in one
  // row, 64x48 a 24-high row for each facing, so only the kind-dependent faults appear.
  void SetUp() override {
    write_picture("pics/back.bmp", 640, 480);
    write_picture("pics/tile.bmp", 32, 32);
    write_picture("pics/pow.bmp", 64, 16);
    write_picture("pics/mon.bmp", 64, 48);
    write_silent_wav("sounds/theme.wav", 16);
  }

  // Reports come out as "line: message" without the path, for a 40x64 hero.
  lines check(const lines& level) {
    std::string text;
    for (const std::string& line : level) text += line + "\n";
    write_file("level.txt", text);
    lines out;
    for (const level_fault& f : check_level("level.txt", 40, 64))
      out.push_back(std::to_string(f.line) + ": " + f.message);
    return out;
  }
};

// Each shot takes 2 hit points, so the monster's 200 need 100 shots; the level starts with 0 and
// cells is the power-up's charge, e.g. budget(100, 10) for kind 5, always short.
std::string budget(int need, int cells) {
  return "3: the monsters that must die take " + std::to_string(need) +
         " laser shots, but the level grants " + std::to_string(cells) +
         " electricity (0 at the start, " + std::to_string(cells) + " from cells)";
}

TEST_F(KindChecker, PowerUpKindsCountAsTheyPromise) {
  for (const powerup_promise& p : powerup_promises) {
    SCOPED_TRACE(testing::Message() << "kind " << p.kind);
    std::string kind = std::to_string(p.kind);
    lines want = {budget(100, p.charge)};
    if (!p.known)
      want.push_back("13: power-up 1 has kind " + kind +
                     ", which the game does not know (1-5 electricity cells, 6 health, 7 "
                     "points, 8 mystery, 10 dialogue)");
    if (p.talk)
      want.push_back("13: power-up 1 is kind " + kind +
                     ", the dialogue, but the level has no dialogue lines");
    // The power-up's box ends at y 300 + 16 = 316, a hundred pixels above the ground at 416.
    if (p.flag)
      want.push_back(
          "13: power-up 1 at 200,300 plants a flag, but no block stands under its bottom edge "
          "at y 316 to plant it on");
    EXPECT_EQ(check(level_with("200 300 32 16 " + kind + " pics/pow.bmp",
                               "400 392 32 24 200 1 1 1 pics/mon.bmp")),
              want);
  }
}

TEST_F(KindChecker, MonsterKindsCountAsTheyPromise) {
  for (const monster_promise& m : monster_promises) {
    SCOPED_TRACE(testing::Message() << "kind " << m.kind);
    lines want;
    if (m.must_die) want.push_back(budget(100, 0));
    EXPECT_EQ(check(level_with("", "400 392 32 24 200 1 1 " + std::to_string(m.kind) +
                                       " pics/mon.bmp")),
              want);
  }
}

class KindGame : public testing::Test {
 protected:
  kept<int> electricity_{electricity}, health_{health}, di_{di}, monsters_{monsters};
  kept<player_record> playerf_{playerf};
  kept<int> pwuacc_{pwuacc}, illacc_{illacc}, monacc_{monacc}, nrlaser_{nrlaser};
  kept<int> objacc_{objacc}, movacc_{movacc}, soundon_{soundon}, flagacc_{flagacc};
  kept<BITMAP*> flag_{flags[1]};
  kept<steam_record> steam_{steam};
  kept<decltype(powerup)> powerup_{powerup};
  kept<decltype(illuzionary)> illuzionary_{illuzionary};
  kept<decltype(monster)> monster_{monster};
  kept<decltype(laser)> laser_{laser};

  // flags[1] gets a fresh flag-sized bitmap so a planted flag has a picture; sound is off and the
  // block, mover, monster and laser tables start empty.
  KindGame() {
    flags[1] = create_bitmap(flag_w, flag_h);
    flagacc = 1;
    soundon = 0;
    objacc = movacc = monacc = nrlaser = 0;
  }
  // The body frees the bitmap made above before flag_ is destroyed, since member destructors run
  // after it.
  ~KindGame() override { destroy_bitmap(flags[1]); }
};

// Several draws, so that a reward left to chance shows what it always gives.
TEST_F(KindGame, PowerUpKindsGiveWhatTheyPromise) {
  for (const powerup_promise& p : powerup_promises) {
    SCOPED_TRACE(testing::Message() << "kind " << p.kind);
    // The smallest gain over twelve seeds must equal the promise: a fixed reward has to give it on
    // every draw, and the mystery kind, promised 0, must give nothing on at least one.
    int least_charge = INT_MAX;
    for (int seed = 1; seed <= 12; seed++) {
      srand(seed);
      electricity = 10;
      di = 0;
      illacc = 0;
      pwuacc = 1;
      powerup[1] = level_object{200, 300, 32, 32, p.kind, 0, nullptr};
      activation_pwu(1);
      least_charge = std::min(least_charge, electricity - 10);
      EXPECT_EQ(pwuacc, 0);
      // A planted flag shows up as one entry in the illusion table.
      EXPECT_EQ(illacc, p.flag ? 1 : 0);
      EXPECT_EQ(di, p.talk ? 1 : 0);
    }
    EXPECT_EQ(least_charge, p.charge);
  }
}

TEST_F(KindGame, MonsterKindsCountTheirDeathsAsTheyPromise) {
  for (const monster_promise& m : monster_promises) {
    SCOPED_TRACE(testing::Message() << "kind " << m.kind);
    // One world_laser step must bring the laser at 380,310 into the 40x40 monster at 400,300; with
    // 1 hit point it dies, leaving monacc 0 for every kind.
    monacc = 1;
    monster[1] = level_mover{};
    monster[1].x = 400;
    monster[1].y = 300;
    monster[1].w = monster[1].h = 40;
    monster[1].hp = 1;
    monster[1].kind = m.kind;
    monsters = 1;
    nrlaser = 1;
    laser[1] = laser_shot{380, 310, 0, 1};
    world_laser();
    EXPECT_EQ(monacc, 0);
    EXPECT_EQ(monsters, m.must_die ? 0 : 1);
  }
}

}  // namespace
