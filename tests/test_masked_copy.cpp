#include <gtest/gtest.h>

#include "harness.h"
#include "procedures/masked_copy.h"

namespace {

// A source with a pattern of colours and mask pixels, so that every skipped
// or copied pixel shows.
BITMAP* patterned(int w, int h) {
  BITMAP* b = create_bitmap(w, h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      putpixel(b, x, y, (x + 2 * y) % 5 == 0 ? bitmap_mask_color(b) : makecol(x * 7, y * 5, 99));
  return b;
}

TEST(MaskedCopy, DrawsExactlyWhatTheLibraryDraws) {
  struct copy_case {
    const char* name;
    int sx, sy, dx, dy, w, h;
    bool clip;
  };
  const copy_case cases[] = {
      {"inside", 3, 4, 10, 12, 40, 30, false},
      {"left and top edges", 0, 0, -7, -9, 60, 50, false},
      {"right and bottom edges", 10, 10, 70, 60, 60, 50, false},
      {"negative source corner", -5, -3, 20, 20, 30, 30, false},
      {"past the source", 50, 40, 0, 0, 40, 40, false},
      {"destination clip rectangle", 0, 0, 0, 0, 80, 64, true},
      {"nothing left", 0, 0, 200, 200, 10, 10, false},
  };
  BITMAP* source = patterned(64, 48);
  for (const copy_case& c : cases) {
    SCOPED_TRACE(c.name);
    BITMAP* ours = create_bitmap(90, 70);
    BITMAP* theirs = create_bitmap(90, 70);
    clear_to_color(ours, makecol(10, 200, 30));
    clear_to_color(theirs, makecol(10, 200, 30));
    if (c.clip) {
      set_clip_rect(ours, 5, 6, 50, 40);
      set_clip_rect(theirs, 5, 6, 50, 40);
    }
    masked_copy(source, ours, c.sx, c.sy, c.dx, c.dy, c.w, c.h);
    masked_blit(source, theirs, c.sx, c.sy, c.dx, c.dy, c.w, c.h);
    for (int y = 0; y < 70; y++)
      for (int x = 0; x < 90; x++)
        ASSERT_EQ(getpixel(ours, x, y), getpixel(theirs, x, y)) << x << "," << y;
    destroy_bitmap(ours);
    destroy_bitmap(theirs);
  }
  destroy_bitmap(source);
}

}  // namespace
