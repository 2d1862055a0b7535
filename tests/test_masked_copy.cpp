// The fast masked copies against the library's own: every pixel of the
// destination must come out as masked_blit and draw_sprite leave it.
#include <gtest/gtest.h>

#include "harness.h"
#include "procedures/masked_copy.h"

namespace {

// A destination that already shows a picture of its own.
BITMAP* backdrop(int w, int h) {
  BITMAP* b = create_bitmap(w, h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) putpixel(b, x, y, makecol(10, (x * 3) & 0xFF, (y * 11) & 0xFF));
  return b;
}

void expect_same_pixels(BITMAP* ours, BITMAP* theirs) {
  for (int y = 0; y < ours->h; y++)
    for (int x = 0; x < ours->w; x++)
      ASSERT_EQ(getpixel(ours, x, y), getpixel(theirs, x, y)) << x << "," << y;
}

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
    ASSERT_TRUE(composable(ours, under, over));
    compose_layers(ours, composite, under, c.under_x, c.under_y, over, c.over_x, c.over_y);
    compose_layers(unkept, nullptr, under, c.under_x, c.under_y, over, c.over_x, c.over_y);
    masked_blit(under, theirs, 0, 0, c.under_x, c.under_y, under->w, under->h);
    masked_blit(over, theirs, 0, 0, c.over_x, c.over_y, over->w, over->h);
    expect_same_pixels(ours, theirs);
    expect_same_pixels(unkept, theirs);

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
  set_clip_rect(dest, 0, 0, 50, 50);
  EXPECT_FALSE(composable(dest, layer, layer));
  for (BITMAP* b : {dest, widest, too_wide, layer, deep}) destroy_bitmap(b);
}

}  // namespace
