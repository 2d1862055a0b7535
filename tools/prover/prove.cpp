#include "prove.h"

#include <algorithm>
#include <cstdarg>
#include <chrono>
#include <cstdio>
#include <memory>
#include <numeric>
#include <unordered_set>

#include "data/attributes.h"
#include "data/data_file.h"
#include "distance_field.h"
#include "game_run.h"
#include "level_setup.h"
#include "reach.h"
#include "search.h"
#include "shell/play_loop.h"
#include "world/level_file.h"
#include "world/level_release.h"
#include "world/level_plan.h"
#include "world/records.h"
#include "world/rules.h"

namespace {

using steady = std::chrono::steady_clock;

// Bounds that keep the whole prover within a gigabyte: the exact reach
// alone, then the guide's reach with its distances and the search's states.
// A guide state takes about 100 bytes, and 2 more for each target's
// distance.
constexpr long guide_bytes_most = 300L << 20;
long guide_states_most(size_t targets) {
  return std::min(3000000L, guide_bytes_most / (100 + 2 * static_cast<long>(targets)));
}
constexpr long exact_states_most = 8000000;
constexpr long search_bytes_most = 700L << 20;
constexpr int traps_told_most = 10;

double seconds_left(steady::time_point deadline) {
  return std::max(0.0, std::chrono::duration<double>(deadline - steady::now()).count());
}

std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* pattern, ...) {
  char text[600];
  va_list args;
  va_start(args, pattern);
  std::vsnprintf(text, sizeof text, pattern, args);
  va_end(args);
  return text;
}

// The level's targets as they stand after its first tick: the finish strip,
// each power-up, each monster's box to shoot into.
std::vector<target_box> level_targets() {
  std::vector<target_box> targets{{finish.x, finish.y, finish_w, finish_h}};
  for (int i = 1; i <= pwuacc; i++)
    targets.push_back({powerup[i].x, powerup[i].y, powerup[i].w, powerup[i].h});
  for (int i = 1; i <= monacc; i++)
    targets.push_back({monster[i].x, monster[i].y, monster[i].w, monster[i].h, true});
  return targets;
}

// The hero's top-left in each tick of a run from the level's first tick.
std::vector<std::pair<int, int>> places_of(int level, BITMAP* map, const std::vector<tick_command>& run) {
  start_level_search(level, map);
  std::vector<std::pair<int, int>> places{{player_x, player_y}};
  for (size_t t = 1; t < run.size(); t++) {
    play_tick(run[t]);
    play_step(nullptr);
    di = 0;
    places.push_back({player_x, player_y});
  }
  return places;
}

// The trapped states in groups that lead into each other; of each group the
// first met where he stands still when he lets go of every key, or the first
// met when he never does.
std::vector<uint32_t> first_of_each_trap(const reach_result& r, const std::vector<bool>& escapes) {
  std::vector<uint32_t> group(r.states.size());
  std::iota(group.begin(), group.end(), 0u);
  auto root = [&](uint32_t i) {
    while (group[i] != i) i = group[i] = group[group[i]];
    return i;
  };
  for (size_t i = 0; i + 1 < r.next_of.size(); i++)
    for (uint32_t k = r.next_of[i]; k < r.next_of[i + 1]; k++) {
      uint32_t n = r.next[k];
      if (n != no_state && !escapes[i] && !escapes[n]) group[root(i)] = root(n);
    }
  auto stands = [&](uint32_t i) { return r.next_of[i] < r.next_of[i + 1] && r.next[r.next_of[i]] == i; };
  std::vector<uint32_t> first;
  std::vector<long> told(r.states.size(), -1);
  for (uint32_t i = 0; i < r.states.size(); i++) {
    if (escapes[i]) continue;
    long& at = told[root(i)];
    if (at < 0) {
      at = static_cast<long>(first.size());
      first.push_back(i);
    } else if (stands(i) && !stands(first[at])) {
      first[at] = i;
    }
  }
  return first;
}

// What an exhaustive reach shows no run can meet, at the lines that place it.
void unmet_conditions(const reach_result& r, const level_plan& plan, const char* path, proof& p) {
  bool finish_touched = false;
  for (const reach_state& s : r.states) finish_touched |= (s.ends & ends_finish) != 0;
  int charges = plan.electricity;
  for (int i = 1; i <= plan.powerup_count; i++) {
    const level_object& o = plan.powerups[i].record;
    target_box b{o.x, o.y, o.w, o.h};
    if (box_reached(r, b)) {
      const powerup_rule& rule = powerup_rule_of(o.kind);
      charges += rule.effect == powerup_effect::mystery ? 1 : rule.charge;
    } else {
      p.lines.push_back(format("%s:%d: no run reaches power-up %d at %d,%d", path,
                               plan.powerups[i].line, i, o.x, o.y));
      p.missed.push_back({o.x, o.y, o.w, o.h});
    }
  }
  for (int i = 1; i <= plan.monster_count; i++) {
    const level_mover& m = plan.monsters[i].record;
    const monster_rule& rule = monster_rule_of(m.kind);
    if (!rule.must_die) continue;
    const char* why = nullptr;
    if (charges == 0)
      why = "the hero never has a charge to fire";
    else if (rule.gait == monster_gait::still && !box_reached(r, target_box{m.x, m.y, m.w, m.h, true}))
      why = "no place the hero reaches fires into it";
    if (!why) continue;
    p.lines.push_back(format("%s:%d: no run kills monster %d at %d,%d: %s", path,
                             plan.monsters[i].line, i, m.x, m.y, why));
    p.missed.push_back({m.x, m.y, m.w, m.h});
  }
  if (!finish_touched) {
    p.lines.push_back(format("%s:%d: no run reaches the finish strip at %d,%d", path,
                             plan.finish_line, plan.finish_x, plan.finish_y));
    p.missed.push_back({plan.finish_x, plan.finish_y, finish_w, finish_h});
  }
}

void keep_reached(const reach_result& r, proof& p) {
  std::unordered_set<uint32_t> seen;
  p.reached.clear();
  for (const reach_state& s : r.states)
    if (seen.insert(static_cast<uint32_t>(static_cast<uint16_t>(s.x)) << 16 | static_cast<uint16_t>(s.y)).second)
      p.reached.push_back({s.x, s.y});
}

}  // namespace

proof prove_level(const char* path, double seconds) {
  const steady::time_point deadline =
      steady::now() + std::chrono::duration_cast<steady::duration>(std::chrono::duration<double>(seconds));
  proof p;
  char error[400];
  auto plan = std::make_unique<level_plan>();
  {
    data_file f(path);
    bool read = f.file && read_level_plan(f, *plan);
    if (!read || !load_level(path, error, sizeof error)) {
      p.outcome = verdict::file_error;
      p.lines.push_back(f.file && !read ? f.error : !f.file ? format("%s: could not open it", path) : error);
      return p;
    }
    // Only read to be checked: the runs read it again.
    forget_level();
    release_static_pictures();
  }
  const int level = campaign_level_of(path);
  if (level == 0) {
    p.outcome = verdict::file_error;
    p.lines.push_back(format("%s: the path is too long for the game", path));
    return p;
  }
  BITMAP* map = create_bitmap(map_bitmap_w, map_bitmap_h);

  // First every state the rules allow, where a sixth of the time and the
  // memory let it finish (where the platforms' rhythms multiply the hero's
  // places past what memory holds, it is cut short): it alone can say what
  // no run reaches and where the hero is trapped for good.
  const steady::time_point exact_start = steady::now();
  start_level_search(level, map);
  std::vector<std::string> trap_lines;
  bool everywhere = false;
  size_t exact_states = 0;
  {
    reach_result exact = reach_everywhere(reach_mode::exact, exact_states_most, seconds / 6);
    everywhere = exact.complete;
    exact_states = exact.states.size();
    if (everywhere) {
      keep_reached(exact, p);
      unmet_conditions(exact, *plan, path, p);
      if (!p.missed.empty()) p.outcome = verdict::not_finishable;
      // Where no run from the start reaches the finish, every place is a
      // trap: the lines above say why, and the traps would say no more.
      const std::vector<bool> escapes = reach_escapes(exact);
      std::vector<uint32_t> traps;
      if (escapes[0]) traps = first_of_each_trap(exact, escapes);
      for (size_t k = 0; k < traps.size() && static_cast<int>(k) < traps_told_most; k++) {
        std::vector<tick_command> ticks{tick_command{}};
        std::vector<tick_command> rest = reach_run(exact, traps[k]);
        ticks.insert(ticks.end(), rest.begin(), rest.end());
        driven_run run = drive_run(level, ticks, {"A run into a trap of " + std::string(path)});
        const reach_state& s = exact.states[traps[k]];
        int frame = run.passes.empty() ? 0 : run.passes.back();
        p.traps.push_back({s.x, s.y, frame, run.replay});
        trap_lines.push_back(format("%s: soft-lock: the hero is trapped at x %d y %d (frame %d)",
                                    path, s.x, s.y, frame));
      }
      if (static_cast<int>(traps.size()) > traps_told_most)
        trap_lines.push_back(format("%s: %zu more soft-locks", path, traps.size() - traps_told_most));
    }
  }
  const double exact_seconds = std::chrono::duration<double>(steady::now() - exact_start).count();
  p.states += static_cast<long>(exact_states);

  // Then, unless some condition is already out of reach, the search, guided
  // by the ticks to each target over the places a guide reach found; its
  // run is checked in the game started afresh.
  search_result found;
  start_level_search(level, map);
  const int first_powerups = pwuacc, first_counted = monsters;
  if (p.outcome != verdict::not_finishable) {
    const std::vector<target_box> targets = level_targets();
    reach_result guide = reach_everywhere(reach_mode::guide, guide_states_most(targets.size()), seconds / 4);
    distance_field d = measure_distances(guide, targets);
    if (!everywhere) keep_reached(guide, p);
    p.states += static_cast<long>(guide.states.size());
    search_goal goal{pwuacc, [&](int x, int y, int j, int t) { return ticks_to(d, x, y, j, t); },
                     [&](int x, int y, int j) { return place_known(d, x, y, j); }};
    found = search_run(goal, seconds_left(deadline), search_bytes_most);
    p.states += found.states;
  }
  if (found.found) {
    driven_run run = drive_run(level, found.run, {"The level prover's run through " + std::string(path)});
    int touch = replay_touch_pass(level, run.replay);
    if (touch >= 0) {
      p.outcome = verdict::finishable;
      p.touch_frame = touch;
      p.replay = run.replay;
      p.lines.push_back(format("%s: finishable: the finish is touched in frame %d", path, touch));
      p.run_places = places_of(level, map, found.run);
    }
  }
  if (p.outcome == verdict::undecided)
    p.lines.push_back(format(
        "%s: undecided in %.0f s: the search took %d of %d power-ups and killed %d of %d counted "
        "monsters, and never touched the finish%s",
        path, seconds, found.best_taken, first_powerups, found.best_killed, first_counted,
        everywhere ? "" : "; the hero's every place was not searched"));
  p.lines.insert(p.lines.end(), trap_lines.begin(), trap_lines.end());
  p.summary = format("%ld states in %.1f s: the exact reach %zu in %.1f s (%s), the search %ld",
                     p.states, seconds - seconds_left(deadline), exact_states, exact_seconds,
                     everywhere ? "every place" : "cut short", found.states);
  destroy_bitmap(map);
  forget_level();
  return p;
}
