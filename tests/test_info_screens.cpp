#include <gtest/gtest.h>

#include "data/attributes.h"
#include "data/settings.h"
#include "harness.h"
#include "screens/info_screens.h"
#include "screens/menu_files.h"

namespace {

// Frames of one fade: speed 16 fades in over 16 steps and then shows the
// picture, and out over 15 steps and then fills black; speed 8 takes twice
// the steps.
constexpr int fade_in_16 = 16 + 1;
constexpr int fade_out_16 = 15 + 1;
constexpr int fade_in_8 = 32 + 1;
constexpr int fade_out_8 = 31 + 1;

BITMAP* solid(int rgb) {
  BITMAP* bmp = create_bitmap(640, 480);
  clear_to_color(bmp, makecol(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF));
  return bmp;
}

struct InfoScreens : testing::Test {
  scoped_workdir dir{false};
  BITMAP* kept_background = option.background;
  SAMPLE* kept_game_over = gameop.game_over_sample;
  SAMPLE* kept_congratulations = gameop.congratulations_sample;
  int kept_musicon = musicon;

  void SetUp() override {
    option.background = solid(0x204080);
    // Absent jingles with the music switch on: they must be neither played
    // nor stopped.
    gameop.game_over_sample = nullptr;
    gameop.congratulations_sample = nullptr;
    musicon = 1;
    std::filesystem::create_directories("data/menu");
    const struct {
      const char* definition;
      const char* picture;
      int rgb;
    } screens[] = {{"data/menu/htp.txt", "data/menu/htp.bmp", 0x808080},
                   {"data/menu/gameover.txt", "data/menu/over.bmp", 0x800000},
                   {"data/menu/congratulations.txt", "data/menu/won.bmp", 0x008000}};
    for (const auto& s : screens) {
      BITMAP* picture = solid(s.rgb);
      save_bitmap(s.picture, picture, nullptr);
      destroy_bitmap(picture);
      write_file(s.definition, std::string(s.picture) + "\n");
    }
  }
  void TearDown() override {
    destroy_bitmap(option.background);
    option.background = kept_background;
    gameop.game_over_sample = kept_game_over;
    gameop.congratulations_sample = kept_congratulations;
    musicon = kept_musicon;
    platform_clear_quit();
  }
};

bool screen_matches(BITMAP* expected) {
  for (int y = 0; y < 480; y++)
    for (int x = 0; x < 640; x++)
      if (getpixel(screen, x, y) != getpixel(expected, x, y)) return false;
  return true;
}

bool screen_black() {
  for (int y = 0; y < 480; y++)
    for (int x = 0; x < 640; x++)
      if (getpixel(screen, x, y) != 0) return false;
  return true;
}

struct screen_case {
  const char* name;
  void (*show)();
  int fade_frames;
  bool ends_on_options;  // otherwise black
};

TEST_F(InfoScreens, CloseOnAFreshConfirmingKeyOnly) {
  const screen_case screens[] = {
      {"how to play", howtoplay, 2 * (fade_out_16 + fade_in_16), true},
      {"game over", game_over, fade_in_16 + fade_out_16, false},
      {"congratulations", congratulations, fade_in_8 + fade_out_8, false},
  };
  // Each closes on its last step.
  const std::vector<script_step> scripts[] = {
      key_script({"Enter", "-", "Enter"}),
      key_script({"Space", "Space", "-", "Space"}),
      key_script({"Esc", "-", "Esc"}),
      key_script({"-", "Esc"}),
      key_script({"Enter", "Space+Esc", "Esc", "Space", "-", "Enter"}),
      key_script({"Space", "Down", "Space"}),
      key_script({"-", "Down", "Up", "Left", "Right", "A", "Esc"}),
  };
  for (const screen_case& s : screens) {
    for (const std::vector<script_step>& keys : scripts) {
      SCOPED_TRACE(testing::Message() << s.name << ", script of " << keys.size() << " steps");
      clear_to_color(screen, makecol(255, 255, 255));
      platform_run_script(keys.data(), static_cast<int>(keys.size()), true);
      int frames_before = platform_frames_presented();
      s.show();
      int passes = platform_script_passes() + 1;
      EXPECT_EQ(passes, static_cast<int>(keys.size()));
      EXPECT_EQ(platform_frames_presented() - frames_before - passes, s.fade_frames);
      if (s.ends_on_options)
        EXPECT_TRUE(screen_matches(option.background));
      else
        EXPECT_TRUE(screen_black());
    }
  }
}

}  // namespace
