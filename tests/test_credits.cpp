#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "harness.h"
#include "procedures/picture_file.h"
#include "screens/credits.h"
#include "screens/menu_files.h"

namespace {

// The scroll starts at 1 and the roll ends when it reaches 1999; it moves one
// pixel in every pass but the first.
constexpr int full_roll_passes = 1999;

struct Credits : testing::Test {
  scoped_workdir dir{false};
  BITMAP* picture = nullptr;
  int background = 0;
  int kept_pass_count = menu.pass_count;

  void SetUp() override {
    picture = create_bitmap(640, 480);
    clear_to_color(picture, makecol(0x20, 0x40, 0x80));
    background = rgb_at(picture, 0, 0);
    std::filesystem::create_directories("data/menu");
    save_bitmap("data/menu/roll.bmp", picture, nullptr);
    write_file("data/menu/credits.txt", "data/menu/roll.bmp\n");
  }
  void TearDown() override {
    destroy_bitmap(picture);
    menu.pass_count = kept_pass_count;
    platform_clear_quit();
  }

  // The colours other than the background in the eight pixel rows from y.
  std::set<int> text_colours(int y) const {
    std::set<int> colours;
    for (int row = std::max(y, 0); row < std::min(y + 8, 480); row++)
      for (int x = 0; x < 640; x++)
        if (rgb_at(screen, x, row) != background) colours.insert(rgb_at(screen, x, row));
    return colours;
  }
  static int rgb_at_colour(int c) { return (getr16(c) << 16) | (getg16(c) << 8) | getb16(c); }
  bool screen_is_bare() const {
    for (int y = 0; y < 480; y++)
      for (int x = 0; x < 640; x++)
        if (rgb_at(screen, x, y) != background) return false;
    return true;
  }
};

struct key_case {
  const char* name;
  std::vector<script_step> keys;
  int passes;
};

TEST_F(Credits, EndsOnAFreshKeyOrAtTheEndOfTheRoll) {
  const key_case cases[] = {
      {"fresh enter after release", key_script({"Enter", "-", "Enter"}), 3},
      {"the opening enter held", key_script({"Enter", "Enter", "Enter", "-", "Esc"}), 5},
      {"space", key_script({"-", "Space"}), 2},
      {"held keys handed over keep the latch",
       key_script({"Esc", "Space", "Enter+Space", "Enter", "-", "Space"}), 6},
      {"an arrow counts as all keys up", key_script({"Enter", "Down", "Enter"}), 3},
      {"arrows do not end it", key_script({"-", "Down", "Up", "Left", "Right", "Down"}),
       full_roll_passes},
      {"enter held and never pressed again", key_script({"Enter", "Enter"}), full_roll_passes},
  };
  for (const key_case& c : cases) {
    SCOPED_TRACE(c.name);
    menu.pass_count = 55;
    platform_run_script(c.keys.data(), static_cast<int>(c.keys.size()));
    int frames_before = platform_frames_presented();
    credits();
    EXPECT_EQ(platform_frames_presented() - frames_before, c.passes);
    if (c.passes == full_roll_passes) {
      EXPECT_TRUE(screen_is_bare());
    }
  }
}

// Frames of a roll, kept whole at the passes asked for.
std::vector<int> frames_wanted;
std::vector<BITMAP*> frames_kept;
int frames_seen = 0;

void keep_wanted_frame(BITMAP* frame) {
  frames_seen++;
  for (int wanted : frames_wanted)
    if (wanted == frames_seen) {
      BITMAP* copy = create_bitmap(640, 480);
      blit(frame, copy, 0, 0, 0, 0, 640, 480);
      frames_kept.push_back(copy);
    }
}

struct credit_row {
  int row, x;
  int rgb;
  const char* text;  // compared pixel for pixel when the text is fixed
};

// Headings black, names white, the closing line green; the list starts just
// below the screen and moves up a pixel a pass.
const credit_row rows[] = {
    {0, 370, 0x000000, "Programmer"},
    {3, 326, 0xFFFFFF, nullptr},
    {13, 370, 0x000000, "2D Artists"},
    {17, 350, 0xFFFFFF, nullptr},
    {20, 346, 0xFFFFFF, nullptr},
    {23, 351, 0xFFFFFF, nullptr},
    {26, 340, 0xFFFFFF, nullptr},
    {36, 350, 0x000000, "Level Designers"},
    {39, 350, 0xFFFFFF, nullptr},
    {42, 346, 0xFFFFFF, nullptr},
    {45, 350, 0xFFFFFF, nullptr},
    {48, 349, 0xFFFFFF, nullptr},
    {51, 350, 0xFFFFFF, nullptr},
    {54, 350, 0xFFFFFF, nullptr},
    {57, 350, 0xFFFFFF, nullptr},
    {60, 350, 0xFFFFFF, nullptr},
    {63, 350, 0xFFFFFF, nullptr},
    {73, 390, 0x000000, "Ideas"},
    {76, 320, 0xFFFFFF, nullptr},
    {79, 280, 0xFFFFFF, nullptr},
    {82, 380, 0x000000, "Thanks to :"},
    {85, 330, 0xFFFFFF, "All who give us ideas!"},
    {95, 340, 0x000000, "Coordinator teachers"},
    {98, 354, 0xFFFFFF, nullptr},
    {111, 320, 0xFFFFFF, "Thanks for playing the game!"},
    {120, 290, 0xFFFFFF, nullptr},
    {130, 390, 0x000000, "VISIT :"},
    {135, 280, 0x00FF00, "README.md or share/doc/voltrunner"},
};

// Three frames that show every row whole: the list moved up by 480, 960
// and 1088 pixels, that is rows 0-59, 60-119 and 76-135 on the screen.
const int scrolls[] = {480, 960, 1088};

// Rolls the credits on to the last of those frames and keeps the three.
void roll_to_every_row() {
  frames_wanted.clear();
  for (int scroll : scrolls) frames_wanted.push_back(scroll + 1);
  frames_kept.clear();
  frames_seen = 0;
  std::vector<script_step> keys(scrolls[2] + 1, script_step{1, {}});
  platform_run_script(keys.data(), static_cast<int>(keys.size()), true);
  platform_watch_presents(keep_wanted_frame);
  credits();
  platform_watch_presents(nullptr);
}

void drop_kept_frames() {
  for (BITMAP* frame : frames_kept) destroy_bitmap(frame);
  frames_kept.clear();
}

// Where a row shows in a kept frame: the first of its eight pixel rows,
// or -1 when the frame does not show it.
int row_y(int shot, int row) {
  int band = row - (scrolls[shot] - 480) / 8;
  return band >= 0 && band < 60 ? band * 8 : -1;
}

TEST_F(Credits, EveryLineInItsRowPlaceAndColour) {
  roll_to_every_row();
  ASSERT_EQ(frames_kept.size(), 3u);

  for (int shot = 0; shot < 3; shot++) {
    BITMAP* frame = frames_kept[shot];
    int first_row = (scrolls[shot] - 480) / 8;
    for (int band = 0; band < 60; band++) {
      int row = first_row + band, y = row_y(shot, row);
      const credit_row* line = nullptr;
      for (const credit_row& r : rows)
        if (r.row == row) line = &r;
      SCOPED_TRACE(testing::Message() << "row " << row << " in frame " << shot);
      std::set<int> colours;
      int leftmost = 640;
      for (int yy = y; yy < y + 8; yy++)
        for (int x = 0; x < 640; x++)
          if (rgb_at(frame, x, yy) != background) {
            colours.insert(rgb_at(frame, x, yy));
            leftmost = std::min(leftmost, x);
          }
      if (line == nullptr) {
        EXPECT_TRUE(colours.empty());
        continue;
      }
      int colour = makecol(line->rgb >> 16, (line->rgb >> 8) & 0xFF, line->rgb & 0xFF);
      EXPECT_EQ(colours, std::set<int>{rgb_at_colour(colour)});
      EXPECT_GE(leftmost, line->x);
      EXPECT_LT(leftmost, line->x + 8);
      if (line->text == nullptr) continue;
      BITMAP* expected = create_bitmap(640, 8);
      blit(picture, expected, 0, y, 0, 0, 640, 8);
      textout_ex(expected, font, line->text, line->x, 0, colour, -1);
      int differing = 0;
      for (int yy = 0; yy < 8; yy++)
        for (int x = 0; x < 640; x++) differing += getpixel(frame, x, y + yy) != getpixel(expected, x, yy);
      destroy_bitmap(expected);
      EXPECT_EQ(differing, 0);
    }
  }
  drop_kept_frames();
}

// Over the shipped picture, every line is written on its flat plate: each
// pixel of a line's box, from its first ink to its last and one more on
// either side, is the plate's colour in the picture, so no letter runs onto
// the plate's dithered rim or the city beside it.
struct CreditsOverTheirPicture : testing::Test {
  scoped_workdir dir{true};
  BITMAP* picture = load_picture("data/menu/credits.bmp");
  int kept_pass_count = menu.pass_count;
  void TearDown() override {
    drop_kept_frames();
    if (picture) destroy_bitmap(picture);
    menu.pass_count = kept_pass_count;
    platform_clear_quit();
  }
};

TEST_F(CreditsOverTheirPicture, EveryLineStaysOnTheFlatPlate) {
  ASSERT_NE(picture, nullptr);
  roll_to_every_row();
  ASSERT_EQ(frames_kept.size(), 3u);
  // The plate's colour at the top of the column the lines centre on.
  const int plate = rgb_at(picture, 420, 0);
  for (const credit_row& line : rows) {
    SCOPED_TRACE(testing::Message() << "row " << line.row);
    int shot = 0;
    while (row_y(shot, line.row) < 0) shot++;
    const int y = row_y(shot, line.row);
    int first = 640, last = -1;
    for (int yy = y; yy < y + 8; yy++)
      for (int x = 0; x < 640; x++)
        if (rgb_at(frames_kept[shot], x, yy) != rgb_at(picture, x, yy)) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
    ASSERT_LE(first, last) << "the line shows no ink";
    int off_plate = 0;
    for (int yy = y; yy < y + 8; yy++)
      for (int x = first - 1; x <= last + 1; x++) off_plate += rgb_at(picture, x, yy) != plate;
    EXPECT_EQ(off_plate, 0) << "ink from x " << first << " to " << last;
  }
}

TEST_F(Credits, TheRollStartsJustBelowTheScreen) {
  // In the first pass "Programmer" shows at most its top pixel row, on the
  // screen's bottom edge; the list moves up from the third pass on.
  const struct {
    int passes, y;
  } cases[] = {{1, 479}, {2, 479}, {3, 478}, {10, 471}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.passes);
    std::vector<script_step> keys(c.passes, script_step{1, {}});
    platform_run_script(keys.data(), c.passes, true);
    credits();
    ASSERT_EQ(platform_script_passes(), c.passes);
    BITMAP* expected = create_bitmap(640, 480);
    blit(picture, expected, 0, 0, 0, 0, 640, 480);
    textout_ex(expected, font, "Programmer", 370, c.y, makecol(0, 0, 0), -1);
    int differing = 0;
    for (int y = 400; y < 480; y++)
      for (int x = 0; x < 640; x++) differing += getpixel(screen, x, y) != getpixel(expected, x, y);
    destroy_bitmap(expected);
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
