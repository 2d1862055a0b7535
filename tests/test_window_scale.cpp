// The window and the fullscreen picture: the scale a desktop allows, where
// the picture stands on the screen, F10's steps, and the pixels the scaler
// makes.
#include <gtest/gtest.h>

#include <memory>

#include "harness.h"
#include "platform/scale.h"

namespace {

using bitmap_ptr = std::unique_ptr<BITMAP, void (*)(BITMAP*)>;

bitmap_ptr new_bitmap(int w, int h) { return bitmap_ptr(create_bitmap(w, h), destroy_bitmap); }

int pixel(BITMAP* bmp, int x, int y) { return reinterpret_cast<uint16_t*>(bmp->line[y])[x]; }

// A source whose every pixel differs from its neighbours, so a pixel taken
// from the wrong place shows.
bitmap_ptr numbered_frame(int w, int h) {
  bitmap_ptr frame = new_bitmap(w, h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) reinterpret_cast<uint16_t*>(frame->line[y])[x] = 1 + y * 256 + x;
  return frame;
}

constexpr int untouched = 0xBEEF;

bitmap_ptr filled(int w, int h) {
  bitmap_ptr bmp = new_bitmap(w, h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) reinterpret_cast<uint16_t*>(bmp->line[y])[x] = untouched;
  return bmp;
}

// Every pixel of `to`: the source pixel it enlarges inside the scaled area,
// untouched outside it.
void expect_scaled(BITMAP* from, BITMAP* to, int scale, int columns, int rows) {
  for (int y = 0; y < to->h; y++)
    for (int x = 0; x < to->w; x++) {
      bool inside = x < columns * scale && y < rows * scale;
      int expected = inside ? pixel(from, x / scale, y / scale) : untouched;
      ASSERT_EQ(pixel(to, x, y), expected) << "at " << x << "," << y;
    }
}

TEST(WindowScale, LargestWindowLeavesRoomForTheFrame) {
  struct desktop_case {
    int w, h;
    int window;      // the window's scale
    int fullscreen;  // the picture's scale on the whole screen
  };
  const desktop_case cases[] = {
      {640, 480, 1, 1},    // no room even at 1x: the plain window
      {800, 600, 1, 1},    {1024, 768, 1, 1},
      {1280, 1024, 1, 2},  // 2x is as wide as the desktop: no room for the frame
      {1920, 1080, 2, 2},  {2560, 1440, 2, 3},  // 3x is as tall as the desktop
      {2560, 1600, 3, 3},  {3840, 2160, 4, 4},
      {20000, 20000, max_window_scale, 31},
  };
  for (const desktop_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    EXPECT_EQ(largest_window_scale(c.w, c.h), c.window);
    EXPECT_EQ(place_picture(c.w, c.h).scale, c.fullscreen);
  }
}

TEST(WindowScale, PictureIsCentredOnTheScreen) {
  struct place_case {
    int w, h;
    picture_place place;
  };
  const place_case cases[] = {
      {640, 480, {1, 0, 0}},          {1280, 960, {2, 0, 0}},
      {1920, 1080, {2, 320, 60}},     {1366, 768, {1, 363, 144}},
      {3840, 2160, {4, 640, 120}},    {1921, 1081, {2, 320, 60}},
      {600, 400, {1, 0, 0}},  // smaller than the picture: its corner at the screen's
  };
  for (const place_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    picture_place place = place_picture(c.w, c.h);
    EXPECT_EQ(place.scale, c.place.scale);
    EXPECT_EQ(place.x, c.place.x);
    EXPECT_EQ(place.y, c.place.y);
  }
}

TEST(WindowScale, F10StepsDownAndWrapsToTheLargest) {
  struct step_case {
    int scale, largest, next;
  };
  const step_case cases[] = {
      {2, 2, 1}, {1, 2, 2}, {1, 1, 1}, {4, 4, 3}, {3, 4, 2}, {2, 4, 1}, {1, 4, 4},
      {6, 4, 4},  // a scale the desktop no longer holds
  };
  for (const step_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale << " of " << c.largest);
    EXPECT_EQ(next_window_scale(c.scale, c.largest), c.next);
  }
}

TEST(WindowScale, EachPixelBecomesASquare) {
  bitmap_ptr from = numbered_frame(5, 3);  // odd sizes, and rows of odd bytes
  for (int scale = 1; scale <= 7; scale++) {
    SCOPED_TRACE(testing::Message() << scale << "x");
    // One column and one row to spare, which the scaler must leave alone.
    bitmap_ptr to = filled(5 * scale + 1, 3 * scale + 1);
    scale_frame(from.get(), to.get(), scale);
    expect_scaled(from.get(), to.get(), scale, 5, 3);
  }
  // The corner pixels spelled out at 2x.
  bitmap_ptr to = filled(10, 6);
  scale_frame(from.get(), to.get(), 2);
  EXPECT_EQ(pixel(to.get(), 0, 0), 1);
  EXPECT_EQ(pixel(to.get(), 1, 1), 1);
  EXPECT_EQ(pixel(to.get(), 2, 0), 2);
  EXPECT_EQ(pixel(to.get(), 9, 5), 1 + 2 * 256 + 4);
  EXPECT_EQ(pixel(to.get(), 8, 4), 1 + 2 * 256 + 4);
}

TEST(WindowScale, ScalerLeavesOutWhatDoesNotFit) {
  bitmap_ptr from = numbered_frame(5, 3);
  // Room for three and a half columns and two and a half rows at 2x: only
  // the whole pixels are drawn.
  bitmap_ptr to = filled(7, 5);
  scale_frame(from.get(), to.get(), 2);
  expect_scaled(from.get(), to.get(), 2, 3, 2);
}

TEST(WindowScale, WholeFrameDoubled) {
  bitmap_ptr from = numbered_frame(640, 480);
  bitmap_ptr to = filled(1280, 960);
  scale_frame(from.get(), to.get(), 2);
  expect_scaled(from.get(), to.get(), 2, 640, 480);
}

}  // namespace
