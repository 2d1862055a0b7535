/*
 * Checks two screen helpers by their visible effects. available_ver ends the process with status 1
 * and an error line when it gets no bitmap in modes 1 and 2. create_negative loads data/map.bmp
 * and stamps whole 16x16 copies of it from the area's top-left corner. Cases that exit run in
 * death-test children. The tile cases first write a marked tile into a scoped working folder,
 * because create_negative reads it by a relative path.
 */
#include <gtest/gtest.h>

#include "harness.h"
#include "procedures/resource_check.h"
#include "procedures/tile_fill.h"

namespace {

TEST(ResourceCheck, MissingBitmapEndsTheProgram) {
  // Mode 1 reports a failed load and mode 2 a failed creation, each naming the string it was
  // given.
  EXPECT_EXIT(available_ver("data/gone.bmp", nullptr, 1), testing::ExitedWithCode(1),
              "Error : Could not load data/gone.bmp");
  EXPECT_EXIT(available_ver("buffer", nullptr, 2), testing::ExitedWithCode(1),
              "Error : Could not create buffer");
}

// With a bitmap every mode returns; without one, only modes 0 and 3 do.
TEST(ResourceCheck, PresentBitmapOrOtherModeReturns) {
  // Every call must return; any of them ending the program ends this child
  // with status 1 instead of 0.
  EXPECT_EXIT(
      {
        BITMAP* bmp = create_bitmap(4, 4);
        for (int mode : {0, 1, 2, 3}) available_ver("x", bmp, mode);
        available_ver("x", nullptr, 0);
        available_ver("x", nullptr, 3);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

// A tile whose top-left pixel is red and the rest green shows where each
// copy starts.
void write_marked_tile() {
  BITMAP* tile = create_bitmap(16, 16);
  clear_to_color(tile, makecol(0, 255, 0));
  putpixel(tile, 0, 0, makecol(255, 0, 0));
  std::filesystem::create_directories("data");
  save_bitmap("data/map.bmp", tile, nullptr);
  destroy_bitmap(tile);
}

TEST(TileFill, CoversInclusiveBoundsWithWholeTiles) {
  scoped_workdir dir(false);
  write_marked_tile();
  BITMAP* target = create_bitmap(100, 100);
  clear_bitmap(target);
  // Copies start at x 20 and 36 and at y 10 and 26. The next steps, 52 and 42, pass the bounds, so
  // the last copy reaches 51,41: past x2 and y2, but less than a further tile.
  create_negative(target, 20, 10, 50, 30);
  const int red = makecol(255, 0, 0), green = makecol(0, 255, 0), black = 0;
  struct probe { int x, y, colour; };
  const probe probes[] = {
      {20, 10, red},   {36, 10, red},   {20, 26, red},   {36, 26, red},
      {51, 41, green}, {19, 10, black}, {52, 10, black}, {20, 9, black},
      {20, 42, black}, {52, 42, black},
  };
  for (const probe& p : probes)
    EXPECT_EQ(getpixel(target, p.x, p.y), p.colour) << p.x << "," << p.y;
  destroy_bitmap(target);
}

TEST(TileFill, PlacesTilesOnTheFarBoundsToo) {
  scoped_workdir dir(false);
  write_marked_tile();
  BITMAP* target = create_bitmap(100, 100);
  clear_bitmap(target);
  // Two tiles' steps across and one down land exactly on x2 and y2.
  create_negative(target, 10, 20, 42, 36);
  const int red = makecol(255, 0, 0), green = makecol(0, 255, 0), black = 0;
  // Copies start at x 10, 26 and 42 and at y 20 and 36, so the last one spans to 57,51.
  for (int y : {20, 36})
    for (int x : {10, 26, 42}) EXPECT_EQ(getpixel(target, x, y), red) << x << "," << y;
  EXPECT_EQ(getpixel(target, 57, 51), green);
  EXPECT_EQ(getpixel(target, 58, 20), black);
  EXPECT_EQ(getpixel(target, 10, 52), black);
  destroy_bitmap(target);
}

TEST(TileFill, SmallAndEmptyAreas) {
  scoped_workdir dir(false);
  write_marked_tile();
  BITMAP* target = create_bitmap(64, 64);
  clear_bitmap(target);
  create_negative(target, 5, 5, 8, 8);  // narrower than a tile: one copy
  EXPECT_EQ(getpixel(target, 5, 5), makecol(255, 0, 0));
  EXPECT_EQ(getpixel(target, 20, 20), makecol(0, 255, 0));
  // The single copy starts at 5 and covers 5 to 20, so 21 stays black.
  EXPECT_EQ(getpixel(target, 21, 21), 0);
  clear_bitmap(target);
  create_negative(target, 30, 30, 10, 40);  // x2 below x1: nothing
  for (int y = 0; y < 64; y += 4)
    for (int x = 0; x < 64; x += 4) ASSERT_EQ(getpixel(target, x, y), 0);
  destroy_bitmap(target);
}

TEST(TileFill, MissingTileEndsTheProgram) {
  scoped_workdir dir(false);
  BITMAP* target = create_bitmap(16, 16);
  // An empty area, with x2 and y2 below x1 and y1, still exits when the tile is missing, so the
  // tile is loaded before the bounds are checked.
  EXPECT_EXIT(create_negative(target, 10, 10, 0, 0), testing::ExitedWithCode(1),
              "Error : Could not load data/map.bmp");
  destroy_bitmap(target);
}

}  // namespace
