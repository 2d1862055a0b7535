// Where the game's files live: the working folder when it runs from there,
// the install's data and the player's own folders when it runs from an
// install. Every test makes its own install, home and environment in a
// temporary folder; the machine's HOME and XDG variables play no part.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "data/settings.h"
#include "harness.h"
#include "platform/folders.h"
#include "shell/program.h"

namespace fs = std::filesystem;

namespace {

// Every file and folder below `top`, with each file's size and contents'
// length, so that a file written, grown or added shows.
std::map<std::string, std::string> tree_listing(const fs::path& top) {
  std::map<std::string, std::string> listing;
  for (const auto& entry : fs::recursive_directory_iterator(top)) {
    const std::string name = fs::relative(entry.path(), top).string();
    // A regular file's whole contents stand as its value, so a file rewritten with other bytes,
    // grown or added makes two listings differ; every other entry records only the word "folder".
    listing[name] = entry.is_regular_file() ? read_file(entry.path()) : "folder";
  }
  return listing;
}

class Folders : public testing::Test {
 protected:
  kept<game_folders> folders_{folders};
  // These three globals are copied here and put back by the destructor, since load_game_data and
  // the menu's key scripts change them.
  int musicon_ = musicon, soundon_ = soundon, levelmax_ = levelmax;
  scoped_workdir dir{false};
  // root is read from dir.path, so dir must stay declared above it: members are built in the order
  // they are declared, and each path below is built from root.
  const fs::path root = dir.path;
  // The binary and its data follow the layout of an install: bin and share side by side below one
  // prefix.
  const std::string program = (root / "prefix/bin/voltrunner").string();
  const fs::path data = root / "prefix/share/voltrunner";
  const std::string home = (root / "home").string();

  ~Folders() override {
    musicon = musicon_;
    soundon = soundon_;
    levelmax = levelmax_;
  }

  // The binary and the game's files where cmake --install puts them.
  void install(bool with_content = false) {
    // The binary is an empty file; the tests need only a file at that path.
    write_file(program, "");
    fs::create_directories(data);
    if (with_content) fs::copy(content_dir(), data, fs::copy_options::recursive);
    // GAMEATR.txt is always written, empty when there is no content, because a file of that name
    // under share/voltrunner is what tells an install (see the first test); with content it
    // replaces the copy just made with the same bytes.
    write_file(data / "GAMEATR.txt", with_content ? read_file(content_dir() / "GAMEATR.txt") : "");
  }

  std::string at(const char* below) const { return (root / below).string(); }
};

TEST_F(Folders, AnInstallIsToldByTheGameFilesBesideItsBinFolder) {
  install();
  // Three near misses of an install: a share folder without the attribute file, the attribute name
  // on a folder, and a binary with no share folder beside it.
  write_file(root / "bare/bin/voltrunner", "");
  fs::create_directories(root / "bare/share/voltrunner");
  write_file(root / "odd/bin/voltrunner", "");
  fs::create_directories(root / "odd/share/voltrunner/GAMEATR.txt");
  write_file(root / "build/voltrunner", "");
  struct program_case {
    const char* label;
    std::string program;
    std::string data;  // "" when the game runs from its working folder
  };
  const program_case cases[] = {
      {"an install", program, data.string()},
      {"a build folder, as ./play runs it", at("build/voltrunner"), ""},
      {"a share folder without the game's files", at("bare/bin/voltrunner"), ""},
      {"the attribute file's name on a folder", at("odd/bin/voltrunner"), ""},
      {"a relative path", "prefix/bin/voltrunner", ""},
      {"no path at all", "", ""},
  };
  for (const program_case& c : cases) {
    // The four values are the program's path, XDG_DATA_HOME, XDG_CONFIG_HOME and HOME, in that
    // order, as every test here passes them; null stands for a variable that is not set.
    game_folders chosen = choose_folders({c.program.c_str(), nullptr, nullptr, home.c_str()});
    EXPECT_EQ(chosen.data, c.data) << c.label;
    // With no install found, no folder is refused either: both refusal flags stay false, unlike
    // the installed cases where no player's folder could be named.
    if (c.data.empty()) {
      // Today's behaviour: every file a plain name in the working folder.
      EXPECT_STREQ(chosen.player, "") << c.label;
      EXPECT_STREQ(chosen.pictures, "") << c.label;
      EXPECT_FALSE(chosen.no_player_folder || chosen.no_pictures_folder) << c.label;
    }
  }
}

TEST_F(Folders, ThePlayersFolderIsXdgDataHomeElseHome) {
  install();
  // Each variable is given one of these forms; unset passes null, empty passes "", and the other
  // forms are built by the value lambda below.
  enum setting { unset, absolute, absolute_slash, relative, empty, too_long };
  struct player_case {
    const char* label;
    setting xdg, home;
    const char* player;  // below the test's root; null: no folder
    const char* data_home_refused;
    const char* home_refused;
  };
  const char* not_absolute = "is not an absolute path";
  const char* long_path = "is too long for a path";
  // A relative or too long value is refused with its reason and the other variable serves; an
  // empty XDG_DATA_HOME falls back with no reason given, while an empty HOME counts as not set.
  const player_case cases[] = {
      {"XDG_DATA_HOME set", absolute, absolute, "xdg/voltrunner", nullptr, nullptr},
      {"XDG_DATA_HOME with a closing slash", absolute_slash, absolute, "xdg/voltrunner", nullptr,
       nullptr},
      {"XDG_DATA_HOME set, no HOME", absolute, unset, "xdg/voltrunner", nullptr, nullptr},
      {"XDG_DATA_HOME relative", relative, absolute, "home/.local/share/voltrunner",
       not_absolute, nullptr},
      {"XDG_DATA_HOME empty", empty, absolute, "home/.local/share/voltrunner", nullptr, nullptr},
      {"XDG_DATA_HOME too long", too_long, absolute, "home/.local/share/voltrunner", long_path,
       nullptr},
      {"only HOME", unset, absolute, "home/.local/share/voltrunner", nullptr, nullptr},
      {"HOME with a closing slash", unset, absolute_slash, "home/.local/share/voltrunner", nullptr,
       nullptr},
      {"neither", unset, unset, nullptr, nullptr, "is not set"},
      {"XDG_DATA_HOME relative, HOME empty", relative, empty, nullptr, not_absolute,
       "is not set"},
      {"both relative", relative, relative, nullptr, not_absolute, not_absolute},
      {"both too long", too_long, too_long, nullptr, long_path, long_path},
  };
  // Too long: with the longest name the game gives a file, past PATH_MAX.
  auto value = [this](setting s, const char* below, std::string& text) -> const char* {
    // A too long value is at(below), a slash and PATH_MAX - 60 - at(below).size() x's, so it is
    // PATH_MAX - 59 characters long whatever the test's root, which leaves room for the folder
    // names the game adds to push it past PATH_MAX.
    text = s == absolute         ? at(below)
           : s == absolute_slash ? at(below) + "/"
           : s == relative       ? below
           : s == too_long       ? at(below) + "/" + std::string(PATH_MAX - 60 - at(below).size(), 'x')
                                 : "";
    // The returned pointer is the caller's string's buffer, so it stays valid through the
    // choose_folders call that uses it.
    return s == unset ? nullptr : text.c_str();
  };
  for (const player_case& c : cases) {
    SCOPED_TRACE(c.label);
    // Two separate strings, so the XDG value's buffer is not overwritten when the HOME value is
    // built.
    std::string xdg_text, home_text;
    game_folders chosen =
        choose_folders({program.c_str(), value(c.xdg, "xdg", xdg_text), nullptr, value(c.home, "home", home_text)});
    EXPECT_EQ(chosen.data, data.string());
    EXPECT_EQ(chosen.player, c.player ? at(c.player) : "");
    // no_player_folder is set exactly when neither variable gave a usable folder, the cases whose
    // expected player is null.
    EXPECT_EQ(chosen.no_player_folder, c.player == nullptr);
    EXPECT_STREQ(chosen.data_home_refused, c.data_home_refused);
    EXPECT_STREQ(chosen.home_refused, c.home_refused);
    // No pictures folder exists here: screenshots go beside the player's files.
    EXPECT_STREQ(chosen.pictures, chosen.player);
    EXPECT_EQ(chosen.no_pictures_folder, c.player == nullptr);
  }
}

// A value passed over is told with its reason, and the files go to HOME's
// folder as when XDG_DATA_HOME is not set.
TEST_F(Folders, AnXdgDataHomePassedOverIsToldAndHomesFolderServes) {
  install();
  // Far past PATH_MAX, with no margin needed: PATH_MAX x's alone fill it.
  const std::string too_long = at("xdg") + "/" + std::string(PATH_MAX, 'x');
  const std::string player = home + "/.local/share/voltrunner";
  struct told_case {
    const char* label;
    const char* xdg;
    std::string told;
  };
  // Only a value that is set and refused is told; an empty or unset XDG_DATA_HOME gives no output
  // at all.
  const told_case cases[] = {
      {"too long", too_long.c_str(),
       "Warning : XDG_DATA_HOME is too long for a path: your files are kept in " + player + "\n"},
      {"relative", "xdg", "Warning : XDG_DATA_HOME is not an absolute path: your files are kept in " +
                              player + "\n"},
      {"empty", "", ""},
      {"not set", nullptr, ""},
  };
  for (const told_case& c : cases) {
    SCOPED_TRACE(c.label);
    testing::internal::CaptureStderr();
    // settle_folders is what prints the warning, so it runs inside the captured stretch of stderr.
    settle_folders(choose_folders({program.c_str(), c.xdg, nullptr, home.c_str()}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.told);
    // Whatever XDG_DATA_HOME was, the settings land in HOME's folder, so only the told text
    // differs between the cases.
    EXPECT_EQ(user_file("SETTINGS.txt").text, player + "/SETTINGS.txt");
  }
}

TEST_F(Folders, ScreenshotsGoToThePicturesFolderThatExists) {
  install();
  struct pictures_case {
    const char* label;
    const char* user_dirs;  // ~/.config/user-dirs.dirs, null: none
    const char* cfg_dirs;   // the same under XDG_CONFIG_HOME, null: not set
    std::vector<const char*> made;  // folders made below the home
    const char* pictures;   // below the home; "" the player's folder
  };
  const pictures_case cases[] = {
      {"no pictures folder", nullptr, nullptr, {}, ""},
      {"~/Pictures", nullptr, nullptr, {"Pictures"}, "Pictures"},
      {"the recorded folder", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", nullptr,
       {"Bilder", "Pictures"}, "Bilder"},
      {"a recorded folder that is missing", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", nullptr, {"Pictures"},
       "Pictures"},
      {"an absolute recorded folder", "XDG_PICTURES_DIR=\"HOME/shots\"\n", nullptr, {"shots", "Pictures"},
       "shots"},
      {"the folder turned off", "XDG_PICTURES_DIR=\"$HOME/\"\n", nullptr, {"Pictures"}, "Pictures"},
      {"a comment is no record", "# XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", nullptr, {"Bilder"}, ""},
      {"the last record counts", "XDG_PICTURES_DIR=\"$HOME/old\"\n  XDG_PICTURES_DIR=\"$HOME/new\"\n", nullptr,
       {"old", "new"}, "new"},
      {"escaped quotes in the name", "XDG_PICTURES_DIR=\"$HOME/my \\\"shots\\\"\"\n", nullptr,
       {"my \"shots\""}, "my \"shots\""},
      {"XDG_CONFIG_HOME's file", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n",
       {"Bilder", "Fotos"}, "Fotos"},
      {"line ends of another system", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\r\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\r\n",
       nullptr, {"Bilder", "Pictures"}, "Bilder"},
      {"no line end at all", "XDG_PICTURES_DIR=\"$HOME/Bilder\"", nullptr, {"Bilder", "Pictures"}, "Bilder"},
  };
  // "HOME/ in a record stands for the test's home, written out in full.
  auto spelled = [this](std::string text) {
    // replace(spot + 1, 4, home) swaps the four letters after the quote for the home's path,
    // keeping the quote and the slash, so "HOME/shots" becomes an absolute path written out
    // without $HOME.
    for (std::size_t spot = text.find("\"HOME/"); spot != std::string::npos; spot = text.find("\"HOME/"))
      text.replace(spot + 1, 4, home);
    return text;
  };
  for (const pictures_case& c : cases) {
    // The home and the config folder are made afresh for each case, so folders and files of an
    // earlier case cannot decide a later one.
    fs::remove_all(home);
    fs::remove_all(root / "cfg");
    fs::create_directories(home);
    if (c.user_dirs) write_file(fs::path(home) / ".config/user-dirs.dirs", spelled(c.user_dirs));
    // The second file sits at root/cfg, and XDG_CONFIG_HOME names that folder only in the case
    // that has it; its record beats the one under ~/.config.
    if (c.cfg_dirs) write_file(root / "cfg/user-dirs.dirs", spelled(c.cfg_dirs));
    for (const char* folder : c.made) fs::create_directories(fs::path(home) / folder);
    const std::string cfg = at("cfg");
    game_folders chosen =
        choose_folders({program.c_str(), nullptr, c.cfg_dirs ? cfg.c_str() : nullptr, home.c_str()});
    // An empty expected name means screenshots go to the player's folder itself, as when no
    // pictures folder is found.
    const std::string expected = c.pictures[0] ? (fs::path(home) / c.pictures).string() : chosen.player;
    EXPECT_EQ(chosen.pictures, expected) << c.label;
    // HOME is always set here, so a folder for screenshots exists in every case even when no
    // pictures folder does.
    EXPECT_FALSE(chosen.no_pictures_folder) << c.label;
  }
}

// The desktop's file of folders may be anything: the game neither waits on
// it nor spins, and takes ~/Pictures instead.
TEST_F(Folders, AFolderListThatCannotBeReadLeavesThePicturesFolder) {
  install();
  fast_death_tests fast;
  const fs::path dirs = fs::path(home) / ".config/user-dirs.dirs";
  struct list_case {
    const char* label;
    std::function<void()> arrange;
  };
  // A FIFO would block a plain open or read with no writer, a folder cannot be read as a file, and
  // reads through /proc/self/mem fail.
  const list_case cases[] = {
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(dirs.c_str(), 0666), 0); }},
      {"a folder", [&] { fs::create_directory(dirs); }},
      {"a link to a file whose reads fail", [&] { fs::create_symlink("/proc/self/mem", dirs); }},
  };
  for (const list_case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(home);
    fs::create_directories(fs::path(home) / ".config");
    fs::create_directories(fs::path(home) / "Pictures");
    c.arrange();
    // The child process ends with 0 only if ~/Pictures was chosen; alarm(10) kills a child that
    // waits on the FIFO, so a hang shows as a failed exit instead of stopping the suite.
    EXPECT_EXIT(
        {
          alarm(10);
          game_folders chosen = choose_folders({program.c_str(), nullptr, nullptr, home.c_str()});
          std::exit(chosen.pictures == fs::path(home) / "Pictures" ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
  }
}

TEST_F(Folders, ThePlayersFolderIsMadeWithItsParentsAndTheDataEntered) {
  install();
  fs::create_directories(home);
  settle_folders(choose_folders({program.c_str(), nullptr, nullptr, home.c_str()}));
  const fs::path player = fs::path(home) / ".local/share/voltrunner";
  // Both new levels are checked, .local and the game's own folder, for being folders with
  // owner-only access 0700.
  for (const fs::path& made : {fs::path(home) / ".local", player}) {
    struct stat info;
    ASSERT_EQ(stat(made.c_str(), &info), 0) << made;
    EXPECT_TRUE(S_ISDIR(info.st_mode)) << made;
    EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
  }
  // Settling an install moves the working folder into the game's data.
  EXPECT_EQ(fs::current_path(), data);
  EXPECT_EQ(user_file("SETTINGS.txt").text, (player / "SETTINGS.txt").string());
  // With no Pictures folder in this home, screenshots fall back to the player's folder.
  EXPECT_EQ(picture_file("screenshot1.bmp").text, (player / "screenshot1.bmp").string());
}

// The menu's key script that takes a screenshot, switches the music in the
// options and leaves the game.
void screenshot_music_and_exit() {
  auto keys = key_script({"-", "F12", "-", "Down", "-", "Down", "-", "Enter", "-", "Enter", "-", "Esc", "-", "Esc"});
  platform_run_script(keys.data(), static_cast<int>(keys.size()));
  main_menu_loop();
}

TEST_F(Folders, AnInstalledGameKeepsThePlayersFilesInTheirFolders) {
  install(true);
  const fs::path player = fs::path(home) / ".local/share/voltrunner";
  const fs::path pictures = fs::path(home) / "Pictures";
  fs::create_directories(pictures);
  // Settings and progress are put where an installed game keeps them, and the loads below must
  // read them from there.
  write_file(player / "SETTINGS.txt", "0 0\n");
  write_file(player / "save.sav", "2\n");
  settle_folders(choose_folders({program.c_str(), nullptr, nullptr, home.c_str()}));
  // The install's files are listed before the game loads, so anything the game writes into
  // share/voltrunner afterwards shows.
  const auto data_before = tree_listing(data);
  load_game_data();
  EXPECT_EQ(musicon, 0);
  EXPECT_EQ(soundon, 0);
  EXPECT_EQ(levelmax, 2);
  screenshot_music_and_exit();
  // The music was switched on in the options, so the settings file is rewritten in the game's own
  // three-line form with music 1 and sound 0.
  EXPECT_EQ(read_file(player / "SETTINGS.txt"), "1\n0\nHere are the settings for Music and Sound!\n");
  EXPECT_EQ(read_file(player / "save.sav"), "2\n");
  BITMAP* shot = load_bitmap((pictures / "screenshot1.bmp").c_str(), nullptr);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 640);
  destroy_bitmap(shot);
  EXPECT_EQ(tree_listing(data), data_before) << "the game wrote into its install";
}

TEST_F(Folders, WithoutAPlayersFolderTheGameTellsAndPlaysKeepingNothing) {
  install(true);
  struct lost_case {
    const char* label;
    bool with_home;
    const char* message;
  };
  const lost_case cases[] = {
      {"a file where a folder should be", true, "Warning : Could not make the folder "},
      {"no HOME and no XDG_DATA_HOME", false,
       "Warning : Neither XDG_DATA_HOME nor HOME names a folder for your files (XDG_DATA_HOME is "
       "not set, HOME is not set): "},
  };
  for (const lost_case& c : cases) {
    fs::remove_all(home);
    // A plain file stands where the .local folder would have to be made; with HOME unset it is
    // simply never reached.
    write_file(fs::path(home) / ".local", "in the way\n");
    // Everything below the root is listed before, so any file the game writes anywhere shows in
    // the comparison at the end.
    const auto before = tree_listing(root);
    testing::internal::CaptureStderr();
    settle_folders(choose_folders({program.c_str(), nullptr, nullptr, c.with_home ? home.c_str() : nullptr}));
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find(c.message), std::string::npos) << c.label << ": " << told;
    EXPECT_NE(told.find("keeps neither your settings nor your progress"), std::string::npos) << c.label;
    // Empty texts for the settings and screenshot files mean the game has nowhere to keep them.
    EXPECT_STREQ(user_file("SETTINGS.txt").text, "") << c.label;
    EXPECT_STREQ(picture_file("screenshot1.bmp").text, "") << c.label;
    load_game_data();
    testing::internal::CaptureStderr();
    screenshot_music_and_exit();
    // Playing without a player's folder gives no further warnings: the one told at settling is
    // all.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.label;
    EXPECT_EQ(tree_listing(root), before) << c.label << ": something was written";
  }
}

TEST_F(Folders, AnInstallWhoseDataFolderIsGoneEndsWithAMessage) {
  install();
  const game_folders chosen = choose_folders({program.c_str(), nullptr, nullptr, home.c_str()});
  // The folders were chosen while the data existed, so only settle_folders meets the missing
  // folder and must end the program with code 1.
  fs::remove_all(data);
  EXPECT_EXIT(settle_folders(chosen), testing::ExitedWithCode(1),
              "Error : Could not enter the game's folder [^\n]*prefix/share/voltrunner");
}

}  // namespace
