// The level prover on small levels made for it: each gives its verdict, the
// line of what no run reaches, and the places where the hero is trapped;
// every run it calls a proof finishes the level in the game started afresh.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game_run.h"
#include "harness.h"
#include "platform/replay.h"
#include "prove.h"

namespace {

using lines = std::vector<std::string>;

// A room of 640x480: ground at y 416 (the hero stands at y 352), walls at
// both sides, a power-up and the finish. Each case puts its own blocks,
// platforms, power-ups and monsters in.
struct level_parts {
  std::string size = "640 480";
  std::string electricity = "0";
  std::string finish = "560 400";
  lines blocks = {"0 416 640 64", "0 0 32 416", "608 0 32 416"};
  lines illusions;
  lines platforms;  // each "x y w h x_end y_end speed dir"
  lines powerups = {"300 384 32 32 2"};
  lines monsters;   // each "x y w h hp damage speed kind"
};

// The level file's lines, numbered from 1.
lines level_lines(const level_parts& p) {
  lines l = {p.size, "40 352", p.electricity, "data/levels/1/background.bmp",
             "data/levels/1/music.wav", p.finish};
  auto table = [&](const lines& rows, const char* picture) {
    l.push_back(std::to_string(rows.size()));
    for (const std::string& r : rows) l.push_back(r + " " + picture);
  };
  table(p.blocks, "data/levels/1/ground.bmp");
  table(p.illusions, "data/levels/1/ground.bmp");
  l.push_back("0");  // animations
  table(p.platforms, "data/levels/2/platform.bmp");
  table(p.powerups, "data/powerups/cell2.bmp");
  table(p.monsters, "data/monsters/walker.bmp");
  l.push_back("0");  // dialogue
  return l;
}

// The file line of the first row that is `row` or begins with it.
int line_of(const level_parts& p, const std::string& row) {
  lines l = level_lines(p);
  for (size_t i = 0; i < l.size(); i++)
    if (l[i] == row || l[i].rfind(row + " ", 0) == 0) return static_cast<int>(i) + 1;
  return -1;
}

class Prover : public testing::Test {
 protected:
  char previous[4096] = "";
  std::string folder;

  void SetUp() override {
    ASSERT_TRUE(getcwd(previous, sizeof previous));
    char pattern[] = "/tmp/prover_test_XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern));
    folder = pattern;
    // The levels' pictures and the game's files are the content tree's.
    ASSERT_EQ(chdir(CONTENT_DIR), 0);
    read_game_files();
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    ASSERT_EQ(chdir(previous), 0);
  }

  std::string write_level(const level_parts& p) {
    std::string path = folder + "/level.txt";
    std::string text;
    for (const std::string& line : level_lines(p)) text += line + "\n";
    write_file(path, text);
    return path;
  }
};

struct verdict_case {
  const char* name;
  level_parts level;
  verdict expected;
  // The rows whose lines the prover must name, with what it says there.
  std::vector<std::pair<std::string, std::string>> named;
  int traps;  // soft-locks it must warn of
};

level_parts with(std::function<void(level_parts&)> change) {
  level_parts p;
  change(p);
  return p;
}

const verdict_case verdict_cases[] = {
    {"OpenRoom", level_parts{}, verdict::finishable, {}, 0},
    // The cell boxed in by four blocks.
    {"SealedCell",
     with([](level_parts& p) {
       p.blocks.insert(p.blocks.end(), {"280 352 16 64", "336 352 16 64", "280 336 72 16"});
     }),
     verdict::not_finishable,
     {{"300 384 32 32 2", "no run reaches power-up 1"}},
     0},
    // The finish on a ledge 200 pixels up: past any jump.
    {"FinishOnALedgeOutOfReach",
     with([](level_parts& p) {
       p.blocks.push_back("480 216 128 16");
       p.finish = "560 200";
     }),
     verdict::not_finishable,
     {{"560 200", "no run reaches the finish strip"}},
     0},
    // A walker that must die, and never a charge to fire at it.
    {"CountedMonsterWithoutElectricity",
     with([](level_parts& p) {
       p.powerups = {};
       p.monsters = {"420 384 32 32 2 1 1 1"};
     }),
     verdict::not_finishable,
     {{"420 384 32 32 2 1 1 1", "no run kills monster 1"}},
     0},
    // A pit too wide to jump, crossed on a platform going to and fro.
    {"PitCrossedOnlyOnAPlatform",
     with([](level_parts& p) {
       p.blocks = {"0 416 160 64", "480 416 160 64", "0 0 32 416", "608 0 32 416"};
       p.platforms = {"160 416 96 16 384 416 2 0"};
       p.powerups = {"520 384 32 32 2"};
     }),
     verdict::finishable,
     {},
     0},
    // A ledge out of a jump's reach, and a lift up to it that must be
    // waited for.
    {"LiftUpToALedge",
     with([](level_parts& p) {
       p.blocks.push_back("480 224 128 16");
       p.platforms = {"384 224 96 16 384 400 0 1"};
       p.finish = "560 208";
     }),
     verdict::finishable,
     {},
     0},
    // A wall that is only a picture: the way on runs through it.
    {"WayThroughAWallThatIsAPicture",
     with([](level_parts& p) {
       p.blocks.insert(p.blocks.end(), {"448 160 32 256", "448 0 32 96", "96 352 64 16",
                                        "208 288 64 16", "320 224 64 16", "384 160 64 16",
                                        "480 160 128 16"});
       p.illusions = {"448 96 32 64"};
       p.finish = "560 144";
     }),
     verdict::finishable,
     {},
     0},
    // A pit deeper than a jump between the start and the finish: jumped
    // over, it is no bar to the finish, but a hero who falls in stays there.
    {"PitDeeperThanAJump",
     with([](level_parts& p) {
       p.size = "640 640";
       p.blocks = {"0 416 224 224", "352 416 288 224", "0 0 32 416", "608 0 32 416",
                   "224 600 128 40"};
       p.powerups = {"480 384 32 32 2"};
     }),
     verdict::finishable,
     {},
     1},
};

void PrintTo(const verdict_case& c, std::ostream* out) { *out << c.name; }

class ProverVerdict : public Prover, public testing::WithParamInterface<verdict_case> {};

TEST_P(ProverVerdict, GivesTheVerdictTheLinesAndTheTraps) {
  const verdict_case& c = GetParam();
  std::string path = write_level(c.level);
  proof p = prove_level(path.c_str(), 30);
  std::string all;
  for (const std::string& l : p.lines) all += l + "\n";
  EXPECT_EQ(p.outcome, c.expected) << all;
  for (const auto& [row, says] : c.named) {
    std::string expected = path + ":" + std::to_string(line_of(c.level, row)) + ": " + says;
    bool found = false;
    for (const std::string& l : p.lines) found |= l.rfind(expected, 0) == 0;
    EXPECT_TRUE(found) << "expected a line starting " << expected << "\n" << all;
  }
  int traps = 0;
  for (const std::string& l : p.lines) traps += l.find(": soft-lock: the hero is trapped at x ") != std::string::npos;
  EXPECT_EQ(traps, c.traps) << all;
  EXPECT_EQ(static_cast<int>(p.traps.size()), c.traps);
  if (c.expected == verdict::finishable) {
    // The run finishes the level in the game started afresh, in the frame
    // the prover names.
    EXPECT_EQ(p.lines.front(), path + ": finishable: the finish is touched in frame " +
                                   std::to_string(p.touch_frame));
    EXPECT_EQ(replay_touch_pass(campaign_level_of(path.c_str()), p.replay), p.touch_frame);
  }
}

INSTANTIATE_TEST_SUITE_P(SmallLevels, ProverVerdict, testing::ValuesIn(verdict_cases),
                         [](const testing::TestParamInfo<verdict_case>& i) { return i.param.name; });

// The trap's run leads into the pit: played from a fresh start, the hero
// ends at the place the warning names, below the ground he started on.
TEST_F(Prover, TrapRunLeadsToThePlaceItNames) {
  level_parts pit = verdict_cases[7].level;
  std::string path = write_level(pit);
  proof p = prove_level(path.c_str(), 30);
  ASSERT_EQ(p.traps.size(), 1u);
  // Standing on the pit's floor, between its walls.
  EXPECT_EQ(p.traps[0].y, 600 - 64);
  EXPECT_GE(p.traps[0].x, 224);
  EXPECT_LE(p.traps[0].x, 352 - 40);
  EXPECT_GT(p.traps[0].frame, 0);
  EXPECT_NE(p.traps[0].replay.find("# A run into a trap"), std::string::npos);
}

TEST_F(Prover, RefusedFileIsAFileError) {
  std::string path = folder + "/broken.txt";
  write_file(path, "640 480\n40 352\nten\n");
  proof p = prove_level(path.c_str(), 5);
  EXPECT_EQ(p.outcome, verdict::file_error);
  ASSERT_EQ(p.lines.size(), 1u);
  EXPECT_NE(p.lines[0].find("broken.txt"), std::string::npos) << p.lines[0];
}

}  // namespace
