// The level makers' picture of a whole level, and the picture of what a
// search over it found: a small loaded level drawn at full and half size,
// the places the hero reached tinted, a missed box circled, a trap crossed
// out, the found run drawn as a line, and the files it cannot write.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/attributes.h"
#include "harness.h"
#include "picture/level_drawing.h"
#include "picture/proof_picture.h"
#include "world/level_file.h"
#include "world/level_release.h"
#include "world/records.h"
#include "world/world_state.h"

namespace fs = std::filesystem;

namespace {

using picture = std::unique_ptr<BITMAP, void (*)(BITMAP*)>;

picture owned(BITMAP* b) { return picture(b, destroy_bitmap); }

int colour(int rgb) { return makecol(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); }

constexpr int back_rgb = 0x204060, tile_rgb = 0xA05020, glass_rgb = 0x6060A0,
              hero_rgb = 0xC0C0C0;

// A 320x240 level: ground along the bottom, a block on the right, an
// illusion on the left, the hero (40x64) starting on the ground at 20,144
// and the finish on the right. The ground tile is see-through, so the
// background shows wherever no block stands.
const char* small_level =
    "320 240\n20 144\n0\npics/back.bmp\nsounds/theme.wav\n260 207\n"
    "2\n0 208 320 32 pics/tile.bmp\n200 120 32 32 pics/tile.bmp\n"
    "1\n120 176 32 32 pics/glass.bmp\n"
    "0\n0\n0\n0\n0\n";

// The hero walked the ground from x 0 to 100 and jumped once, all in the
// left half; the run walks right and jumps; one thing on the right was
// missed, and he is trapped once, above the illusion.
proof_overlay found_overlay() {
  proof_overlay o;
  for (int x = 0; x <= 100; x++) o.reached.push_back({x, 144});
  o.reached.push_back({50, 100});
  o.run = {{0, 144}, {50, 144}, {100, 144}, {100, 100}};
  o.missed.push_back({240, 60, 32, 16});
  o.traps.push_back({150, 20});
  return o;
}

class ProofPicture : public testing::Test {
 protected:
  scoped_workdir dir{false};
  world_state saved;
  kept<int> hero_w{weight}, hero_h{height};

  void SetUp() override {
    // From an empty world, so that the TearDown lets go only of what this
    // test loaded.
    objacc = illacc = anmacc = movacc = pwuacc = monacc = 0;
    stage = stage_record{nullptr, nullptr};
    weight = 40, height = 64;
    write_picture("data/map.bmp", 16, 16, 0xFF00FF);
    write_picture("data/tarvo2.bmp", 40, 64, hero_rgb);
    write_picture("pics/back.bmp", 64, 48, back_rgb);
    write_picture("pics/tile.bmp", 32, 32, tile_rgb);
    write_picture("pics/glass.bmp", 32, 32, glass_rgb);
    write_silent_wav("sounds/theme.wav", 16);
    write_file("level.txt", small_level);
    char error[400] = "";
    ASSERT_TRUE(load_level("level.txt", error, sizeof error)) << error;
  }

  void TearDown() override {
    release_level_pictures();
    release_static_pictures();
    saved.put_back();
  }

  // The picture written for `o`, read back from its file.
  picture proof(const proof_overlay& o, int scale, const char* name) {
    EXPECT_TRUE(save_proof_picture(o, scale, name));
    return owned(load_bitmap(name, nullptr));
  }
};

struct point {
  int x, y;
};

std::string at_text(point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// Whether a pixel of `c` lies within one pixel of p.
bool near(BITMAP* b, point p, int c) {
  for (int dy = -1; dy <= 1; dy++)
    for (int dx = -1; dx <= 1; dx++)
      if (getpixel(b, p.x + dx, p.y + dy) == c) return true;
  return false;
}

struct rect_in {
  int x1, y1, x2, y2;
  bool holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// Every pixel of `now` differs from `before` inside the `changed` rectangles
// and is the same elsewhere, but for pixels of the `marks` colours, which
// may lie anywhere. Reports the first few pixels that are not.
void expect_changed_only(BITMAP* before, BITMAP* now, const std::vector<rect_in>& changed,
                         const std::vector<int>& marks = {}) {
  ASSERT_EQ(now->w, before->w);
  ASSERT_EQ(now->h, before->h);
  int wrong = 0;
  for (int y = 0; y < now->h && wrong < 5; y++)
    for (int x = 0; x < now->w && wrong < 5; x++) {
      int c = getpixel(now, x, y);
      bool inside = false;
      for (const rect_in& r : changed) inside = inside || r.holds(x, y);
      bool mark = std::find(marks.begin(), marks.end(), c) != marks.end();
      if (mark || (c != getpixel(before, x, y)) == inside) continue;
      ADD_FAILURE() << "at " << x << "," << y << (inside ? " unchanged" : " changed");
      wrong++;
    }
}

struct drawing_case {
  int scale;
  int w, h;
  point background, ground, block, glass, glass_corner, start_corner, hero, finish;
};

const drawing_case drawing_cases[] = {
    {1, 320, 240, {300, 20}, {100, 230}, {215, 135}, {136, 192}, {120, 176}, {20, 144},
     {40, 180}, {270, 207}},
    {2, 160, 120, {150, 10}, {50, 115}, {107, 67}, {68, 96}, {60, 88}, {10, 72}, {20, 90},
     {135, 103}},
};

TEST_F(ProofPicture, LevelDrawingShowsTheLevelAndItsMarks) {
  for (const drawing_case& c : drawing_cases) {
    SCOPED_TRACE("scale " + std::to_string(c.scale));
    picture drawn = owned(draw_level(c.scale));
    ASSERT_NE(drawn, nullptr);
    ASSERT_EQ(drawn->w, c.w);
    ASSERT_EQ(drawn->h, c.h);
    const std::pair<point, int> expected[] = {
        {c.background, back_rgb}, {c.ground, tile_rgb},        {c.block, tile_rgb},
        {c.glass, glass_rgb},     {c.glass_corner, 0xFFFF00},  {c.start_corner, 0x00FFFF},
        {c.hero, hero_rgb},       {c.finish, 0xFF28FF},
    };
    for (const auto& [p, rgb] : expected)
      EXPECT_EQ(getpixel(drawn.get(), p.x, p.y), colour(rgb)) << "at " << at_text(p);
  }
}

// A search draws its picture and goes on with the level: the blocks and
// illusions the map is painted from are still there, and a second picture
// is the same as the first.
TEST_F(ProofPicture, DrawingLeavesTheLevelAsItWas) {
  world_state before;
  picture first = owned(draw_level(1));
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(before.difference(), "");
  picture second = owned(draw_level(1));
  ASSERT_NE(second, nullptr);
  expect_changed_only(first.get(), second.get(), {});
}

struct overlay_case {
  int scale;
  // The boxes the hero reached, in picture pixels: the walk and the jump.
  rect_in walk, jump;
  point background_reached, glass_reached;
  // The run's centres in picture pixels: along the ground, then up.
  int run_x1, run_x2, run_y, run_top;
  rect_in missed;
  rect_in trap;
};

const overlay_case overlay_cases[] = {
    {1, {0, 144, 139, 207}, {50, 100, 89, 163}, {139, 150}, {130, 190}, 20, 120, 176, 132,
     {240, 60, 271, 75}, {150, 20, 189, 83}},
    {2, {0, 72, 69, 103}, {25, 50, 44, 81}, {69, 75}, {65, 95}, 10, 60, 88, 66,
     {120, 30, 135, 37}, {75, 10, 94, 41}},
};

class ProofOverlay : public ProofPicture {
 protected:
  picture plain = owned(nullptr), found = owned(nullptr);

  // The pictures without an overlay and with `o`.
  void draw_both(int scale, const proof_overlay& o = found_overlay()) {
    plain = proof(proof_overlay{}, scale, "plain.bmp");
    found = proof(o, scale, "found.bmp");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(found, nullptr);
  }
  int plain_at(int x, int y) { return getpixel(plain.get(), x, y); }
  int found_at(int x, int y) { return getpixel(found.get(), x, y); }
};

// Without an overlay the picture is the level's own drawing.
TEST_F(ProofOverlay, EmptyOverlayIsTheLevelDrawing) {
  for (int scale : {1, 2}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    plain = proof(proof_overlay{}, scale, "plain.bmp");
    picture drawn = owned(draw_level(scale));
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(drawn, nullptr);
    expect_changed_only(drawn.get(), plain.get(), {});
  }
}

// Every pixel of the reached boxes is tinted, and no other pixel changes
// except to the marks' own colours; the tint lets the level show through.
TEST_F(ProofOverlay, ReachedPlacesAreTintedAndTheRestUnchanged) {
  for (const overlay_case& c : overlay_cases) {
    SCOPED_TRACE("scale " + std::to_string(c.scale));
    ASSERT_NO_FATAL_FAILURE(draw_both(c.scale));
    expect_changed_only(plain.get(), found.get(), {c.walk, c.jump},
                        {colour(run_rgb), colour(missed_rgb), colour(trap_rgb)});
    point back = c.background_reached, glass = c.glass_reached;
    EXPECT_NE(plain_at(back.x, back.y), plain_at(glass.x, glass.y));
    EXPECT_NE(found_at(back.x, back.y), found_at(glass.x, glass.y))
        << "the tint hides the illusion";
    EXPECT_NE(found_at(back.x, back.y), colour(reached_tint_rgb)) << "the tint is not translucent";
  }
}

// Many visits to the same places, as a search makes them, tint them once:
// 2^20 visits each, which a count that wraps at 8 or 16 bits, or a mark
// that flips at each visit, would leave untinted.
TEST_F(ProofOverlay, RepeatedPlacesAreTintedOnce) {
  proof_overlay often;
  for (int i = 0; i < 2 << 20; i++)
    often.reached.push_back(i % 2 ? std::pair{10, 20} : std::pair{200, 100});
  ASSERT_NO_FATAL_FAILURE(draw_both(1, often));
  expect_changed_only(plain.get(), found.get(), {{10, 20, 49, 83}, {200, 100, 239, 163}});
}

// Boxes that reach past the picture's edges are tinted up to them, and the
// tint goes nowhere else.
TEST_F(ProofOverlay, BoxesPastTheEdgesAreCutAtThem) {
  proof_overlay o;
  o.reached = {{-30, -50}, {300, 200}};
  ASSERT_NO_FATAL_FAILURE(draw_both(1, o));
  expect_changed_only(plain.get(), found.get(), {{0, 0, 9, 13}, {300, 200, 319, 239}});
}

TEST_F(ProofOverlay, RunIsALineThroughTheHeroCentres) {
  for (const overlay_case& c : overlay_cases) {
    SCOPED_TRACE("scale " + std::to_string(c.scale));
    ASSERT_NO_FATAL_FAILURE(draw_both(c.scale));
    for (int x = c.run_x1; x <= c.run_x2; x++)
      EXPECT_EQ(found_at(x, c.run_y), colour(run_rgb)) << "at " << x << "," << c.run_y;
    for (int y = c.run_top; y <= c.run_y; y++)
      EXPECT_EQ(found_at(c.run_x2, y), colour(run_rgb)) << "at " << c.run_x2 << "," << y;
    // It starts and ends at the centres.
    EXPECT_NE(found_at(c.run_x1 - 1, c.run_y), colour(run_rgb));
    EXPECT_NE(found_at(c.run_x2, c.run_top - 1), colour(run_rgb));
  }
}

// A ring of the missed colour on every side of the box, close to it, and
// the box itself left to be seen.
TEST_F(ProofOverlay, MissedBoxesAreCircled) {
  const int ring = colour(missed_rgb), reach = 16;
  for (const overlay_case& c : overlay_cases) {
    SCOPED_TRACE("scale " + std::to_string(c.scale));
    ASSERT_NO_FATAL_FAILURE(draw_both(c.scale));
    const rect_in& m = c.missed;
    int cx = (m.x1 + m.x2) / 2, cy = (m.y1 + m.y2) / 2;
    struct side {
      const char* name;
      int dx, dy, from;
    };
    const side sides[] = {{"right", 1, 0, m.x2 - cx}, {"left", -1, 0, cx - m.x1},
                          {"below", 0, 1, m.y2 - cy}, {"above", 0, -1, cy - m.y1}};
    for (const side& s : sides) {
      bool found_ring = false;
      for (int d = s.from + 1; d <= s.from + reach && !found_ring; d++)
        found_ring = found_at(cx + s.dx * d, cy + s.dy * d) == ring;
      EXPECT_TRUE(found_ring) << "no ring " << s.name << " the box";
    }
    for (int y = m.y1; y <= m.y2; y++)
      for (int x = m.x1; x <= m.x2; x++)
        ASSERT_EQ(found_at(x, y), plain_at(x, y)) << "the ring covers the box at " << x << "," << y;
  }
}

// Both diagonals of the hero's box where he is trapped, and no more.
TEST_F(ProofOverlay, TrapsAreCrossedOut) {
  const int cross = colour(trap_rgb);
  for (const overlay_case& c : overlay_cases) {
    SCOPED_TRACE("scale " + std::to_string(c.scale));
    ASSERT_NO_FATAL_FAILURE(draw_both(c.scale));
    const rect_in& t = c.trap;
    int cx = (t.x1 + t.x2) / 2, cy = (t.y1 + t.y2) / 2;
    int qx1 = (3 * t.x1 + t.x2) / 4, qx2 = (t.x1 + 3 * t.x2) / 4;
    int qy1 = (3 * t.y1 + t.y2) / 4, qy2 = (t.y1 + 3 * t.y2) / 4;
    const point on[] = {{t.x1, t.y1}, {t.x2, t.y1}, {t.x1, t.y2}, {t.x2, t.y2}, {cx, cy},
                        {qx1, qy1},   {qx2, qy1},   {qx1, qy2},   {qx2, qy2}};
    for (const point& p : on)
      EXPECT_TRUE(near(found.get(), p, cross)) << "no cross at " << at_text(p);
    const point off[] = {{t.x1, cy}, {t.x2, cy}, {cx, t.y1}, {cx, t.y2}};
    for (const point& p : off)
      EXPECT_FALSE(near(found.get(), p, cross)) << "the cross reaches " << at_text(p);
  }
}

struct failure_case {
  const char* name;
  int scale;
  const char* out;
  const char* gone;  // a file taken away first, or ""
  const char* message;
};

const failure_case failure_cases[] = {
    {"scale 0", 0, "out.bmp", "", "The level is 320x240, too small to draw at scale 0"},
    {"a scale larger than the level", 241, "out.bmp", "",
     "The level is 320x240, too small to draw at scale 241"},
    {"no hero picture", 1, "out.bmp", "data/tarvo2.bmp", "Could not load data/tarvo2.bmp"},
    {"an output in no folder", 1, "no/such/folder/out.bmp", "",
     "Could not write no/such/folder/out.bmp"},
};

TEST_F(ProofPicture, RefusalsSayWhyAndWriteNothing) {
  for (const failure_case& c : failure_cases) {
    SCOPED_TRACE(c.name);
    if (*c.gone) fs::remove(c.gone);
    testing::internal::CaptureStderr();
    bool saved = save_proof_picture(found_overlay(), c.scale, c.out);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(saved);
    EXPECT_EQ(said, std::string(c.message) + "\n");
    EXPECT_FALSE(fs::exists(c.out));
    write_picture("data/tarvo2.bmp", 40, 64, hero_rgb);
  }
}

}  // namespace
