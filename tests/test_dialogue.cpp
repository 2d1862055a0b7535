// The conversation overlay: pages, balloons, the key latch, and lines that
// nobody says. Each picture is a solid colour so a pixel tells what is drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "data/attributes.h"
#include "harness.h"
#include "procedures/tile_fill.h"
#include "shell/dialogue.h"
#include "world/records.h"

namespace {

// The most lines a case and an expected page may list.
constexpr int max_lines = 8;

struct spoken_line {
  int speaker;
  const char* text;
};

struct frame_step {
  const char* keys;  // "-", "Space", "Enter" or "Space+Enter"
  // page lists the lines expected in the panel, and di_after is the value di must hold after the
  // frame.
  int balloon;       // whose balloon shows: 1, 2 or 0 for none
  const char* page[max_lines];
  int di_after;
};

// lines end at the first null text and frames at the first null keys; a case has at most 8 frames.
struct page_case {
  const char* label;
  bool latched;
  spoken_line lines[max_lines];
  frame_step frames[8];
};

class Dialogue : public testing::Test {
 protected:
  scoped_workdir dir{false};
  game_attributes gameop_ = gameop;
  int di_ = di, di2_ = di2, diaacc_ = diaacc;
  BITMAP* buffer = create_bitmap(640, 480);
  BITMAP* backdrop = solid(640, 134, grey());
  int scene = makecol(10, 20, 30);

  static int grey() { return makecol(128, 128, 128); }
  static int tile() { return makecol(90, 60, 0); }
  static BITMAP* solid(int w, int h, int colour) {
    BITMAP* b = create_bitmap(w, h);
    clear_to_color(b, colour);
    return b;
  }

  Dialogue() {
    BITMAP* map_tile = solid(16, 16, tile());
    std::filesystem::create_directories("data");
    save_bitmap("data/map.bmp", map_tile, nullptr);
    destroy_bitmap(map_tile);
    // Speaker 1 is red, speaker 2 blue, and their balloons yellow and cyan, so a single pixel
    // tells which picture was drawn.
    gameop.speaker1_image = solid(128, 84, makecol(255, 0, 0));
    gameop.speaker2_image = solid(128, 84, makecol(0, 0, 255));
    gameop.speaker1_balloon = solid(288, 120, makecol(255, 255, 0));
    gameop.speaker2_balloon = solid(288, 120, makecol(0, 255, 255));
    gameop.dialogue_panel = create_bitmap(240, 100);
    // Masked pictures leave their corner out; the backdrop is copied whole.
    putpixel(gameop.speaker1_image, 0, 0, bitmap_mask_color(buffer));
    putpixel(backdrop, 10, 10, bitmap_mask_color(buffer));
  }
  ~Dialogue() override {
    // Releasing every key keeps a held key from reaching the next test.
    hold("-");
    for (BITMAP* b : {gameop.speaker1_image, gameop.speaker2_image, gameop.speaker1_balloon,
                      gameop.speaker2_balloon, gameop.dialogue_panel, buffer, backdrop})
      destroy_bitmap(b);
    gameop = gameop_;
    di = di_;
    di2 = di2_;
    diaacc = diaacc_;
  }

  static void hold(const char* keys) {
    std::vector<script_step> step = key_script({keys});
    platform_run_script(step.data(), 1);
  }
  void frame(const char* keys) {
    // Clearing to the scene colour first means any pixel still in that colour is one the overlay
    // left alone.
    clear_to_color(buffer, scene);
    hold(keys);
    dialogue(buffer, backdrop);
  }
  // The latch is private to the overlay: a frame with every key up clears
  // it, and a page turn after that sets it again.
  void set_latch(bool latched) {
    diaacc = 0;
    di = 1;
    frame("-");
    if (latched) {
      di = 1;
      frame("Space");
    }
  }
  // Samples one pixel inside each balloon; -1 when both show, so any case expecting 0, 1 or 2
  // fails on it.
  int balloon_shown() {
    bool first = rgb_at(buffer, 165, 10) == 0xffff00;
    bool second = rgb_at(buffer, 460, 10) == 0x00ffff;
    if (first && !second) return 1;
    if (second && !first) return 2;
    if (!first && !second) return 0;
    return -1;
  }
  // Pixels of the buffer's panel area that differ from the page drawn anew.
  int page_mismatches(int panel_x, const char* const* page) {
    // The expected panel is a 240x100 create_negative background with each line in green, 16
    // pixels below the one before it, placed at panel_x and y 24 on the buffer. The seventh line
    // starts at y 96, so only its top 4 rows fit inside the 100-row panel, and lines wider than
    // 240 pixels are cut at the edge.
    BITMAP* want = create_bitmap(240, 100);
    create_negative(want, 0, 0, 240, 100);
    for (int line = 0; line < max_lines && page[line]; line++)
      textout_ex(want, font, page[line], 0, 16 * line, makecol(0, 128, 0), -1);
    int wrong = 0;
    for (int y = 0; y < 100; y++)
      for (int x = 0; x < 240; x++)
        if (getpixel(buffer, panel_x + x, 24 + y) != getpixel(want, x, y)) wrong++;
    destroy_bitmap(want);
    return wrong;
  }
};

const char long_line[] = "This line runs well past the right edge of the panel.";

TEST_F(Dialogue, PagesAndTurns) {
  // Case "unspoken line in the middle": the first frame shows A; Space keeps A on show and moves
  // di to 2, the ghost line; with no key down the next frame skips speaker 7, shows B and moves di
  // to 3. Consecutive lines by one speaker share a page, and "%d%%" is drawn as literal text.
  const page_case cases[] = {
      {"two lines by one speaker, then the other",
       false,
       {{1, "Hello, Voltrunner."}, {1, "Grid at %d%% %s"}, {2, "On my way."}},
       {{"-", 1, {"Hello, Voltrunner.", "Grid at %d%% %s"}, 2},
        {"Space", 1, {"Hello, Voltrunner.", "Grid at %d%% %s"}, 3},
        {"Space", 2, {"On my way."}, 3},
        {"-", 2, {"On my way."}, 3},
        {"Enter", 2, {"On my way."}, 0}}},
      {"latched: the first turn needs a release",
       true,
       {{2, "Wait."}, {1, "Go."}},
       {{"Space", 2, {"Wait."}, 1},
        {"-", 2, {"Wait."}, 1},
        {"Enter", 2, {"Wait."}, 2},
        {"Enter", 1, {"Go."}, 2},
        {"-", 1, {"Go."}, 2},
        {"Space+Enter", 1, {"Go."}, 0}}},
      {"not latched: a held key turns at once",
       false,
       {{1, "A"}, {2, "B"}},
       {{"Space", 1, {"A"}, 2}, {"Space", 2, {"B"}, 2}, {"-", 2, {"B"}, 2}, {"Enter", 2, {"B"}, 0}}},
      {"a held key turns one page only, whichever key it is",
       false,
       {{1, "A"}, {2, "B"}, {1, "C"}},
       {{"Enter", 1, {"A"}, 2},
        {"Enter", 2, {"B"}, 2},
        {"Enter", 2, {"B"}, 2},
        {"Space", 2, {"B"}, 2},
        {"-", 2, {"B"}, 2},
        {"Space", 2, {"B"}, 3},
        {"Space", 1, {"C"}, 3},
        {"Space", 1, {"C"}, 3}}},
      {"no lines", false, {}, {{"-", 0, {}, 0}}},
      {"no lines, key down", false, {}, {{"Space", 0, {}, 0}}},
      {"unspoken line in the middle",
       false,
       {{1, "A"}, {7, "ghost"}, {2, "B"}},
       {{"-", 1, {"A"}, 1}, {"Space", 1, {"A"}, 2}, {"-", 2, {"B"}, 3}, {"Space", 2, {"B"}, 0}}},
      {"unspoken first line", false, {{0, "ghost"}, {2, "B"}}, {{"-", 2, {"B"}, 2}}},
      {"nobody speaks", false, {{3, "x"}, {-1, "y"}}, {{"-", 0, {}, 0}}},
      {"a page larger than the panel",
       false,
       {{2, long_line}, {2, "2"}, {2, "3"}, {2, "4"}, {2, "5"}, {2, "6"}, {2, "seventh"}},
       {{"-", 2, {long_line, "2", "3", "4", "5", "6", "seventh"}, 7}}},
  };
  for (const page_case& c : cases) {
    SCOPED_TRACE(c.label);
    // The latch is set before the lines are loaded, because set_latch itself empties diaacc and
    // runs frames.
    set_latch(c.latched);
    diaacc = 0;
    for (const spoken_line& l : c.lines) {
      // Lines go into dialog from slot 1, and the count in diaacc gives the last slot filled.
      if (!l.text) break;
      diaacc++;
      dialog[diaacc].speaker = l.speaker;
      std::strcpy(dialog[diaacc].text, l.text);
    }
    di = 1;
    di2 = 0;
    for (int f = 0; f < 8 && c.frames[f].keys; f++) {
      const frame_step& step = c.frames[f];
      SCOPED_TRACE(testing::Message() << "frame " << f + 1 << ", " << step.keys);
      frame(step.keys);
      EXPECT_EQ(balloon_shown(), step.balloon);
      if (step.balloon != 0) {
        // The panel starts at x 208 under speaker 1's balloon and at x 190 under speaker 2's.
        EXPECT_EQ(page_mismatches(step.balloon == 1 ? 208 : 190, step.page), 0);
      } else {
        // With no balloon, the backdrop's grey shows through where the panel would be.
        EXPECT_EQ(getpixel(buffer, 300, 60), grey());
      }
      EXPECT_EQ(di, step.di_after);

      // These hold in every frame, balloon or not: the portraits at (37, 37) and (485, 37); grey
      // at (32, 32), the masked corner of speaker 1's picture letting the backdrop show through;
      // the backdrop's own mask-coloured pixel at (10, 10) copied as it is; and scene colour at
      // row 134, just below the 134-row backdrop.
      EXPECT_EQ(rgb_at(buffer, 37, 37), 0xff0000);
      EXPECT_EQ(rgb_at(buffer, 485, 37), 0x0000ff);
      EXPECT_EQ(getpixel(buffer, 32, 32), grey());
      EXPECT_EQ(getpixel(buffer, 10, 10), bitmap_mask_color(buffer));
      EXPECT_EQ(getpixel(buffer, 5, 134), scene);
    }
  }
}

// The latch starts set with the program, so only a fresh process shows it;
// the threadsafe style runs the check in a newly started copy of the tests.
// Exits with 0 when a key down from the start turns no page and the first
// fresh press turns one.
TEST_F(Dialogue, LatchedWhenTheProgramStarts) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto first_frames = [this] {
    dialog[1] = dialog_line{1, 0, "A"};
    dialog[2] = dialog_line{2, 0, "B"};
    diaacc = 2;
    di = 1;
    di2 = 0;
    frame("Space");
    bool kept = di == 1;
    frame("-");
    frame("Space");
    return kept && di == 2 ? 0 : 1;
  };
  // The lambda runs in the fresh child, and its result becomes the exit code checked here.
  EXPECT_EXIT(std::exit(first_frames()), testing::ExitedWithCode(0), "");
}

}  // namespace
