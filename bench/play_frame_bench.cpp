// What a play frame costs, counted in plain copies of one 640x480 16-bit
// frame so that the figures compare across machines: on the busiest level of
// the campaign with the hero standing and walking, on a level that fills
// every table of the level format with everything in the hero's view, and on
// that level once its power-ups are taken and flags stand in their place.
// Each runs hot (frame after frame) and cold (each frame after a tick's
// sleep, as the game draws them); a cold frame is also counted in copies
// made each after such a sleep. Then the cost of building a level, and the
// scaling of a frame for a larger window next to plain blits of the frame
// and of the scaled frame.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "data/attributes.h"
#include "data/game_info.h"
#include "frame_copy.h"
#include "platform/folders.h"
#include "platform/platform.h"
#include "platform/scale.h"
#include "shell/hero.h"
#include "shell/hud.h"
#include "shell/program.h"
#include "world/level_file.h"
#include "world/level_map.h"
#include "world/level_release.h"
#include "world/powerups.h"
#include "world/records.h"
#include "world/rules.h"
#include "world/world_draw.h"
#include "world/world_step.h"

namespace {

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

// The hero of the largest level stands at (hero_x, hero_y) in mid-level on a
// short ledge, so the view shows world x 1200 to 1839 and y 792 to 1271.
constexpr int hero_x = 1500, hero_y = 1000;
constexpr int view_x = 1200, view_y = 792;

__attribute__((format(printf, 2, 3))) void add(std::string& text, const char* format, ...) {
  char line[200];
  va_list values;
  va_start(values, format);
  std::vsnprintf(line, sizeof line, format, values);
  va_end(values);
  text += line;
}

// A level with every table of the format full: the blocks and platforms
// share the block table, the illusions are painted into the map, and
// everything that is drawn each frame stands in the view.
std::string largest_level_text() {
  const int platforms = platform_slots - 1;
  const int blocks = world_slots - 1 - platforms;
  std::string t;
  add(t, "%d %d\n%d %d\n", map_bitmap_w, map_bitmap_h, hero_x, hero_y);
  t += "9\ndata/levels/4/background.bmp\ndata/levels/4/music.wav\n100 100\n";
  add(t, "%d\n", blocks);
  // The hero's ledge and the floor along the bottom of the view, from whose
  // ends the walkers turn back; the rest lie about the level.
  add(t, "%d %d 150 32 data/levels/4/ground.bmp\n", hero_x - 50, hero_y + 64);
  add(t, "%d %d 640 32 data/levels/4/ground.bmp\n", view_x, view_y + 448);
  for (int i = 3; i <= blocks; i++)
    add(t, "%d %d 64 32 data/levels/4/wall.bmp\n", 40 + (i * 211) % (map_bitmap_w - 120),
        40 + (i * 97) % 700);
  add(t, "%d\n", illusion_slots - 1);
  for (int i = 1; i < illusion_slots; i++)
    add(t, "%d %d 128 128 data/levels/4/illusion.bmp\n", (i * 173) % (map_bitmap_w - 128),
        (i * 311) % (map_bitmap_h - 128));
  add(t, "%d\n", animation_slots - 1);
  for (int i = 0; i < animation_slots - 1; i++)
    add(t, "%d %d 64 64 data/levels/4/deco2.bmp\n", view_x + 8 + (i % 8) * 78,
        view_y + 4 + (i / 8) * 60);
  add(t, "%d\n", platforms);
  for (int i = 0; i < platforms; i++) {
    int x = view_x + 20 + (i % 3) * 210, y = view_y + 312 + (i / 3) * 20;
    add(t, "%d %d 96 16 %d %d 2 1 data/levels/4/platform.bmp\n", x, y, x + 100, y);
  }
  add(t, "%d\n", powerup_slots - 1);
  for (int i = 0; i < powerup_slots - 1; i++)
    add(t, "%d %d 32 32 %d data/powerups/cell%d.bmp\n", view_x + 16 + (i % 12) * 52,
        view_y + 40 + (i / 12) * 44, i % 5 + 1, i % 5 + 1);
  const char* sheets[] = {"turret", "walker", "chaser", "drone", "turret"};
  add(t, "%d\n", monster_slots - 1);
  for (int i = 0; i < monster_slots - 1; i++) {
    int kind = i % 5;
    add(t, "%d %d 32 %d 50 0 1 %d data/monsters/%s.bmp\n", view_x + 20 + (i % 9) * 68,
        view_y + 358 + (i / 9) * 12, kind == 2 ? 48 : 32, kind, sheets[kind]);
  }
  add(t, "%d\n", dialog_slots - 1);
  for (int i = 1; i < dialog_slots; i++)
    add(t, "%d A line of the level's conversation.\n", i % 2 + 1);
  return t;
}

enum class scene { busiest, busiest_walking, largest, largest_flags };

struct frame_kit {
  BITMAP* map;
  BITMAP* buffer;
  BITMAP* laser_sprite;
};

// Builds the level as the play loop does and places the hero at its start.
frame_kit start_scene(benchmark::State& state, scene which) {
  frame_kit kit{create_bitmap(map_bitmap_w, map_bitmap_h), create_bitmap(640, 480),
                load_bitmap("data/electa.bmp", nullptr)};
  steam.bitmap = load_bitmap("data/explosion.bmp", nullptr);
  hero_obtain_sheet();
  hero_start_run();
  if (which == scene::busiest || which == scene::busiest_walking) {
    int level = busiest_level();
    create_world(maps[level]);
    state.SetLabel(maps[level]);
  } else {
    char path[] = "/tmp/voltrunner-largest-XXXXXX";
    int fd = mkstemp(path);
    std::string text = largest_level_text();
    if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
      state.SkipWithError("could not write the largest level");
      return kit;
    }
    close(fd);
    create_world(path);
    unlink(path);
    state.SetLabel(which == scene::largest ? "every table full" : "every table full, 59 flags");
  }
  // The play loop keeps its map's composite with the background.
  keep_backdrop(kit.map);
  create_map(kit.map);
  player_x = playerf.start_x;
  player_y = playerf.start_y;
  if (which == scene::largest_flags)
    while (pwuacc > 0) activation_pwu(1);
  return kit;
}

// One frame as the play loop draws it while the level runs.
__attribute__((noinline)) void draw_one_frame(const frame_kit& kit) {
  position_setting();
  world_move(1, kit.buffer, kit.laser_sprite, stage.background, kit.map);
  hero_draw(kit.buffer);
  world_move(2, kit.buffer, kit.laser_sprite, stage.background, kit.map);
  draw_hud(kit.buffer);
  platform_present(kit.buffer);
  frame_shown(kit.buffer);
}

void play_frame(benchmark::State& state, scene which, bool cold) {
  frame_kit kit = start_scene(state, which);
  double spent = 0;
  // The walking hero runs across the level 3 pixels a frame, so the view
  // moves every frame, and starts again where it first follows him.
  const bool walking = which == scene::busiest_walking;
  const int follow_from = screen_w / 2, follow_to = mapx - screen_w / 2;
  if (walking) player_x = follow_from;
  for (auto _ : state) {
    if (cold) usleep(1000000 / 60);
    if (walking) player_x = player_x + 3 < follow_to ? player_x + 3 : follow_from;
    double start = cpu_seconds();
    draw_one_frame(kit);
    double took = cpu_seconds() - start;
    state.SetIterationTime(took);
    spent += took;
  }
  state.counters["copies"] = spent / state.iterations() / plain_copy_seconds();
  // A cold frame against a copy as cold: what the game adds, not the sleep.
  if (cold) state.counters["cold_copies"] = spent / state.iterations() / plain_copy_seconds(true);
  keep_backdrop(nullptr);
  release_level_pictures();
  destroy_bitmap(steam.bitmap);
  destroy_bitmap(kit.laser_sprite);
  destroy_bitmap(kit.map);
  destroy_bitmap(kit.buffer);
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

BENCHMARK(plain_blit)->Arg(1)->Arg(2)->Arg(3);
BENCHMARK(scaled_frame)->Arg(1)->Arg(2)->Arg(3);
BENCHMARK_CAPTURE(play_frame, busiest_hot, scene::busiest, false)->UseManualTime();
BENCHMARK_CAPTURE(play_frame, walking_hot, scene::busiest_walking, false)->UseManualTime();
BENCHMARK_CAPTURE(play_frame, largest_hot, scene::largest, false)->UseManualTime();
BENCHMARK_CAPTURE(play_frame, flags_hot, scene::largest_flags, false)->UseManualTime();
BENCHMARK_CAPTURE(play_frame, busiest_cold, scene::busiest, true)->UseManualTime()->Iterations(300);
BENCHMARK_CAPTURE(play_frame, walking_cold, scene::busiest_walking, true)
    ->UseManualTime()
    ->Iterations(300);
BENCHMARK_CAPTURE(play_frame, largest_cold, scene::largest, true)->UseManualTime()->Iterations(300);
BENCHMARK_CAPTURE(play_frame, flags_cold, scene::largest_flags, true)->UseManualTime()->Iterations(300);
BENCHMARK(level_build)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  platform_start();
  // The game's data is read from the content tree; the player's files, such
  // as the controls file written when there is none, go to a folder of the
  // benchmark's own, so the content tree stays as the build made it.
  char player[] = "/tmp/voltrunner-bench-XXXXXX";
  if (!mkdtemp(player)) return 1;
  game_folders chosen{};
  std::snprintf(chosen.data, sizeof chosen.data, "%s", CONTENT_DIR);
  std::snprintf(chosen.player, sizeof chosen.player, "%s", player);
  std::snprintf(chosen.pictures, sizeof chosen.pictures, "%s", player);
  settle_folders(chosen);
  load_game_data();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::filesystem::remove_all(player);
  return 0;
}
