// One play frame on the busiest level of the campaign, next to the floor of
// copying one 640x480 16-bit frame, and the cost of building a level; the
// scaling of a frame for a larger window next to plain blits of the frame
// and of the scaled frame.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstring>
#include <vector>

#include "data/attributes.h"
#include "data/game_info.h"
#include "platform/platform.h"
#include "platform/scale.h"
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

// A plain blit of a frame of the given scale (1: the game's own frame).
void plain_blit(benchmark::State& state) {
  int scale = static_cast<int>(state.range(0));
  BITMAP* from = create_bitmap(screen_w * scale, screen_h * scale);
  BITMAP* to = create_bitmap(from->w, from->h);
  clear_to_color(from, makecol(40, 80, 120));
  for (auto _ : state) {
    blit(from, to, 0, 0, 0, 0, from->w, from->h);
    benchmark::DoNotOptimize(to->line[0]);
    benchmark::ClobberMemory();
  }
  destroy_bitmap(from);
  destroy_bitmap(to);
}

// What a present adds in a window of the given scale: the menu's picture
// made that much larger.
void scaled_frame(benchmark::State& state) {
  int scale = static_cast<int>(state.range(0));
  BITMAP* from = load_bitmap("data/menu/mainmenu.bmp", nullptr);
  BITMAP* to = create_bitmap(screen_w * scale, screen_h * scale);
  for (auto _ : state) {
    scale_frame(from, to, scale);
    benchmark::DoNotOptimize(to->line[0]);
    benchmark::ClobberMemory();
  }
  destroy_bitmap(from);
  destroy_bitmap(to);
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
BENCHMARK(plain_blit)->Arg(1)->Arg(2)->Arg(3);
BENCHMARK(scaled_frame)->Arg(1)->Arg(2)->Arg(3);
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
