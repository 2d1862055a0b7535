// Painting the static level into the map bitmap: the ground tile, tiled and
// single-drawn blocks, illusions over them, and the release of their pictures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"
#include "world/level_map.h"
#include "world/records.h"

namespace {

int ground() { return makecol(0, 0, 255); }
int brick() { return makecol(255, 0, 0); }
int corner() { return makecol(0, 255, 0); }
int stale() { return makecol(255, 255, 0); }
int glass() { return makecol(0, 255, 255); }
int mask() { return MASK_COLOR_16; }

// A square block picture: brick, its top-left pixel marked and its
// bottom-right pixel see-through, so each tile's origin can be found.
BITMAP* block_picture(int s) {
  BITMAP* b = create_bitmap(s, s);
  clear_to_color(b, brick());
  putpixel(b, 0, 0, corner());
  putpixel(b, s - 1, s - 1, mask());
  return b;
}

class LevelMap : public testing::Test {
 protected:
  scoped_workdir dir{false};
  level_object world_[world_slots], illuzionary_[illusion_slots];
  int objacc_ = objacc, illacc_ = illacc, movacc_ = movacc, mapx_ = mapx, mapy_ = mapy;
  BITMAP* map = nullptr;

  void SetUp() override {
    std::memcpy(world_, world, sizeof world);
    std::memcpy(illuzionary_, illuzionary, sizeof illuzionary);
    BITMAP* tile = create_bitmap(16, 16);
    clear_to_color(tile, ground());
    std::filesystem::create_directories("data");
    ASSERT_EQ(save_bitmap("data/map.bmp", tile, nullptr), 0);
    destroy_bitmap(tile);
    map = create_bitmap(400, 300);
    clear_to_color(map, stale());
    mapx = 200, mapy = 150;
    objacc = illacc = movacc = 0;
  }

  void TearDown() override {
    destroy_bitmap(map);
    std::memcpy(world, world_, sizeof world);
    std::memcpy(illuzionary, illuzionary_, sizeof illuzionary);
    objacc = objacc_, illacc = illacc_, movacc = movacc_, mapx = mapx_, mapy = mapy_;
  }

  std::string colour_name(int colour) {
    const std::pair<int, const char*> names[] = {{ground(), "ground"}, {brick(), "brick"},
                                                 {corner(), "corner"}, {stale(), "stale"},
                                                 {glass(), "glass"},   {mask(), "mask"}};
    for (const auto& [c, name] : names)
      if (c == colour) return name;
    return std::to_string(colour);
  }

  void expect_pixel(int x, int y, int colour) {
    EXPECT_EQ(colour_name(getpixel(map, x, y)), colour_name(colour)) << "at " << x << "," << y;
  }
};

TEST_F(LevelMap, GroundCoversTheLevelAndAHundredPixelsMore) {
  mapx = 108, mapy = 60;
  create_map(map);
  // Tiles start up to x 208 and y 160 inclusive, so they reach 223 and 175.
  expect_pixel(0, 0, ground());
  expect_pixel(223, 175, ground());
  expect_pixel(224, 0, stale());
  expect_pixel(0, 176, stale());
}

// However large a level claims to be, the ground stops at the map's edge:
// an absurd size would tile for hours, and one near the int limit would
// overflow and tile nothing. Each runs in a child that a hang cannot outlast.
TEST_F(LevelMap, GroundStopsAtTheMapEdge) {
  const int sizes[][2] = {{3000000, 1000000}, {2147483647, 2147483647}, {300, 200}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size[0]) + "x" + std::to_string(size[1]));
    mapx = size[0], mapy = size[1];
    EXPECT_EXIT(
        {
          alarm(20);
          create_map(map);
          bool covered = getpixel(map, 0, 0) == ground() && getpixel(map, 399, 299) == ground();
          std::exit(covered ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
  }
}

struct block_case {
  const char* label;
  int w, h, s;
  int painted_w, painted_h;
};

// Painted sizes: whole s x s tiles when the block is at least s both ways,
// otherwise one draw of w x h clipped to the picture.
const std::vector<block_case> block_cases = {
    {"100x40 by 32 tiles 4x2", 100, 40, 32, 128, 64},
    {"20x100 below the tile width drawn once", 20, 100, 32, 20, 32},
    {"100x20 below the tile height drawn once", 100, 20, 32, 32, 20},
    {"32x32 is one tile", 32, 32, 32, 32, 32},
    {"64x48 by 16 tiles 4x3", 64, 48, 16, 64, 48},
};

TEST_F(LevelMap, BlocksAreTiledByTheirPictureHeight) {
  const int bx = 40, by = 30;
  for (const block_case& c : block_cases) {
    SCOPED_TRACE(c.label);
    clear_to_color(map, stale());
    objacc = 1;
    world[1] = level_object{bx, by, c.w, c.h, 0, 0, block_picture(c.s)};
    create_map(map);
    bool wrong = false;
    for (int y = by - 4; y < by + c.painted_h + 4 && !wrong; y++)
      for (int x = bx - 4; x < bx + c.painted_w + 4 && !wrong; x++) {
        int px = x - bx, py = y - by;
        int expected = ground();
        if (px >= 0 && py >= 0 && px < c.painted_w && py < c.painted_h) {
          int sx = px % c.s, sy = py % c.s;
          if (sx == 0 && sy == 0) expected = corner();
          // Mask pixels of a block show the ground beneath.
          else if (sx != c.s - 1 || sy != c.s - 1) expected = brick();
        }
        wrong = getpixel(map, x, y) != expected;
        if (wrong) expect_pixel(x, y, expected);
      }
  }
}

TEST_F(LevelMap, IllusionsCoverBlocksHolesIncluded) {
  objacc = 2;
  world[1] = level_object{0, 0, 64, 64, 0, 0, block_picture(32)};
  BITMAP* second = create_bitmap(32, 32);
  clear_to_color(second, corner());
  world[2] = level_object{16, 16, 32, 32, 0, 0, second};
  BITMAP* picture = create_bitmap(32, 32);
  clear_to_color(picture, glass());
  putpixel(picture, 0, 0, mask());
  illacc = 1;
  // Only the listed 16x16 of the 32x32 picture is used.
  illuzionary[1] = level_object{40, 40, 16, 16, 0, 0, picture};
  create_map(map);

  expect_pixel(8, 8, brick());
  expect_pixel(20, 20, corner());  // the later block lies over the earlier one
  expect_pixel(40, 40, mask());    // a hole right through the block
  expect_pixel(41, 40, glass());
  expect_pixel(55, 55, glass());
  expect_pixel(56, 40, brick());
  expect_pixel(40, 56, brick());
}

TEST_F(LevelMap, PicturesAreReleasedAndPlatformsLeftAlone) {
  objacc = 2, movacc = 1, illacc = 1;
  world[1] = level_object{0, 0, 32, 32, 0, 0, block_picture(32)};
  world[2] = level_object{64, 0, 32, 32, 0, 0, block_picture(32)};
  illuzionary[1] = level_object{0, 64, 16, 16, 0, 0, block_picture(16)};
  // A platform's rectangle is drawn each frame from its own picture, never
  // into the map; a picture here shows any reach beyond the blocks.
  BITMAP* platform = block_picture(32);
  world[3] = level_object{128, 0, 32, 32, 0, 0, platform};
  create_map(map);

  EXPECT_EQ(illacc, 0);
  EXPECT_EQ(objacc, 2);
  EXPECT_EQ(world[1].bitmap, nullptr);
  EXPECT_EQ(world[2].bitmap, nullptr);
  EXPECT_EQ(illuzionary[1].bitmap, nullptr);
  EXPECT_EQ(world[3].bitmap, platform);
  expect_pixel(129, 1, ground());
  expect_pixel(65, 1, brick());
  destroy_bitmap(platform);
}

}  // namespace
