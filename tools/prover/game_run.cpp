/*
 * Drives the real game loop as the prover's player. Each run resets the game's globals and queues
 * keys that get past the level briefing. A per-pass watcher registered with the platform then
 * either writes the next pass's keys from a list of tick commands or only watches. The watchers
 * share file-level state, which the entry points set before real_game. Each run ends through a
 * quit request, which is cleared afterwards so that the next run can play.
 */
#include "game_run.h"

#include <cstring>

#include "data/attributes.h"
#include "data/game_info.h"
#include "data/settings.h"
#include "platform/folders.h"
#include "platform/platform.h"
#include "platform/replay.h"
#include "platform/script.h"
#include "shell/play_loop.h"
#include "shell/program.h"
#include "shell/transitions.h"
#include "world/level_release.h"
#include "world/random.h"
#include "world/records.h"

// A path already in the campaign returns its number. An unknown path is written to the slot past
// the last level without raising level_count, so the next unknown path reuses that slot. Returns 0
// when the path does not fit a slot or no slot is left.
int campaign_level_of(const char* path) {
  for (int i = 1; i <= gameop.level_count; i++)
    if (std::strcmp(maps[i], path) == 0) return i;
  if (std::strlen(path) >= sizeof maps[0] || gameop.level_count + 1 >= map_slots) return 0;
  std::strcpy(maps[gameop.level_count + 1], path);
  return gameop.level_count + 1;
}

void forget_level() { release_level_pictures(); }

void read_game_files() {
  folders.no_player_folder = true;
  folders.no_pictures_folder = true;
  load_game_data();
}

// random_state is set to 1 so that every run starts from the same random state, with sound and
// music off.
void fresh_run_start(int level) {
  forget_level();
  folders.no_player_folder = true;
  musicon = soundon = 0;
  gameop.current_level = level;
  health = 100;
  electricity = 0;
  times = shot_tick = frame_counter = 0;
  random_state = 1;
  playerf.score = 0;
  speed_counter = 0;
  finalul = 1;
  finalcong = 0;
  paused = 0;
}

namespace {

// The steps of the run being driven; the watcher writes each next one.
std::vector<script_step> steps;
const std::vector<tick_command>* run_ticks = nullptr;
driven_run* driving = nullptr;
int watched_level = 0;
int touch_pass = -1;
int level_start_times = 0;
bool in_dialogue_up = false;

script_step keys_of(const tick_command& c) {
  script_step s{1, {}};
  int n = 0;
  if (c.left) s.keys[n++] = KEY_LEFT;
  if (c.right) s.keys[n++] = KEY_RIGHT;
  if (c.jump) s.keys[n++] = KEY_A;
  if (c.fire) s.keys[n++] = KEY_SPACE;
  return s;
}

script_step keys_up() { return script_step{1, {}}; }
script_step enter() { return script_step{1, {KEY_ENTER}}; }

bool level_touched() { return gameop.current_level == watched_level && final() != 0; }

// The briefing waits for a fresh Enter: keys up, Enter, keys up again.
void briefing_prefix() {
  steps.assign({keys_up(), keys_up(), keys_up(), enter(), keys_up()});
}

// After each pass: what the next pass holds.
void drive_pass(int pass) {
  // Ticks the game has run on this level; zero until play has begun.
  int ticks_run = times - level_start_times;
  if (touch_pass < 0 && ticks_run > 0 && level_touched()) {
    touch_pass = pass;
    platform_request_quit();
  }
  int next = pass + 1;
  // The next pass's step must exist before any early return below; new steps are filled with keys
  // up.
  if (static_cast<int>(steps.size()) <= next) steps.resize(next + 1, keys_up());
  if (ticks_run == 0 || touch_pass >= 0) return;
  // Adds at most one entry per pass, and only while fewer entries than ticks run have been
  // recorded.
  if (static_cast<int>(driving->passes.size()) < ticks_run) driving->passes.push_back(pass);
  if (di != 0) {
    // A page turns on a fresh Enter; the first pass lets go of every key.
    steps[next] = in_dialogue_up ? enter() : keys_up();
    in_dialogue_up = !in_dialogue_up;
    return;
  }
  in_dialogue_up = false;
  if (ticks_run >= static_cast<int>(run_ticks->size())) {
    platform_request_quit();
    return;
  }
  // The command for the tick about to run: after 3 ticks, entry 3.
  steps[next] = keys_of((*run_ticks)[ticks_run]);
}

int first_pass_seen = -1;

void see_first_pass(int pass) {
  if (first_pass_seen < 0 && times != level_start_times) {
    first_pass_seen = pass;
    platform_request_quit();
  }
}

void watch_touch(int pass) {
  if (touch_pass < 0 && level_touched()) touch_pass = pass;
}

}  // namespace

int first_play_pass(int level) {
  fresh_run_start(level);
  level_start_times = times;
  briefing_prefix();
  // 2000 passes of keys up: the watcher only needs to see play begin.
  steps.resize(2000, keys_up());
  first_pass_seen = -1;
  platform_watch_passes(see_first_pass);
  platform_run_script(steps.data(), static_cast<int>(steps.size()), true);
  real_game();
  platform_watch_passes(nullptr);
  platform_clear_quit();
  return first_pass_seen;
}

driven_run drive_run(int level, const std::vector<tick_command>& ticks,
                     const std::vector<std::string>& comments) {
  driven_run run;
  fresh_run_start(level);
  level_start_times = times;
  briefing_prefix();
  // Room for every pass the replay may hold; the watcher fills it in.
  steps.resize(replay_frames_most, keys_up());
  run_ticks = &ticks;
  driving = &run;
  watched_level = level;
  touch_pass = -1;
  in_dialogue_up = false;
  platform_watch_passes(drive_pass);
  platform_run_script(steps.data(), static_cast<int>(steps.size()), true);
  real_game();
  platform_watch_passes(nullptr);
  // Clears the quit the watcher asked for, so that the next run is not ended at once.
  platform_clear_quit();
  int passes = platform_script_passes();
  run.touch_pass = touch_pass;
  // The replay stops at the pass that touched the level, so pass 40 gives 41 steps; otherwise it
  // covers every pass played.
  int length = touch_pass >= 0 ? touch_pass + 1 : passes;
  run.replay = format_replay(steps.data(), length, comments);
  driving = nullptr;
  run_ticks = nullptr;
  return run;
}

int replay_touch_pass(int level, const std::string& replay) {
  std::vector<script_step> parsed(replay_frames_most);
  char error[200] = "";
  int count = parse_replay(replay.data(), static_cast<int>(replay.size()), parsed.data(),
                           replay_frames_most, error, sizeof error);
  // A replay that fails to parse gives -1, the same as one that never touches the level.
  if (count < 0) return -1;
  fresh_run_start(level);
  watched_level = level;
  touch_pass = -1;
  platform_watch_passes(watch_touch);
  platform_run_script(parsed.data(), count, true);
  real_game();
  platform_watch_passes(nullptr);
  platform_clear_quit();
  return touch_pass;
}
