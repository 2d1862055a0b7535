// The HUD as the player sees it: four icons and four texts over the scene.
#include <gtest/gtest.h>

#include "data/attributes.h"
#include "harness.h"
#include "shell/hud.h"
#include "shell/play_loop.h"
#include "world/records.h"

namespace {

constexpr int scene_rgb = 0x102030;

int colour(int rgb) { return makecol(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// An icon bigger than the part the HUD shows: the shown part in `rgb` with a
// transparent pixel at (2, 2), the rest in a colour that must never show.
BITMAP* icon(int w, int h, int rgb) {
  BITMAP* bmp = create_bitmap(w + 6, h + 6);
  clear_to_color(bmp, makecol(255, 0, 0));
  rectfill(bmp, 0, 0, w - 1, h - 1, colour(rgb));
  putpixel(bmp, 2, 2, bitmap_mask_color(bmp));
  return bmp;
}

struct placed_icon {
  BITMAP* game_attributes::*slot;
  int x, y, w, h, rgb;
};

const placed_icon icons[] = {
    {&game_attributes::health_icon, 38, 30, 38, 38, 0xC04040},
    {&game_attributes::time_icon, 600, 120, 32, 32, 0x4040C0},
    {&game_attributes::electricity_icon, 600, 35, 15, 32, 0xE0E020},
    {&game_attributes::score_icon, 600, 80, 32, 32, 0x40C0C0},
};

struct Hud : testing::Test {
  kept<game_attributes> kept_gameop{gameop};
  kept<int> kept_health{health};
  kept<int> kept_electricity{electricity};
  kept<int> kept_frames{frame_counter};
  kept<player_record> kept_playerf{playerf};

  void SetUp() override {
    for (const placed_icon& i : icons) gameop.*i.slot = icon(i.w, i.h, i.rgb);
  }
  void TearDown() override {
    for (const placed_icon& i : icons) destroy_bitmap(gameop.*i.slot);
  }
};

struct hud_case {
  int frames, health, electricity, score;
  const char* clock;
  const char* health_text;
  const char* electricity_text;
  const char* score_text;
};

TEST_F(Hud, IconsAndTextsWhereThePlayerLooks) {
  const hud_case cases[] = {
      {3599, 100, 3, 42, "0 : 59", "x 100", "3 x ", "   42 x "},
      {3600, 7, 0, 0, "1 : 0", "x 7", "0 x ", "    0 x "},
      {0, 0, 12, 99999, "0 : 0", "x 0", "12 x ", "99999 x "},
      {7199, 55, 130, 123456, "1 : 59", "x 55", "130 x ", "123456 x "},
      {5400, 100, 5, 1500, "1 : 30", "x 100", "5 x ", " 1500 x "},
      {60 * 60 * 725 + 61, 1, 1, 7, "725 : 1", "x 1", "1 x ", "    7 x "},
      // From here one figure at a time changes, as from frame to frame: the
      // HUD keeps its texts drawn, and each change shows at once.
      {60 * 60 * 725 + 61, 2, 1, 7, "725 : 1", "x 2", "1 x ", "    7 x "},
      {60 * 60 * 725 + 61, 2, 2, 7, "725 : 1", "x 2", "2 x ", "    7 x "},
      {60 * 60 * 725 + 61, 2, 2, 8, "725 : 1", "x 2", "2 x ", "    8 x "},
      {60 * 60 * 725 + 121, 2, 2, 8, "725 : 2", "x 2", "2 x ", "    8 x "},
      {60 * 60 * 725 + 122, 2, 2, 8, "725 : 2", "x 2", "2 x ", "    8 x "},
      {60 * 60 * 726 + 122, 2, 2, 8, "726 : 2", "x 2", "2 x ", "    8 x "},
  };
  const int green = makecol(0, 255, 0);
  for (const hud_case& c : cases) {
    SCOPED_TRACE(c.clock);
    frame_counter = c.frames;
    health = c.health;
    electricity = c.electricity;
    playerf.score = c.score;
    BITMAP* shown = create_bitmap(640, 480);
    clear_to_color(shown, colour(scene_rgb));
    draw_hud(shown);

    BITMAP* expected = create_bitmap(640, 480);
    clear_to_color(expected, colour(scene_rgb));
    // In the HUD's order: a long score runs under the score icon.
    auto draw_icon = [&](const placed_icon& i) {
      rectfill(expected, i.x, i.y, i.x + i.w - 1, i.y + i.h - 1, colour(i.rgb));
      putpixel(expected, i.x + 2, i.y + 2, colour(scene_rgb));
    };
    draw_icon(icons[0]);
    textout_ex(expected, font, c.health_text, 80, 53, green, -1);
    textout_ex(expected, font, c.clock, 550, 135, green, -1);
    draw_icon(icons[1]);
    textout_ex(expected, font, c.electricity_text, 550, 53, green, -1);
    draw_icon(icons[2]);
    textout_ex(expected, font, c.score_text, 530, 95, green, -1);
    draw_icon(icons[3]);

    int differing = 0;
    for (int y = 0; y < 480; y++)
      for (int x = 0; x < 640; x++)
        if (getpixel(shown, x, y) != getpixel(expected, x, y) && differing++ == 0)
          ADD_FAILURE() << "first difference at " << x << "," << y;
    EXPECT_EQ(differing, 0);
    destroy_bitmap(shown);
    destroy_bitmap(expected);
  }
}

}  // namespace
