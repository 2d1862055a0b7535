// F12 keeps the screen as the next screenshotN.bmp in the pictures folder:
// after the highest number there, never through a link or over a file, and
// a shot that cannot be written leaves nothing behind. Each press says on
// stderr where the shot went or why it was not saved.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "harness.h"
#include "platform/folders.h"

namespace {

namespace fs = std::filesystem;

// Every file, link and folder below `top`: a file with its contents, a link
// with where it points.
std::map<std::string, std::string> listing(const fs::path& top) {
  std::map<std::string, std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(top)) {
    const std::string name = entry.path().lexically_relative(top).string();
    if (entry.is_symlink())
      found[name] = "link to " + fs::read_symlink(entry.path()).string();
    else
      found[name] = entry.is_regular_file() ? read_file(entry.path()) : "folder";
  }
  return found;
}

struct Screenshots : testing::Test {
  kept<game_folders> kept_folders{folders};
  scoped_workdir dir{false};
  const fs::path shots = dir.path / "Pictures";

  void SetUp() override {
    fs::create_directories(shots);
    std::snprintf(folders.pictures, sizeof folders.pictures, "%s", shots.c_str());
    folders.no_pictures_folder = false;
    BITMAP* picture = patterned(screen_w, screen_h, 5);
    blit(picture, screen, 0, 0, 0, 0, screen_w, screen_h);
    destroy_bitmap(picture);
  }

  // One fresh press of F12, after a pass with every key up.
  static void press_f12() {
    auto keys = key_script({"-", "-", "F12", "-"});
    platform_run_script(keys.data(), static_cast<int>(keys.size()));
    for (size_t i = 1; i < keys.size(); i++) platform_wait_tick();
  }

  // What the game says to a press.
  static std::string told_by_f12() {
    testing::internal::CaptureStderr();
    press_f12();
    return testing::internal::GetCapturedStderr();
  }

  static bool shows_the_screen(const fs::path& shot) {
    BITMAP* saved = load_bitmap(shot.c_str(), nullptr);
    if (!saved) return false;
    bool same = saved->w == screen_w && saved->h == screen_h;
    for (int y = 0; same && y < screen_h; y++)
      for (int x = 0; same && x < screen_w; x++) same = getpixel(saved, x, y) == getpixel(screen, x, y);
    destroy_bitmap(saved);
    return same;
  }
};

TEST_F(Screenshots, AShotTakesTheNumberAfterTheHighestAndTouchesNothingElse) {
  struct shot_case {
    const char* label;
    std::function<void(const fs::path& shots)> arrange;
    const char* made;  // the shot's name
  };
  const shot_case cases[] = {
      {"an empty folder", [](const fs::path&) {}, "screenshot1.bmp"},
      {"a gap the player made",
       [](const fs::path& shots) {
         write_file(shots / "screenshot1.bmp", "one");
         write_file(shots / "screenshot5.bmp", "five");
       },
       "screenshot6.bmp"},
      {"shots 1 to 9999",
       [](const fs::path& shots) {
         for (int n = 1; n <= 9999; n++) std::fclose(std::fopen((shots / ("screenshot" + std::to_string(n) + ".bmp")).c_str(), "w"));
       },
       "screenshot10000.bmp"},
      // The link's target lies outside the folder and must not be made.
      {"a dangling link as shot 1",
       [](const fs::path& shots) {
         fs::create_directories(shots / "../elsewhere");
         fs::create_symlink("../elsewhere/target.bmp", shots / "screenshot1.bmp");
       },
       "screenshot2.bmp"},
      {"a link to a file as shot 3",
       [](const fs::path& shots) {
         write_file(shots / "../elsewhere/kept.bmp", "kept");
         fs::create_symlink("../elsewhere/kept.bmp", shots / "screenshot3.bmp");
       },
       "screenshot4.bmp"},
      {"a folder as shot 2", [](const fs::path& shots) { fs::create_directories(shots / "screenshot2.bmp"); },
       "screenshot3.bmp"},
      {"names that are no shots",
       [](const fs::path& shots) {
         for (const char* name : {"screenshot.bmp", "screenshotA.bmp", "screenshot7.png", "myscreenshot9.bmp",
                                  "screenshot8.bmp.txt", "screenshot1234567890123456789.bmp"})
           write_file(shots / name, "other");
       },
       "screenshot1.bmp"},
  };
  for (const shot_case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(dir.path / "elsewhere");
    fs::remove_all(shots);
    fs::create_directories(shots);
    c.arrange(shots);
    auto expected = listing(dir.path);
    const std::string told = told_by_f12();
    auto after = listing(dir.path);
    const std::string made = "Pictures/" + std::string(c.made);
    EXPECT_EQ(told, "Screenshot saved as " + (shots / c.made).string() + "\n");
    if (after.count(made) != 1) {
      ADD_FAILURE() << "no " << c.made << " among " << testing::PrintToString(after);
      continue;
    }
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.path / made)));
    EXPECT_TRUE(shows_the_screen(dir.path / made));
    expected[made] = after[made];
    EXPECT_EQ(after, expected);
  }
}

TEST_F(Screenshots, AShotThatCannotBeSavedIsToldAndLeavesNothing) {
  fs::remove_all(shots);
  const std::string told = told_by_f12();
  EXPECT_EQ(told, "Warning : Could not save a screenshot in " + shots.string() + ": No such file or directory\n");
  EXPECT_FALSE(fs::exists(shots));
}

// The disk fills in the middle of the shot: the file size limit stands in
// for it (in a child, whose limit goes with it), the write failing as on a
// full disk once the limit is reached.
// The disk fills in the middle of the shot: the file size limit stands in
// for it (in a child, whose limit goes with it), the write failing as on a
// full disk once the limit is reached.
void shoot_on_a_full_disk(const fs::path& shots) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{100000, 100000};
  setrlimit(RLIMIT_FSIZE, &limit);
  Screenshots::press_f12();
  auto left = listing(shots);
  std::exit(left.size() == 1 && left["screenshot1.bmp"] == "one" ? 0 : 2);
}

TEST_F(Screenshots, AShotOnAFullDiskIsToldAndLeavesNothing) {
  write_file(shots / "screenshot1.bmp", "one");
  EXPECT_EXIT(shoot_on_a_full_disk(shots), testing::ExitedWithCode(0),
              "^Warning : Could not save a screenshot in [^\n]*/Pictures: File too large\n$");
}

}  // namespace
