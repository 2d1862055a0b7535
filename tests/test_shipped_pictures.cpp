// The shipped screens as a player reads them: every briefing speaks to Volt,
// so its face must be Ada's, the one her dialogue pages show; the
// how-to-play page shows the health power-up as it lies in the levels.
#include <gtest/gtest.h>

#include "data/attributes.h"
#include "data/game_info.h"
#include "harness.h"
#include "procedures/picture_file.h"
#include "shell/program.h"

namespace {

// Whether `part` shows whole somewhere in `picture`; the mask colour of a
// sprite is see-through and matches anything.
bool shows(BITMAP* picture, BITMAP* part) {
  const int mask = bitmap_mask_color(part);
  for (int y = 0; y + part->h <= picture->h; y++)
    for (int x = 0; x + part->w <= picture->w; x++) {
      bool same = true;
      for (int py = 0; same && py < part->h; py++)
        for (int px = 0; same && px < part->w; px++) {
          const int c = getpixel(part, px, py);
          same = c == mask || c == getpixel(picture, x + px, y + py);
        }
      if (same) return true;
    }
  return false;
}

struct ShippedPictures : testing::Test {
  scoped_workdir dir{true};
  void SetUp() override { load_game_data(); }
};

TEST_F(ShippedPictures, EveryBriefingShowsAdaAndNotVolt) {
  ASSERT_GT(missions, 0);
  for (int m = 1; m <= missions; m++) {
    SCOPED_TRACE(mission[m].picture);
    BITMAP* briefing = load_picture(mission[m].picture);
    ASSERT_NE(briefing, nullptr);
    EXPECT_TRUE(shows(briefing, gameop.speaker2_image)) << "Ada's portrait is missing";
    EXPECT_FALSE(shows(briefing, gameop.speaker1_image)) << "Volt's portrait is shown";
    destroy_bitmap(briefing);
  }
}

TEST_F(ShippedPictures, HowToPlayShowsTheFirstAidKitOfPlay) {
  BITMAP* page = load_picture("data/menu/htp.bmp");
  BITMAP* strip = load_picture("data/powerups/health.bmp");
  ASSERT_NE(page, nullptr);
  ASSERT_NE(strip, nullptr);
  // The kit's first frame, a square as high as the strip.
  BITMAP* kit = create_sub_bitmap(strip, 0, 0, strip->h, strip->h);
  EXPECT_TRUE(shows(page, kit));
  destroy_bitmap(kit);
  destroy_bitmap(strip);
  destroy_bitmap(page);
}

}  // namespace
