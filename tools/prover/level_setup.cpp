/*
 * Builds the level fresh and runs its first tick with no keys, ready for a search.
 */
#include "level_setup.h"

#include "data/attributes.h"
#include "game_run.h"
#include "shell/hero.h"
#include "shell/play_loop.h"

void start_level_search(int level, BITMAP* map) {
  fresh_run_start(level);
  hero_start_run();
  begin_level(nullptr, map);
  play_tick(tick_command{});
  play_step(nullptr);
}
