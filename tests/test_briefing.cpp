/*
 * Tests gen_mission, the briefing shown before a level: which mission entry's picture it shows,
 * which keys dismiss it, how a missing picture ends the game, and what a small picture leaves
 * black. The Briefing fixture writes three full-screen solid pictures into a scratch folder. It
 * keeps the mission table, level, jingle and music switch and restores them in TearDown.
 * screen_recorder watches the screen while gen_mission runs, because the briefing ends on a black
 * screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "data/attributes.h"
#include "data/game_info.h"
#include "data/settings.h"
#include "harness.h"
#include "shell/briefing.h"

namespace {

// The briefing ends on a black screen, so what it showed can only be seen
// while it runs: this swaps the screen's drawing table for one that notes two
// probe pixels after every copy onto the screen.
struct screen_recorder {
  struct sample {
    int inside;   // (100,100): inside a quarter-screen picture at (0,0)
    int outside;  // (500,400): outside it
  };
  // The static hooks reach the live recorder only through this pointer, so only one recorder may
  // exist at a time.
  static inline screen_recorder* active = nullptr;
  GFX_VTABLE* original;
  GFX_VTABLE hooked;
  std::vector<sample> shown;

  // The copied table keeps every other entry as it was; the destructor puts the original table
  // back.
  screen_recorder() : original(screen->vtable), hooked(*screen->vtable) {
    hooked.blit_from_memory = &after_blit;
    hooked.blit_to_self = &after_linear_blit;
    hooked.masked_blit = &after_masked_blit;
    screen->vtable = &hooked;
    active = this;
  }
  ~screen_recorder() {
    screen->vtable = original;
    active = nullptr;
  }
  // Each hook draws through the original entry first, so the probes read what that copy left;
  // copies onto other bitmaps are not noted.
  static void note(BITMAP* dest) {
    if (dest == screen) active->shown.push_back({rgb_at(screen, 100, 100), rgb_at(screen, 500, 400)});
  }
  static void after_blit(BITMAP* s, BITMAP* d, int sx, int sy, int dx, int dy, int w, int h) {
    active->original->blit_from_memory(s, d, sx, sy, dx, dy, w, h);
    note(d);
  }
  // Between two memory bitmaps the library copies through this entry.
  static void after_linear_blit(BITMAP* s, BITMAP* d, int sx, int sy, int dx, int dy, int w, int h) {
    active->original->blit_to_self(s, d, sx, sy, dx, dy, w, h);
    note(d);
  }
  static void after_masked_blit(BITMAP* s, BITMAP* d, int sx, int sy, int dx, int dy, int w, int h) {
    active->original->masked_blit(s, d, sx, sy, dx, dy, w, h);
    note(d);
  }
  bool saw_inside(int rgb) const {
    return std::any_of(shown.begin(), shown.end(), [rgb](const sample& s) { return s.inside == rgb; });
  }
};

// Reads every pixel of a 640x480 screen and stops at the first one that differs.
bool screen_all(int rgb) {
  for (int y = 0; y < 480; y++)
    for (int x = 0; x < 640; x++)
      if (rgb_at(screen, x, y) != rgb) return false;
  return true;
}

BITMAP* solid(int w, int h, int r, int g, int b) {
  BITMAP* bmp = create_bitmap(w, h);
  clear_to_color(bmp, makecol(r, g, b));
  return bmp;
}

struct Briefing : testing::Test {
  scoped_workdir dir{false};
  BITMAP* red = solid(640, 480, 255, 0, 0);
  BITMAP* green = solid(640, 480, 0, 255, 0);
  BITMAP* blue = solid(640, 480, 0, 0, 255);
  // These initialisers take the globals when the fixture is built, before SetUp changes any of
  // them.
  int kept_missions = missions;
  mission_entry kept_mission[mission_slots];
  int kept_level = gameop.current_level;
  SAMPLE* kept_jingle = gameop.mission_sample;
  int kept_musicon = musicon;

  void SetUp() override {
    // The briefings are read from their files when shown.
    save_bitmap("red.bmp", red, nullptr);
    save_bitmap("green.bmp", green, nullptr);
    save_bitmap("blue.bmp", blue, nullptr);
    std::copy(mission, mission + mission_slots, kept_mission);
    gameop.mission_sample = nullptr;
    // A white screen shows that a skipped briefing drew nothing: the no-briefing cases expect it
    // to stay untouched.
    clear_to_color(screen, makecol(255, 255, 255));
  }
  void TearDown() override {
    std::copy(kept_mission, kept_mission + mission_slots, mission);
    missions = kept_missions;
    gameop.current_level = kept_level;
    gameop.mission_sample = kept_jingle;
    musicon = kept_musicon;
    platform_clear_quit();
    destroy_bitmap(red);
    destroy_bitmap(green);
    destroy_bitmap(blue);
  }
  // Entries go in from slot 1; count may be lower than the number of entries, which leaves stale
  // ones past it.
  void set_missions(std::initializer_list<mission_entry> entries, int count) {
    int i = 1;
    for (const mission_entry& e : entries) mission[i++] = e;
    missions = count;
  }
};

struct search_case {
  const char* name;
  std::vector<mission_entry> entries;
  int count;  // missions in force; entries past it are stale
  int level;
  BITMAP* Briefing::*shown;  // nullptr: no briefing
};

TEST_F(Briefing, SearchShowsFirstEntryOfTheLevelInFileOrder) {
  const search_case cases[] = {
      {"first of two entries for the level", {{"red.bmp", 2}, {"green.bmp", 2}}, 2, 2, &Briefing::red},
      {"later entry for a lower level", {{"blue.bmp", 4}, {"green.bmp", 2}}, 2, 2, &Briefing::green},
      {"earlier entry for a higher level", {{"blue.bmp", 4}, {"green.bmp", 2}}, 2, 4, &Briefing::blue},
      {"level without an entry", {{"blue.bmp", 4}, {"green.bmp", 2}}, 2, 3, nullptr},
      {"entry past the mission count", {{"blue.bmp", 4}, {"green.bmp", 3}}, 1, 3, nullptr},
      {"no missions at all", {}, 0, 1, nullptr},
  };
  // One frame with no keys, then Enter: the Enter is fresh and dismisses the briefing on the
  // script's last step.
  auto keys = key_script({"-", "Enter"});
  for (const search_case& c : cases) {
    SCOPED_TRACE(c.name);
    // Slots past this case's entries keep values from earlier cases; only missions limits which
    // ones count.
    for (size_t i = 0; i < c.entries.size(); i++) mission[i + 1] = c.entries[i];
    missions = c.count;
    gameop.current_level = c.level;
    musicon = 1;
    clear_to_color(screen, makecol(255, 255, 255));
    platform_run_script(keys.data(), static_cast<int>(keys.size()), true);
    // With no briefing, gen_mission must present no frame, use no script step and let no tick
    // pass.
    int frames_before = platform_frames_presented();
    int ticks_before = speed_counter;
    screen_recorder recorder;
    gen_mission();
    if (c.shown == nullptr) {
      EXPECT_EQ(platform_frames_presented(), frames_before);
      EXPECT_EQ(platform_script_passes(), 0);
      EXPECT_EQ(speed_counter, ticks_before);
      EXPECT_TRUE(screen_all(0xFFFFFF));
      continue;
    }
    // Only the expected picture's colour may appear at the inside probe; the other two must never
    // appear there.
    for (BITMAP* Briefing::*picture : {&Briefing::red, &Briefing::green, &Briefing::blue})
      EXPECT_EQ(recorder.saw_inside(rgb_at(this->*picture, 0, 0)), picture == c.shown);
    // Script passes plus one equals the number of steps: the last step dismissed the briefing, and
    // no earlier step did.
    EXPECT_EQ(platform_script_passes() + 1, static_cast<int>(keys.size()));
    EXPECT_TRUE(screen_all(0));
  }
}

struct latch_case {
  const char* name;
  std::vector<script_step> keys;  // dismissed by the last step
};

TEST_F(Briefing, WaitsForAFreshConfirmingKey) {
  // Taken together: a key that was down in the frame before does not dismiss, even when another
  // key joins it. A frame with only an arrow counts as all keys up. Enter, Esc and Space dismiss,
  // and other keys never do.
  const latch_case cases[] = {
      {"enter held from the menu", key_script({"Enter", "Enter", "Enter", "-", "Enter"})},
      {"escape dismisses", key_script({"-", "Esc"})},
      {"space dismisses", key_script({"-", "-", "Space"})},
      {"held keys handed over keep it up",
       key_script({"Space", "Enter+Esc", "Esc", "Space", "-", "Enter"})},
      {"an arrow counts as all keys up", key_script({"Enter", "Down", "Space"})},
      {"other keys do not dismiss", key_script({"-", "Left", "Right", "Up", "A", "Down", "Esc"})},
  };
  set_missions({{"red.bmp", 1}}, 1);
  gameop.current_level = 1;
  int round = 0;
  for (const latch_case& c : cases) {
    SCOPED_TRACE(c.name);
    // The jingle is absent here; with the music switch either way the
    // briefing must neither play nor stop it.
    musicon = round++ % 2;
    platform_run_script(c.keys.data(), static_cast<int>(c.keys.size()), true);
    gen_mission();
    EXPECT_EQ(platform_script_passes() + 1, static_cast<int>(c.keys.size()));
    // Dismissing the briefing is not quitting, and the screen is black when the briefing returns.
    EXPECT_FALSE(platform_quit_requested());
    EXPECT_TRUE(screen_all(0));
  }
}

// The briefings are checked at start-up and read again when shown: one
// that went missing since ends the game with the start-up's message.
TEST_F(Briefing, APictureGoneSinceStartUpEndsTheGameNamingIt) {
  set_missions({{"red.bmp", 1}}, 1);
  gameop.current_level = 1;
  // Removed after set_missions, as if the file had been deleted after start-up checked it.
  std::remove("red.bmp");
  auto keys = key_script({"-", "Enter"});
  platform_run_script(keys.data(), static_cast<int>(keys.size()), true);
  // EXPECT_EXIT runs gen_mission in a child process; the message is a regular expression, so the
  // dot is escaped.
  EXPECT_EXIT(gen_mission(), testing::ExitedWithCode(1), "Error : Could not load red\\.bmp");
}

TEST_F(Briefing, SmallPictureLeavesTheRestOfTheScreenBlack) {
  BITMAP* quarter = solid(320, 240, 255, 0, 0);
  save_bitmap("quarter.bmp", quarter, nullptr);
  set_missions({{"quarter.bmp", 5}}, 1);
  gameop.current_level = 5;
  musicon = 0;
  auto keys = key_script({"-", "-", "Enter"});
  platform_run_script(keys.data(), static_cast<int>(keys.size()), true);
  {
    screen_recorder recorder;
    gen_mission();
    ASSERT_FALSE(recorder.shown.empty());
    EXPECT_TRUE(recorder.saw_inside(rgb_at(quarter, 0, 0)));
    // A 320x240 picture at (0,0) covers the probe at (100,100) but not the one at (500,400), so
    // every noted copy must leave (500,400) black.
    for (const auto& s : recorder.shown) EXPECT_EQ(s.outside, 0);
  }
  EXPECT_TRUE(screen_all(0));
  destroy_bitmap(quarter);
}

}  // namespace
