// Reading a level file into the world records: a good level in every field,
// the dialogue lines, and files that must be refused without touching the world.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "harness.h"
#include "world/world_state.h"
#include "world/level_file.h"
#include "world/records.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

using lines = std::vector<std::string>;

// Records spread over lines in every way the format allows.
const lines good_level = {
    "800 600",                                // 1
    "40 500",                                 // 2
    "5",                                      // 3
    "pics/back.bmp",                          // 4
    "sounds/theme.wav",                       // 5
    "700 560",                                // 6
    "2",                                      // 7 blocks
    "0 560 100 40 pics/tile.bmp",             // 8
    "100 520 32 32",                          // 9
    "pics/tile.bmp",                          // 10
    "1",                                      // 11 illusions
    "64 500 32 32 pics/ill.bmp",              // 12
    "1",                                      // 13 animations
    "200 100 48 16 pics/anim.bmp",            // 14
    "2",                                      // 15 moving platforms
    "300 400 64 16",                          // 16
    "500 450 2 1",                            // 17
    "pics/plat.bmp",                          // 18
    "600 200 64 16 620 300 3 0 pics/plat.bmp",  // 19
    "2",                                      // 20 power-ups
    "150 480 40 20 1 pics/pow.bmp",           // 21
    "180 481 40 20 10 pics/pow.bmp",          // 22
    "4",                                      // 23 monsters
    "400 500 56 24",                          // 24
    "30 10 2 3",                              // 25
    "pics/mon.bmp",                           // 26
    "450 501 56 24 9 11 0 4 pics/mon.bmp",    // 27
    "500 502 56 24 1 1 1 0 pics/mon.bmp",     // 28
    "550 503 56 24 1 1 1 -1 pics/mon.bmp",    // 29
    "3",                                      // 30 dialogue lines
    "2 hello",                                // 31
    "1",                                      // 32
    "1   two  words",                         // 33
};

// A level with every table empty, followed by its dialogue lines.
const lines empty_level = {"800 600", "40 500", "5", "pics/back.bmp", "sounds/none.wav",
                           "700 560", "0",      "0", "0",             "0",
                           "0",       "0"};

// Joins the lines, putting line_end after each one, the last included: {"a", "b"} gives "a\nb\n".
// Tests that need the file to end without a line end cut the last one off themselves.
std::string text_of(const lines& level, const std::string& line_end = "\n") {
  std::string text;
  for (const std::string& line : level) text += line + line_end;
  return text;
}

lines replaced(lines level, int first, int last, const lines& with) {
  level.erase(level.begin() + first - 1, level.begin() + last);
  level.insert(level.begin() + first - 1, with.begin(), with.end());
  return level;
}

// Each test runs in its own working directory holding the pictures and sound written by SetUp.
// `saved` is built with the fixture, before SetUp runs, and TearDown puts it back, so the globals
// a test changes do not reach the next test.
class LevelFile : public testing::Test {
 protected:
  scoped_workdir dir{false};
  world_state saved;

  void SetUp() override {
    // From an empty world, so that the TearDown releases only what the test
    // loaded, never what an earlier test left in the tables.
    objacc = illacc = anmacc = movacc = pwuacc = monacc = 0;
    stage = stage_record{nullptr, nullptr};
    // The widths differ on purpose: expect_object and the bitmap->w checks compare them, to show
    // each record got the picture its line named. For example, 24 wide can only be ill.bmp.
    write_picture("pics/back.bmp", 80, 60);
    write_picture("pics/tile.bmp", 32, 32);
    write_picture("pics/ill.bmp", 24, 24);
    write_picture("pics/anim.bmp", 48, 16);
    write_picture("pics/plat.bmp", 64, 16);
    write_picture("pics/pow.bmp", 40, 20);
    write_picture("pics/mon.bmp", 56, 48);
    // Only theme.wav is written. sounds/none.wav and the long "m/uuu…" path never exist, so levels
    // naming them load with no music.
    write_silent_wav("sounds/theme.wav", 40);
  }

  void TearDown() override {
    // drop_level reads the counts the test's loads left in objacc and the rest, so it must run
    // before put_back restores the counts saved earlier.
    drop_level();
    saved.put_back();
  }

  // The message buffer starts empty, so a successful load hands back "". A null `error` means the
  // caller ignores the reason.
  bool load(const std::string& text, std::string* error = nullptr) {
    write_file("level.txt", text);
    char message[400] = "";
    bool loaded = load_level("level.txt", message, sizeof message);
    if (error) *error = message;
    return loaded;
  }

  // Releases what a successful load created, so that the next load and
  // the later tests start without it.
  static void drop_level() {
    // Tables are used from index 1 to count, and slot 0 is never read. Nulling each pointer lets a
    // second drop_level, as in a test followed by TearDown, pass over it without destroying it
    // twice.
    auto drop = [](auto* table, int count) {
      for (int i = 1; i <= count; i++) {
        if (table[i].bitmap) destroy_bitmap(table[i].bitmap);
        table[i].bitmap = nullptr;
      }
    };
    // Only the first objacc world entries hold pictures. The platforms' solid rectangles stored
    // after them carry a null bitmap, so stopping at objacc releases everything.
    drop(world, objacc);
    drop(illuzionary, illacc);
    drop(animation, anmacc);
    drop(movep, movacc);
    drop(powerup, pwuacc);
    drop(monster, monacc);
    if (stage.background) destroy_bitmap(stage.background);
    if (stage.music) destroy_sample(stage.music);
    // Resetting stage and every count leaves the tables as SetUp made them, so the next load
    // starts from nothing.
    stage = stage_record{nullptr, nullptr};
    objacc = illacc = anmacc = movacc = pwuacc = monacc = 0;
  }
};

// frame is expected to be 0 in every loaded record. The good-level test sets it to 9 beforehand,
// so this check shows the loader clears it.
void expect_object(const level_object& e, int x, int y, int w, int h, int kind, int picture_w) {
  EXPECT_EQ(e.x, x);
  EXPECT_EQ(e.y, y);
  EXPECT_EQ(e.w, w);
  EXPECT_EQ(e.h, h);
  EXPECT_EQ(e.kind, kind);
  EXPECT_EQ(e.frame, 0);
  ASSERT_NE(e.bitmap, nullptr);
  EXPECT_EQ(e.bitmap->w, picture_w);
}

TEST_F(LevelFile, GoodLevelFillsEveryField) {
  // Values the file must overwrite, and values it must not touch.
  for (int i = 1; i <= 4; i++) {
    // The 9s, the 0 in dir, the 7 in dir_y and the 5 in unused are values no good load leaves
    // behind. The checks below therefore show which fields the loader writes.
    world[i].frame = powerup[i].frame = illuzionary[i].frame = animation[i].frame = 9;
    monster[i].frame = 9;
    monster[i].dir = 0;
    movep[i].dir_y = 7;
    dialog[i].unused = 5;
  }
  // electricity is added to, not replaced: 3 + the file's 5 = 8. monsters is recounted, di and di2
  // are cleared, and the player's position, health, lasers and score must survive.
  electricity = 3, monsters = 20, di = 2, di2 = 4;
  player_x = 123, player_y = 456, health = 77, nrlaser = 2, playerf.score = 900;

  std::string error;
  ASSERT_TRUE(load(text_of(good_level), &error)) << error;

  EXPECT_EQ(mapx, 800);
  EXPECT_EQ(mapy, 600);
  EXPECT_EQ(playerf.start_x, 40);
  EXPECT_EQ(playerf.start_y, 500);
  EXPECT_EQ(electricity, 8);
  ASSERT_NE(stage.background, nullptr);
  EXPECT_EQ(stage.background->w, 80);
  ASSERT_NE(stage.music, nullptr);
  // 40 matches the length given to write_silent_wav, proving the music is theme.wav.
  EXPECT_EQ(stage.music->len, 40u);
  EXPECT_EQ(finish.x, 700);
  EXPECT_EQ(finish.y, 560);

  ASSERT_EQ(objacc, 2);
  expect_object(world[1], 0, 560, 100, 40, 0, 32);
  expect_object(world[2], 100, 520, 32, 32, 0, 32);
  ASSERT_EQ(illacc, 1);
  expect_object(illuzionary[1], 64, 500, 32, 32, 0, 24);
  ASSERT_EQ(anmacc, 1);
  expect_object(animation[1], 200, 100, 48, 16, 0, 48);
  ASSERT_EQ(pwuacc, 2);
  expect_object(powerup[1], 150, 480, 40, 20, 1, 40);
  expect_object(powerup[2], 180, 481, 40, 20, 10, 40);

  // Second line of a platform: end x, end y, speed, direction.
  ASSERT_EQ(movacc, 2);
  const int platform[2][8] = {{300, 400, 64, 16, 500, 450, 2, 1},
                              {600, 200, 64, 16, 620, 300, 3, 0}};
  for (int i = 1; i <= 2; i++) {
    SCOPED_TRACE("platform " + std::to_string(i));
    const int* v = platform[i - 1];
    const level_mover& p = movep[i];
    EXPECT_EQ(p.x, v[0]);
    EXPECT_EQ(p.y, v[1]);
    EXPECT_EQ(p.w, v[2]);
    EXPECT_EQ(p.h, v[3]);
    EXPECT_EQ(p.x_end, v[4]);
    EXPECT_EQ(p.y_end, v[5]);
    EXPECT_EQ(p.speed, v[6]);
    EXPECT_EQ(p.dir, v[7]);
    EXPECT_EQ(p.dir_y, v[7]);
    ASSERT_NE(p.bitmap, nullptr);
    EXPECT_EQ(p.bitmap->w, 64);
    // The platform's solid rectangle follows the blocks and has no picture.
    const level_object& solid = world[objacc + i];
    EXPECT_EQ(solid.x, v[0]);
    EXPECT_EQ(solid.y, v[1]);
    EXPECT_EQ(solid.w, v[2]);
    EXPECT_EQ(solid.h, v[3]);
    EXPECT_EQ(solid.bitmap, nullptr);
  }

  // Second line of a monster: hit points, damage, speed, kind. Kinds 3, 0
  // and -1 must die before the level ends; kind 4 stands aside.
  ASSERT_EQ(monacc, 4);
  // Monster 1 is read across three lines (24–26): box, then hit points, damage, speed, kind, then
  // picture.
  const level_mover& m = monster[1];
  EXPECT_EQ(m.x, 400);
  EXPECT_EQ(m.y, 500);
  EXPECT_EQ(m.w, 56);
  EXPECT_EQ(m.h, 24);
  EXPECT_EQ(m.hp, 30);
  EXPECT_EQ(m.damage, 10);
  EXPECT_EQ(m.speed, 2);
  EXPECT_EQ(m.kind, 3);
  const int kinds[] = {3, 4, 0, -1};
  for (int i = 1; i <= 4; i++) {
    EXPECT_EQ(monster[i].kind, kinds[i - 1]);
    // The y values 500..503 differ per record, so this check shows the monsters are stored in file
    // order.
    EXPECT_EQ(monster[i].y, 499 + i);
    // dir is 1 after the load whatever the test set before (0). It does not come from the file.
    EXPECT_EQ(monster[i].dir, 1);
    EXPECT_EQ(monster[i].frame, 0);
    ASSERT_NE(monster[i].bitmap, nullptr);
    EXPECT_EQ(monster[i].bitmap->w, 56);
  }
  // Three of the four records count, replacing the 20 set before the load.
  EXPECT_EQ(monsters, 3);

  ASSERT_EQ(diaacc, 3);
  EXPECT_EQ(dialog[1].speaker, 2);
  // The text keeps everything after the speaker's digits, the leading blank included, and the line
  // end becomes one trailing blank. "2 hello" gives " hello ", a bare "1" gives " ", and inner
  // runs of blanks are kept.
  EXPECT_STREQ(dialog[1].text, " hello ");
  EXPECT_EQ(dialog[2].speaker, 1);
  EXPECT_STREQ(dialog[2].text, " ");
  EXPECT_STREQ(dialog[3].text, "   two  words ");
  for (int i = 1; i <= 3; i++) EXPECT_EQ(dialog[i].unused, 0);

  // The load clears di and di2, while the player's own values stay as the test set them.
  EXPECT_EQ(di, 0);
  EXPECT_EQ(di2, 0);
  EXPECT_EQ(player_x, 123);
  EXPECT_EQ(player_y, 456);
  EXPECT_EQ(health, 77);
  EXPECT_EQ(nrlaser, 2);
  EXPECT_EQ(playerf.score, 900);
}

TEST_F(LevelFile, ElectricityCarriesOverAndEmptyLevelEmptiesTheTables) {
  electricity = 2;
  ASSERT_TRUE(load(text_of(good_level)));
  // The second load must find empty tables, so the first level's pictures are released here. Its
  // electricity stays: 2 + 5 = 7.
  drop_level();
  lines empty = empty_level;
  // empty_level stops after the monster count. This "0" is its dialogue count, making the file
  // complete.
  empty.push_back("0");
  std::string error;
  ASSERT_TRUE(load(text_of(empty), &error)) << error;
  // 7 carried over + the empty level's 5 = 12.
  EXPECT_EQ(electricity, 12);
  EXPECT_EQ(objacc + illacc + anmacc + movacc + pwuacc + monacc + diaacc, 0);
  EXPECT_EQ(monsters, 0);
  // A missing music file is no fault: the level plays in silence.
  EXPECT_EQ(stage.music, nullptr);
}

// The largest and smallest numbers the game can use, each at its limit: the
// map's edges, the bounded amounts, and kinds, which are only labels.
TEST_F(LevelFile, NumbersAtTheirLimitsLoad) {
  // 3076×2048 is the largest map. The start at 3075,2047 is its last pixel. The finish x 3044 =
  // 3076 − 32, and block 2 at 3044,2016 with size 32×32 ends exactly on the edges. The platform
  // end at 3012,2032 = map minus its 64×16 size, with speed 32, the most allowed. Kinds take any
  // int.
  const lines level = {
      "3076 2048", "3075 2047", "999", "pics/back.bmp", "sounds/none.wav", "3044 2047",
      "2",
      "0 0 3076 2048 pics/tile.bmp",
      "3044 2016 32 32 pics/tile.bmp",
      "0", "0",
      "1",
      "3012 0 64 16 3012 2032 32 -7 pics/plat.bmp",
      "2",
      "0 0 1 1 -2147483648 pics/pow.bmp",
      "3075 2047 1 1 2147483647 pics/pow.bmp",
      "1",
      "0 2024 56 24 9999 999 32 -2147483648 pics/mon.bmp",
      "0"};
  std::string error;
  ASSERT_TRUE(load(text_of(level), &error)) << error;
  EXPECT_EQ(mapx, 3076);
  EXPECT_EQ(mapy, 2048);
  EXPECT_EQ(playerf.start_x, 3075);
  EXPECT_EQ(playerf.start_y, 2047);
  EXPECT_EQ(finish.x, 3044);
  EXPECT_EQ(finish.y, 2047);
  expect_object(world[2], 3044, 2016, 32, 32, 0, 32);
  EXPECT_EQ(movep[1].x_end, 3012);
  EXPECT_EQ(movep[1].y_end, 2032);
  EXPECT_EQ(movep[1].speed, 32);
  EXPECT_EQ(movep[1].dir, -7);
  EXPECT_EQ(powerup[1].kind, -2147483648);
  EXPECT_EQ(powerup[2].kind, 2147483647);
  EXPECT_EQ(monster[1].hp, 9999);
  EXPECT_EQ(monster[1].damage, 999);
  EXPECT_EQ(monster[1].speed, 32);
  // A monster of kind INT_MIN still counts toward monsters.
  EXPECT_EQ(monsters, 1);
}

TEST_F(LevelFile, ByteOrderMarkIsSkipped) {
  std::string error;
  // The three bytes are the UTF-8 byte order mark. The file must read as though they were absent.
  ASSERT_TRUE(load("\xEF\xBB\xBF" + text_of(good_level), &error)) << error;
  EXPECT_EQ(mapx, 800);
  EXPECT_EQ(diaacc, 3);
}

TEST_F(LevelFile, FullTablesLoad) {
  // The music path is 2 + 253 = 255 characters, the longest accepted; one more is refused among
  // the bad levels. The file does not exist, so the level stays silent.
  lines level = {"800 600", "40 500", "0", "pics/back.bmp", "m/" + std::string(253, 'u'),
                 "700 560"};
  auto section = [&](int count, const std::string& record) {
    level.push_back(std::to_string(count));
    for (int i = 0; i < count; i++) level.push_back(record);
  };
  // Each count is its table's most: 98 illusions, 29 animations, 59 power-ups, 34 monsters and 99
  // dialogue lines. There are 140 blocks plus 9 platforms, which is exactly 149 together.
  section(140, "0 0 32 32 pics/tile.bmp");
  section(98, "0 0 24 24 pics/ill.bmp");
  section(29, "0 0 48 16 pics/anim.bmp");
  section(9, "0 0 64 16 10 0 1 1 pics/plat.bmp");
  section(59, "0 0 40 20 1 pics/pow.bmp");
  section(34, "0 0 56 24 1 1 1 1 pics/mon.bmp");
  section(99, "1 x");
  std::string error;
  ASSERT_TRUE(load(text_of(level), &error)) << error;
  EXPECT_EQ(objacc + movacc, 149);
  // world[149] is the ninth platform's rectangle, 140 + 9, and 64 is the width taken from its
  // record.
  EXPECT_EQ(world[149].w, 64);
  EXPECT_EQ(monsters, 34);
  EXPECT_EQ(diaacc, 99);
  EXPECT_STREQ(dialog[99].text, " x ");
}

// Each dialogue text as it follows the speaker number, and what is stored.
struct dialogue_case {
  const char* label;
  std::string after_number;
  std::string stored;
};

// 1 blank + 98 letters = 99 characters, as much as a stored text holds. Here the line end adds no
// blank. In the case before, 98 characters leave room for exactly one trailing blank.
const std::string long_text = " " + std::string(98, 'a');
const std::vector<dialogue_case> dialogue_cases = {
    {"leading blank kept, line end one blank", " hello", " hello "},
    {"number only", "", " "},
    {"blanks and tabs kept", "\tsay  it ", "\tsay  it  "},
    {"line end fills the last place", " " + std::string(97, 'b'),
     " " + std::string(97, 'b') + " "},
    {"text fills every place", long_text, long_text},
    // If the tail were read as the next number, speakers 7 would appear.
    {"longer text cut", long_text + "zz 7 7 7 7" + std::string(11, 'c'), long_text},
    {"percent sign is plain text", " 100% sure", " 100% sure "},
    // The number ends where its digits do, as the format reads it.
    {"text touching the number", "hello", "hello "},
    {"point touching the number", ".5 more", ".5 more "},
};

TEST_F(LevelFile, DialogueTextsWithLfAndCrLfLineEnds) {
  // Both line ends must store the same text, so the CR of a CR LF end must not reach the stored
  // text.
  for (const char* line_end : {"\n", "\r\n"}) {
    SCOPED_TRACE(line_end[0] == '\r' ? "CR LF" : "LF");
    lines level = empty_level;
    // One more line than the cases: "2 last" closes the file and checks that a final line with no
    // line end is still read whole.
    level.push_back(std::to_string(dialogue_cases.size() + 1));
    for (size_t i = 0; i < dialogue_cases.size(); i++)
      level.push_back(std::to_string(1 + i % 2) + dialogue_cases[i].after_number);
    level.push_back("2 last");
    // The last line ends the file without a line end.
    std::string text = text_of(level, line_end);
    // This removes only the final line end, leaving "2 last" as the last bytes of the file.
    text.erase(text.size() - std::strlen(line_end));
    std::string error;
    ASSERT_TRUE(load(text, &error)) << error;

    ASSERT_EQ(diaacc, static_cast<int>(dialogue_cases.size()) + 1);
    for (size_t i = 0; i < dialogue_cases.size(); i++) {
      SCOPED_TRACE(dialogue_cases[i].label);
      EXPECT_EQ(dialog[i + 1].speaker, static_cast<int>(1 + i % 2));
      EXPECT_EQ(std::string(dialog[i + 1].text), dialogue_cases[i].stored);
    }
    EXPECT_EQ(dialog[diaacc].speaker, 2);
    EXPECT_STREQ(dialog[diaacc].text, " last ");
    // Tables are emptied before the second line-end style loads into them.
    drop_level();
  }
}

TEST_F(LevelFile, SpeakerNumbersEndWhereTheirDigitsDo) {
  // A sign and leading zeros belong to the number, and reading stops at the first non-digit. "-1x"
  // gives speaker −1 with text "x ", and INT_MAX itself is accepted.
  const struct {
    const char* line;
    int speaker;
    const char* text;
  } cases[] = {{"+2 hi", 2, " hi "}, {"-1x", -1, "x "}, {"007bond", 7, "bond "},
               {"2147483647-", 2147483647, "- "}};
  lines level = empty_level;
  level.push_back(std::to_string(std::size(cases)));
  for (const auto& c : cases) level.push_back(c.line);
  std::string error;
  ASSERT_TRUE(load(text_of(level), &error)) << error;
  ASSERT_EQ(diaacc, static_cast<int>(std::size(cases)));
  for (size_t i = 0; i < std::size(cases); i++) {
    SCOPED_TRACE(cases[i].line);
    EXPECT_EQ(dialog[i + 1].speaker, cases[i].speaker);
    EXPECT_STREQ(dialog[i + 1].text, cases[i].text);
  }
}

TEST_F(LevelFile, UnopenableFileIsRefused) {
  // The snapshot is taken after SetUp's empty world. The refusal must leave it unchanged, and its
  // message names the path with no line number.
  world_state before;
  char error[200] = "";
  EXPECT_FALSE(load_level("nowhere/level.txt", error, sizeof error));
  EXPECT_STREQ(error, "Could not open nowhere/level.txt");
  EXPECT_EQ(before.difference(), "");
}

// A good level with lines first .. last replaced; `line` is where the fault
// is, counted in the good level when it lies after the replaced lines.
struct bad_level {
  const char* label;
  int first, last;
  lines with;
  int line;
  std::string message;
};

lines many_blocks() {
  lines block = {"148"};
  for (int i = 0; i < 148; i++) block.push_back("0 0 32 32 pics/tile.bmp");
  return block;
}

// "pics/" is 5 characters + 251 = 256, one past the 255 allowed.
const std::string path_256 = "pics/" + std::string(251, 'p');

// Each label also names the generated test, so labels must stay unique and made of letters, digits
// and underscores.
const std::vector<bad_level> bad_levels = {
    {"width_not_a_number", 1, 1, {"8OO 600"}, 1, "expected the level width, found \"8OO\""},
    {"electricity_not_a_number", 3, 3, {"five"}, 3,
     "expected the electricity granted, found \"five\""},
    {"finish_beyond_int", 6, 6, {"9999999999 560"}, 6,
     "expected the finish x, found \"9999999999\""},
    {"block_x_not_a_number", 9, 9, {"1OO 520 32 32"}, 9,
     "expected the x of block 2, found \"1OO\""},
    {"power_up_kind_not_a_number", 21, 21, {"150 480 40 20 one pics/pow.bmp"}, 21,
     "expected the kind of power-up 1, found \"one\""},
    {"monster_hit_points_not_a_number", 25, 25, {"3O 10 2 3"}, 25,
     "expected the hit points of monster 1, found \"3O\""},
    {"speaker_not_a_number", 32, 32, {"one"}, 32,
     "expected the speaker of dialogue line 2, found \"one\""},
    {"cut_inside_a_platform", 18, 33, {}, 18,
     "expected the picture of moving platform 1, found the end of the file"},
    {"cut_before_the_dialogue", 31, 33, {}, 31,
     "expected the speaker of dialogue line 1, found the end of the file"},
    {"negative_count", 11, 12, {"-1"}, 11, "the number of illusions must be 0 to 98, found -1"},
    {"too_many_blocks", 7, 7, {"150"}, 7, "the number of blocks must be 0 to 149, found 150"},
    {"too_many_illusions", 11, 11, {"99"}, 11,
     "the number of illusions must be 0 to 98, found 99"},
    {"too_many_animations", 13, 13, {"30"}, 13,
     "the number of animations must be 0 to 29, found 30"},
    {"too_many_platforms", 15, 15, {"10"}, 15,
     "the number of moving platforms must be 0 to 9, found 10"},
    {"too_many_power_ups", 20, 20, {"60"}, 20,
     "the number of power-ups must be 0 to 59, found 60"},
    {"too_many_monsters", 23, 23, {"35"}, 23, "the number of monsters must be 0 to 34, found 35"},
    {"too_many_dialogue_lines", 30, 30, {"100"}, 30,
     "the number of dialogue lines must be 0 to 99, found 100"},
    {"blocks_and_platforms_over_149", 7, 10, many_blocks(), 15,
     "blocks and moving platforms together must be at most 149, found 150"},
    {"background_path_too_long", 4, 4, {path_256}, 4,
     "the background picture is longer than 255 characters"},
    {"music_path_too_long", 5, 5, {path_256}, 5, "the music is longer than 255 characters"},
    {"block_path_too_long", 10, 10, {path_256}, 10,
     "the picture of block 2 is longer than 255 characters"},

    // Read as C text each would be cut at the NUL: 5 electricity, "hel".
    {"nul_inside_a_number", 3, 3, {"5\0garbage"s}, 3,
     "expected the electricity granted, found a NUL byte"},
    {"nul_inside_a_path", 10, 10, {"pics/tile.bmp\0.txt"s}, 10,
     "expected the picture of block 2, found a NUL byte"},
    // The library reads paths as UTF-8, and a sequence cut short by the end
    // of the path sends it reading past the end.
    {"music_path_ending_inside_a_sequence", 5, 5, {"sounds/theme\xE2\x82"}, 5,
     "the music is not UTF-8 text"},
    {"picture_path_with_a_byte_no_sequence_starts", 10, 10, {"pics/\xFF\xFFtile.bmp"}, 10,
     "the picture of block 2 is not UTF-8 text"},
    {"nul_inside_a_dialogue_text", 31, 31, {"2 hel\0lo"s}, 31,
     "the text of dialogue line 1 holds a NUL byte"},
    {"nul_touching_a_speaker", 31, 31, {"2\0hello"s}, 31,
     "the text of dialogue line 1 holds a NUL byte"},
    {"speaker_after_garbage", 32, 32, {"x2 hello"}, 32,
     "expected the speaker of dialogue line 2, found \"x2\""},
    {"speaker_past_the_int_limit", 32, 32, {"99999999999 hello"}, 32,
     "expected the speaker of dialogue line 2, found \"99999999999\""},
    {"speaker_of_13_digits", 32, 32, {"1234567890123 hello"}, 32,
     "expected the speaker of dialogue line 2, found \"1234567890123\""},

    // Numbers the game cannot use: each would hang, crash or overflow it.
    {"width_zero", 1, 1, {"0 600"}, 1, "the level width must be 1 to 3076, found 0"},
    {"width_overflowing_the_masked_copy", 1, 1, {"-2147482000 600"}, 1,
     "the level width must be 1 to 3076, found -2147482000"},
    {"absurd_size", 1, 1, {"3000000 1000000"}, 1,
     "the level width must be 1 to 3076, found 3000000"},
    {"height_past_the_map", 1, 1, {"800 2049"}, 1,
     "the level height must be 1 to 2048, found 2049"},
    {"start_x_at_the_int_limit", 2, 2, {"2147483647 500"}, 2,
     "the hero's start x must be 0 to 3075, found 2147483647"},
    {"start_x_negative", 2, 2, {"-1 500"}, 2, "the hero's start x must be 0 to 3075, found -1"},
    {"start_on_the_level_bottom", 2, 2, {"40 600"}, 2,
     "the hero's start y must be 0 to 599, found 600"},
    {"start_far_below_the_level", 2, 2, {"40 1900"}, 2,
     "the hero's start y must be 0 to 599, found 1900"},
    {"electricity_at_the_int_limit", 3, 3, {"2147483647"}, 3,
     "the electricity granted must be 0 to 999, found 2147483647"},
    {"electricity_negative", 3, 3, {"-1"}, 3, "the electricity granted must be 0 to 999, found -1"},
    {"finish_past_the_map_edge", 6, 6, {"3045 560"}, 6, "the finish x must be 0 to 3044, found 3045"},
    {"finish_below_the_map", 6, 6, {"700 2048"}, 6, "the finish y must be 0 to 2047, found 2048"},
    {"block_of_200000000", 8, 8, {"0 560 200000000 200000000 pics/tile.bmp"}, 8,
     "the width of block 1 must be 1 to 3076, found 200000000"},
    {"block_without_height", 8, 8, {"0 560 100 0 pics/tile.bmp"}, 8,
     "the height of block 1 must be 1 to 2048, found 0"},
    {"block_reaching_past_the_map", 9, 9, {"3045 520 32 32"}, 9,
     "the x of block 2 must be 0 to 3044, found 3045"},
    {"illusion_above_the_map", 12, 12, {"64 -1 32 32 pics/ill.bmp"}, 12,
     "the y of illusion 1 must be 0 to 2016, found -1"},
    {"animation_left_of_the_map", 14, 14, {"-200 100 48 16 pics/anim.bmp"}, 14,
     "the x of animation 1 must be 0 to 3028, found -200"},
    {"platform_end_past_the_map", 17, 17, {"3013 450 2 1"}, 17,
     "the end x of moving platform 1 must be 0 to 3012, found 3013"},
    {"platform_end_above_the_map", 17, 17, {"500 -5 2 1"}, 17,
     "the end y of moving platform 1 must be 0 to 2032, found -5"},
    {"platform_speed_negative", 17, 17, {"500 450 -2 1"}, 17,
     "the speed of moving platform 1 must be 0 to 32, found -2"},
    {"platform_speed_over_the_most", 19, 19, {"600 200 64 16 620 300 33 0 pics/plat.bmp"}, 19,
     "the speed of moving platform 2 must be 0 to 32, found 33"},
    {"power_up_past_the_bottom", 21, 21, {"150 2040 40 20 1 pics/pow.bmp"}, 21,
     "the y of power-up 1 must be 0 to 2028, found 2040"},
    {"monster_hit_points_negative", 25, 25, {"-1 10 2 3"}, 25,
     "the hit points of monster 1 must be 0 to 9999, found -1"},
    {"monster_hit_points_over_the_most", 25, 25, {"10000 10 2 3"}, 25,
     "the hit points of monster 1 must be 0 to 9999, found 10000"},
    {"monster_damage_negative", 25, 25, {"30 -10 2 3"}, 25,
     "the damage of monster 1 must be 0 to 999, found -10"},
    {"monster_damage_at_the_int_limit", 25, 25, {"30 2147483647 2 3"}, 25,
     "the damage of monster 1 must be 0 to 999, found 2147483647"},
    {"monster_speed_negative", 27, 27, {"450 501 56 24 9 11 -1 4 pics/mon.bmp"}, 27,
     "the speed of monster 2 must be 0 to 32, found -1"},
};

// gtest prints a parameter in failure output; printing the label shows which bad level failed
// instead of raw bytes.
void PrintTo(const bad_level& c, std::ostream* out) { *out << c.label; }

class LevelFileRefusal : public LevelFile, public testing::WithParamInterface<bad_level> {};

TEST_P(LevelFileRefusal, NamesTheLineAndLeavesTheWorldAlone) {
  const bad_level& c = GetParam();
  // The world holds a whole good level before the bad one is tried. This way the snapshot can show
  // a refused load neither releases nor overwrites anything already loaded.
  ASSERT_TRUE(load(text_of(good_level)));
  electricity = 4, monsters = 2, di = 1, di2 = 3;
  world_state before;

  lines level = replaced(good_level, c.first, c.last, c.with);
  int shift = static_cast<int>(c.with.size()) - (c.last - c.first + 1);
  int line = c.line > c.last ? c.line + shift : c.line;
  std::string error;
  EXPECT_FALSE(load(text_of(level), &error));
  // Every refusal names the file and line before the reason, in the form "level.txt line N:
  // reason".
  EXPECT_EQ(error, "level.txt line " + std::to_string(line) + ": " + c.message);
  EXPECT_EQ(before.difference(), "");
}

INSTANTIATE_TEST_SUITE_P(BadFiles, LevelFileRefusal, testing::ValuesIn(bad_levels),
                         [](const testing::TestParamInfo<bad_level>& info) {
                           return std::string(info.param.label);
                         });

using LevelFileDeathTest = LevelFile;

TEST_F(LevelFileDeathTest, MissingPictureEndsTheProgram) {
  write_file("level.txt", text_of(replaced(good_level, 10, 10, {"pics/gone.bmp"})));
  // The regular expression is anchored at both ends: stderr must hold this one line and nothing
  // else, and the exit code must be 1.
  EXPECT_EXIT(create_world("level.txt"), testing::ExitedWithCode(1),
              "^Error : Could not load pics/gone\\.bmp\n$");
}

TEST_F(LevelFileDeathTest, RefusedFileEndsTheProgramWithItsReason) {
  write_file("level.txt", text_of(replaced(good_level, 3, 3, {"five"})));
  // A refused file's reason, line number included, follows "Error : " unchanged, and the program
  // exits with code 1.
  EXPECT_EXIT(create_world("level.txt"), testing::ExitedWithCode(1),
              "^Error : level\\.txt line 3: expected the electricity granted, found \"five\"\n$");
}

}  // namespace
