// The fast masked copies against the library's own: every pixel of the
// destination must come out as masked_blit and draw_sprite leave it.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "harness.h"
#include "procedures/masked_copy.h"

namespace {

// A destination that already shows a picture of its own.
BITMAP* backdrop(int w, int h) {
  // Each pixel's colour comes from its x and y, with red fixed at 10 so no pixel is the mask
  // colour. A missed or wrongly written pixel therefore shows as a mismatch.
  BITMAP* b = create_bitmap(w, h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) putpixel(b, x, y, makecol(10, (x * 3) & 0xFF, (y * 11) & 0xFF));
  return b;
}

// Walks ours' whole size, so the two bitmaps must match in size. It stops at the first differing
// pixel.
void expect_same_pixels(BITMAP* ours, BITMAP* theirs) {
  for (int y = 0; y < ours->h; y++)
    for (int x = 0; x < ours->w; x++)
      ASSERT_EQ(getpixel(ours, x, y), getpixel(theirs, x, y)) << x << "," << y;
}

// Each case runs masked_copy and masked_blit with the same arguments on identical backdrops. Every
// pixel must agree, including those left untouched.
TEST(MaskedCopy, DrawsExactlyWhatTheLibraryDraws) {
  struct copy_case {
    const char* name;
    int sx, sy, dx, dy, w, h;
    bool clip;
  };
  // A 64x48 source onto a 90x70 destination: frames of a sheet at every
  // edge of the screen, and frames that reach past their sheet.
  const copy_case cases[] = {
      {"inside", 3, 4, 10, 12, 40, 30, false},
      {"left and top edges", 0, 0, -7, -9, 60, 50, false},
      {"right and bottom edges", 10, 10, 70, 60, 60, 50, false},
      {"over the left edge only", 16, 0, -15, 20, 16, 16, false},
      {"over the right edge only", 16, 16, 89, 20, 16, 16, false},
      {"over the top edge only", 32, 0, 30, -15, 16, 16, false},
      {"over the bottom edge only", 32, 16, 30, 69, 16, 16, false},
      {"a pixel off the left edge", 0, 0, -16, 20, 16, 16, false},
      {"a pixel off the bottom edge", 0, 0, 30, 70, 16, 16, false},
      {"negative source corner", -5, -3, 20, 20, 30, 30, false},
      {"a frame past the sheet's right edge", 48, 0, 20, 20, 32, 16, false},
      {"a frame past the sheet's bottom edge", 0, 40, 20, 20, 16, 24, false},
      {"a frame wholly past the sheet", 64, 0, 20, 20, 16, 16, false},
      {"past the sheet and over the screen's corner", 50, 40, 80, 60, 40, 40, false},
      {"past the source", 50, 40, 0, 0, 40, 40, false},
      {"destination clip rectangle", 0, 0, 0, 0, 80, 64, true},
      {"nothing left", 0, 0, 200, 200, 10, 10, false},
  };
  BITMAP* source = patterned(64, 48);
  for (const copy_case& c : cases) {
    SCOPED_TRACE(c.name);
    BITMAP* ours = backdrop(90, 70);
    BITMAP* theirs = backdrop(90, 70);
    // Both destinations get the same clip, so the copy must respect the destination's clip
    // rectangle as masked_blit does.
    if (c.clip) {
      set_clip_rect(ours, 5, 6, 50, 40);
      set_clip_rect(theirs, 5, 6, 50, 40);
    }
    masked_copy(source, ours, c.sx, c.sy, c.dx, c.dy, c.w, c.h);
    masked_blit(source, theirs, c.sx, c.sy, c.dx, c.dy, c.w, c.h);
    expect_same_pixels(ours, theirs);
    destroy_bitmap(ours);
    destroy_bitmap(theirs);
  }
  destroy_bitmap(source);
}

// "Just off" cases must change nothing: x 90 is the first column past a 90-wide destination, and y
// -7 puts the 7-row sprite's last row at -1. At 89,69 only the sprite's top-left pixel lands.
TEST(MaskedCopy, DrawsAWholeSpriteAsDrawSpriteDoes) {
  struct sprite_case {
    const char* name;
    int x, y;
  };
  // A 32x7 sprite, the laser's size, on a 90x70 destination.
  const sprite_case cases[] = {
      {"inside", 20, 30},        {"over the left edge", -20, 30}, {"over the right edge", 80, 30},
      {"over the top edge", 20, -4}, {"over the bottom edge", 20, 66},
      {"over the top-left corner", -31, -6}, {"over the bottom-right corner", 89, 69},
      {"just off the right edge", 90, 30}, {"just off the top edge", 20, -7},
  };
  BITMAP* sprite = patterned(32, 7, 3);
  for (const sprite_case& c : cases) {
    SCOPED_TRACE(c.name);
    BITMAP* ours = backdrop(90, 70);
    BITMAP* theirs = backdrop(90, 70);
    masked_sprite(ours, sprite, c.x, c.y);
    draw_sprite(theirs, sprite, c.x, c.y);
    expect_same_pixels(ours, theirs);
    destroy_bitmap(ours);
    destroy_bitmap(theirs);
  }
  destroy_bitmap(sprite);
}

// Two layers composed in one pass against the library laying them one after
// the other; the composite, copied masked onto another picture, must lay
// them there too.
TEST(MaskedCopy, ComposesTwoLayersAsTwoMaskedCopiesLayThem) {
  struct layers_case {
    const char* name;
    int under_w, under_h, under_x, under_y;
    int over_w, over_h, over_x, over_y;
  };
  // A destination of 90x70.
  const layers_case cases[] = {
      {"both larger than the destination", 120, 100, -10, -20, 200, 150, -50, -40},
      {"under narrower and lower, pinned right and bottom", 70, 50, 20, 20, 200, 150, -5, -3},
      {"under narrower and lower, at the corner", 70, 50, 0, 0, 200, 150, -60, -70},
      {"over ends inside the destination", 120, 100, -10, -10, 60, 40, -20, -10},
      {"over starts inside the destination", 120, 100, 0, 0, 200, 150, 30, 25},
      {"over wholly inside", 90, 70, 0, 0, 20, 10, 40, 30},
      {"over wholly outside", 90, 70, 0, 0, 20, 10, 95, 30},
      {"under wholly outside", 40, 30, -40, 0, 200, 150, -3, -3},
  };
  for (const layers_case& c : cases) {
    SCOPED_TRACE(c.name);
    BITMAP* under = patterned(c.under_w, c.under_h, 1);
    BITMAP* over = patterned(c.over_w, c.over_h, 2);
    BITMAP* ours = backdrop(90, 70);
    BITMAP* unkept = backdrop(90, 70);
    BITMAP* theirs = backdrop(90, 70);
    BITMAP* composite = create_bitmap(90, 70);
    // Every case here must be one compose_layers accepts, or the comparison would mean nothing.
    ASSERT_TRUE(composable(ours, under, over));
    compose_layers(ours, composite, under, c.under_x, c.under_y, over, c.over_x, c.over_y);
    // Passing no composite must change nothing in what the destination receives.
    compose_layers(unkept, nullptr, under, c.under_x, c.under_y, over, c.over_x, c.over_y);
    masked_blit(under, theirs, 0, 0, c.under_x, c.under_y, under->w, under->h);
    masked_blit(over, theirs, 0, 0, c.over_x, c.over_y, over->w, over->h);
    expect_same_pixels(ours, theirs);
    expect_same_pixels(unkept, theirs);

    // Copying the composite masked onto a fresh picture must match laying both layers there. So
    // wherever neither layer is opaque, the composite must let the picture beneath show through.
    BITMAP* again = patterned(90, 70, 4);
    BITMAP* reference = patterned(90, 70, 4);
    masked_copy(composite, again, 0, 0, 0, 0, 90, 70);
    masked_blit(under, reference, 0, 0, c.under_x, c.under_y, under->w, under->h);
    masked_blit(over, reference, 0, 0, c.over_x, c.over_y, over->w, over->h);
    expect_same_pixels(again, reference);
    for (BITMAP* b : {under, over, ours, unkept, theirs, composite, again, reference})
      destroy_bitmap(b);
  }
}

// A picture that is see-through but for stretches of a pattern: in each
// row one from the left edge, one pixel alone, a long one and one to the
// right edge; every seventh row holds none.
BITMAP* stretches(int w, int h, int seed) {
  BITMAP* b = create_bitmap(w, h);
  clear_to_color(b, bitmap_mask_color(b));
  for (int y = 0; y < h; y++) {
    // Rows 3, 10, 17 and so on stay wholly see-through.
    if (y % 7 == 3) continue;
    auto paint = [&](int from, int to) {
      for (int x = from; x < to && x < w; x++)
        putpixel(b, x, y, makecol((x * 7 + seed * 40) & 0xFF, (y * 5) & 0xFF, 99));
    };
    // For example, row 2 paints columns 0 to 2, column 10, w/3+2 up to 2w/3-1, and w-3 to w-1.
    paint(0, 1 + y % 4);
    paint(8 + y % 5, 9 + y % 5);
    paint(w / 3 + y % 3, 2 * w / 3);
    paint(w - 1 - y % 3, w);
  }
  return b;
}

// Runs found once, for the tests that compose by them.
opaque_runs& runs_table() {
  // Made with new and never deleted, so one table serves every test that asks for it and lasts
  // until the program exits.
  static opaque_runs* table = new opaque_runs;
  return *table;
}

// Composed onto a frame about to be drawn anew, by the upper layer's runs
// or pixel by pixel, keeping a composite or not: the same pixels as a clear
// (or what the frame showed) and two masked copies.
TEST(MaskedCopy, ComposesOnAClearedFrameAndByOpaqueRunsAsTheLibraryLays) {
  struct layers_case {
    const char* name;
    int under_w, under_h, under_x, under_y;
    int over_w, over_h, over_x, over_y;  // over_w 0: no upper layer
  };
  // A destination of 90x70.
  const layers_case cases[] = {
      {"both larger than the destination", 120, 100, -10, -20, 200, 150, -50, -40},
      {"over's edges on the destination", 120, 100, -10, -10, 60, 40, 5, 7},
      {"over ends inside, under narrower", 70, 50, 20, 20, 60, 40, -20, -10},
      {"over starts inside", 120, 100, 0, 0, 200, 150, 30, 25},
      {"over a pixel from each edge", 120, 100, -3, -3, 88, 68, 1, 1},
      {"over wholly outside", 90, 70, 0, 0, 20, 10, 95, 30},
      {"under wholly outside", 40, 30, -40, 0, 200, 150, -3, -3},
      {"under alone", 120, 100, -7, -9, 0, 0, 0, 0},
  };
  // given passes the table to compose_layers; of_over finds the runs on over rather than on other;
  // part finds them on only part of the picture.
  struct runs_choice {
    const char* name;
    bool given, of_over, part;
  };
  const runs_choice choices[] = {
      {"pixel by pixel", false, false, false},
      {"by over's runs", true, true, false},
      {"by the runs of over's top-left part", true, true, true},
      {"by another picture's runs", true, false, false},
  };
  opaque_runs& runs = runs_table();
  BITMAP* other = stretches(50, 50, 9);
  // 8 cases, 2 choices of what lies beneath, 4 ways of finding runs and keeping or not: 128 runs
  // in all.
  for (const layers_case& c : cases)
    for (beneath below : {beneath::dest, beneath::cleared})
      for (const runs_choice& by : choices)
        for (bool keeping : {false, true}) {
          SCOPED_TRACE(testing::Message()
                       << c.name << (below == beneath::cleared ? ", cleared, " : ", over, ")
                       << by.name << (keeping ? ", keeping" : ""));
          BITMAP* under = patterned(c.under_w, c.under_h, 1);
          BITMAP* over = c.over_w ? stretches(c.over_w, c.over_h, 2) : nullptr;
          // Runs found on a different picture, or on only part of over, must still give the
          // library's pixels.
          BITMAP* found = over && by.of_over ? over : other;
          // A part is two thirds of the width and half of the height; for a 60x40 over, that is 40
          // columns by 20 rows.
          find_opaque_runs(found, by.part ? found->w * 2 / 3 : found->w,
                           by.part ? found->h / 2 : found->h, runs);
          BITMAP* ours = backdrop(90, 70);
          BITMAP* composite = keeping ? create_bitmap(90, 70) : nullptr;
          compose_layers(ours, composite, under, c.under_x, c.under_y, over, c.over_x, c.over_y,
                         below, by.given ? &runs : nullptr);
          BITMAP* theirs = backdrop(90, 70);
          // On a cleared frame the reference starts from a clear destination instead of the
          // backdrop.
          if (below == beneath::cleared) clear_bitmap(theirs);
          BITMAP* again = patterned(90, 70, 4);
          BITMAP* reference = patterned(90, 70, 4);
          for (BITMAP* b : {theirs, reference}) {
            masked_blit(under, b, 0, 0, c.under_x, c.under_y, under->w, under->h);
            if (over) masked_blit(over, b, 0, 0, c.over_x, c.over_y, over->w, over->h);
          }
          expect_same_pixels(ours, theirs);
          if (keeping) {
            masked_copy(composite, again, 0, 0, 0, 0, 90, 70);
            expect_same_pixels(again, reference);
          }
          for (BITMAP* b : {under, over, ours, composite, theirs, again, reference})
            if (b) destroy_bitmap(b);
        }
  destroy_bitmap(other);
}

// A picture drawn from rows of text: '#' an opaque pixel, '.' the mask.
BITMAP* drawn(std::initializer_list<const char*> rows) {
  // The width is taken from the first row, so every row must be that long.
  BITMAP* b = create_bitmap(static_cast<int>(std::strlen(*rows.begin())),
                            static_cast<int>(rows.size()));
  int y = 0;
  for (const char* row : rows) {
    for (int x = 0; row[x]; x++)
      putpixel(b, x, y, row[x] == '#' ? makecol(200, 100, 50) : bitmap_mask_color(b));
    y++;
  }
  return b;
}

TEST(MaskedCopy, FindsTheOpaqueRunsOfEachRow) {
  BITMAP* b = drawn({"##..#...##", "..........", "#########.", ".#########", "#.#.#.#.#."});
  struct part_case {
    const char* name;
    int columns, rows;
    std::vector<int> first, from, to;
  };
  // first[y] is the index of row y's first run, and its last entry is the total; from and to give
  // each run's first column and the column past its end. Row 0 "##..#...##" gives 0-2, 4-5 and
  // 8-10, row 1 gives none, and row 4 gives five runs: first 0,3,3,4,5,10.
  const part_case parts[] = {
      {"the whole picture", 10, 5, {0, 3, 3, 4, 5, 10},
       {0, 4, 8, 0, 1, 0, 2, 4, 6, 8}, {2, 5, 10, 9, 10, 1, 3, 5, 7, 9}},
      {"its top-left 6 by 3", 6, 3, {0, 2, 2, 3}, {0, 4, 0}, {2, 5, 6}},
      {"more than the picture holds", 12, 7, {0, 3, 3, 4, 5, 10},
       {0, 4, 8, 0, 1, 0, 2, 4, 6, 8}, {2, 5, 10, 9, 10, 1, 3, 5, 7, 9}},
      {"nothing of it", -1, -1, {0}, {}, {}},
  };
  opaque_runs& runs = runs_table();
  for (const part_case& c : parts) {
    SCOPED_TRACE(c.name);
    find_opaque_runs(b, c.columns, c.rows, runs);
    // The table records which bitmap its runs belong to.
    ASSERT_EQ(runs.picture, b);
    EXPECT_EQ(runs.rows, static_cast<int>(c.first.size()) - 1);
    for (size_t y = 0; y < c.first.size(); y++) EXPECT_EQ(runs.first[y], c.first[y]) << "row " << y;
    for (size_t r = 0; r < c.from.size(); r++) {
      EXPECT_EQ(runs.from[r], c.from[r]) << "run " << r;
      EXPECT_EQ(runs.to[r], c.to[r]) << "run " << r;
    }
  }
  destroy_bitmap(b);
}

// A picture the table cannot hold gets no runs, and composing ignores them.
TEST(MaskedCopy, FindsNoRunsBeyondTheTablesCapacity) {
  struct size_case {
    const char* name;
    int w, h;
    int rows;          // of the part looked at, all its columns
    bool alternating;  // every other pixel opaque, else all opaque
    bool found;
  };
  // A row 1024 wide with every other pixel opaque holds 512 runs, at the even columns.
  constexpr int per_row = 512;
  const size_case cases[] = {
      {"the most runs", 2 * per_row, 200, opaque_runs_most / per_row, true, true},
      {"one row of runs more", 2 * per_row, 200, opaque_runs_most / per_row + 1, true, false},
      {"the most rows", 4, opaque_rows_most, opaque_rows_most, false, true},
      {"a row more", 4, opaque_rows_most + 1, opaque_rows_most + 1, false, false},
      {"the most rows of a taller picture", 4, opaque_rows_most + 1, opaque_rows_most, false,
       true},
      {"as wide as a run tells", 65535, 1, 1, false, true},
      {"wider", 65536, 1, 1, false, false},
  };
  opaque_runs& runs = runs_table();
  for (const size_case& c : cases) {
    SCOPED_TRACE(c.name);
    BITMAP* b = create_bitmap(c.w, c.h);
    clear_to_color(b, makecol(10, 20, 30));
    if (c.alternating)
      for (int y = 0; y < c.h; y++)
        for (int x = 1; x < c.w; x += 2) putpixel(b, x, y, bitmap_mask_color(b));
    find_opaque_runs(b, c.w, c.rows, runs);
    EXPECT_EQ(runs.picture, c.found ? b : nullptr);
    destroy_bitmap(b);
  }
  // An 8x8 picture of 32 bits per pixel gets no runs.
  BITMAP* deep = create_bitmap_ex(32, 8, 8);
  find_opaque_runs(deep, 8, 8, runs);
  EXPECT_EQ(runs.picture, nullptr);
  destroy_bitmap(deep);
}

// compose_layers is accepted only when both layers are 16-bit and the destination is at most
// composed_row_most wide. The destination's clip must also cover it whole.
TEST(MaskedCopy, ComposesOnlyWholeSixteenBitMemoryBitmaps) {
  BITMAP* dest = create_bitmap(90, 70);
  BITMAP* widest = create_bitmap(composed_row_most, 4);
  BITMAP* too_wide = create_bitmap(composed_row_most + 1, 4);
  BITMAP* layer = create_bitmap(100, 100);
  BITMAP* deep = create_bitmap_ex(32, 100, 100);
  EXPECT_TRUE(composable(dest, layer, layer));
  EXPECT_TRUE(composable(widest, layer, layer));
  EXPECT_FALSE(composable(too_wide, layer, layer));
  EXPECT_FALSE(composable(dest, deep, layer));
  EXPECT_FALSE(composable(dest, layer, deep));
  // Clipping the destination to 0,0 to 50,50 is enough to refuse it.
  set_clip_rect(dest, 0, 0, 50, 50);
  EXPECT_FALSE(composable(dest, layer, layer));
  for (BITMAP* b : {dest, widest, too_wide, layer, deep}) destroy_bitmap(b);
}

}  // namespace
