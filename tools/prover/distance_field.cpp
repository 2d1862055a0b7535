/*
 * Turns a finished reach search into tick counts to each target box by walking the search's edges
 * backwards from every state that reaches the target, each step costing the search's hold ticks.
 * States are found again by a packed key of x, y and jump. Each target also gets a coarse grid of
 * 8-pixel squares, each holding the fewest ticks from any state in it, which ticks_to falls back
 * on for a hero where the search never stood.
 */
#include "distance_field.h"

#include <algorithm>

#include "data/attributes.h"
#include "world/collision.h"
#include "world/rules.h"

namespace {

// x takes bits 24 to 39, y bits 8 to 23 and jump the low byte, each cut to its width first, so a
// negative x or y wraps to a 16-bit value instead of spilling into the other fields.
uint64_t place_key(int x, int y, int jump) {
  return (static_cast<uint64_t>(static_cast<uint16_t>(x)) << 24) |
         (static_cast<uint64_t>(static_cast<uint16_t>(y)) << 8) | static_cast<uint8_t>(jump);
}

// Half-open spans: a hero at x=100 with weight 20 covers 100 to 119, so a box starting at 120 does
// not touch him.
bool overlaps(const reach_state& s, const target_box& b) {
  return s.y < b.y + b.h && b.y < s.y + height && s.x < b.x + b.w && b.x < s.x + weight;
}

constexpr int shot_reach = 400;

int square_of(const distance_field& d, int x, int y) {
  if (x < 0 || y < 0) return -1;
  int column = x / field_square, row = y / field_square;
  if (column >= d.columns || row >= d.rows) return -1;
  return row * d.columns + column;
}

// The beam is laser_h tall at the hero's mid-height. For a box wholly to his right, the gap runs
// from his right edge to the box's left; otherwise it runs from the box's right edge to his left,
// and a gap of zero or less means they overlap and the shot lands. Hero at 100, weight 20, box at
// 300: the gap is 120 to 300, 180 pixels, which is then tested for solid blocks.
bool shoots_into(const reach_state& s, const target_box& b) {
  int line = s.y + height / 2;
  if (line + laser_h <= b.y || line >= b.y + b.h) return false;
  int from = b.x >= s.x + weight ? s.x + weight : b.x + b.w;
  int to = b.x >= s.x + weight ? b.x : s.x;
  if (to - from > shot_reach) return false;
  return to <= from || !solid_at(from, line, to - from, laser_h, 0);
}

bool reaches(const reach_state& s, const target_box& b) {
  return b.shot ? shoots_into(s, b) : overlaps(s, b);
}

}  // namespace

bool box_reached(const reach_result& r, const target_box& b) {
  for (const reach_state& s : r.states)
    if (reaches(s, b)) return true;
  return false;
}

distance_field measure_distances(const reach_result& r, const std::vector<target_box>& targets) {
  distance_field d;
  d.columns = map_bitmap_w / field_square + 1;
  d.rows = map_bitmap_h / field_square + 1;
  size_t n = r.states.size();
  for (size_t i = 0; i < n; i++)
    d.state_at.emplace(place_key(r.states[i].x, r.states[i].y, r.states[i].jump),
                       static_cast<uint32_t>(i));
  const reach_predecessors leads(r);
  std::vector<uint32_t> queue;
  for (const target_box& b : targets) {
    std::vector<uint16_t> ticks(n, unreached_ticks);
    queue.clear();
    for (size_t i = 0; i < n; i++)
      if (reaches(r.states[i], b)) {
        ticks[i] = 0;
        queue.push_back(static_cast<uint32_t>(i));
      }
    // Every edge costs the same r.hold, so the queue's order is shortest-first and a state once
    // given a count is never lowered; leads.first[s] to leads.first[s + 1] index the states that
    // lead into s.
    for (size_t q = 0; q < queue.size(); q++) {
      uint32_t s = queue[q];
      // Saturates: a state whose next step would reach unreached_ticks is not expanded, so every
      // count stays below that mark.
      if (ticks[s] + r.hold >= unreached_ticks) continue;
      for (uint32_t k = leads.first[s]; k < leads.first[s + 1]; k++)
        if (ticks[leads.from[k]] == unreached_ticks) {
          ticks[leads.from[k]] = static_cast<uint16_t>(ticks[s] + r.hold);
          queue.push_back(leads.from[k]);
        }
    }
    std::vector<uint16_t> near(static_cast<size_t>(d.columns) * d.rows, unreached_ticks);
    for (size_t i = 0; i < n; i++) {
      int at = square_of(d, r.states[i].x, r.states[i].y);
      if (at >= 0 && ticks[i] < near[at]) near[at] = ticks[i];
    }
    d.near.push_back(std::move(near));
    d.ticks.push_back(std::move(ticks));
  }
  return d;
}

int ticks_to(const distance_field& d, int x, int y, int jump, int t) {
  auto found = d.state_at.find(place_key(x, y, jump));
  if (found != d.state_at.end()) {
    uint16_t v = d.ticks[t][found->second];
    return v == unreached_ticks ? -1 : v;
  }
  int at = square_of(d, x, y);
  if (at < 0) return -1;
  uint16_t best = d.near[t][at];
  // Only an empty square looks at the eight squares around it; its own empty entry drops out of
  // the minimum.
  if (best == unreached_ticks)
    for (int dy = -1; dy <= 1; dy++)
      for (int dx = -1; dx <= 1; dx++) {
        int beside = square_of(d, x + dx * field_square, y + dy * field_square);
        if (beside >= 0) best = std::min(best, d.near[t][beside]);
      }
  return best == unreached_ticks ? -1 : best;
}

bool place_known(const distance_field& d, int x, int y, int jump) {
  return d.state_at.count(place_key(x, y, jump)) != 0;
}
