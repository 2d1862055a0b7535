// "SETTINGS.txt" and "save.sav": what the game reads back, what it writes,
// and that a missing, garbled or unwritable file never costs more than itself.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "data/attributes.h"
#include "data/settings.h"
#include "harness.h"

namespace fs = std::filesystem;

namespace {

const char settings_form[] = "0\n1\nHere are the settings for Music and Sound!\n";

// The files the folder holds, so a leftover temporary file shows.
std::vector<std::string> folder_listing() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::current_path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class Settings : public testing::Test {
 protected:
  int musicon_ = musicon, soundon_ = soundon, levelmax_ = levelmax;
  game_attributes gameop_ = gameop;
  scoped_workdir dir{false};
  ~Settings() override {
    musicon = musicon_;
    soundon = soundon_;
    levelmax = levelmax_;
    gameop = gameop_;
  }
};

TEST_F(Settings, SwitchesAreReadOrTheOnesInForceKept) {
  struct settings_case {
    const char* label;
    const char* text;  // null: no file
    int music, sound;
  };
  // In force before the read: 5 and 6, as if the options file had said so.
  const settings_case cases[] = {
      {"the form the game writes", settings_form, 0, 1},
      {"both on one line", "0 1", 0, 1},
      {"line ends of another system", "0\r\n1\r\nHere are the settings\r\n", 0, 1},
      {"any number is kept for the switch to test", "2 0\n", 2, 0},
      {"no file", nullptr, 5, 6},
      {"words instead of numbers", "on off\n", 5, 6},
      {"only the music switch", "0\n", 5, 6},
      {"empty file", "", 5, 6},
  };
  for (const settings_case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove("SETTINGS.txt");
    if (c.text) write_file("SETTINGS.txt", c.text);
    musicon = 5;
    soundon = 6;
    take_settings();
    EXPECT_EQ(musicon, c.music);
    EXPECT_EQ(soundon, c.sound);
  }
}

TEST_F(Settings, RecordedLevelIsReadClampedOrKept) {
  struct save_case {
    const char* label;
    const char* text;  // null: no file
    int recorded;
  };
  // A campaign of 6 levels, with level 4 recorded before the read.
  const save_case cases[] = {
      {"the form the game writes", "3\n\nsome words\nHave Fun!\n", 3},
      {"only the number", "5", 5},
      {"line ends of another system", "3\r\n\r\nHave Fun!\r\n", 3},
      {"the last level", "6\n", 6},
      {"beyond the campaign", "7\n\n", 6},
      {"no file", nullptr, 4},
      {"not a number", "level 3\n", 0},
      {"empty file", "", 0},
      {"below zero", "-2\n", 0},
  };
  for (const save_case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove("save.sav");
    if (c.text) write_file("save.sav", c.text);
    gameop.level_count = 6;
    levelmax = 4;
    take_save();
    EXPECT_EQ(levelmax, c.recorded);
  }
}

TEST_F(Settings, SaveSettingsReplacesTheFileWholeAndReadsBack) {
  write_file("SETTINGS.txt", "1\n1\nan older and much longer file than the one to come\n\n\n");
  musicon = 0;
  soundon = 1;
  save_settings();
  EXPECT_EQ(read_file("SETTINGS.txt"), settings_form);
  EXPECT_EQ(folder_listing(), std::vector<std::string>{"SETTINGS.txt"});

  musicon = 9;
  soundon = 9;
  take_settings();
  EXPECT_EQ(musicon, 0);
  EXPECT_EQ(soundon, 1);
}

TEST_F(Settings, SaveGameWritesOnlyAboveTheRecordedLevel) {
  gameop.level_count = 6;
  write_file("save.sav", "3\n");
  take_save();
  ASSERT_EQ(levelmax, 3);

  gameop.current_level = 5;
  save_game();
  const std::string written = read_file("save.sav");
  EXPECT_EQ(written.rfind("5\n\n", 0), 0u) << written;
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 6) << written;
  EXPECT_EQ(written.substr(written.size() - 10), "Have Fun!\n");
  EXPECT_EQ(levelmax, 5);
  EXPECT_EQ(folder_listing(), std::vector<std::string>{"save.sav"});

  // From here on the file must not even be rewritten: a marker shows it.
  write_file("save.sav", "5\nuntouched\n");
  for (int level : {4, 5}) {
    gameop.current_level = level;
    save_game();
    EXPECT_EQ(read_file("save.sav"), "5\nuntouched\n") << "a game ending on level " << level;
    EXPECT_EQ(levelmax, 5);
  }

  levelmax = 0;
  take_save();
  EXPECT_EQ(levelmax, 5);
}

// Another copy of the game, playing from the same folder, records its own
// level while this one runs: what this one writes never lowers it.
TEST_F(Settings, SavingNeverLowersWhatTheFileRecords) {
  struct copy_case {
    const char* label;
    const char* other_copy;  // what the file holds when this copy saves; null: no file
    int level;               // the level this copy played
    const char* file_then;   // its first line afterwards
    int offered;             // the highest level the load-game screen offers then
  };
  // This copy read the file when it held nothing; a campaign of 6 levels.
  const copy_case cases[] = {
      {"the other copy went further", "2\n", 1, "2", 2},
      {"the other copy went as far", "4\n", 4, "4", 4},
      {"this copy went further", "3\n", 5, "5", 5},
      {"the other copy's record past the campaign", "9\n", 6, "9", 6},
      {"the other copy's file garbled", "level 3\n", 2, "2", 2},
      {"no file", nullptr, 1, "1", 1},
  };
  for (const copy_case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove("save.sav");
    gameop.level_count = 6;
    levelmax = 0;
    if (c.other_copy) write_file("save.sav", c.other_copy);
    gameop.current_level = c.level;
    save_game();
    const std::string text = read_file("save.sav");
    EXPECT_EQ(text.substr(0, text.find('\n')), c.file_then);
    EXPECT_EQ(levelmax, c.offered);
  }
}

TEST_F(Settings, LeavingWithNothingRecordedWritesLevelOne) {
  levelmax = 0;
  gameop.current_level = 1;
  save_game();
  EXPECT_EQ(read_file("save.sav").rfind("1\n\n", 0), 0u);
  EXPECT_EQ(levelmax, 1);
}

// The child gives up root, which writes anywhere, so that the folder's
// read-only mode holds; it exits 0 when every check held.
void write_into_read_only_folder(void (*write)(), bool (*checks)()) {
  if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::exit(3);
  if (access(".", W_OK) == 0) std::exit(4);
  write();
  std::exit(checks() ? 0 : 2);
}

TEST_F(Settings, ReadOnlyFolderKeepsTheOldFilesAndTheGameGoesOn) {
  write_file("save.sav", "3\n");
  write_file("SETTINGS.txt", "1\n1\n");
  gameop.level_count = 6;
  levelmax = 3;
  gameop.current_level = 5;
  musicon = 0;
  ASSERT_EQ(chmod(dir.path.c_str(), 0555), 0);

  // The level was reached in this run, so the load-game screen still offers it.
  EXPECT_EXIT(write_into_read_only_folder(save_game,
                                          [] {
                                            return levelmax == 5 &&
                                                   read_file("save.sav") == "3\n" &&
                                                   folder_listing().size() == 2;
                                          }),
              testing::ExitedWithCode(0), "Could not write save\\.sav[^\n]*\n");
  EXPECT_EXIT(write_into_read_only_folder(save_settings,
                                          [] {
                                            return read_file("SETTINGS.txt") == "1\n1\n" &&
                                                   folder_listing().size() == 2;
                                          }),
              testing::ExitedWithCode(0), "Could not write SETTINGS\\.txt[^\n]*\n");
  chmod(dir.path.c_str(), 0755);
}

// Everything under the folder, links shown as links, so that a stray
// temporary file or a link replaced by a plain file shows.
std::vector<std::string> tree_listing() {
  std::vector<std::string> names;
  const fs::path here = fs::current_path();
  for (const auto& entry : fs::recursive_directory_iterator(here)) {
    std::string name = entry.path().lexically_relative(here).string();
    if (entry.is_symlink()) name += " -> " + fs::read_symlink(entry.path()).string();
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct player_file {
  const char* name;
  void (*write)();
};

void save_level_5() {
  levelmax = 0;
  gameop.current_level = 5;
  save_game();
}

const player_file player_files[] = {{"SETTINGS.txt", save_settings}, {"save.sav", save_level_5}};

// What a write puts in a plain folder, for the cases below to compare with.
std::string written_in_a_plain_folder(const player_file& f) {
  scoped_workdir plain(false);
  f.write();
  return read_file(f.name);
}

TEST_F(Settings, WritesGoThroughLinksAndPastLeftovers) {
  musicon = 0;
  soundon = 1;
  struct folder_case {
    const char* label;
    std::function<void(const std::string& name)> arrange;
    // The file that must hold the new text, "@" standing for the name and
    // "$" for the folder.
    const char* holds_it;
    // The whole folder afterwards, "@" standing for the name.
    std::vector<std::string> tree;
    // A file that must keep its contents.
    const char* kept_file;
    const char* kept_text;
  };
  // The name this process gives its temporary files first.
  const std::string own = "." + std::to_string(getpid()) + "-0.tmp";
  const folder_case cases[] = {
      {"a link to a file in another folder",
       [](const std::string& name) {
         write_file("keep/real", "old\n");
         fs::create_symlink("keep/real", name);
       },
       "keep/real", {"@ -> keep/real", "keep", "keep/real"}, nullptr, nullptr},
      {"a dangling link",
       [](const std::string& name) {
         fs::create_directory("keep");
         fs::create_symlink("keep/real", name);
       },
       "keep/real", {"@ -> keep/real", "keep", "keep/real"}, nullptr, nullptr},
      {"a link to a link, each read from its own folder",
       [](const std::string& name) {
         fs::create_directory("keep");
         fs::create_symlink("real", "keep/link");
         fs::create_symlink("keep/link", name);
       },
       "keep/real", {"@ -> keep/link", "keep", "keep/link -> real", "keep/real"}, nullptr,
       nullptr},
      {"a link to a link that names its file by its full path",
       [](const std::string& name) {
         fs::create_directory("keep");
         fs::create_symlink(fs::current_path() / "keep/real", "keep/link");
         fs::create_symlink("keep/link", name);
       },
       "keep/real", {"@ -> keep/link", "keep", "keep/link -> $/keep/real", "keep/real"}, nullptr,
       nullptr},
      {"a leftover temporary file that links to another file",
       [](const std::string& name) {
         write_file("victim", "precious\n");
         fs::create_symlink("victim", name + ".tmp");
       },
       "@", {"@", "@.tmp -> victim", "victim"}, "victim", "precious\n"},
      {"another copy of the game in the middle of its own write",
       [](const std::string& name) { write_file(name + ".tmp", "half of"); },
       "@", {"@", "@.tmp"}, "@.tmp", "half of"},
      {"a leftover of an earlier game that had the same process number",
       [&own](const std::string& name) { write_file(name + own, "half of"); },
       "@", {"@", "@" + own}, nullptr, nullptr},
      {"a leftover temporary folder",
       [](const std::string& name) { fs::create_directory(name + ".tmp"); },
       "@", {"@", "@.tmp"}, nullptr, nullptr},
  };
  auto named = [](std::string pattern, const std::string& name) {
    size_t at = pattern.find('@');
    if (at != std::string::npos) pattern.replace(at, 1, name);
    at = pattern.find('$');
    if (at != std::string::npos) pattern.replace(at, 1, fs::current_path().string());
    return pattern;
  };
  for (const player_file& f : player_files) {
    const std::string text = written_in_a_plain_folder(f);
    for (const folder_case& c : cases) {
      SCOPED_TRACE(std::string(f.name) + ", " + c.label);
      scoped_workdir folder(false);
      c.arrange(f.name);
      testing::internal::CaptureStderr();
      f.write();
      EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
      EXPECT_EQ(read_file(named(c.holds_it, f.name)), text);
      std::vector<std::string> tree;
      for (const std::string& entry : c.tree) tree.push_back(named(entry, f.name));
      std::sort(tree.begin(), tree.end());
      EXPECT_EQ(tree_listing(), tree);
      if (c.kept_file) {
        EXPECT_EQ(read_file(named(c.kept_file, f.name)), c.kept_text);
      }
    }
  }
}

TEST_F(Settings, AWrittenFileHasThePermissionsThePlayerExpects) {
  musicon = 0;
  soundon = 1;
  // A private file stays private; a new one is like any file made here.
  write_file("SETTINGS.txt", "1\n1\n");
  ASSERT_EQ(chmod("SETTINGS.txt", 0600), 0);
  write_file("other", "");
  save_settings();
  gameop.current_level = 1;
  levelmax = 0;
  save_game();
  struct stat settings, save, other;
  ASSERT_EQ(stat("SETTINGS.txt", &settings), 0);
  ASSERT_EQ(stat("save.sav", &save), 0);
  ASSERT_EQ(stat("other", &other), 0);
  EXPECT_EQ(settings.st_mode & 07777, 0600u);
  EXPECT_EQ(save.st_mode & 07777, other.st_mode & 07777);
  EXPECT_EQ(read_file("SETTINGS.txt"), "0\n1\nHere are the settings for Music and Sound!\n");
}

TEST_F(Settings, AWriteThatCannotBeDoneIsReportedAndCostsNothingElse) {
  struct failing_case {
    const char* label;
    std::function<void()> arrange;
    const char* reason;
  };
  const failing_case cases[] = {
      {"a folder in the file's place", [] { fs::create_directory("SETTINGS.txt"); },
       "Is a directory"},
      {"a link to itself", [] { fs::create_symlink("SETTINGS.txt", "SETTINGS.txt"); },
       "Too many levels of symbolic links"},
      {"a chain of links longer than a path may be",
       [] {
         std::string deep;
         for (int i = 0; i < 14; i++) deep += std::string(250, 'd') + "/";
         fs::create_directories(deep);
         fs::create_symlink(std::string(1000, 'y'), deep + "next");
         fs::create_symlink(deep + "next", "SETTINGS.txt");
       },
       "File name too long"},
  };
  for (const failing_case& c : cases) {
    SCOPED_TRACE(c.label);
    scoped_workdir folder(false);
    c.arrange();
    const std::vector<std::string> before = tree_listing();
    testing::internal::CaptureStderr();
    save_settings();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("Warning : Could not write SETTINGS.txt: ") + c.reason + "\n");
    EXPECT_EQ(tree_listing(), before);
  }
}

// In a folder the player may not add files to, a file the player may write
// is rewritten where it is; one the player may not write is left alone.
TEST_F(Settings, ReadOnlyFolderRewritesOnlyAWritableFileInPlace) {
  write_file("save.sav", "3\n");
  write_file("SETTINGS.txt", "1\n1\n");
  ASSERT_EQ(chmod("SETTINGS.txt", 0666), 0);
  ASSERT_EQ(chmod("save.sav", 0644), 0);
  gameop.level_count = 6;
  levelmax = 3;
  gameop.current_level = 5;
  musicon = 0;
  soundon = 1;
  ASSERT_EQ(chmod(dir.path.c_str(), 0555), 0);
  EXPECT_EXIT(write_into_read_only_folder(
                  [] {
                    save_settings();
                    save_game();
                  },
                  [] {
                    return read_file("SETTINGS.txt") == settings_form &&
                           read_file("save.sav") == "3\n" && folder_listing().size() == 2;
                  }),
              testing::ExitedWithCode(0), "^Warning : Could not write save\\.sav[^\n]*\n$");
  chmod(dir.path.c_str(), 0755);
}

// The child may write no more than a few bytes to a file: the disk is full
// for it. Its warning goes through a pipe, which the limit does not bound,
// and on to stderr (a file) once the limit is lifted.
void save_settings_on_a_full_disk() {
  int ends[2];
  const int err = dup(2);
  if (pipe(ends) != 0 || err < 0 || dup2(ends[1], 2) < 0) std::exit(3);
  struct rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  const struct rlimit few_bytes = {8, limit.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  if (setrlimit(RLIMIT_FSIZE, &few_bytes) != 0) std::exit(4);
  save_settings();
  setrlimit(RLIMIT_FSIZE, &limit);
  dup2(err, 2);
  close(ends[1]);
  char told[512];
  ssize_t length = read(ends[0], told, sizeof told);
  if (length > 0 && write(2, told, length) != length) std::exit(5);
  std::exit(0);
}

// The old file survives the write that fails.
TEST_F(Settings, AFullDiskIsReportedAndTheGameGoesOn) {
  write_file("SETTINGS.txt", "1\n1\n");
  musicon = 0;
  soundon = 1;
  fast_death_tests fast;
  EXPECT_EXIT(save_settings_on_a_full_disk(), testing::ExitedWithCode(0),
      "^Warning : Could not write SETTINGS\\.txt: No space left on device\n$");
  EXPECT_EQ(read_file("SETTINGS.txt"), "1\n1\n");
  EXPECT_EQ(folder_listing(), std::vector<std::string>{"SETTINGS.txt"});
}

}  // namespace
