// The in-game menu: its three items, their highlight over the panel, and
// what Enter does on resume and quit.
#include <gtest/gtest.h>

#include <vector>

#include "harness.h"
#include "screens/menu_files.h"
#include "shell/game_menu.h"
#include "shell/play_loop.h"

namespace {

constexpr int panel_rgb = 0x304050;
constexpr int highlight_rgb = 0xE0C020;
constexpr int scene_rgb = 0x102010;

int colour(int rgb) { return makecol(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); }

struct GameMenu : testing::Test {
  kept<game_menu> kept_gmenu{gmenu};
  kept<int> kept_paused{paused};
  kept<int> kept_finalul{finalul};
  BITMAP* buffer = create_bitmap(640, 480);

  void SetUp() override {
    gmenu.panel = create_bitmap(440, 280);
    clear_to_color(gmenu.panel, colour(panel_rgb));
    gmenu.cursor = create_bitmap(320, 20);
    clear_to_color(gmenu.cursor, colour(highlight_rgb));
    gmenu.item = 1;
    paused = 1;
    finalul = 1;
    // The latch lives across openings of the menu: a frame with every key
    // up frees it, whatever an earlier test left.
    hold({});
  }
  void TearDown() override {
    hold({});
    destroy_bitmap(gmenu.panel);
    destroy_bitmap(gmenu.cursor);
    destroy_bitmap(buffer);
  }

  // One frame of the menu over a plain scene, with these keys down.
  void hold(const std::vector<int>& keys) {
    script_step step{1, {}};
    for (size_t i = 0; i < keys.size(); i++) step.keys[i] = keys[i];
    platform_run_script(&step, 1);
    clear_to_color(buffer, colour(scene_rgb));
    gamemenu(buffer, nullptr);
    platform_run_script(nullptr, 0);
  }

  // The item whose highlight the frame shows with its top row exactly on
  // the item's line, 0 for none or several.
  int highlighted() const {
    const int item_y[] = {204, 228, 254};
    int found = 0;
    for (int i = 0; i < 3; i++) {
      bool lit = getpixel(buffer, 400, item_y[i]) == colour(highlight_rgb) &&
                 getpixel(buffer, 400, item_y[i] - 1) != colour(highlight_rgb);
      if (!lit) continue;
      if (found != 0) return 0;
      found = i + 1;
    }
    return found;
  }
};

struct menu_frame {
  std::vector<int> keys;
  int item;         // selected after the frame
  int highlighted;  // in the frame
};

TEST_F(GameMenu, ArrowsMoveTheHighlightOneFreshPressAtATime) {
  const struct {
    const char* name;
    std::vector<menu_frame> frames;
  } cases[] = {
      {"a held arrow moves once",
       {{{KEY_DOWN}, 2, 2}, {{KEY_DOWN}, 2, 2}, {{KEY_DOWN}, 2, 2}, {{KEY_DOWN}, 2, 2}}},
      {"held up moves once",
       {{{KEY_DOWN}, 2, 2}, {{}, 2, 2}, {{KEY_DOWN}, 3, 3}, {{}, 3, 3}, {{KEY_UP}, 2, 2},
        {{KEY_UP}, 2, 2}, {{KEY_UP}, 2, 2}}},
      {"down to the last item, where it stops",
       {{{KEY_DOWN}, 2, 2}, {{KEY_DOWN}, 2, 2}, {{}, 2, 2}, {{KEY_DOWN}, 3, 3}, {{}, 3, 3},
        {{KEY_DOWN}, 3, 3}, {{}, 3, 3}, {{KEY_DOWN}, 3, 3}}},
      {"up to the first item, where it stops",
       {{{KEY_DOWN}, 2, 2}, {{}, 2, 2}, {{KEY_DOWN}, 3, 3}, {{}, 3, 3}, {{KEY_UP}, 2, 2},
        {{KEY_UP}, 2, 2}, {{}, 2, 2}, {{KEY_UP}, 1, 1}, {{}, 1, 1}, {{KEY_UP}, 1, 1}}},
      {"from one arrow straight to the other needs a release between",
       {{{KEY_DOWN}, 2, 2}, {{KEY_UP}, 2, 2}, {{}, 2, 2}, {{KEY_UP}, 1, 1}}},
      {"an arrow that does nothing leaves the latch free",
       {{{KEY_UP}, 1, 1}, {{KEY_DOWN}, 2, 2}}},
      {"down wins over up", {{{KEY_UP, KEY_DOWN}, 2, 2}, {{}, 2, 2}, {{KEY_UP, KEY_DOWN}, 3, 3}}},
      {"other keys free the latch", {{{KEY_DOWN}, 2, 2}, {{KEY_SPACE}, 2, 2}, {{KEY_DOWN}, 3, 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gmenu.item = 1;
    hold({});
    for (size_t f = 0; f < c.frames.size(); f++) {
      hold(c.frames[f].keys);
      EXPECT_EQ(gmenu.item, c.frames[f].item) << "frame " << f;
      EXPECT_EQ(highlighted(), c.frames[f].highlighted) << "frame " << f;
    }
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(finalul, 1);
  }
}

TEST_F(GameMenu, EnterResumesOrQuitsAndTheMenuOpensOnItsFirstItemAgain) {
  // Resume: the menu closes, the frame still shows it with item 1.
  hold({KEY_ENTER});
  EXPECT_EQ(paused, 0);
  EXPECT_EQ(finalul, 1);
  EXPECT_EQ(highlighted(), 1);

  // Quit from item 3, reached with Down and Enter held together: the move
  // comes first, Enter acts in the next frame without looking at the latch.
  paused = 1;
  gmenu.item = 2;
  hold({KEY_DOWN, KEY_ENTER});
  EXPECT_EQ(gmenu.item, 3);
  EXPECT_EQ(finalul, 1);
  hold({KEY_DOWN, KEY_ENTER});
  EXPECT_EQ(finalul, 0);
  EXPECT_EQ(paused, 1);
  EXPECT_EQ(gmenu.item, 1);
  EXPECT_EQ(highlighted(), 1);
}

TEST_F(GameMenu, PanelAndHighlightCoverTheirPlaces) {
  gmenu.item = 3;
  hold({});
  const struct {
    int x, y, rgb;
  } probes[] = {
      {100, 100, panel_rgb},     {539, 379, panel_rgb},    {99, 100, scene_rgb},
      {540, 379, scene_rgb},     {100, 380, scene_rgb},    {240, 254, highlight_rgb},
      {559, 273, highlight_rgb}, {239, 254, panel_rgb},    {240, 253, panel_rgb},
      {560, 254, scene_rgb},     {240, 274, panel_rgb},
  };
  for (const auto& p : probes)
    EXPECT_EQ(getpixel(buffer, p.x, p.y), colour(p.rgb)) << p.x << "," << p.y;
}

}  // namespace
