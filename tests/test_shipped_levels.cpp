// The shipped levels as a player meets them: exit signs that point at their
// gate, and the storm rooftops' first drone, which must come for a hero who
// stays on his side of the chimney instead of waiting behind it for good.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/attributes.h"
#include "harness.h"
#include "procedures/picture_file.h"
#include "replay_runner.h"
#include "shell/play_loop.h"
#include "shell/program.h"
#include "world/level_plan.h"
#include "world/records.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> shipped_levels() {
  std::vector<fs::path> levels;
  for (const fs::directory_entry& e : fs::directory_iterator(content_dir() / "data/levels"))
    if (e.path().filename().string().rfind("level", 0) == 0 && e.path().extension() == ".txt")
      levels.push_back(e.path());
  std::sort(levels.begin(), levels.end());
  return levels;
}

bool path_has(const planned_object& o, const char* word) { return std::string(o.path).find(word) != std::string::npos; }

// Which way the arrow on a sign's first frame points, as a player reads it:
// the arrow is the largest patch of the picture's brightest colour, and its
// head carries more of it than its tail. +1 right, -1 left, 0 undecided.
int arrow_direction(BITMAP* sheet, int frame_w) {
  const int h = sheet->h;
  auto brightness = [&](int x, int y) {
    int c = rgb_at(sheet, x, y);
    return c == 0xF800F8 ? -1 : (c >> 16) + ((c >> 8) & 0xFF) + (c & 0xFF);
  };
  int brightest = -1;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < frame_w; x++) brightest = std::max(brightest, brightness(x, y));
  std::vector<int> patch(frame_w * h, 0);
  int best = 0, best_size = 0, best_sum = 0, best_x0 = 0, best_x1 = 0;
  for (int start = 0, label = 0; start < frame_w * h; start++) {
    if (patch[start] || brightness(start % frame_w, start / frame_w) != brightest) continue;
    ++label;
    int size = 0, sum = 0, x0 = INT_MAX, x1 = INT_MIN;
    std::vector<int> todo{start};
    patch[start] = label;
    while (!todo.empty()) {
      int at = todo.back();
      todo.pop_back();
      int x = at % frame_w, y = at / frame_w;
      size++, sum += x, x0 = std::min(x0, x), x1 = std::max(x1, x);
      for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++) {
          int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= frame_w || ny >= h || patch[ny * frame_w + nx]) continue;
          if (brightness(nx, ny) != brightest) continue;
          patch[ny * frame_w + nx] = label;
          todo.push_back(ny * frame_w + nx);
        }
    }
    if (size > best_size) best = label, best_size = size, best_sum = sum, best_x0 = x0, best_x1 = x1;
  }
  if (best == 0) return 0;
  // Compare twice the centroid with the sum of the ends, in whole numbers.
  long lean = 2L * best_sum - static_cast<long>(best_x0 + best_x1) * best_size;
  return lean > 0 ? 1 : lean < 0 ? -1 : 0;
}

TEST(ShippedLevels, EveryExitSignPointsAtTheNearestGate) {
  scoped_workdir dir(false);
  int signs = 0;
  for (const fs::path& level : shipped_levels()) {
    SCOPED_TRACE(level.filename().string());
    auto plan = std::make_unique<level_plan>();
    data_file f(level.string().c_str());
    ASSERT_TRUE(read_level_plan(f, *plan)) << f.error;
    for (int i = 1; i <= plan->animation_count; i++) {
      const planned_object& sign = plan->animations[i];
      if (!path_has(sign, "sign")) continue;
      const planned_object* gate = nullptr;
      for (int g = 1; g <= plan->animation_count; g++) {
        const planned_object& candidate = plan->animations[g];
        if (path_has(candidate, "exit") &&
            (!gate || std::abs(candidate.record.x - sign.record.x) < std::abs(gate->record.x - sign.record.x)))
          gate = &candidate;
      }
      ASSERT_NE(gate, nullptr) << "a sign without a gate at line " << sign.line;
      BITMAP* picture = load_picture((content_dir() / sign.path).string().c_str());
      ASSERT_NE(picture, nullptr) << sign.path;
      int points = arrow_direction(picture, sign.record.w);
      destroy_bitmap(picture);
      int towards_gate = (gate->record.x + gate->record.w / 2) > (sign.record.x + sign.record.w / 2) ? 1 : -1;
      EXPECT_EQ(points, towards_gate) << "the sign at line " << sign.line << " (" << sign.path
                                      << ") points away from the gate at line " << gate->line;
      signs++;
    }
  }
  EXPECT_GT(signs, 0) << "no exit signs found in the shipped levels";
}

// The lowest health seen in any pass: where the hero waits, only the first
// drone can hurt him.
int lowest_health;
void watch_health(int) { lowest_health = std::min(lowest_health, health); }

TEST(ShippedLevels, StormRooftopsFirstDroneReachesAHeroWhoWaitsAtTheChimney) {
  scoped_workdir dir(true);
  load_game_data();
  health = 100;
  electricity = 0;
  lowest_health = 100;
  // The briefing, the walk to the radio and Ada's four pages, then on to the
  // chimney's foot, pushing against it for fifteen seconds: the chimney
  // stands between him and the drone, which must come over it.
  std::vector<script_step> steps = parse_replay_text(
      "0 -\n3 Enter\n4 -\n5 Right\n30 -\n90 Enter\n92 -\n152 Enter\n154 -\n214 Enter\n216 -\n"
      "276 Enter\n278 -\n280 Right\n1180 end\n");
  gameop.current_level = 5;
  platform_watch_passes(watch_health);
  platform_run_script(steps.data(), static_cast<int>(steps.size()), true);
  real_game();
  platform_watch_passes(nullptr);
  platform_clear_quit();
  EXPECT_LT(lowest_health, 100) << "no drone came for the hero at the chimney's foot";
}

}  // namespace
