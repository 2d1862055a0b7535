// Power-up effects, planted flags and removal. The random numbers are
// reproduced by starting the game's generator from the same state before the
// expectation and before the call.
#include <gtest/gtest.h>

#include "data/flags.h"
#include "harness.h"
#include "world/powerups.h"
#include "world/random.h"
#include "world/records.h"

namespace {

// The four values a power-up can change, compared one by one in expect_outcome so a failure names
// the field that differs.
struct outcome {
  int electricity, health, score, di;
};

// Each test starts with three 64x120 flag pictures in slots 1 to 3, flagacc at 3 and the outcome
// {10, 50, 1000, 0}; the destructor frees those pictures and puts back every global it saved.
class PowerUps : public testing::Test {
 protected:
  int flagacc_ = flagacc, electricity_ = electricity, health_ = health;
  int score_ = playerf.score, di_ = di;
  BITMAP* flags_[4] = {flags[0], flags[1], flags[2], flags[3]};

  PowerUps() {
    for (int i = 1; i <= 3; i++) flags[i] = create_bitmap(64, 120);
    flagacc = 3;
    start(outcome{10, 50, 1000, 0});
  }
  ~PowerUps() override {
    for (int i = 0; i <= 3; i++) {
      // Slot 0 is never replaced by the fixture, so only slots 1 to 3 are destroyed before the
      // saved pointers go back.
      if (i > 0) destroy_bitmap(flags[i]);
      flags[i] = flags_[i];
    }
    flagacc = flagacc_;
    electricity = electricity_;
    health = health_;
    playerf.score = score_;
    di = di_;
    // Tests leave entries behind in both tables, so both counts are cleared.
    pwuacc = illacc = 0;
  }

  static void start(const outcome& o) {
    electricity = o.electricity;
    health = o.health;
    playerf.score = o.score;
    di = o.di;
    illacc = 0;
    pwuacc = 0;
  }
  // Entries are numbered from 1: the count is raised first, then the new entry is written at that
  // index with no picture.
  static void add_powerup(int x, int y, int w, int h, int kind) {
    pwuacc++;
    powerup[pwuacc] = level_object{x, y, w, h, kind, 7, nullptr};
  }
  static outcome now() { return outcome{electricity, health, playerf.score, di}; }
};

void expect_outcome(const outcome& got, const outcome& want) {
  EXPECT_EQ(got.electricity, want.electricity);
  EXPECT_EQ(got.health, want.health);
  EXPECT_EQ(got.score, want.score);
  EXPECT_EQ(got.di, want.di);
}

// Seeds whose first draw picks mystery outcome `wanted` (any seed for 0).
int nth_seed(int wanted, int n) {
  // Tries seeds 1, 2, 3 and on, each with one fresh draw, and returns the n-th (counting from 0)
  // that fits; with wanted 0 and n 0 it returns seed 1. If no seed ever fits, it never returns.
  for (int seed = 1;; seed++) {
    random_state = seed;
    if (wanted == 0 || next_random() % 3 + 1 == wanted)
      if (n-- == 0) return seed;
  }
}

TEST_F(PowerUps, KindsWithTheirDrawsInOrder) {
  struct kind_case {
    const char* label;
    int kind;
    int mystery;  // the outcome the seeds are chosen for, kind 8 only
    void (*reward)(outcome&);
    bool flag;
  };
  const kind_case cases[] = {
      {"small charge", 1, 0, [](outcome& o) { o.electricity += 2; }, true},
      {"charge 3", 2, 0, [](outcome& o) { o.electricity += 3; }, true},
      {"charge 5", 3, 0, [](outcome& o) { o.electricity += 5; }, true},
      {"charge 7", 4, 0, [](outcome& o) { o.electricity += 7; }, true},
      {"big charge", 5, 0, [](outcome& o) { o.electricity += 10; }, true},
      {"health", 6, 0, [](outcome& o) { o.health += next_random() % 100; }, false},
      {"points", 7, 0, [](outcome& o) { o.score += next_random() % 50; }, false},
      {"mystery points", 8, 1,
       [](outcome& o) {
         // The first draw is the one nth_seed matched, choosing the mystery outcome; only the
         // second draw sets the amount.
         next_random();
         o.score += next_random() % 100;
       },
       false},
      {"mystery charge", 8, 2,
       [](outcome& o) {
         next_random();
         o.electricity += next_random() % 10 + 3;
       },
       false},
      {"mystery health", 8, 3,
       [](outcome& o) {
         next_random();
         o.health += next_random() % 100;
       },
       false},
      {"nothing", 9, 0, [](outcome&) {}, false},
      {"dialogue", 10, 0, [](outcome& o) { o.di = 1; }, false},
      {"kind 0", 0, 0, [](outcome&) {}, true},
      {"negative kind", -4, 0, [](outcome&) {}, true},
      {"unknown kind", 11, 0, [](outcome&) {}, false},
  };
  // Each case replays the draws the game should make from the same seed, in the same order: the
  // reward's draws, then the flag's picture and bonus, then one draw more.
  const outcome before{10, 50, 1000, 0};
  for (const kind_case& c : cases) {
    for (int n = 0; n < 12; n++) {
      int seed = nth_seed(c.mystery, n);
      SCOPED_TRACE(testing::Message() << c.label << ", seed " << seed);
      random_state = seed;
      outcome want = before;
      c.reward(want);
      int flag_index = 0;
      if (c.flag) {
        // A draw of 7 with flagacc 3 gives picture 7 % 3 + 1 = 2; the bonus that follows lies
        // between 40 and 49.
        flag_index = next_random() % flagacc + 1;
        want.score += next_random() % 10 + 40;
      }
      // This next draw is what the game's generator must produce after activation, so an extra or
      // missing draw inside activation_pwu shows up as a mismatch.
      int next_draw = next_random();

      start(before);
      add_powerup(200, 300, 32, 32, c.kind);
      random_state = seed;
      activation_pwu(1);
      EXPECT_EQ(next_random(), next_draw) << "a draw too many or too few";
      expect_outcome(now(), want);
      EXPECT_EQ(pwuacc, 0);
      // ASSERT stops the case before illuzionary[1] is read when no flag was planted.
      ASSERT_EQ(illacc, c.flag ? 1 : 0);
      if (c.flag) {
        EXPECT_EQ(illuzionary[1].bitmap, flags[flag_index]);
      }
    }
  }
}

TEST_F(PowerUps, FlagStandsOnThePowerUpsFoot) {
  struct flag_case { int x, y, w, h; int flag_x, flag_y; };
  const flag_case cases[] = {{200, 300, 32, 32, 184, 216}, {10, 20, 48, 48, -6, -48}};
  // With the count at 0, the two flags land in slots 1 and 2.
  illacc = 0;
  for (const flag_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    int before = illacc;
    add_powerup(c.x, c.y, c.w, c.h, 3);
    activation_pwu(pwuacc);
    ASSERT_EQ(illacc, before + 1);
    const level_object& f = illuzionary[illacc];
    EXPECT_EQ(f.x, c.flag_x);
    EXPECT_EQ(f.y, c.flag_y);
    EXPECT_EQ(f.w, 64);
    EXPECT_EQ(f.h, 120);
    EXPECT_EQ(f.frame, 0);
  }
  // The second flag is appended and does not overwrite the first.
  EXPECT_EQ(illuzionary[1].x, 184);  // the earlier flag stays where it was

  // With a single picture every flag shows it.
  flagacc = 1;
  // With one picture, any draw % 1 + 1 is 1.
  for (int seed = 1; seed <= 10; seed++) {
    random_state = seed;
    add_powerup(0, 0, 32, 32, 1);
    activation_pwu(pwuacc);
    EXPECT_EQ(illuzionary[illacc].bitmap, flags[1]);
  }
}

TEST_F(PowerUps, CollectedEntryLeavesAndOthersMoveDown) {
  for (int i = 1; i <= 5; i++) add_powerup(i * 100, 0, 32, 32, 9);
  // Removing entry 2 moves entries 3 to 5 down one place, keeping their order.
  activation_pwu(2);
  ASSERT_EQ(pwuacc, 4);
  const int left[] = {100, 300, 400, 500};
  for (int i = 1; i <= 4; i++) EXPECT_EQ(powerup[i].x, left[i - 1]);

  // Entry 4 (x 500) goes, then entry 1 (x 100), leaving 300 and 400.
  activation_pwu(4);
  activation_pwu(1);
  ASSERT_EQ(pwuacc, 2);
  EXPECT_EQ(powerup[1].x, 300);
  EXPECT_EQ(powerup[2].x, 400);
  activation_pwu(2);
  activation_pwu(1);
  EXPECT_EQ(pwuacc, 0);
}

TEST_F(PowerUps, NoFlagPictureOrNoRoomForTheFlag) {
  // Without pictures: the charge only, no flag, no bonus, no draw.
  flagacc = 0;
  // Kind 3 adds 5 to 10, giving 15, and the check on the next draw shows that none was taken.
  add_powerup(200, 300, 32, 32, 3);
  random_state = 5;
  int first = next_random();
  random_state = 5;
  activation_pwu(1);
  EXPECT_EQ(next_random(), first);
  expect_outcome(now(), outcome{15, 50, 1000, 0});
  EXPECT_EQ(illacc, 0);
  EXPECT_EQ(pwuacc, 0);

  // A full table: the flag is lost but the bonus is given as usual.
  flagacc = 3;
  // With the count one below illusion_slots, the test expects the table to count as full: no new
  // entry, and the marker entry stays.
  illacc = illusion_slots - 1;
  illuzionary[illacc] = level_object{1, 2, 3, 4, 0, 0, nullptr};
  add_powerup(200, 300, 32, 32, 1);
  random_state = 5;
  // The first draw would pick the lost flag's picture; the second gives the bonus.
  next_random();
  int bonus = next_random() % 10 + 40;
  random_state = 5;
  activation_pwu(1);
  // start is not called again, so kind 1's charge of 2 adds to the 15 left by the first part.
  expect_outcome(now(), outcome{17, 50, 1000 + bonus, 0});
  EXPECT_EQ(illacc, illusion_slots - 1);
  EXPECT_EQ(illuzionary[illacc].x, 1);
}

TEST_F(PowerUps, ACollectedPictureGoesUnlessAnotherStillShowsIt) {
  // One 128x128 picture at two bytes a pixel is the least the heap must shrink when a picture
  // goes.
  constexpr long picture_bytes = 128 * 128 * 2;
  BITMAP* shared = create_bitmap(128, 128);
  BITMAP* own = create_bitmap(128, 128);
  add_powerup(0, 0, 32, 32, 9);
  add_powerup(100, 0, 32, 32, 9);
  add_powerup(200, 0, 32, 32, 9);
  powerup[1].bitmap = shared;
  powerup[2].bitmap = own;
  powerup[3].bitmap = shared;
  // The third shares its picture with the first: it stays.
  long before = heap_in_use();
  activation_pwu(3);
  EXPECT_EQ(heap_in_use(), before);
  EXPECT_EQ(powerup[1].bitmap, shared);
  // The second shows a picture of its own: it goes with it.
  before = heap_in_use();
  activation_pwu(2);
  // LE rather than EQ lets the removal free more than the picture alone.
  EXPECT_LE(heap_in_use(), before - picture_bytes);
  // The last one to show it lets it go.
  before = heap_in_use();
  activation_pwu(1);
  EXPECT_LE(heap_in_use(), before - picture_bytes);
  EXPECT_EQ(pwuacc, 0);
}

}  // namespace
