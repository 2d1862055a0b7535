#include <gtest/gtest.h>

#include "harness.h"
#include "procedures/picture_file.h"

namespace {

void expect_same_pixels(BITMAP* ours, BITMAP* theirs) {
  ASSERT_NE(ours, nullptr);
  ASSERT_NE(theirs, nullptr);
  ASSERT_EQ(ours->w, theirs->w);
  ASSERT_EQ(ours->h, theirs->h);
  ASSERT_EQ(bitmap_color_depth(ours), bitmap_color_depth(theirs));
  for (int y = 0; y < ours->h; y++)
    for (int x = 0; x < ours->w; x++)
      ASSERT_EQ(getpixel(ours, x, y), getpixel(theirs, x, y)) << x << "," << y;
}

TEST(PictureFile, ReadsWhatTheLibraryReads) {
  scoped_workdir dir(false);
  // An odd width pads every row; magenta must stay the mask colour.
  BITMAP* truecolour = create_bitmap_ex(24, 37, 13);
  for (int y = 0; y < 13; y++)
    for (int x = 0; x < 37; x++)
      putpixel(truecolour, x, y,
               (x + y) % 7 == 0 ? makecol24(255, 0, 255) : makecol24(x * 7, y * 19, 255 - x * 3));
  ASSERT_EQ(save_bitmap("odd.bmp", truecolour, nullptr), 0);
  destroy_bitmap(truecolour);
  BITMAP* ours = load_picture("odd.bmp");
  BITMAP* theirs = load_bitmap("odd.bmp", nullptr);
  expect_same_pixels(ours, theirs);
  EXPECT_EQ(getpixel(ours, 0, 0), bitmap_mask_color(ours));
  destroy_bitmap(ours);
  destroy_bitmap(theirs);
}

TEST(PictureFile, ShippedBackgroundsAndOtherFiles) {
  std::string background = (content_dir() / "data/levels/1/background.bmp").string();
  BITMAP* ours = load_picture(background.c_str());
  BITMAP* theirs = load_bitmap(background.c_str(), nullptr);
  expect_same_pixels(ours, theirs);
  destroy_bitmap(ours);
  destroy_bitmap(theirs);
  scoped_workdir dir(false);
  write_file("not-a-picture.bmp", "BM this is text");
  EXPECT_EQ(load_picture("not-a-picture.bmp"), nullptr);
  EXPECT_EQ(load_picture("missing.bmp"), nullptr);
}

}  // namespace
