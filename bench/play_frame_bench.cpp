// One play frame on the busiest level of the campaign, next to the floor of
// copying one 640x480 16-bit frame, and the cost of building a level.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstring>
#include <vector>

#include "data/attributes.h"
#include "data/game_info.h"
#include "platform/platform.h"
#include "shell/hud.h"
#include "shell/hero.h"
#include "shell/program.h"
#include "world/level_file.h"
#include "world/level_map.h"
#include "world/level_release.h"
#include "world/records.h"
#include "world/world_step.h"

namespace {

int busiest_level() {
  int best = 1, most = -1;
  for (int level = 1; level <= gameop.level_count; level++) {
    if (access(maps[level], R_OK) != 0) continue;
    create_world(maps[level]);
    int things = objacc + movacc + pwuacc + monacc + anmacc + illacc;
    release_level_pictures();
    release_static_pictures();
    if (things > most) {
      most = things;
      best = level;
    }
  }
  return best;
}

void frame_copy_floor(benchmark::State& state) {
  std::vector<char> from(640 * 480 * 2, 1), to(640 * 480 * 2);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}

void play_frame(benchmark::State& state) {
  int level = busiest_level();
  BITMAP* map = create_bitmap(map_bitmap_w, map_bitmap_h);
  BITMAP* buffer = create_bitmap(640, 480);
  BITMAP* hero = load_bitmap("data/tarvo2.bmp", nullptr);
  BITMAP* laser_sprite = load_bitmap("data/electa.bmp", nullptr);
  steam.bitmap = load_bitmap("data/explosion.bmp", nullptr);
  create_world(maps[level]);
  create_map(map);
  player_x = playerf.start_x;
  player_y = playerf.start_y;
  position_setting();
  state.SetLabel(maps[level]);
  for (auto _ : state) {
    world_move(1, buffer, laser_sprite, stage.background, map);
    masked_blit(hero, buffer, 0, 0, playerf.screen_x - weight / 2, playerf.screen_y - height / 2,
                weight, height);
    world_move(2, buffer, laser_sprite, stage.background, map);
    draw_hud(buffer);
    platform_present(buffer);
    clear_bitmap(buffer);
  }
  release_level_pictures();
  destroy_bitmap(map);
  destroy_bitmap(buffer);
}

void level_build(benchmark::State& state) {
  int level = busiest_level();
  BITMAP* map = create_bitmap(map_bitmap_w, map_bitmap_h);
  state.SetLabel(maps[level]);
  for (auto _ : state) {
    create_world(maps[level]);
    create_map(map);
    release_level_pictures();
  }
  destroy_bitmap(map);
}

}  // namespace

BENCHMARK(frame_copy_floor);
BENCHMARK(play_frame);
BENCHMARK(level_build)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  platform_start();
  if (chdir(CONTENT_DIR) != 0) return 1;
  load_game_data();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
