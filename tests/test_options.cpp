/*
 * Drives the options screen through scripted key sequences and reads the results back from the
 * globals and the screen: the music and sound flags, which item keeps the cursor marker, the
 * colour of each on/off mark, whether the credits ran and how many times how-to-play was shown.
 * The fixture swaps the menu bitmaps for plain-coloured ones and writes the how-to-play and
 * credits files into the directory held by scoped_workdir, so every expected pixel is one of four
 * known colours. TearDown frees those bitmaps and restores the saved menus and flags.
 */
#include <gtest/gtest.h>

#include "data/settings.h"
#include "harness.h"
#include "screens/menu_files.h"
#include "screens/options.h"

namespace {

// Four distinct colours, so square_at can tell a marker, an on mark, an off mark and the
// background apart.
constexpr int background_rgb = 0x204080;
constexpr int cursor_rgb = 0xFFFF00;
constexpr int on_rgb = 0x00FF00;
constexpr int off_rgb = 0xFF0000;

// How-to-play fades out and in when it opens and again when it closes, each
// at speed 16: 15 steps and the black fill out, 16 steps and the picture in.
constexpr int how_to_play_fade_frames = 2 * ((15 + 1) + (16 + 1));
// The credits leave their pass counter behind; nothing else in the options
// screen touches it.
constexpr int untouched_pass_count = -7;

struct spot {
  int x, y;
};
// Marker corners for items 1 to 5: music, sound, how to play, credits and back, as the cases below
// use them; slot 0 is unused.
constexpr spot marker_at[6] = {{0, 0}, {272, 32}, {270, 104}, {192, 184}, {258, 256}, {305, 335}};

// The colour read back from the screen after drawing `rgb` in 16 bits.
int as_drawn(int rgb) {
  // Packing into 16 bits and unpacking drops low bits of each channel, so an expected colour must
  // take the same round trip before it is compared with rgb_at.
  int c = makecol(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
  return (getr16(c) << 16) | (getg16(c) << 8) | getb16(c);
}

// Whether the screen shows a square of `rgb` with its corners at (x, y) and
// framed by the background.
bool square_at(int x, int y, int size, int rgb) {
  int inside = as_drawn(rgb);
  int outside = as_drawn(background_rgb);
  int last = size - 1;
  // Two opposite inside corners and the pixel diagonally beyond each: size 24 at (528, 44) checks
  // (528, 44), (551, 67), (527, 43) and (552, 68).
  return rgb_at(screen, x, y) == inside && rgb_at(screen, x + last, y + last) == inside &&
         rgb_at(screen, x - 1, y - 1) == outside && rgb_at(screen, x + size, y + size) == outside;
}

BITMAP* solid(int w, int h, int rgb) {
  // The caller owns the bitmap and must destroy it.
  BITMAP* bmp = create_bitmap(w, h);
  clear_to_color(bmp, makecol(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF));
  return bmp;
}

void save_picture(const char* path, int rgb) {
  BITMAP* picture = solid(640, 480, rgb);
  save_bitmap(path, picture, nullptr);
  destroy_bitmap(picture);
}

struct Options : testing::Test {
  // These copy the menus and flags when the fixture is built, before SetUp replaces any bitmap, so
  // TearDown can put them back.
  scoped_workdir dir{false};
  menu_screen kept_option = option;
  menu_screen kept_menu = menu;
  int kept_musicon = musicon;
  int kept_soundon = soundon;

  void SetUp() override {
    option.background = solid(640, 480, background_rgb);
    option.on_mark = solid(24, 24, on_rgb);
    option.off_mark = solid(24, 24, off_rgb);
    menu.cursor = solid(32, 32, cursor_rgb);
    menu.music = nullptr;
    std::filesystem::create_directories("data/menu");
    save_picture("data/menu/htp.bmp", 0x808080);
    save_picture("data/menu/roll.bmp", 0x004040);
    // Each text file names the picture to show, which is written first.
    write_file("data/menu/htp.txt", "data/menu/htp.bmp\n");
    write_file("data/menu/credits.txt", "data/menu/roll.bmp\n");
  }
  void TearDown() override {
    destroy_bitmap(option.background);
    destroy_bitmap(option.on_mark);
    destroy_bitmap(option.off_mark);
    destroy_bitmap(menu.cursor);
    option = kept_option;
    menu = kept_menu;
    musicon = kept_musicon;
    soundon = kept_soundon;
    platform_clear_quit();
  }
};

struct options_case {
  const char* name;
  int musicon, soundon;
  std::vector<script_step> keys;  // the screen closes on the last step
  int musicon_after, soundon_after;
  // The item, 1 to 5, whose marker should remain on screen when it closes.
  int last_item;
  int how_to_play_showings;
  bool credits_shown;
};

TEST_F(Options, KeySequencesAndTheirEffects) {
  const options_case cases[] = {
      {"enter switches music off", 1, 1, key_script({"-", "Enter", "-", "Esc"}), 0, 1, 1, 0, false},
      {"enter switches music on", 0, 1, key_script({"-", "Enter", "-", "Esc"}), 1, 1, 1, 0, false},
      {"held enter switches music once", 1, 1,
       key_script({"-", "Enter", "Enter", "Enter", "Enter", "-", "Esc"}), 0, 1, 1, 0, false},
      {"each fresh enter switches again", 1, 1, key_script({"-", "Enter", "-", "Enter", "-", "Esc"}),
       1, 1, 1, 0, false},
      {"any non-zero sound counts as on", 1, 7,
       key_script({"-", "Down", "-", "Enter", "-", "Esc"}), 1, 0, 2, 0, false},
      {"switching sound on stores 1", 1, 0, key_script({"-", "Down", "-", "Enter", "-", "Esc"}), 1,
       1, 2, 0, false},
      {"the opening enter does nothing until released", 1, 1,
       key_script({"Enter", "Enter", "Enter", "-", "Esc"}), 1, 1, 1, 0, false},
      {"escape closes from how to play", 0, 0, key_script({"-", "Down", "-", "Down", "-", "Esc"}), 0,
       0, 3, 0, false},
      {"escape closes from credits", 1, 0,
       key_script({"-", "Down", "-", "Down", "-", "Down", "-", "Esc"}), 1, 0, 4, 0, false},
      {"escape closes from back", 0, 1,
       key_script({"-", "Down", "-", "Down", "-", "Down", "-", "Down", "-", "Esc"}), 0, 1, 5, 0,
       false},
      {"enter on back closes", 1, 1,
       key_script({"-", "Down", "-", "Down", "-", "Down", "-", "Down", "-", "Enter"}), 1, 1, 5, 0,
       false},
      {"down stops at back", 1, 1,
       key_script({"-", "Down", "-", "Down", "-", "Down", "-", "Down", "-", "Down", "-", "Down",
                   "-", "Up", "-", "Enter", "-", "Esc", "-", "Esc"}),
       1, 1, 4, 0, true},
      {"held down moves one item", 1, 1,
       key_script({"-", "Down", "Down", "Down", "-", "Enter", "-", "Esc"}), 1, 0, 2, 0, false},
      {"up from sound back to music", 1, 1,
       key_script({"-", "Down", "-", "Up", "-", "Enter", "-", "Esc"}), 0, 1, 1, 0, false},
      {"held up moves one item", 1, 1,
       key_script({"-", "Down", "-", "Down", "-", "Up", "Up", "Up", "-", "Enter", "-", "Esc"}), 1,
       0, 2, 0, false},
      {"up stops at music", 1, 1, key_script({"-", "Up", "-", "Up", "-", "Down", "-", "Enter", "-", "Esc"}),
       1, 0, 2, 0, false},
      {"item 3 opens how to play", 1, 1,
       key_script({"-", "Down", "-", "Down", "-", "Enter", "-", "Space", "-", "Esc"}), 1, 1, 3, 1,
       false},
      {"item 4 opens the credits", 1, 1,
       key_script({"-", "Down", "-", "Down", "-", "Down", "-", "Enter", "-", "Space", "-", "Esc"}),
       1, 1, 4, 0, true},
      {"escape that closed how to play does not close options", 1, 1,
       key_script({"-", "Down", "-", "Down", "-", "Enter", "-", "Esc", "Esc", "Esc", "-", "Esc"}), 1,
       1, 3, 1, false},
      {"enter that closed how to play does not reopen it", 1, 1,
       key_script({"-", "Down", "-", "Down", "-", "Enter", "-", "Enter", "Enter", "-", "Esc"}), 1,
       1, 3, 1, false},
      {"enter that closed the credits does not reopen them", 1, 1,
       key_script({"-", "Down", "-", "Down", "-", "Down", "-", "Enter", "-", "Enter", "Enter", "-",
                   "Down", "-", "Enter"}),
       1, 1, 5, 0, true},
      {"escape held on music closes once enter is up", 1, 1, key_script({"Enter+Esc", "Esc", "Esc"}),
       1, 1, 1, 0, false},
      {"enter and escape together open how to play, then close", 1, 1,
       key_script({"-", "Down", "-", "Down", "-", "Enter+Esc", "-", "Esc"}), 1, 1, 3, 1, false},
  };
  for (const options_case& c : cases) {
    SCOPED_TRACE(c.name);
    musicon = c.musicon;
    soundon = c.soundon;
    // Only the credits change pass_count, so any value other than -7 means they ran.
    menu.pass_count = untouched_pass_count;
    // Whatever the screen showed before is drawn over whole.
    clear_to_color(screen, makecol(0x90, 0x00, 0x90));
    platform_run_script(c.keys.data(), static_cast<int>(c.keys.size()), true);
    int frames_before = platform_frames_presented();

    EXPECT_EQ(options(), 1);

    // Every step but the last counts as a pass, so passes + 1 equal to the step count means it
    // closed on exactly the last step.
    EXPECT_EQ(platform_script_passes() + 1, static_cast<int>(c.keys.size()));
    EXPECT_EQ(musicon, c.musicon_after);
    EXPECT_EQ(soundon, c.soundon_after);
    // Each how-to-play showing adds 66 frames of fades beyond one frame per pass; dividing counts
    // showings, so 66 extra frames give 1.
    int frames_beyond_passes = platform_frames_presented() - frames_before - platform_script_passes();
    EXPECT_EQ(frames_beyond_passes / how_to_play_fade_frames, c.how_to_play_showings);
    EXPECT_EQ(menu.pass_count != untouched_pass_count, c.credits_shown);

    int marks[2] = {c.musicon_after, c.soundon_after};
    for (int i = 0; i < 2; i++)
      EXPECT_TRUE(square_at(528, i == 0 ? 44 : 114, 24, marks[i] ? on_rgb : off_rgb))
          << (i == 0 ? "music" : "sound") << " mark";
    for (int item = 1; item <= 5; item++)
      EXPECT_EQ(square_at(marker_at[item].x, marker_at[item].y, 32, cursor_rgb), item == c.last_item)
          << "marker at item " << item;
    // ASSERT stops the case at the first wrong border pixel instead of reporting up to 2240 of
    // them.
    const int background = as_drawn(background_rgb);
    for (int y = 0; y < 480; y++) {
      ASSERT_EQ(rgb_at(screen, 0, y), background) << y;
      ASSERT_EQ(rgb_at(screen, 639, y), background) << y;
    }
    for (int x = 0; x < 640; x++) {
      ASSERT_EQ(rgb_at(screen, x, 0), background) << x;
      ASSERT_EQ(rgb_at(screen, x, 479), background) << x;
    }
  }
}

TEST_F(Options, NoTickDueClosesWithoutAFrame) {
  // With no tick due and an empty script, the screen closes at once and presents no frame.
  speed_counter = 0;
  platform_run_script(nullptr, 0);
  int frames_before = platform_frames_presented();
  EXPECT_EQ(options(), 1);
  EXPECT_EQ(platform_frames_presented(), frames_before);
}

}  // namespace
