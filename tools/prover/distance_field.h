// Ticks from each place the hero can be to each place he must reach (a
// power-up's box, the finish strip), over the places the reach search found:
// the search's guide towards what is still missing.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "reach.h"

// A box to touch, or with `shot`, a monster's box to shoot into: reached
// from where a laser fired either way flies into it, not 400 pixels off and
// with no block between.
struct target_box {
  int x, y, w, h;
  bool shot = false;
};

struct distance_field {
  std::unordered_map<uint64_t, uint32_t> state_at;  // by the hero's x, y and jump
  std::vector<std::vector<uint16_t>> ticks;         // per target, per state
  // Per target, per square of the level, the fewest ticks from any state
  // there: for a hero where no state of the reach stood.
  std::vector<std::vector<uint16_t>> near;
  int columns = 0, rows = 0;
};

constexpr int field_square = 8;

constexpr uint16_t unreached_ticks = 0xFFFF;

// The boxes are the targets 0, 1, ...
distance_field measure_distances(const reach_result& r, const std::vector<target_box>& targets);

// Ticks from the hero at (x, y, jump) to target t, from his own state or,
// when the reach found none like it, from his square or the squares beside
// it; -1 when not known.
int ticks_to(const distance_field& d, int x, int y, int jump, int t);

// Whether the reach found the hero at (x, y, jump).
bool place_known(const distance_field& d, int x, int y, int jump);

// Whether any state reached box `b`.
bool box_reached(const reach_result& r, const target_box& b);
