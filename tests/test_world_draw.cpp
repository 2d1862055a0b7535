// The level as drawn around the hero: which layer lies over which, the
// background under the map and its kept composite, what is culled, the
// explosion's life, the monsters' facing rows, and the frozen scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/attributes.h"
#include "harness.h"
#include "procedures/camera.h"
#include "procedures/masked_copy.h"
#include "shell/hero.h"
#include "world/level_file.h"
#include "world/level_map.h"
#include "world/level_release.h"
#include "world/records.h"
#include "world/movement.h"
#include "world/world_draw.h"
#include "world/world_step.h"

namespace {

int colour(int rgb) { return makecol(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); }

BITMAP* solid(int w, int h, int rgb) {
  BITMAP* bmp = create_bitmap(w, h);
  clear_to_color(bmp, colour(rgb));
  return bmp;
}

// A sheet of `columns` by `rows` frames of w by h, frame (c, r) in
// frame_rgb(c, r).
int frame_rgb(int c, int r) { return 0x200000 * (r + 1) + 0x000C00 * c + 0x40; }

BITMAP* sheet(int columns, int rows, int w, int h) {
  BITMAP* bmp = create_bitmap(columns * w, rows * h);
  for (int r = 0; r < rows; r++)
    for (int c = 0; c < columns; c++)
      rectfill(bmp, c * w, r * h, c * w + w - 1, r * h + h - 1, colour(frame_rgb(c, r)));
  return bmp;
}

constexpr int background_rgb = 0x103050;

// The hero, sized 0 by 0, stands at (100, 100) of a 3000 by 2000 level, so a
// world point lands at the same screen point. Everything the drawing reads
// is set here and put back afterwards.
struct WorldDraw : testing::Test {
  kept<int> k1{player_x}, k2{player_y}, k3{weight}, k4{height}, k5{mapx}, k6{mapy};
  kept<int> k7{objacc}, k8{movacc}, k9{pwuacc}, k10{illacc}, k11{anmacc}, k12{monacc};
  kept<int> k13{nrlaser}, k14{monsters}, k15{health};
  kept<player_record> k16{playerf};
  kept<stage_record> k17{stage};
  kept<steam_record> k18{steam};
  kept<game_attributes> k19{gameop};
  kept<decltype(world)> k20{world};
  kept<decltype(movep)> k21{movep};
  kept<decltype(powerup)> k22{powerup};
  kept<decltype(illuzionary)> k23{illuzionary};
  kept<decltype(animation)> k24{animation};
  kept<decltype(monster)> k25{monster};
  kept<decltype(laser)> k26{laser};

  std::vector<BITMAP*> made;
  BITMAP* buffer = nullptr;
  BITMAP* map = nullptr;
  BITMAP* laser_sprite = nullptr;

  BITMAP* keep(BITMAP* bmp) {
    made.push_back(bmp);
    return bmp;
  }

  void SetUp() override { reset(); }
  void TearDown() override { release(); }
  void release() {
    for (BITMAP* bmp : made) destroy_bitmap(bmp);
    made.clear();
  }
  void reset() {
    release();
    player_x = player_y = 100;
    weight = height = 0;
    mapx = 3000;
    mapy = 2000;
    position_setting();
    objacc = movacc = pwuacc = illacc = anmacc = monacc = nrlaser = monsters = 0;
    health = 100;
    gameop.monster_frame_delay = gameop.powerup_frame_delay = gameop.animation_frame_delay = 6;
    stage.background = keep(solid(640, 480, background_rgb));
    map = keep(solid(640, 480, 0));
    clear_to_color(map, bitmap_mask_color(map));
    laser_sprite = keep(solid(32, 8, 0xF0F0F0));
    steam.bitmap = keep(sheet(21, 1, 32, 32));
    steam.frame = 200;  // long over
    buffer = keep(create_bitmap(640, 480));
    clear_bitmap(buffer);
  }

  // One thing of each kind, all 32 by 32 and standing still.
  void add_monster(int x, int y, BITMAP* bmp) {
    level_mover& m = monster[++monacc];
    m = level_mover{};
    m.x = x;
    m.y = y;
    m.w = m.h = 32;
    m.bitmap = bmp;
  }
  void add_platform(int x, int y, BITMAP* bmp) {
    movacc++;
    world[objacc + movacc] = level_object{x, y, 32, 32, 0, 0, nullptr};
    movep[movacc] = level_mover{};
    movep[movacc].x = movep[movacc].x_end = x;
    movep[movacc].y = movep[movacc].y_end = y;
    movep[movacc].bitmap = bmp;
  }
  static void add(level_object* table, int& count, int x, int y, BITMAP* bmp) {
    table[++count] = level_object{x, y, 32, 32, 0, 0, bmp};
  }
  void add_laser(int x, int y) { laser[++nrlaser] = laser_shot{x, y, 0, 1}; }
  void light_map(int x, int y, int rgb) { rectfill(map, x, y, x + 31, y + 31, colour(rgb)); }
  void explode(int x, int y) {
    steam.x = x;
    steam.y = y;
    steam.frame = 0;
  }

  // A walker on a floor, a platform under way, animated sheets, a laser in
  // flight and an explosion just begun, `dy` pixels lower than on screen.
  void busy_scene(int dy) {
    world[++objacc] = level_object{0, 400 + dy, 1000, 20, 0, 0, nullptr};
    add_monster(400, 368 + dy, keep(sheet(3, 2, 32, 32)));
    monster[1].kind = 1;
    monster[1].speed = 2;
    add_platform(100, 300 + dy, keep(solid(32, 32, 0x808080)));
    movep[1].x_end = 400;
    movep[1].speed = 2;
    movep[1].dir = 1;
    add(powerup, pwuacc, 200, 250 + dy, keep(sheet(3, 1, 32, 32)));
    add(illuzionary, illacc, 250, 250 + dy, keep(sheet(3, 1, 32, 32)));
    add(animation, anmacc, 300, 250 + dy, keep(sheet(3, 1, 32, 32)));
    add_laser(500, 100 + dy);
    explode(560, 300 + dy);
  }
  int at(int x, int y) const { return getpixel(buffer, x, y); }
};

enum layer { map_layer, monster_layer, platform_layer, powerup_layer, explosion_layer,
             laser_layer, flag_layer, animation_layer };
const char* const layer_names[] = {"map", "monster", "platform", "power-up", "explosion",
                                   "laser", "flag", "animation"};

// Things placed on a diagonal, each overlapping the one before it by an 8 by
// 8 corner and no other: where two meet, the later one drawn shows.
TEST_F(WorldDraw, LayersLieInTheirOrder) {
  struct order_case {
    const char* name;
    std::vector<layer> bottom_to_top;
    bool frozen;
  };
  const order_case cases[] = {
      {"while the level runs",
       {map_layer, monster_layer, platform_layer, powerup_layer, explosion_layer, laser_layer,
        flag_layer, animation_layer},
       false},
      {"frozen",
       {map_layer, platform_layer, powerup_layer, monster_layer, flag_layer, animation_layer,
        laser_layer},
       true},
  };
  for (const order_case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    std::vector<int> shown_as;
    for (size_t i = 0; i < c.bottom_to_top.size(); i++) {
      int x = 40 + 24 * static_cast<int>(i), y = 60 + 24 * static_cast<int>(i);
      int rgb = 0x300000 + 0x1C0C * static_cast<int>(i) + 0x18;
      switch (c.bottom_to_top[i]) {
        case map_layer: light_map(x, y, rgb); break;
        case monster_layer: add_monster(x, y, keep(solid(32, 64, rgb))); break;
        case platform_layer: add_platform(x, y, keep(solid(32, 32, rgb))); break;
        case powerup_layer: add(powerup, pwuacc, x, y, keep(solid(32, 32, rgb))); break;
        case explosion_layer:
          explode(x, y);
          rgb = frame_rgb(0, 0);
          break;
        case laser_layer:
          // It flies 3 pixels to the right before it is drawn when the
          // level runs.
          add_laser(c.frozen ? x : x - 3, y);
          laser_sprite = keep(solid(32, 32, rgb));
          break;
        case flag_layer: add(illuzionary, illacc, x, y, keep(solid(32, 32, rgb))); break;
        case animation_layer: add(animation, anmacc, x, y, keep(solid(32, 32, rgb))); break;
      }
      shown_as.push_back(colour(rgb));
    }
    if (c.frozen) {
      world_write(buffer, map, laser_sprite);
    } else {
      world_move(1, buffer, laser_sprite, nullptr, map);
      world_move(2, buffer, laser_sprite, nullptr, map);
    }
    const int background = colour(background_rgb);
    EXPECT_EQ(at(0, 0), background);
    EXPECT_EQ(at(639, 479), background);
    for (size_t i = 0; i < shown_as.size(); i++) {
      int corner = 40 + 24 * static_cast<int>(i);
      int y_corner = 60 + 24 * static_cast<int>(i);
      SCOPED_TRACE(layer_names[c.bottom_to_top[i]]);
      EXPECT_EQ(at(corner + 12, y_corner + 12), shown_as[i]);
      // Its edges, halfway along, where no other thing reaches.
      EXPECT_EQ(at(corner, y_corner + 12), shown_as[i]);
      EXPECT_EQ(at(corner + 31, y_corner + 12), shown_as[i]);
      EXPECT_EQ(at(corner + 12, y_corner), shown_as[i]);
      EXPECT_EQ(at(corner + 12, y_corner + 31), shown_as[i]);
      EXPECT_EQ(at(corner - 1, y_corner + 12), background);
      EXPECT_EQ(at(corner + 32, y_corner + 12), background);
      EXPECT_EQ(at(corner + 12, y_corner - 1), background);
      EXPECT_EQ(at(corner + 12, y_corner + 32), background);
      if (i > 0) {
        EXPECT_EQ(at(corner + 4, y_corner + 4), shown_as[i])
            << layer_names[c.bottom_to_top[i]] << " over " << layer_names[c.bottom_to_top[i - 1]];
      }
    }
  }
}

// The screen keeps the hero where the frame began, so a carry shifts the view
// under him: what is drawn before a platform carries him stays where the
// frame began, each platform is drawn where its own carry leaves the view,
// and all that comes after it where the last carry leaves it.
TEST_F(WorldDraw, TheViewMovesWithEachCarryAsTheFrameIsDrawn) {
  // Two platforms under the hero, a pixel standing on both, sliding right by
  // 2: between them they carry him from x 100 to 104.
  weight = height = 1;
  player_y = 99;
  add_platform(80, 100, keep(solid(32, 32, 0x600060)));
  add_platform(96, 100, keep(solid(32, 32, 0x606000)));
  for (int i = 1; i <= 2; i++) {
    movep[i].x_end = 1000;
    movep[i].speed = 2;
    movep[i].dir = 1;
  }
  add_monster(300, 200, keep(solid(32, 32, 0x00A000)));
  light_map(400, 200, 0x0000A0);
  add(powerup, pwuacc, 200, 300, keep(solid(32, 32, 0xA00000)));
  explode(300, 300);
  add_laser(400 - 3, 300);
  add(illuzionary, illacc, 200, 380, keep(solid(32, 32, 0xA0A0A0)));
  add(animation, anmacc, 300, 380, keep(solid(32, 32, 0x50A0F0)));
  world_move(1, buffer, laser_sprite, nullptr, map);
  world_move(2, buffer, laser_sprite, nullptr, map);
  ASSERT_EQ(player_x, 104);

  struct place_case {
    const char* what;
    int left, right, y;  // screen columns of its first and last pixels, a row it covers
    int rgb;
    int left_of_it, right_of_it;  // what shows just beside it
  };
  const int first_platform = 0x600060, second_platform = 0x606000, background = background_rgb;
  const place_case cases[] = {
      {"map, drawn before any carry", 400, 431, 216, 0x0000A0, background, background},
      {"monster, drawn before any carry", 300, 331, 216, 0x00A000, background, background},
      {"first platform, after its own carry of 2", 82 - 2, 98 - 4 - 1, 116, first_platform,
       background, second_platform},
      {"second platform, after both carries", 98 - 4, 98 - 4 + 31, 116, second_platform,
       first_platform, background},
      {"power-up", 196, 227, 316, 0xA00000, background, background},
      {"explosion", 296, 327, 316, frame_rgb(0, 0), background, background},
      {"laser", 396, 427, 304, 0xF0F0F0, background, background},
      {"flag", 196, 227, 396, 0xA0A0A0, background, background},
      {"animation", 296, 327, 396, 0x50A0F0, background, background},
  };
  for (const place_case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(at(c.left - 1, c.y), colour(c.left_of_it));
    EXPECT_EQ(at(c.left, c.y), colour(c.rgb));
    EXPECT_EQ(at(c.right, c.y), colour(c.rgb));
    EXPECT_EQ(at(c.right + 1, c.y), colour(c.right_of_it));
  }
}

TEST_F(WorldDraw, TheExplosionShowsTwentyOneFramesOverOneHundredAndTwentyOneSteps) {
  struct steam_case {
    int frame;
    int column;  // drawn, or -1 for nothing
    int frame_after;
  };
  const steam_case cases[] = {
      {0, 0, 1}, {5, 0, 6}, {6, 1, 7}, {59, 9, 60}, {114, 19, 115}, {119, 19, 120},
      {120, 20, 121}, {121, -1, 121}, {500, -1, 500},
  };
  for (const steam_case& c : cases) {
    SCOPED_TRACE(c.frame);
    clear_bitmap(buffer);
    explode(200, 150);
    steam.frame = c.frame;
    world_steam(buffer);
    age_steam();
    int shown = c.column < 0 ? 0 : colour(frame_rgb(c.column, 0));
    // Its 32 by 32 frame, edges included, and nothing around it.
    for (int x : {200, 216, 231})
      for (int y : {150, 166, 181}) EXPECT_EQ(at(x, y), shown) << x << "," << y;
    EXPECT_EQ(at(199, 166), 0);
    EXPECT_EQ(at(232, 166), 0);
    EXPECT_EQ(at(216, 149), 0);
    EXPECT_EQ(at(216, 182), 0);
    EXPECT_EQ(steam.frame, c.frame_after);
  }

  // A monster's death starts it at frame 0; the world steps draw it 121
  // times, each frame six steps, the last one step.
  explode(200, 150);
  std::vector<int> columns;
  for (int step = 0; step < 200; step++) {
    clear_bitmap(buffer);
    world_move(1, buffer, laser_sprite, nullptr, map);
    for (int c = 0; c < 21; c++)
      if (at(216, 166) == colour(frame_rgb(c, 0))) columns.push_back(c);
  }
  ASSERT_EQ(columns.size(), 121u);
  EXPECT_EQ(columns[0], 0);
  EXPECT_EQ(columns[6], 1);
  EXPECT_EQ(columns[119], 19);
  EXPECT_EQ(columns[120], 20);
}

TEST_F(WorldDraw, MonstersShowTheirFacingRowAndTheirFrame) {
  struct facing_case {
    const char* name;
    int dir, frame;
    int column, row;
  };
  const facing_case cases[] = {
      {"facing right, first frame", 0, 0, 0, 0},
      {"facing left, first frame", 1, 0, 0, 1},
      {"facing left, last step of the first frame", 1, 5, 0, 1},
      {"facing left, second frame", 1, 6, 1, 1},
      {"facing right, third frame", 0, 13, 2, 0},
  };
  // Frames of 32 by 40: the row below the facing-right row starts 40 down.
  BITMAP* frames = keep(sheet(3, 2, 32, 40));
  for (const facing_case& c : cases) {
    SCOPED_TRACE(c.name);
    monacc = 0;
    add_monster(300, 200, frames);
    monster[1].h = 40;
    monster[1].dir = c.dir;
    monster[1].frame = c.frame;
    clear_bitmap(buffer);
    world_write(buffer, map, laser_sprite);
    int expected = colour(frame_rgb(c.column, c.row));
    EXPECT_EQ(at(300, 200), expected);
    EXPECT_EQ(at(331, 239), expected);
    EXPECT_EQ(at(300, 240), colour(background_rgb));
    EXPECT_EQ(at(332, 200), colour(background_rgb));
  }
}

TEST_F(WorldDraw, SheetsShowTheFrameOfTheirCounter) {
  struct sheet_case {
    const char* name;
    int frame, column;
  };
  // Three frames of 32 by 32 a row, each shown for 6 steps.
  const sheet_case cases[] = {
      {"first", 0, 0}, {"last step of the first", 5, 0}, {"second", 6, 1}, {"third", 17, 2},
  };
  BITMAP* frames = keep(sheet(3, 1, 32, 32));
  for (const sheet_case& c : cases) {
    SCOPED_TRACE(c.name);
    pwuacc = illacc = anmacc = 0;
    add(powerup, pwuacc, 100, 200, frames);
    add(illuzionary, illacc, 200, 200, frames);
    add(animation, anmacc, 300, 200, frames);
    powerup[1].frame = illuzionary[1].frame = animation[1].frame = c.frame;
    clear_bitmap(buffer);
    world_write(buffer, map, laser_sprite);
    for (int x : {100, 200, 300}) {
      EXPECT_EQ(at(x, 200), colour(frame_rgb(c.column, 0))) << x;
      EXPECT_EQ(at(x + 31, 231), colour(frame_rgb(c.column, 0))) << x;
    }
  }
}

// What a frozen scene must leave as it was.
struct scene_state {
  int monster_x, monster_frame, platform_x, powerup_frame, flag_frame, animation_frame, laser_x,
      laser_count, steam_frame, monster_count, hero_x, hero_y, hp;
};

scene_state state_now() {
  return {monster[1].x,         monster[1].frame,   world[objacc + 1].x, powerup[1].frame,
          illuzionary[1].frame, animation[1].frame, laser[1].x,          nrlaser,
          steam.frame,          monacc,             player_x,            player_y,
          health};
}

bool same(const scene_state& a, const scene_state& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(WorldDraw, AFrozenSceneMovesNothingAndShowsNoExplosion) {
  busy_scene(0);

  scene_state before = state_now();
  world_write(buffer, map, laser_sprite);
  frame_grid first = grid_of(buffer);
  EXPECT_TRUE(same(state_now(), before));
  for (int c = 0; c < 21; c++) EXPECT_NE(at(576, 316), colour(frame_rgb(c, 0)));
  clear_bitmap(buffer);
  world_write(buffer, map, laser_sprite);
  EXPECT_TRUE(same(state_now(), before));
  EXPECT_EQ(grid_of(buffer), first);

  // The same scene while the level runs: everything moves on.
  world_move(1, buffer, laser_sprite, nullptr, map);
  world_move(2, buffer, laser_sprite, nullptr, map);
  scene_state after = state_now();
  EXPECT_NE(after.monster_x, before.monster_x);
  EXPECT_NE(after.monster_frame, before.monster_frame);
  EXPECT_NE(after.platform_x, before.platform_x);
  EXPECT_NE(after.powerup_frame, before.powerup_frame);
  EXPECT_NE(after.flag_frame, before.flag_frame);
  EXPECT_NE(after.animation_frame, before.animation_frame);
  EXPECT_NE(after.laser_x, before.laser_x);
  EXPECT_NE(after.steam_frame, before.steam_frame);
  EXPECT_EQ(at(576, 316), colour(frame_rgb(0, 0)));
}


// The backdrop as the library lays it: the background from its scroll
// corner, then the map where the camera puts the level's origin, both masked,
// over what `under` already shows.
BITMAP* library_backdrop(BITMAP* under, BITMAP* map) {
  BITMAP* expected = create_bitmap(under->w, under->h);
  blit(under, expected, 0, 0, 0, 0, under->w, under->h);
  BITMAP* background = stage.background;
  masked_blit(background, expected, backx(background->w), backy(background->h), 0, 0, 640, 480);
  masked_blit(map, expected, 0, 0, screen_x_of(0), screen_y_of(0), map->w, map->h);
  return expected;
}

testing::AssertionResult same_pictures(BITMAP* a, BITMAP* b) {
  for (int y = 0; y < a->h; y++)
    for (int x = 0; x < a->w; x++)
      if (getpixel(a, x, y) != getpixel(b, x, y))
        return testing::AssertionFailure() << "they differ first at " << x << "," << y;
  return testing::AssertionSuccess();
}

// Draws the backdrop over a picture already in the buffer, as the overlays'
// frozen scene does after a play frame, and checks it against the library's.
testing::AssertionResult backdrop_as_the_library_draws(BITMAP* buffer, BITMAP* map) {
  BITMAP* before = patterned(640, 480, 7);
  blit(before, buffer, 0, 0, 0, 0, 640, 480);
  draw_backdrop(buffer, map);
  BITMAP* expected = library_backdrop(before, map);
  testing::AssertionResult same = same_pictures(buffer, expected);
  destroy_bitmap(before);
  destroy_bitmap(expected);
  return same;
}

TEST_F(WorldDraw, TheBackdropIsTheBackgroundUnderTheMap) {
  struct backdrop_case {
    const char* name;
    int background_w, background_h;
    int map_w, map_h;  // the map bitmap
    int level_w, level_h;
    int hero_x, hero_y;
  };
  const backdrop_case cases[] = {
      {"near the level's top-left", 960, 720, 1400, 1000, 1300, 900, 100, 60},
      {"mid-level", 960, 720, 1400, 1000, 1300, 900, 700, 500},
      {"at the level's far corner, the map ending on the screen", 960, 720, 1000, 700, 1300,
       900, 1290, 890},
      {"left of and above the level", 960, 720, 1400, 1000, 1300, 900, -12, -30},
      {"a level smaller than the screen, the map starting on it", 960, 720, 600, 400, 500, 300,
       400, 250},
      {"a background the screen's size", 640, 480, 1400, 1000, 1300, 900, 700, 500},
      {"a background narrower and lower than the screen", 600, 400, 1400, 1000, 1300, 900, 700,
       500},
      {"a narrower and lower background at the level's start", 600, 400, 1400, 1000, 1300, 900,
       0, 0},
  };
  weight = 40;
  height = 64;
  for (const backdrop_case& c : cases) {
    SCOPED_TRACE(c.name);
    stage.background = keep(patterned(c.background_w, c.background_h, 1));
    BITMAP* level_map = keep(patterned(c.map_w, c.map_h, 2));
    mapx = c.level_w;
    mapy = c.level_h;
    player_x = c.hero_x;
    player_y = c.hero_y;
    position_setting();
    EXPECT_TRUE(backdrop_as_the_library_draws(buffer, level_map));
  }
}

// The run's map is kept: while the camera stands still its composite with
// the background is drawn again; whatever moves the view, and whatever
// paints the map or replaces the background, has it composed anew.
struct KeptBackdrop : WorldDraw {
  scoped_workdir dir{false};
  // What building a level sets besides the drawing's globals.
  kept<int> k27{electricity}, k28{di}, k29{di2}, k30{diaacc};
  kept<finish_record> k31{finish};
  BITMAP* level_map = nullptr;

  void SetUp() override {
    WorldDraw::SetUp();
    weight = 40;
    height = 64;
    level_map = keep(create_bitmap(1600, 1200));
    keep_backdrop(level_map);
  }
  void TearDown() override {
    keep_backdrop(nullptr);
    WorldDraw::TearDown();
  }
  // A picture file made from a pattern, so that each seed looks different.
  static void write_pattern(const char* path, int w, int h, int seed) {
    BITMAP* b = patterned(w, h, seed);
    ASSERT_EQ(save_bitmap(path, b, nullptr), 0);
    destroy_bitmap(b);
  }
  // A level 1500x1000 of nothing but its ground, the hero in mid-level.
  static void write_level(const char* path, const char* background) {
    write_file(path, std::string("1500 1000\n700 500\n0\n") + background +
                         "\nnone.wav\n0 0\n0\n0\n0\n0\n0\n0\n0\n");
  }
  void build(const char* level) {
    create_world(level);
    create_map(level_map);
    player_x = playerf.start_x;
    player_y = playerf.start_y;
    position_setting();
  }
};

TEST_F(KeptBackdrop, IsDrawnAgainOnlyWhileTheViewAndTheLevelStayAsTheyWere) {
  std::filesystem::create_directories("data");
  write_pattern("data/map.bmp", 16, 16, 3);
  write_pattern("back1.bmp", 960, 720, 1);
  write_pattern("back2.bmp", 960, 720, 4);
  write_level("one.txt", "back1.bmp");
  write_level("two.txt", "back2.bmp");
  build("one.txt");
  EXPECT_TRUE(backdrop_as_the_library_draws(buffer, level_map));

  struct change_case {
    const char* name;
    void (*change)(KeptBackdrop&);
  };
  const change_case changes[] = {
      {"a step right, the background still", [](KeptBackdrop&) { player_x += 1; }},
      {"a step down", [](KeptBackdrop&) { player_y += 1; }},
      {"far enough for the background to scroll", [](KeptBackdrop&) { player_x += 10; }},
      {"the same view again", [](KeptBackdrop&) {}},
      {"the next level", [](KeptBackdrop& t) { t.build("two.txt"); }},
      {"its map painted anew from another tile",
       [](KeptBackdrop& t) {
         write_pattern("data/map.bmp", 16, 16, 5);
         create_map(t.level_map);
       }},
      {"the level restarted with its map kept and its background changed",
       [](KeptBackdrop&) {
         write_pattern("back2.bmp", 960, 720, 6);
         release_level_pictures();
         create_world("two.txt");
       }},
  };
  for (const change_case& c : changes) {
    SCOPED_TRACE(c.name);
    c.change(*this);
    position_setting();
    EXPECT_TRUE(backdrop_as_the_library_draws(buffer, level_map));
  }

  // Pixels put into the map behind the game's back do not show while the
  // view stands still: the kept composite is drawn.
  BITMAP* kept = keep(create_bitmap(640, 480));
  clear_bitmap(kept);
  draw_backdrop(kept, level_map);
  rectfill(level_map, 0, 0, level_map->w - 1, level_map->h - 1, makecol(0, 255, 0));
  clear_bitmap(buffer);
  draw_backdrop(buffer, level_map);
  EXPECT_TRUE(same_pictures(buffer, kept));
  release_level_pictures();
}

// A carry moves the hero while the frame is drawn, after the backdrop: a
// frozen scene drawn in the same frame, as when a dialogue begins, sees the
// view the carry left, and so does the next frame.
TEST_F(KeptBackdrop, FollowsTheViewAsAPlatformCarriesTheHero) {
  stage.background = keep(patterned(960, 720, 1));
  BITMAP* painted = patterned(1600, 1200, 2);
  blit(painted, level_map, 0, 0, 0, 0, 1600, 1200);
  destroy_bitmap(painted);
  forget_backdrop();
  mapx = 1500;
  mapy = 1000;
  player_x = 700;
  player_y = 500;
  // An invisible platform under the hero, so the frame shows the backdrop
  // alone; it slides 2 pixels a step out to x 712 and back.
  BITMAP* unseen = keep(create_bitmap(96, 16));
  clear_to_color(unseen, bitmap_mask_color(unseen));
  add_platform(680, 564, unseen);
  movep[1].x_end = 712;
  movep[1].speed = 2;
  movep[1].dir = 1;
  std::vector<int> heroes;
  for (int frame = 0; frame < 40; frame++) {
    SCOPED_TRACE(frame);
    position_setting();
    BITMAP* before = patterned(640, 480, 7);
    blit(before, buffer, 0, 0, 0, 0, 640, 480);
    BITMAP* expected = library_backdrop(before, level_map);
    world_move(1, buffer, laser_sprite, nullptr, level_map);
    EXPECT_TRUE(same_pictures(buffer, expected));
    destroy_bitmap(before);
    destroy_bitmap(expected);
    EXPECT_TRUE(backdrop_as_the_library_draws(buffer, level_map));
    heroes.push_back(player_x);
  }
  // He was carried both ways.
  EXPECT_GT(*std::max_element(heroes.begin(), heroes.end()), 710);
  EXPECT_LT(*std::min_element(heroes.begin(), heroes.end()), 710);
  EXPECT_LT(heroes.back(), *std::max_element(heroes.begin(), heroes.end()));
}

// A frame that was shown is drawn anew from its backdrop: what it showed
// is gone, as if it had been cleared, however the backdrop is drawn; any
// other frame, and the same frame's next backdrop, is drawn over.
TEST_F(WorldDraw, AShownFrameIsDrawnAnewAsIfCleared) {
  stage.background = keep(patterned(600, 400, 1));
  map = keep(patterned(1400, 1000, 2));
  mapx = 1300;
  mapy = 900;
  weight = 40;
  height = 64;
  player_x = 700;
  player_y = 500;
  position_setting();
  BITMAP* before = keep(patterned(640, 480, 7));
  BITMAP* cleared = keep(create_bitmap(640, 480));
  clear_bitmap(cleared);
  BITMAP* other = keep(create_bitmap(640, 480));
  struct shown_case {
    const char* name;
    BITMAP* shown;  // what frame_shown was told, if anything
    bool clipped;   // the buffer clipped, so it is not composed in one pass
    bool as_cleared;
  };
  const shown_case cases[] = {
      {"the frame shown", buffer, false, true},
      {"the frame shown, clipped", buffer, true, true},
      {"another frame shown", other, false, false},
      {"nothing shown", nullptr, false, false},
  };
  for (const shown_case& c : cases) {
    SCOPED_TRACE(c.name);
    blit(before, buffer, 0, 0, 0, 0, 640, 480);
    if (c.clipped) set_clip_rect(buffer, 0, 0, 600, 479);
    if (c.shown) frame_shown(c.shown);
    draw_backdrop(buffer, map);
    BITMAP* expected = keep(library_backdrop(c.as_cleared ? cleared : before, map));
    // The clip keeps the rightmost columns as they were.
    if (c.clipped) blit(before, expected, 601, 0, 601, 0, 39, 480);
    EXPECT_TRUE(same_pictures(buffer, expected));
    set_clip_rect(buffer, 0, 0, 639, 479);
    // Told once, it holds for one backdrop only.
    EXPECT_TRUE(backdrop_as_the_library_draws(buffer, map));
  }
}

// The run's map, walked across by its opaque runs: each view, drawn three
// times (composed, composed and kept, then copied from the composite) over a
// frame shown or not, and after the map is painted anew, as the library
// lays it.
TEST_F(KeptBackdrop, IsComposedByTheMapsOpaqueRunsAsTheLibraryLaysIt) {
  std::filesystem::create_directories("data");
  // A ground tile that is see-through but for a small patch, and a block
  // of another picture, so the map's runs fit the table.
  auto tile = [](int patch_x, int seed) {
    BITMAP* t = create_bitmap(16, 16);
    clear_to_color(t, bitmap_mask_color(t));
    BITMAP* p = patterned(16, 16, seed);
    blit(p, t, 0, 0, patch_x, 4, 5, 3);
    destroy_bitmap(p);
    EXPECT_EQ(save_bitmap("data/map.bmp", t, nullptr), 0);
    destroy_bitmap(t);
  };
  tile(2, 3);
  write_pattern("back1.bmp", 960, 720, 1);
  write_pattern("wall.bmp", 32, 32, 8);
  write_file("one.txt",
             "1500 1000\n700 500\n0\nback1.bmp\nnone.wav\n0 0\n1\n650 560 300 64 wall.bmp\n"
             "0\n0\n0\n0\n0\n0\n");
  // What lies beyond the ground is the map's own: make it see-through.
  clear_to_color(level_map, bitmap_mask_color(level_map));
  build("one.txt");
  opaque_runs* found = new opaque_runs;
  find_opaque_runs(level_map, level_map->w, level_map->h, *found);
  EXPECT_EQ(found->picture, level_map) << "the fixture's runs must fit the table";
  delete found;
  for (int painting = 0; painting < 2; painting++) {
    if (painting == 1) {
      tile(9, 5);
      create_map(level_map);
    }
    for (int step = 0; step < 12; step++) {
      SCOPED_TRACE(testing::Message() << "painting " << painting << ", step " << step);
      player_x = 640 + step / 3 * 37;
      player_y = 480 + step / 3 * 11;
      position_setting();
      BITMAP* before = patterned(640, 480, 7);
      blit(before, buffer, 0, 0, 0, 0, 640, 480);
      bool shown = step % 2 == 0;
      if (shown) {
        frame_shown(buffer);
        clear_bitmap(before);
      }
      draw_backdrop(buffer, level_map);
      BITMAP* expected = library_backdrop(before, level_map);
      EXPECT_TRUE(same_pictures(buffer, expected));
      destroy_bitmap(before);
      destroy_bitmap(expected);
    }
  }
  release_level_pictures();
}

// Things that reach a single pixel row or column into the screen are drawn
// at each of its edges; wholly off it they are culled (see the camera's
// tests), which must not stop them moving.
TEST_F(WorldDraw, ThingsReachingOnePixelIntoTheScreenAreDrawn) {
  struct edge_case {
    const char* name;
    int x, y;      // top-left of a 32x32 thing; the screen shows world (0, 0) at (0, 0)
    int seen_x, seen_y;  // the one pixel of it on the screen
  };
  const edge_case edges[] = {
      {"left", -31, 200, 0, 216}, {"right", 639, 200, 639, 216},
      {"top", 300, -31, 316, 0},  {"bottom", 300, 479, 316, 479},
  };
  for (const edge_case& e : edges) {
    for (layer kind : {monster_layer, platform_layer, powerup_layer, explosion_layer, laser_layer,
                       flag_layer, animation_layer}) {
      SCOPED_TRACE(std::string(e.name) + " edge, " + layer_names[kind]);
      reset();
      const int rgb = 0x70C030;
      switch (kind) {
        case monster_layer: add_monster(e.x, e.y, keep(solid(32, 32, rgb))); break;
        case platform_layer: add_platform(e.x, e.y, keep(solid(32, 32, rgb))); break;
        case powerup_layer: add(powerup, pwuacc, e.x, e.y, keep(solid(32, 32, rgb))); break;
        case explosion_layer:
          steam.bitmap = keep(solid(21 * 32, 32, rgb));
          explode(e.x, e.y);
          break;
        case laser_layer:
          laser_sprite = keep(solid(32, 32, rgb));
          add_laser(e.x, e.y);
          break;
        case flag_layer: add(illuzionary, illacc, e.x, e.y, keep(solid(32, 32, rgb))); break;
        case animation_layer: add(animation, anmacc, e.x, e.y, keep(solid(32, 32, rgb))); break;
        default: break;
      }
      world_write(buffer, map, laser_sprite);
      if (kind == explosion_layer) world_steam(buffer);
      EXPECT_EQ(at(e.seen_x, e.seen_y), colour(rgb));
    }
  }
}

TEST_F(WorldDraw, ThingsOffTheScreenStillMove) {
  // All of it below the screen.
  busy_scene(1000);
  scene_state before = state_now();
  world_move(1, buffer, laser_sprite, nullptr, map);
  world_move(2, buffer, laser_sprite, nullptr, map);
  scene_state after = state_now();
  EXPECT_NE(after.monster_x, before.monster_x);
  EXPECT_NE(after.monster_frame, before.monster_frame);
  EXPECT_NE(after.platform_x, before.platform_x);
  EXPECT_NE(after.powerup_frame, before.powerup_frame);
  EXPECT_NE(after.flag_frame, before.flag_frame);
  EXPECT_NE(after.animation_frame, before.animation_frame);
  EXPECT_NE(after.laser_x, before.laser_x);
  EXPECT_NE(after.steam_frame, before.steam_frame);
}

}  // namespace
