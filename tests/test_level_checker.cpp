// The level checker: a small clean level, the same level with one fault at a
// time, edge cases that must stay clean, the hero size it reads, and the
// example level of the level makers' guide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bmp_bytes.h"
#include "harness.h"
#include "checker/level_check.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

using lines = std::vector<std::string>;

// Ground at y 416, the hero (40x64) standing on it; every table used once.
const lines clean_level = {
    "640 480",                                  // 1
    "40 352",                                   // 2
    "10",                                       // 3
    "pics/back.bmp",                            // 4
    "sounds/theme.wav",                         // 5
    "560 400",                                  // 6
    "2",                                        // 7 blocks
    "0 416 640 64 pics/tile.bmp",               // 8
    "608 288 32 128",                           // 9
    "pics/tile.bmp",                            // 10
    "1",                                        // 11 illusions
    "0 288 32 128 pics/tile.bmp",               // 12
    "1",                                        // 13 animations
    "300 384 32 32 pics/anim.bmp",              // 14
    "2",                                        // 15 moving platforms
    "100 300 64 16",                            // 16
    "200 300 2 1",                              // 17
    "pics/plat.bmp",                            // 18
    "400 200 64 16 400 260 0 1 pics/plat.bmp",  // 19
    "2",                                        // 20 power-ups
    "200 400 32 16 1 pics/pow.bmp",             // 21
    "240 384 32 16 10 pics/pow.bmp",            // 22
    "2",                                        // 23 monsters
    "320 392 32 24",                            // 24
    "4 1 1 1",                                  // 25
    "pics/mon.bmp",                             // 26
    // Stands aside: its hit points must not count against the electricity.
    "450 200 32 24 100 1 1 5 pics/mon.bmp",  // 27
    "3",                                     // 28 dialogue lines
    "2 Hello there.",                        // 29
    "1 Hi.",                                 // 30
    "2 Bye.",                                // 31
};

// Every line, the last included, ends in a newline; a line holding a NUL byte keeps it, since the
// string carries its own length.
std::string text_of(const lines& level) {
  std::string text;
  for (const std::string& line : level) text += line + "\n";
  return text;
}

lines replaced(lines level, int first, int last, const lines& with) {
  level.erase(level.begin() + first - 1, level.begin() + last);
  level.insert(level.begin() + first - 1, with.begin(), with.end());
  return level;
}

// Each report becomes "path:line: message"; the default 40x64 hero is the one whose start box at
// 40,352 ends exactly on the ground's top at 416.
std::vector<std::string> reported(const char* path, int hero_w = 40, int hero_h = 64) {
  std::vector<std::string> out;
  for (const level_fault& f : check_level(path, hero_w, hero_h))
    out.push_back(std::string(path) + ":" + std::to_string(f.line) + ": " + f.message);
  return out;
}

class LevelChecker : public testing::Test {
 protected:
  scoped_workdir dir{false};

  // Each picture fits what the clean level asks of it: anim.bmp holds two 32-wide frames, mon.bmp
  // a 24-high row for each facing; tile.bmp and narrow.bmp also serve as backgrounds smaller than
  // the 640x480 screen.
  void SetUp() override {
    write_picture("pics/back.bmp", 640, 480);
    write_picture("pics/narrow.bmp", 600, 480);
    write_picture("pics/tile.bmp", 32, 32);
    write_picture("pics/anim.bmp", 64, 32);
    write_picture("pics/plat.bmp", 64, 16);
    write_picture("pics/pow.bmp", 64, 16);
    write_picture("pics/mon.bmp", 64, 48);
    write_silent_wav("sounds/theme.wav", 16);
  }

  // Every call writes the whole level to level.txt and checks that file.
  std::vector<std::string> check(const lines& level, int hero_w = 40, int hero_h = 64) {
    write_file("level.txt", text_of(level));
    return reported("level.txt", hero_w, hero_h);
  }
};

// Every table is used once here, so each case below starts from a level that draws no report of
// its own.
TEST_F(LevelChecker, CleanLevelHasNoFault) { EXPECT_EQ(check(clean_level), lines{}); }

// Edges that touch without overlapping, and limits met exactly.
struct clean_case {
  const char* label;
  int first, last;
  lines with;
};

// Each case differs from the clean level only in the named lines and must still draw no report.
// E.g. the hero start at 568 ends at 608, where block 2 begins; the cell at y 397 ends at 413 and
// its flag foot reaches 417, one row into the ground, while at 396, a fault case, it stops at 416;
// a platform going from 100 to 300 at speed 5 arrives in 40 steps.
const std::vector<clean_case> clean_cases = {
    {"finish partly inside the wall", 6, 6, {"600 400"}},
    {"finish with one column left of the wall", 6, 6, {"607 400"}},
    {"finish just above the ground", 6, 6, {"560 415"}},
    {"level larger than the screen", 1, 1, {"700 600"}},
    {"illusion at the very top", 12, 12, {"0 0 32 128 pics/tile.bmp"}},
    {"power-up one frame wide", 21, 21, {"160 400 64 16 1 pics/pow.bmp"}},
    // Its flag's foot, 4 pixels below it, just reaches the ground.
    {"cell 3 pixels above the ground", 21, 21, {"200 397 32 16 1 pics/pow.bmp"}},
    {"health floating, with no flag to plant", 21, 21, {"200 300 32 16 6 pics/pow.bmp"}},
    {"hero start touching the wall", 2, 2, {"568 352"}},
    {"platform travel a multiple of its speed", 17, 17, {"300 300 5 0"}},
    {"29 characters and 6 lines a page", 28, 31,
     {"7", "1 " + std::string(29, 'a'), "2 one", "2 two", "2 three", "2 four", "2 five",
      "2 " + std::string(29, 'b') + "   "}},
    {"electricity exactly enough", 3, 3, {"0"}},
};

// With 0 at the start the budget is met exactly: monster 1's 4 hit points take 2 shots, the kind 1
// cell gives 2, and monster 2, of kind 5, is not counted.
TEST_F(LevelChecker, EdgeCasesStayClean) {
  for (const clean_case& c : clean_cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(check(replaced(clean_level, c.first, c.last, c.with)), lines{});
  }
}

// The clean level with lines first .. last replaced, and every report on it.
struct fault_case {
  // The label is also the generated test name, so it must stay letters, digits and underscores.
  const char* label;
  // Line numbers in expected are those of the edited file, not of the clean level.
  int first, last;
  lines with;
  // Messages without the "level.txt:" prefix, which the test adds. Range bounds shrink by the
  // object's size: block 2, 32 wide, may start at x up to 3076 - 32 = 3044, the 2000-wide block
  // only up to 1076, and the 32-high animation at y up to 2016.
  lines expected;
};

// gtest prints a failing parameter through PrintTo, so it shows the label rather than the struct's
// bytes.
void PrintTo(const fault_case& c, std::ostream* out) { *out << c.label; }

const std::vector<fault_case> fault_cases = {
    // What the game refuses stops the check at the reader's own message.
    {"width_not_a_number", 1, 1, {"6A0 480"}, {"1: expected the level width, found \"6A0\""}},
    {"monster_cut_short", 25, 31, {"4 1"},
     // The reader has passed the last line end when it finds the file over.
     {"26: expected the speed of monster 1, found the end of the file"}},
    {"too_many_platforms", 15, 15, {"10"},
     {"15: the number of moving platforms must be 0 to 9, found 10"}},
    {"level_larger_than_the_map", 1, 1, {"3100 480"},
     {"1: the level width must be 1 to 3076, found 3100"}},
    {"block_past_the_map", 9, 9, {"3060 288 32 128"},
     {"9: the x of block 2 must be 0 to 3044, found 3060"}},
    {"block_far_beyond_the_edge", 8, 8, {"2147483000 416 2000 64 pics/tile.bmp"},
     {"8: the x of block 1 must be 0 to 1076, found 2147483000"}},
    {"animation_above_the_top", 14, 14, {"300 -1 32 32 pics/anim.bmp"},
     {"14: the y of animation 1 must be 0 to 2016, found -1"}},
    {"power_up_without_size", 21, 21, {"200 384 0 16 1 pics/pow.bmp"},
     {"21: the width of power-up 1 must be 1 to 3076, found 0"}},
    {"start_left_of_the_map", 2, 2, {"-8 352"}, {"2: the hero's start x must be 0 to 3075, found -8"}},
    {"start_on_the_level_bottom", 2, 2, {"40 480"},
     {"2: the hero's start y must be 0 to 479, found 480"}},
    {"negative_electricity", 3, 3, {"-1"}, {"3: the electricity granted must be 0 to 999, found -1"}},
    {"platform_speed_negative", 17, 17, {"200 300 -2 1"},
     {"17: the speed of moving platform 1 must be 0 to 32, found -2"}},
    {"monster_speed_over_the_most", 25, 25, {"4 1 33 1"},
     {"25: the speed of monster 1 must be 0 to 32, found 33"}},
    {"nul_inside_a_number", 3, 3, {"1\0garbage"s},
     {"3: expected the electricity granted, found a NUL byte"}},

    {"missing_block_picture", 10, 10, {"pics/gone.bmp"},
     {"9: Could not load pics/gone.bmp (the picture of block 2)"}},
    {"missing_platform_pictures", 18, 19,
     {"pics/gone.bmp", "400 200 64 16 400 260 0 1 pics/gone.bmp"},
     {"16: Could not load pics/gone.bmp (the picture of moving platform 1)",
      "19: Could not load pics/gone.bmp (the picture of moving platform 2)"}},
    {"missing_background", 4, 4, {"pics/gone.bmp"},
     {"4: Could not load pics/gone.bmp (the picture of the background)"}},
    {"missing_music", 5, 5, {"sounds/gone.wav"},
     {"5: Could not load sounds/gone.wav (the music): the level would play in silence"}},
    {"background_smaller_than_the_screen", 4, 4, {"pics/tile.bmp"},
     {"4: the background pics/tile.bmp is 32x32, smaller than the 640x480 screen"}},
    {"background_narrower_than_the_screen", 4, 4, {"pics/narrow.bmp"},
     {"4: the background pics/narrow.bmp is 600x480, smaller than the 640x480 screen"}},

    {"level_smaller_than_the_screen", 1, 1, {"600 480"},
     {"1: the level is 600x480, smaller than the 640x480 screen",
      "8: block 1 at 0,416 (640x64) lies outside the level's 600x480",
      "9: block 2 at 608,288 (32x128) lies outside the level's 600x480"}},
    {"illusion_past_the_right_edge", 12, 12, {"620 288 32 128 pics/tile.bmp"},
     {"12: illusion 1 at 620,288 (32x128) lies outside the level's 640x480"}},
    {"monster_below_the_bottom", 24, 24, {"320 460 32 24"},
     {"24: monster 1 at 320,460 (32x24) lies outside the level's 640x480"}},
    {"start_outside", 2, 2, {"610 100"},
     {"2: the hero's start box at 610,100 (40x64) lies outside the level's 640x480"}},
    {"block_below_the_level_bottom", 8, 8, {"0 416 640 65 pics/tile.bmp"},
     {"8: block 1 at 0,416 (640x65) lies outside the level's 640x480"}},
    {"finish_outside", 6, 6, {"620 400"},
     {"6: the finish strip at 620,400 (32x1) lies outside the level's 640x480"}},

    {"start_inside_the_ground", 2, 2, {"40 360"},
     {"2: the hero's start box at 40,360 (40x64) overlaps block 1 on line 8"}},
    {"start_under_a_platform", 2, 2, {"120 260"},
     {"2: the hero's start box at 120,260 (40x64) overlaps moving platform 1"}},
    {"finish_in_the_ground_up_to_the_edge", 6, 6, {"620 420"},
     {"6: the finish strip at 620,420 (32x1) lies outside the level's 640x480"}},
    {"finish_inside_the_ground", 6, 6, {"100 420"},
     {"6: the finish strip at 100,420 lies inside block 1 on line 8, out of the hero's reach"}},
    {"power_up_in_the_wall", 22, 22, {"600 384 32 16 10 pics/pow.bmp"},
     {"22: power-up 2 at 600,384 overlaps block 2 on line 9"}},

    {"platform_going_left", 17, 17, {"50 300 2 1"},
     {"16: moving platform 1 ends at 50,300, left of or above its start 100,300: it would "
      "never move"}},
    {"platform_going_up", 19, 19, {"400 200 64 16 400 150 0 1 pics/plat.bmp"},
     {"19: moving platform 2 ends at 400,150, left of or above its start 400,200: it would "
      "never move"}},
    {"platform_going_both_ways", 17, 17, {"200 320 2 1"},
     {"16: moving platform 1 ends at 200,320, off both the row and the column of its start "
      "100,300: it must travel either across or up and down"}},
    {"platform_staying_put", 17, 17, {"100 300 2 1"},
     {"16: moving platform 1 ends where it starts, at 100,300: it would never move"}},
    {"platform_without_speed", 17, 17, {"200 300 0 1"},
     {"16: moving platform 1 travels across at speed 0: it would never move"}},
    {"platform_overshooting", 17, 17, {"200 300 3 1"},
     {"16: moving platform 1 travels 100 px at 3 px a step, so it runs on to x 202 past its "
      "end x 200"}},
    {"platform_far_end_outside", 17, 17, {"600 300 2 1"},
     {"16: moving platform 1 at its far end at 600,300 (64x16) lies outside the level's "
      "640x480"}},
    {"platform_falling_out", 19, 19, {"400 200 64 16 400 470 0 1 pics/plat.bmp"},
     {"19: moving platform 2 at its far end at 400,470 (64x16) lies outside the level's "
      "640x480"}},
    {"platform_picture_too_small", 16, 16, {"100 300 96 16"},
     {"16: moving platform 1 is 96x16 but its picture pics/plat.bmp is 64x16: part of it "
      "would be invisible"}},

    {"power_up_higher_than_its_sheet", 21, 21, {"200 396 32 20 1 pics/pow.bmp"},
     {"21: power-up 1 is 20 high, so its picture pics/pow.bmp must be 20 high (one row of "
      "frames), not 16"}},
    {"power_up_wider_than_its_sheet", 21, 21, {"100 400 80 16 1 pics/pow.bmp"},
     {"21: power-up 1 is 80 wide but its picture pics/pow.bmp is only 64 wide, less than one "
      "frame"}},
    {"monster_sheet_of_one_row", 24, 24, {"320 368 32 48"},
     {"24: monster 1 is 48 high, so its picture pics/mon.bmp must be 96 high (a row facing "
      "right, a row facing left), not 48"}},
    {"animation_sheet_too_low", 14, 14, {"300 368 32 48 pics/anim.bmp"},
     {"14: animation 1 is 48 high, so its picture pics/anim.bmp must be 48 high (one row of "
      "frames), not 32"}},

    {"power_up_of_unknown_kind", 21, 21, {"200 400 32 16 9 pics/pow.bmp"},
     {"21: power-up 1 has kind 9, which the game does not know (1-5 electricity cells, 6 "
      "health, 7 points, 8 mystery, 10 dialogue)"}},
    {"cell_hanging_above_the_ground", 21, 21, {"200 396 32 16 1 pics/pow.bmp"},
     {"21: power-up 1 at 200,396 plants a flag, but no block stands under its bottom edge at y "
      "412 to plant it on"}},
    // Kind 0 gives no charge, but still plants a flag.
    {"kind_0_over_a_gap", 21, 21, {"200 300 32 16 0 pics/pow.bmp"},
     {"21: power-up 1 has kind 0, which the game does not know (1-5 electricity cells, 6 "
      "health, 7 points, 8 mystery, 10 dialogue)",
      "21: power-up 1 at 200,300 plants a flag, but no block stands under its bottom edge at y "
      "316 to plant it on"}},
    {"talk_power_up_without_dialogue", 28, 31, {"0"},
     {"22: power-up 2 is kind 10, the dialogue, but the level has no dialogue lines"}},
    {"dialogue_without_talk_power_up", 22, 22, {"240 384 32 16 7 pics/pow.bmp"},
     {"29: the level's 3 dialogue lines are never shown: no power-up of kind 10 starts them"}},
    {"one_dialogue_line_without_talk_power_up", 22, 31,
     {"240 384 32 16 7 pics/pow.bmp", "2", "320 392 32 24", "4 1 1 1", "pics/mon.bmp",
      "450 200 32 24 100 1 1 5 pics/mon.bmp", "1", "2 Hello there."},
     {"29: the level's 1 dialogue lines are never shown: no power-up of kind 10 starts them"}},
    {"dialogue_line_too_long", 30, 30, {"1 " + std::string(30, 'x')},
     {"30: dialogue line 2 has 30 characters; the panel shows 29 a line"}},
    // Without the blank after the number, the text starts in the first column.
    {"dialogue_line_touching_its_speaker_too_long", 30, 30, {"1" + std::string(30, 'x')},
     {"30: dialogue line 2 has 30 characters; the panel shows 29 a line"}},
    {"dialogue_page_too_long", 28, 31,
     {"8", "2 a", "2 b", "2 c", "2 d", "2 e", "2 f", "2 g", "2 h"},
     {"35: dialogue line 7 is line 7 of one page of speaker 2; a page shows 6"}},
    {"dialogue_without_speaker", 30, 30, {"3 Who?"},
     {"30: dialogue line 2 has speaker 3; only speakers 1 and 2 are shown"}},

    {"second_monster_outlasts_the_electricity", 27, 27, {"450 200 32 24 101 1 1 1 pics/mon.bmp"},
     {"3: the monsters that must die take 53 laser shots, but the level grants 12 electricity "
      "(10 at the start, 2 from cells)"}},
    {"second_monster_sheet_of_one_row", 27, 27, {"450 200 32 48 100 1 1 5 pics/mon.bmp"},
     {"27: monster 2 is 48 high, so its picture pics/mon.bmp must be 96 high (a row facing "
      "right, a row facing left), not 48"}},
    // A monster without hit points still takes one shot.
    {"monster_without_hit_points", 21, 27,
     {"200 400 32 16 6 pics/pow.bmp", "240 384 32 16 10 pics/pow.bmp", "2", "320 392 32 24",
      "0 1 1 1", "pics/mon.bmp", "450 200 32 24 21 1 1 1 pics/mon.bmp"},
     {"3: the monsters that must die take 12 laser shots, but the level grants 10 electricity "
      "(10 at the start, 0 from cells)"}},
    {"monsters_outlast_the_electricity", 25, 25, {"30 1 1 1"},
     {"3: the monsters that must die take 15 laser shots, but the level grants 12 electricity "
      "(10 at the start, 2 from cells)"}},
};

// Each fault_case becomes its own test, sharing the fixture's pictures and check.
class LevelCheckerFault : public LevelChecker, public testing::WithParamInterface<fault_case> {};

// check goes through reported, so every expected message gets the same path prefix here.
TEST_P(LevelCheckerFault, ReportsEachFaultOnItsLine) {
  const fault_case& c = GetParam();
  lines expected;
  for (const std::string& e : c.expected) expected.push_back("level.txt:" + e);
  EXPECT_EQ(check(replaced(clean_level, c.first, c.last, c.with)), expected);
}

// The generated name is the label, which gtest needs to be letters, digits and underscores; the
// clean_cases labels, with spaces, serve only as traces.
INSTANTIATE_TEST_SUITE_P(Faults, LevelCheckerFault, testing::ValuesIn(fault_cases),
                         [](const testing::TestParamInfo<fault_case>& info) {
                           return std::string(info.param.label);
                         });

// The reader's message loses the file and line it starts with, however long
// the file's path.
TEST_F(LevelChecker, RefusalsOfFilesWithLongPathsKeepOnlyTheReason) {
  // The directory name alone is 230 characters; the expected report still holds the whole path
  // once, from reported, followed only by the line and the reason.
  const std::string path = std::string(230, 'd') + "/level.txt";
  write_file(path, text_of(replaced(clean_level, 1, 1, {"6A0 480"})));
  EXPECT_EQ(reported(path.c_str()), lines{path + ":1: expected the level width, found \"6A0\""});
}

TEST_F(LevelChecker, UnopenableFileIsOneFaultOfTheWholeFile) {
  EXPECT_EQ(reported("nowhere/level.txt"),
            lines{"nowhere/level.txt:0: Could not open nowhere/level.txt"});
}

// The start box is as large as the hero frame that GAMEATR.txt names.
TEST_F(LevelChecker, HeroSizeComesFromTheAttributes) {
  struct attribute_case {
    const char* label;
    const char* file;  // nullptr: no GAMEATR.txt
    int w, h;
  };
  // Sizes from 1 to 256 on each side are taken; a size that is unreadable, zero or over 256 leaves
  // the 40x64 default, and lines after the size are not checked here.
  const attribute_case cases[] = {{"no file", nullptr, 40, 64},
                                  {"own size", "40 70\n6 6 8\n", 40, 70},
                                  {"unreadable size", "forty 64\n", 40, 64},
                                  {"size of zero", "0 64\n", 40, 64},
                                  {"smallest size", "1 1\n", 1, 1},
                                  {"largest size", "256 256\n", 256, 256},
                                  {"size over the most", "40 257\n", 40, 64}};
  for (const attribute_case& c : cases) {
    SCOPED_TRACE(c.label);
    std::error_code ignored;
    // Removing with an error_code does not throw when no file is left from the case before, as for
    // the first case.
    fs::remove("GAMEATR.txt", ignored);
    if (c.file) write_file("GAMEATR.txt", c.file);
    // Starting at 0 shows that the fallback cases really write 40x64 rather than leave the
    // variables alone.
    int w = 0, h = 0;
    read_hero_size(w, h);
    EXPECT_EQ(w, c.w);
    EXPECT_EQ(h, c.h);
  }
  // A taller hero standing where the 64-high one stood reaches into the ground.
  EXPECT_EQ(check(clean_level, 40, 70),
            lines{"level.txt:2: the hero's start box at 40,352 (40x70) overlaps block 1 on "
                  "line 8"});
}

// The checker loads pictures through the game's own loader: a top-down
// picture plays in the game, so it passes; a lying one would end the game
// with "Could not load", so it is reported, and its loader never runs.
TEST_F(LevelChecker, ReadsPicturesAsTheGameDoes) {
  // 32 rows of 96 bytes, three bytes a pixel for 32 pixels, a length already a multiple of four,
  // so the rows need no padding.
  std::string rows;
  for (int y = 0; y < 32; y++) rows += std::string(32 * 3, '\x40');
  // In BMP a negative height marks rows stored top-down.
  write_file("pics/top-down.bmp", bmp_file({40, 32, -32, 24, 0, "", rows}));
  // This header claims 16384 by 16384 pixels, yet the file carries no pixel bytes.
  write_file("pics/lying.bmp", bmp_file({40, 16384, 16384, 24, 0, "", ""}));
  // The top-down picture takes block 2's place and the lying one illusion 1's; only the illusion
  // may be reported.
  lines level = replaced(clean_level, 10, 10, {"pics/top-down.bmp"});
  level = replaced(level, 12, 12, {"0 288 32 128 pics/lying.bmp"});
  write_file("level.txt", text_of(level));
  // First in a child, where a crashing loader fails the test and nothing more.
  EXPECT_EXIT(
      {
        reported("level.txt");
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
  // Then in this process, where the one report must be the lying picture's.
  EXPECT_EQ(reported("level.txt"),
            lines{"level.txt:12: Could not load pics/lying.bmp (the picture of illusion 1)"});
}

// The guide's example, taken from the guide itself, against the shipped
// pictures and music.
TEST(LevelCheckerGuide, ExampleLevelIsClean) {
  // DOCS_DIR comes from the build; the first ```level block of levels.md is taken as the level.
  std::string guide = read_file(fs::path(DOCS_DIR) / "levels.md");
  const std::string fence = "```level\n";
  size_t start = guide.find(fence);
  ASSERT_NE(start, std::string::npos) << "no ```level block in docs/levels.md";
  // start moves past the fence and its newline, and end is the next ```, so the substring is the
  // level text alone.
  start += fence.size();
  size_t end = guide.find("```", start);
  ASSERT_NE(end, std::string::npos);
  scoped_workdir dir{false};
  fs::path level = dir.path / "example.txt";
  write_file(level, guide.substr(start, end - start));
  // The example names pictures and music by relative paths, so the check runs from the content
  // directory; the working directory goes back to dir.path once the reports are in, before the
  // expectation.
  fs::current_path(content_dir());
  std::vector<std::string> faults = reported(level.c_str());
  fs::current_path(dir.path);
  EXPECT_EQ(faults, lines{});
}

}  // namespace
