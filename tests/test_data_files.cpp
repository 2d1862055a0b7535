// The start-up readers: the attribute, info and flags files and the three
// menu definition files, on good files and on files that must stop the game.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "data/attributes.h"
#include "data/data_file.h"
#include "data/flags.h"
#include "data/game_info.h"
#include "data/settings.h"
#include "harness.h"
#include "screens/menu_files.h"

namespace fs = std::filesystem;

using namespace std::string_literals;

namespace {

// The readers fill game-wide records; each test puts back what it found, so
// tests elsewhere in the binary see only the state they set up themselves.
struct saved_globals {
  // Each field copies its global when the fixture member is built, before SetUp or the test body
  // runs, and the destructor writes every one of them back, the menu records and switches
  // included.
  game_attributes gameop_ = gameop;
  int weight_ = weight, height_ = height;
  int missions_ = missions, flagacc_ = flagacc;
  mission_entry mission_[mission_slots];
  char maps_[map_slots][map_path_room];
  BITMAP* flags_[flag_slots];
  menu_screen menu_ = menu, option_ = option;
  game_menu gmenu_ = gmenu;
  int musicon_ = musicon, soundon_ = soundon, levelmax_ = levelmax;

  saved_globals() {
    // Arrays cannot be copied by a member initialiser, so the constructor copies them byte for
    // byte, sized by the globals; the saved arrays must keep the globals' slot counts for these
    // copies to fit.
    std::memcpy(mission_, mission, sizeof mission);
    std::memcpy(maps_, maps, sizeof maps);
    std::memcpy(flags_, flags, sizeof flags);
  }
  ~saved_globals() {
    gameop = gameop_;
    weight = weight_;
    height = height_;
    missions = missions_;
    flagacc = flagacc_;
    std::memcpy(mission, mission_, sizeof mission);
    std::memcpy(maps, maps_, sizeof maps);
    std::memcpy(flags, flags_, sizeof flags);
    menu = menu_;
    option = option_;
    gmenu = gmenu_;
    musicon = musicon_;
    soundon = soundon_;
    levelmax = levelmax_;
  }
};

// Pictures and sounds named by the good files below.
void make_content() {
  // Each picture's width is the number passed here, as the width checks below show, so a width
  // tells which file ended up in which field: p/1 to p/8 are 1 to 8 wide, m/1 to m/7 are 21 to 27,
  // and the two flags are 128 and 64.
  for (int i = 1; i <= 8; i++) write_picture("p/" + std::to_string(i) + ".bmp", i);
  write_picture("b/m1.bmp", 11);
  write_picture("b/m2.bmp", 12);
  write_picture("f/wide.bmp", 128);
  write_picture("f/narrow.bmp", 64);
  for (int i = 1; i <= 7; i++) write_picture("m/" + std::to_string(i) + ".bmp", 20 + i);
  // No s/missing.wav is ever written, so the default last jingle of attributes_text fails to load.
  write_silent_wav("s/mission.wav", 32);
  write_silent_wav("s/gameover.wav", 32);
  write_silent_wav("s/menu.wav", 32);
}

const char good_menu[] = "m/1.bmp\nm/2.bmp\ns/menu.wav\n";
const char good_options[] = "m/3.bmp\nm/4.bmp\nm/5.bmp\nm/6.bmp\n0 7\n";
const char good_gmenu[] = "m/7.bmp m/1.bmp\n";

std::string attributes_text(const std::string& numbers, const std::string& pictures,
                            const std::string& last_jingle = "s/missing.wav") {
  return numbers + pictures + "s/mission.wav\ns/gameover.wav\n" + last_jingle + "\n";
}
// Width 41, height 61, then the monster, power-up and animation delays 6, 7 and 8.
const char good_numbers[] = "41 61\n6 7 8\n";
const char good_pictures[] = "p/1.bmp\np/2.bmp\np/3.bmp\np/4.bmp\np/5.bmp\np/6.bmp\np/7.bmp\np/8.bmp\n";

// Runs a start-up reader that ends the program on a fault first in a child,
// so that such a fault fails the test instead of ending the test binary, and
// then here.
void take_safely(void (*reader)()) {
  // The child's writes to the globals are lost with it, so the reader runs a second time here to
  // fill the records the test checks. A reader that exits with any code, or only through a fault,
  // fails this assertion instead of killing the binary.
  ASSERT_EXIT(
      {
        reader();
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
  reader();
}

const std::string byte_order_mark = "\xEF\xBB\xBF";

class DataFiles : public testing::Test {
 protected:
  saved_globals saved;
  scoped_workdir dir{false};
  // SetUp runs after both members are built, so the content files are written with the work
  // directory already in place.
  void SetUp() override { make_content(); }
};

TEST_F(DataFiles, AttributesFillFrameSizeDelaysPicturesAndJingles) {
  // The same tokens with every newline made a space show that the reader splits on whitespace and
  // not on lines.
  std::string one_line = attributes_text(good_numbers, good_pictures);
  for (char& c : one_line)
    if (c == '\n') c = ' ';
  const std::pair<const char*, std::string> layouts[] = {
      {"one token per line", attributes_text("41\n61\n6\n7\n8\n", good_pictures)},
      {"all on one line", one_line},
  };
  for (const auto& [label, text] : layouts) {
    SCOPED_TRACE(label);
    // Clearing between layouts makes the second pass prove its own values rather than pass on what
    // the first one left.
    gameop = {};
    weight = height = 0;
    write_file("GAMEATR.txt", text);
    take_atributes();
    EXPECT_EQ(weight, 41);
    EXPECT_EQ(height, 61);
    EXPECT_EQ(gameop.monster_frame_delay, 6);
    EXPECT_EQ(gameop.powerup_frame_delay, 7);
    EXPECT_EQ(gameop.animation_frame_delay, 8);
    // Fields in the order their paths appear in the file; picture i + 1 must be i + 1 wide, so a
    // swap of any two shows.
    BITMAP* in_file_order[] = {gameop.speaker1_image,   gameop.speaker2_image,
                               gameop.speaker1_balloon, gameop.speaker2_balloon,
                               gameop.health_icon,      gameop.time_icon,
                               gameop.electricity_icon, gameop.score_icon};
    for (int i = 0; i < 8; i++) {
      ASSERT_NE(in_file_order[i], nullptr) << "picture " << i + 1;
      EXPECT_EQ(in_file_order[i]->w, i + 1) << "picture " << i + 1;
    }
    EXPECT_NE(gameop.mission_sample, nullptr);
    EXPECT_NE(gameop.game_over_sample, nullptr);
    // A missing jingle is no reason to stop: the game plays without it.
    EXPECT_EQ(gameop.congratulations_sample, nullptr);
  }
}

TEST_F(DataFiles, AttributesTakeTheirLargestValuesAndEveryJingle) {
  // The upper bounds 256 and 1000 are accepted, and with s/menu.wav as the last jingle all three
  // jingles load.
  write_file("GAMEATR.txt",
             attributes_text("256 256\n1000 1000 1000\n", good_pictures, "s/menu.wav"));
  take_safely(take_atributes);
  EXPECT_EQ(weight, 256);
  EXPECT_EQ(height, 256);
  EXPECT_EQ(gameop.monster_frame_delay, 1000);
  EXPECT_EQ(gameop.powerup_frame_delay, 1000);
  EXPECT_EQ(gameop.animation_frame_delay, 1000);
  EXPECT_NE(gameop.congratulations_sample, nullptr);
}

TEST_F(DataFiles, InfosListMissionsAndLevelPaths) {
  const std::string longest_level(49, 'L');
  // Layout: the mission count, one "level picture" line per mission, the level count, then one
  // path per level. The 49 'L' characters are the longest level path allowed (50 is refused
  // below), and "not-a-level" after the third path is never read.
  write_file("GAMEINFOS.txt", "2\n3 b/m1.bmp\n1 b/m2.bmp\n3\ndata/levels/level1.txt\n" +
                                  longest_level + "\nx\nnot-a-level\n");
  // A current level of 4 set beforehand shows the reader puts it back to 1.
  gameop.current_level = 4;
  take_infos();
  EXPECT_EQ(missions, 2);
  EXPECT_EQ(mission[1].level, 3);
  EXPECT_STREQ(mission[1].picture, "b/m1.bmp");
  EXPECT_EQ(mission[2].level, 1);
  EXPECT_STREQ(mission[2].picture, "b/m2.bmp");
  EXPECT_EQ(gameop.level_count, 3);
  EXPECT_STREQ(maps[1], "data/levels/level1.txt");
  // EXPECT_EQ against a std::string compares all 49 characters, not a prefix.
  EXPECT_EQ(maps[2], longest_level);
  EXPECT_STREQ(maps[3], "x");
  EXPECT_EQ(gameop.current_level, 1);

  // Zero missions is allowed; the level count must still be at least 1.
  write_file("GAMEINFOS.txt", "0\n1\nonly.txt\n");
  take_infos();
  EXPECT_EQ(missions, 0);
  EXPECT_EQ(gameop.level_count, 1);
  EXPECT_STREQ(maps[1], "only.txt");
}

TEST_F(DataFiles, FlagsLoadInFileOrder) {
  // The second path is exactly as long as a path may be.
  const std::string longest = "f/" + std::string(max_path - 6, 'n') + ".bmp";
  ASSERT_EQ(longest.size(), static_cast<size_t>(max_path));
  write_picture(longest, 64);
  write_file("data/flags/flags.txt", "2\nf/wide.bmp\n" + longest + "\n");
  take_flags();
  EXPECT_EQ(flagacc, 2);
  ASSERT_NE(flags[1], nullptr);
  EXPECT_EQ(flags[1]->w, 128);
  ASSERT_NE(flags[2], nullptr);
  EXPECT_EQ(flags[2]->w, 64);
}

// Missions fill slots 1 to 9, and levels and flags fill slots 1 to 98.
TEST_F(DataFiles, TablesFillToTheirLastSlot) {
  std::string infos = "9\n";
  // Mission i gets level i * 10, so slot 9 must hold 90.
  for (int i = 1; i <= 9; i++) infos += std::to_string(i * 10) + " b/m1.bmp\n";
  infos += "98\n";
  for (int i = 1; i <= 98; i++) infos += "level" + std::to_string(i) + ".txt\n";
  write_file("GAMEINFOS.txt", infos);
  std::string flag_list = "98\n";
  // Only the 98th flag is the wide picture, so a width of 128 in slot 98 shows that the last path
  // went there rather than a repeat of the narrow one.
  for (int i = 1; i <= 98; i++) flag_list += (i == 98 ? "f/wide.bmp\n" : "f/narrow.bmp\n");
  write_file("data/flags/flags.txt", flag_list);

  take_infos();
  take_flags();
  EXPECT_EQ(missions, 9);
  EXPECT_EQ(mission[9].level, 90);
  EXPECT_STREQ(mission[9].picture, "b/m1.bmp");
  EXPECT_EQ(gameop.level_count, 98);
  EXPECT_STREQ(maps[98], "level98.txt");
  EXPECT_EQ(flagacc, 98);
  ASSERT_NE(flags[98], nullptr);
  EXPECT_EQ(flags[98]->w, 128);
}

TEST_F(DataFiles, MenusFillTheThreeRecordsAndTheFirstSwitches) {
  // Tokens on one line and extra tokens after the last one read are fine.
  write_file("data/menu/menu.txt", "m/1.bmp m/2.bmp s/menu.wav extra tokens\n");
  write_file("data/menu/options.txt", good_options);
  write_file("data/menu/gmenu.txt", good_gmenu);
  // An item of 3 set beforehand shows that take_menu resets the in-game menu to item 1.
  gmenu.item = 3;
  take_menu();
  ASSERT_TRUE(menu.background && menu.cursor);
  EXPECT_EQ(menu.background->w, 21);
  EXPECT_EQ(menu.cursor->w, 22);
  EXPECT_NE(menu.music, nullptr);
  ASSERT_TRUE(option.background && option.cursor && option.on_mark && option.off_mark);
  EXPECT_EQ(option.background->w, 23);
  EXPECT_EQ(option.cursor->w, 24);
  EXPECT_EQ(option.on_mark->w, 25);
  EXPECT_EQ(option.off_mark->w, 26);
  EXPECT_EQ(musicon, 0);
  EXPECT_EQ(soundon, 7);
  ASSERT_TRUE(gmenu.panel && gmenu.cursor);
  EXPECT_EQ(gmenu.panel->w, 27);
  EXPECT_EQ(gmenu.cursor->w, 21);
  EXPECT_EQ(gmenu.item, 1);
}

// Some editors begin a text file with a UTF-8 byte order mark; every reader
// reads such a file as it would read it without.
TEST_F(DataFiles, StartUpReadersSkipAByteOrderMark) {
  // All six start-up files get the mark, and each reader runs through take_safely, so a refused
  // file fails the test rather than ending the binary.
  write_file("GAMEATR.txt", byte_order_mark + attributes_text(good_numbers, good_pictures));
  write_file("GAMEINFOS.txt", byte_order_mark + "1\n3 b/m1.bmp\n2\na.txt\nb.txt\n");
  write_file("data/flags/flags.txt", byte_order_mark + "1\nf/wide.bmp\n");
  write_file("data/menu/menu.txt", byte_order_mark + good_menu);
  write_file("data/menu/options.txt", byte_order_mark + good_options);
  write_file("data/menu/gmenu.txt", byte_order_mark + good_gmenu);
  for (void (*reader)() : {take_atributes, take_infos, take_flags, take_menu}) take_safely(reader);
  EXPECT_EQ(weight, 41);
  EXPECT_EQ(missions, 1);
  EXPECT_EQ(mission[1].level, 3);
  EXPECT_EQ(gameop.level_count, 2);
  EXPECT_EQ(flagacc, 1);
  ASSERT_TRUE(menu.background && option.background && gmenu.panel);
  EXPECT_EQ(menu.background->w, 21);
  EXPECT_EQ(option.background->w, 23);
  EXPECT_EQ(gmenu.panel->w, 27);
}

// The save file and the settings never stop the game: what they cannot read
// counts as no file (nothing recorded, the switches of the options file).
TEST_F(DataFiles, SaveAndSettingsSkipAByteOrderMarkAndRefuseANulByte) {
  // level is the levelmax expected after take_save; music and sound are the switches expected
  // after take_settings.
  struct case_ {
    const char* label;
    std::string save, settings;
    int level, music, sound;
  };
  // Only the plain and byte order mark cases are read. Every other case expects the preset values
  // (level 0, switches 7), which means the file was left unread.
  const case_ cases[] = {
      {"plain", "5\n\nHave Fun!\n", "0\n1\nHere are the settings\n", 5, 0, 1},
      {"byte order mark", byte_order_mark + "5\n\nHave Fun!\n", byte_order_mark + "0\n1\n", 5, 0,
       1},
      // Read as C text each would be cut at the NUL and read as numbers.
      {"NUL inside the first number", "5\0garbage\n"s,
       "0\0garbage 1\n"s, 0, 7, 7},
      {"NUL after the second number", "5", "0 1\0\n"s, 5, 7, 7},
      // Only all three bytes of the mark make one.
      {"half a mark", "\xEF\xBB" "55\n", "\xEF\xBB" "0 1\n", 0, 7, 7},
      {"a mark without its middle", "\xEF" "5\xBF" "5\n", "\xEF" "0\xBF" "0 1\n", 0, 7, 7},
      {"a mark without its start", "5\xBB\xBF" "5\n", "0\xBB\xBF" "0 1\n", 0, 7, 7},
  };
  gameop.level_count = 9;
  for (const case_& c : cases) {
    SCOPED_TRACE(c.label);
    write_file("save.sav", c.save);
    write_file("SETTINGS.txt", c.settings);
    levelmax = 0;
    // Switches preset to 7, a value the cases never write, so an expected 7 can only mean the
    // settings file was refused.
    musicon = soundon = 7;
    take_save();
    take_settings();
    EXPECT_EQ(levelmax, c.level);
    EXPECT_EQ(musicon, c.music);
    EXPECT_EQ(soundon, c.sound);
  }
}

// A file that must stop the game at start-up, with the one line that says why.
struct bad_file {
  const char* label;
  void (*reader)();
  std::vector<std::pair<std::string, std::string>> files;
  std::string message;
};

// Lets googletest print a parameter by its label.
std::ostream& operator<<(std::ostream& out, const bad_file& c) { return out << c.label; }

// The message as a regular expression that matches it alone, up to its line end.
std::string whole_line(const std::string& text) {
  // Each regular-expression metacharacter gets a backslash, so "no/2.bmp" becomes "no/2\.bmp", and
  // the final "\n" makes the match stop at the end of the message's line.
  std::string pattern;
  for (char c : text) {
    if (std::strchr("\\^$.|?*+()[]{}", c)) pattern += '\\';
    pattern += c;
  }
  return pattern + "\n";
}

// One character over the limit: "p/" plus max_path - 1 characters.
const std::string too_long_path = "p/" + std::string(max_path - 1, 'x');  // 256 characters
// One character over the 49 a level path may have.
const std::string too_long_level = std::string(50, 'L');

const std::vector<std::pair<std::string, std::string>> good_menus = {
    {"data/menu/menu.txt", good_menu},
    {"data/menu/options.txt", good_options},
    {"data/menu/gmenu.txt", good_gmenu}};

// The three good menu files with one of them replaced, or left out for null.
std::vector<std::pair<std::string, std::string>> menus_with(const std::string& name,
                                                            const char* text) {
  // For example, the gmenu.txt path with null keeps only menu.txt and options.txt, so take_menu
  // cannot open the in-game menu file.
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& file : good_menus) {
    if (file.first != name) {
      files.push_back(file);
    } else if (text) {
      files.emplace_back(name, text);
    }
  }
  return files;
}

const bad_file bad_files[] = {
    {"attributes_missing", take_atributes, {}, "Error : Could not open GAMEATR.txt"},
    {"attributes_not_a_number", take_atributes,
     {{"GAMEATR.txt", attributes_text("41 x\n6 7 8\n", good_pictures)}},
     "Error : GAMEATR.txt line 1: expected the hero frame height, found \"x\""},
    {"hero_width_zero", take_atributes,
     {{"GAMEATR.txt", attributes_text("0 61\n6 7 8\n", good_pictures)}},
     "Error : GAMEATR.txt line 1: the hero frame width must be 1 to 256, found 0"},
    {"hero_height_negative", take_atributes,
     {{"GAMEATR.txt", attributes_text("41 -61\n6 7 8\n", good_pictures)}},
     "Error : GAMEATR.txt line 1: the hero frame height must be 1 to 256, found -61"},
    {"monster_delay_zero", take_atributes,
     {{"GAMEATR.txt", attributes_text("41 61\n0 7 8\n", good_pictures)}},
     "Error : GAMEATR.txt line 2: the monster frame delay must be 1 to 1000, found 0"},
    {"powerup_delay_negative", take_atributes,
     {{"GAMEATR.txt", attributes_text("41 61\n6 -7 8\n", good_pictures)}},
     "Error : GAMEATR.txt line 2: the power-up frame delay must be 1 to 1000, found -7"},
    {"animation_delay_zero", take_atributes,
     {{"GAMEATR.txt", attributes_text("41 61\n6 7\n0\n", good_pictures)}},
     "Error : GAMEATR.txt line 3: the animation frame delay must be 1 to 1000, found 0"},
    {"hero_width_over_the_most", take_atributes,
     {{"GAMEATR.txt", attributes_text("257 61\n6 7 8\n", good_pictures)}},
     "Error : GAMEATR.txt line 1: the hero frame width must be 1 to 256, found 257"},
    {"animation_delay_over_the_most", take_atributes,
     {{"GAMEATR.txt", attributes_text("41 61\n6 7 1001\n", good_pictures)}},
     "Error : GAMEATR.txt line 2: the animation frame delay must be 1 to 1000, found 1001"},
    // Read as C text the width would be 4.
    {"nul_inside_a_number", take_atributes,
     {{"GAMEATR.txt", attributes_text("4\0001 61\n6 7 8\n"s, good_pictures)}},
     "Error : GAMEATR.txt line 1: expected the hero frame width, found a NUL byte"},
    {"attribute_path_too_long", take_atributes,
     {{"GAMEATR.txt", attributes_text(good_numbers, too_long_path + "\n")}},
     "Error : GAMEATR.txt line 3: the picture of speaker 1 is longer than 255 characters"},
    {"attributes_cut_short", take_atributes,
     {{"GAMEATR.txt", std::string(good_numbers) + "p/1.bmp\np/2.bmp\np/3.bmp"}},
     "Error : GAMEATR.txt line 5: expected the balloon of speaker 2, found the end of the file"},
    // The library reads paths as UTF-8: a byte no sequence starts with
    // sends it reading past the end of the path.
    {"jingle_path_not_utf8", take_atributes,
     {{"GAMEATR.txt", attributes_text(good_numbers, good_pictures, "s/miss\xFF\xFFn.wav")}},
     "Error : GAMEATR.txt line 13: the congratulations jingle is not UTF-8 text"},
    {"first_of_four_missing_pictures_named", take_atributes,
     {{"GAMEATR.txt",
       attributes_text(good_numbers,
                       "p/1.bmp\nno/2.bmp\np/3.bmp\nno/4.bmp\nno/5.bmp\np/6.bmp\nno/7.bmp\np/8.bmp\n")}},
     "Error : Could not load no/2.bmp"},

    {"infos_missing", take_infos, {}, "Error : Could not open GAMEINFOS.txt"},
    {"too_many_missions", take_infos, {{"GAMEINFOS.txt", "10\n"}},
     "Error : GAMEINFOS.txt line 1: the number of missions must be 0 to 9, found 10"},
    {"mission_level_not_a_number", take_infos, {{"GAMEINFOS.txt", "1\nfirst b/m1.bmp\n1\na\n"}},
     "Error : GAMEINFOS.txt line 2: expected the level of mission 1, found \"first\""},
    {"too_many_levels", take_infos, {{"GAMEINFOS.txt", "1\n1 b/m1.bmp\n99\n"}},
     "Error : GAMEINFOS.txt line 3: the number of levels must be 1 to 98, found 99"},
    {"no_levels", take_infos, {{"GAMEINFOS.txt", "0\n0\n"}},
     "Error : GAMEINFOS.txt line 2: the number of levels must be 1 to 98, found 0"},
    {"negative_level_count", take_infos, {{"GAMEINFOS.txt", "0 -3\n"}},
     "Error : GAMEINFOS.txt line 1: the number of levels must be 1 to 98, found -3"},
    {"level_path_of_50_characters", take_infos,
     {{"GAMEINFOS.txt", "0\n2\na.txt\n" + too_long_level + "\n"}},
     "Error : GAMEINFOS.txt line 4: the path of level 2 is longer than 49 characters"},
    {"briefing_path_too_long", take_infos, {{"GAMEINFOS.txt", "1\n1 " + too_long_path + "\n"}},
     "Error : GAMEINFOS.txt line 2: the briefing picture of mission 1 is longer than 255 "
     "characters"},
    {"missing_briefing_named", take_infos,
     {{"GAMEINFOS.txt", "3\n1 b/m1.bmp\n2 b/none.bmp\n3 b/gone.bmp\n1\na.txt\n"}},
     "Error : Could not load b/none.bmp"},

    {"flags_missing", take_flags, {}, "Error : Could not open data/flags/flags.txt"},
    {"no_flags", take_flags, {{"data/flags/flags.txt", "0\n"}},
     "Error : data/flags/flags.txt line 1: the number of flags must be 1 to 98, found 0"},
    {"too_many_flags", take_flags, {{"data/flags/flags.txt", "99\n"}},
     "Error : data/flags/flags.txt line 1: the number of flags must be 1 to 98, found 99"},
    {"flag_path_too_long", take_flags, {{"data/flags/flags.txt", "1\n" + too_long_path + "\n"}},
     "Error : data/flags/flags.txt line 2: the picture of flag 1 is longer than 255 characters"},
    {"nul_inside_a_path", take_flags,
     {{"data/flags/flags.txt", "1\nf/wide.bmp\0.txt\n"s}},
     "Error : data/flags/flags.txt line 2: expected the picture of flag 1, found a NUL byte"},
    {"missing_flag_named", take_flags,
     {{"data/flags/flags.txt", "3\nf/wide.bmp\nf/none.bmp\nf/gone.bmp\n"}},
     "Error : Could not load f/none.bmp"},

    {"main_menu_file_missing", take_menu, menus_with("data/menu/menu.txt", nullptr),
     "Error : Could not open data/menu/menu.txt"},
    {"unused_options_cursor_missing", take_menu,
     menus_with("data/menu/options.txt", "m/3.bmp\nm/none.bmp\nm/5.bmp\nm/gone.bmp\n1 1\n"),
     "Error : Could not load m/none.bmp"},
    {"music_switch_not_a_number", take_menu,
     menus_with("data/menu/options.txt", "m/3.bmp\nm/4.bmp\nm/5.bmp\nm/6.bmp\non 1\n"),
     "Error : data/menu/options.txt line 5: expected the music switch, found \"on\""},
    {"in_game_menu_file_missing", take_menu, menus_with("data/menu/gmenu.txt", nullptr),
     "Error : Could not open data/menu/gmenu.txt"},
    {"in_game_menu_cut_short", take_menu, menus_with("data/menu/gmenu.txt", "m/7.bmp\n"),
     "Error : data/menu/gmenu.txt line 2: expected the in-game menu highlight, found the end "
     "of the file"},
};

// There is no saved_globals here, because each reader runs only inside the death-test child; the
// parent only writes the input files.
class DataFilesDeathTest : public testing::TestWithParam<bad_file> {
 protected:
  scoped_workdir dir{false};
  void SetUp() override { make_content(); }
};

TEST_P(DataFilesDeathTest, StopsTheGameNamingTheFault) {
  const bad_file& c = GetParam();
  for (const auto& [name, text] : c.files) write_file(name, text);
  // The exit code must be 1 and the message must match a whole line of standard error.
  EXPECT_EXIT(c.reader(), testing::ExitedWithCode(1), whole_line(c.message));
}

INSTANTIATE_TEST_SUITE_P(BadFiles, DataFilesDeathTest, testing::ValuesIn(bad_files),
                         [](const testing::TestParamInfo<bad_file>& info) {
                           return std::string(info.param.label);
                         });

}  // namespace
