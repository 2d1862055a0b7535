// The player's files when they are not what the game wrote: a FIFO, a
// folder, a device, a file whose reads fail or that the player may not read,
// a link that leads out of the player's folder, a huge file, a flood of
// wrong lines. The game neither waits nor spins, tells each file once, and
// never writes over what it could not read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "data/attributes.h"
#include "data/controls_file.h"
#include "data/display_file.h"
#include "data/settings.h"
#include "harness.h"
#include "platform/controls.h"

namespace fs = std::filesystem;

namespace {

// Everything in the working folder, each entry with what it is: a link
// with where it leads, a file with its text.
std::vector<std::string> folder_entries() {
  std::vector<std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(fs::current_path())) {
    std::string name = entry.path().lexically_relative(fs::current_path()).string();
    const fs::file_status status = entry.symlink_status();
    if (fs::is_symlink(status))
      name += " -> " + fs::read_symlink(entry.path()).string();
    else if (fs::is_fifo(status))
      name += " FIFO";
    else if (fs::is_character_file(status))
      name += " device";
    else if (fs::is_directory(status))
      name += " folder";
    else
      name += ": " + read_file(entry.path());
    entries.push_back(name);
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

// A device node of the test's own in the working folder, so that a write
// that wrongly replaced it would cost the machine nothing; false where the
// test may not make one.
bool make_device(const char* name, int major, int minor) {
  return mknod(name, S_IFCHR | 0666, makedev(major, minor)) == 0;
}

// "save.sav" as a pattern that matches only that name.
std::string pattern_of(const std::string& text) {
  std::string pattern;
  for (char c : text) {
    if (std::string(".()[]\\*+?^$|").find(c) != std::string::npos) pattern += '\\';
    pattern += c;
  }
  return pattern;
}

// The folder is open to all, so that a child that gives up root may write
// in it: a write it should not make would show.
class PlayerFiles : public testing::Test {
 protected:
  kept<int> musicon_{musicon}, soundon_{soundon}, levelmax_{levelmax};
  kept<game_attributes> gameop_{gameop};
  scoped_workdir dir{false};
  fast_death_tests fast;
  PlayerFiles() { chmod(dir.path.c_str(), 0777); }
  ~PlayerFiles() override { bind_default_keys(); }
};

bool default_keys_bound() {
  for (int a = 1; a <= action_count; a++)
    if (bound_key[a] != controls[a].default_key) return false;
  return true;
}

// Each of the player's files as the game meets it in a session: read at
// start-up, the values in force then checked, then written (or read
// again) as the session goes on.
struct player_file {
  const char* name;
  const char* good_text;  // what the player might have in it
  void (*take)();
  bool (*took_nothing)();  // the values from before the read still stand
  void (*later)();
};

display_choice display_taken{9, true};

const player_file player_files[] = {
    {"SETTINGS.txt", "0\n0\n", [] { take_settings(); },
     [] { return musicon == 5 && soundon == 6; },
     [] {
       musicon = 0;
       save_settings();
     }},
    {"save.sav", "6\n", [] { take_save(); }, [] { return levelmax == 4; },
     [] {
       gameop.current_level = 5;
       save_game();
     }},
    {"DISPLAY.txt", "window_scale 1\nfullscreen 1\n",
     [] { display_taken = take_display(); },
     [] {
       return display_taken.window_scale == default_display.window_scale &&
              display_taken.fullscreen == default_display.fullscreen;
     },
     [] { save_display({3, true}); }},
    {"CONTROLS.txt", "jump W\n", [] { take_controls(); }, [] { return default_keys_bound(); },
     [] { take_controls(); }},
};

// Reads the file, checks what stands and goes on with the session, in a
// child that a wait or a spin would leave to its alarm. Exits with 0 when
// the values from before the read stood.
void session_with(const player_file& f, bool as_nobody) {
  alarm(10);
  if (as_nobody && (setgid(65534) != 0 || setuid(65534) != 0)) std::exit(3);
  musicon = 5;
  soundon = 6;
  gameop.level_count = 6;
  levelmax = 4;
  f.take();
  if (!f.took_nothing()) std::exit(2);
  f.later();
  std::exit(0);
}

TEST_F(PlayerFiles, AFileThatCannotBeReadIsToldOnceAndLeftAlone) {
  struct hostile_case {
    const char* label;
    std::function<bool(const char* name, const char* good_text)> arrange;  // false: cannot here
    const char* reason;
    bool as_nobody;
  };
  const hostile_case cases[] = {
      {"a FIFO", [](const char* name, const char*) { return mkfifo(name, 0666) == 0; },
       "not a regular file", false},
      {"a folder", [](const char* name, const char*) { return fs::create_directory(name); },
       "Is a directory", false},
      {"a link to a device of zeros",
       [](const char* name, const char*) {
         fs::create_symlink("zero", name);
         return make_device("zero", 1, 5);
       },
       "not a regular file", false},
      {"a link to a device of random bytes",
       [](const char* name, const char*) {
         fs::create_symlink("random", name);
         return make_device("random", 1, 9);
       },
       "not a regular file", false},
      {"a link to a file whose reads fail",
       [](const char* name, const char*) {
         fs::create_symlink("/proc/self/mem", name);
         return true;
       },
       "Input/output error", false},
      {"a file the player may not read",
       [](const char* name, const char* good_text) {
         write_file(name, good_text);
         return chmod(name, 0) == 0;
       },
       "Permission denied", true},
  };
  for (const player_file& f : player_files) {
    for (const hostile_case& c : cases) {
      SCOPED_TRACE(std::string(f.name) + ", " + c.label);
      scoped_workdir folder(false);
      chmod(folder.path.c_str(), 0777);
      if (!c.arrange(f.name, f.good_text)) {
        ADD_FAILURE() << "could not arrange it";
        continue;
      }
      const std::vector<std::string> before = folder_entries();
      EXPECT_EXIT(session_with(f, c.as_nobody), testing::ExitedWithCode(0),
                  "^Warning : Could not read " + pattern_of(f.name) + " \\(" + c.reason +
                      "\\): the game goes on without it and leaves it as it is\n$");
      EXPECT_EQ(folder_entries(), before);
    }
  }
}

// A file that can be read again is the player's to have written: a later
// read that succeeds lets the game write it once more.
TEST_F(PlayerFiles, AFileMadeReadableAgainIsReadAndWritten) {
  fs::create_directory("SETTINGS.txt");
  testing::internal::CaptureStderr();
  take_settings();
  save_settings();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Warning : Could not read SETTINGS.txt (Is a directory): the game goes on without it "
            "and leaves it as it is\n");
  EXPECT_TRUE(fs::is_directory("SETTINGS.txt"));
  fs::remove("SETTINGS.txt");
  write_file("SETTINGS.txt", "1 1\n");
  take_settings();
  musicon = 0;
  save_settings();
  EXPECT_EQ(read_file("SETTINGS.txt"), "0\n1\nHere are the settings for Music and Sound!\n");
}

// A file far longer than the game writes is read only so far: the game
// starts at once, and says so once.
TEST_F(PlayerFiles, AHugeFileIsReadOnlyToItsBound) {
  // A gigabyte that takes no room: its bytes are NULs.
  write_file("CONTROLS.txt", "fire S\n");
  fs::resize_file("CONTROLS.txt", 1LL << 30);
  testing::internal::CaptureStderr();
  const auto start = std::chrono::steady_clock::now();
  take_controls();
  const auto took = std::chrono::steady_clock::now() - start;
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_LT(took, std::chrono::seconds(2));
  EXPECT_EQ(bound_key[static_cast<int>(action::fire)], KEY_S);
  EXPECT_EQ(told.rfind("Warning : CONTROLS.txt is longer than 65536 bytes: only its first 65536 "
                       "are read\n",
                       0),
            0u)
      << told;

  // A binding past the bound is not read; one before it is, cut short by
  // it as a last line without its end.
  write_file("CONTROLS.txt",
             "fire S\n#" + std::string(65536 - 15, ' ') + "\njump W\nleft Q\n");
  testing::internal::CaptureStderr();
  take_controls();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Warning : CONTROLS.txt is longer than 65536 bytes: only its first 65536 are read\n");
  EXPECT_EQ(bound_key[static_cast<int>(action::fire)], KEY_S);
  EXPECT_EQ(bound_key[static_cast<int>(action::jump)], KEY_W);
  EXPECT_EQ(bound_key[static_cast<int>(action::left)], KEY_LEFT);
}

// A file of many wrong lines is told in a screenful, and what it quotes
// reaches the terminal as text: no escape sequence, no control character.
TEST_F(PlayerFiles, WarningsAreFewAndQuoteNoControlCharacters) {
  std::string text = "jump \x1b]2;owned\x07\n"
                     "duck\x1b[2J S\n"
                     "fire Sp\xc2\x9b" "ace\n"
                     "menu Caf\xc3\xa9\n";
  for (int i = 0; i < 5000; i++) text += "left Wubble\n";
  write_file("CONTROLS.txt", text);
  testing::internal::CaptureStderr();
  take_controls();
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(told.substr(0, told.find("Warning : CONTROLS.txt line 5:")),
            "Warning : CONTROLS.txt line 1: no key is called \"\\x1b]2;owned\\x07\"; jump stays "
            "on A\n"
            "Warning : CONTROLS.txt line 2: no action is called \"duck\\x1b[2J\" (the actions are "
            "left, right, up, down, jump, fire, confirm and menu)\n"
            "Warning : CONTROLS.txt line 3: no key is called \"Sp\\xc2\\x9bace\"; fire stays on "
            "Space\n"
            "Warning : CONTROLS.txt line 4: no key is called \"Caf\xc3\xa9\"; menu stays on Esc\n");
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 11) << told;
  EXPECT_NE(told.find("Warning : CONTROLS.txt line 10: "), std::string::npos);
  EXPECT_EQ(told.find("Warning : CONTROLS.txt line 11: "), std::string::npos);
  EXPECT_EQ(told.substr(told.rfind("Warning")),
            "Warning : CONTROLS.txt: 4994 more wrong lines are not told\n");
  EXPECT_EQ(std::find_if(told.begin(), told.end(),
                         [](unsigned char c) { return (c < 0x20 && c != '\n') || c == 0x7f; }),
            told.end());
  EXPECT_EQ(told.find("\xc2\x9b"), std::string::npos);
  EXPECT_TRUE(default_keys_bound());
}

// The writers meet links and nodes that appeared after the files were read
// (or that no read looked at): only a regular file, or a new file inside the
// player's folder, is written.
TEST_F(PlayerFiles, AWriteGoesOnlyToARegularFileOrANewOneInsideTheFolder) {
  scoped_workdir outside(false);
  const fs::path elsewhere = outside.path;
  fs::current_path(dir.path);
  struct link_case {
    const char* label;
    std::function<bool(const std::string& name)> arrange;  // false: cannot here
    // The warning after "Could not write NAME: ", "@" standing for the
    // folder elsewhere; "" when the write is done.
    std::string refusal;
    const char* holds_it;  // the file that holds the new text, when done
  };
  const std::string outside_text = elsewhere.string();
  const link_case cases[] = {
      {"a link to a device",
       [](const std::string& name) {
         fs::create_symlink("null", name);
         return make_device("null", 1, 3);
       },
       "it links to null, which is not a regular file; both are left alone", nullptr},
      {"a device in the file's place",
       [](const std::string& name) { return make_device(name.c_str(), 1, 3); },
       "it is not a regular file, and is left alone", nullptr},
      {"a FIFO in the file's place",
       [](const std::string& name) { return mkfifo(name.c_str(), 0666) == 0; },
       "it is not a regular file, and is left alone", nullptr},
      {"a link to a new file in another folder",
       [&](const std::string& name) {
         fs::create_symlink(elsewhere / "new.txt", name);
         return true;
       },
       "it links to @/new.txt, outside the player's folder; the link is left alone", nullptr},
      {"a link that climbs out of the folder",
       [&](const std::string& name) {
         fs::create_symlink("../" + elsewhere.filename().string() + "/new.txt", name);
         return true;
       },
       "it links to ../" + elsewhere.filename().string() +
           "/new.txt, outside the player's folder; the link is left alone",
       nullptr},
      {"a link to a file kept in another folder",
       [&](const std::string& name) {
         write_file(elsewhere / "kept.txt", "old\n");
         fs::create_symlink(elsewhere / "kept.txt", name);
         return true;
       },
       "", "@/kept.txt"},
  };
  auto named = [&](std::string text) {
    for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@'))
      text.replace(at, 1, outside_text);
    return text;
  };
  // The writers as the game calls them without reading first.
  struct writer {
    const char* name;
    void (*write)();
  };
  const writer writers[] = {{"SETTINGS.txt", save_settings},
                            {"DISPLAY.txt", [] { save_display({3, true}); }}};
  for (const writer& w : writers) {
    std::string written;
    {
      scoped_workdir plain(false);
      w.write();
      written = read_file(w.name);
    }
    for (const link_case& c : cases) {
      SCOPED_TRACE(std::string(w.name) + ", " + c.label);
      for (const auto& entry : fs::directory_iterator(elsewhere)) fs::remove_all(entry);
      for (const auto& entry : fs::directory_iterator(dir.path)) fs::remove_all(entry);
      if (!c.arrange(w.name)) {
        ADD_FAILURE() << "could not arrange it";
        continue;
      }
      const std::vector<std::string> before = folder_entries();
      testing::internal::CaptureStderr();
      w.write();
      const std::string told = testing::internal::GetCapturedStderr();
      if (c.refusal.empty()) {
        EXPECT_EQ(told, "");
        EXPECT_EQ(read_file(named(c.holds_it)), written);
      } else {
        EXPECT_EQ(told, "Warning : Could not write " + std::string(w.name) + ": " +
                            named(c.refusal) + "\n");
        EXPECT_EQ(folder_entries(), before);
        EXPECT_TRUE(fs::is_empty(elsewhere));
      }
    }
  }
}

}  // namespace
