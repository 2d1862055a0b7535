/*
 * Enumerates the hero's states in a level by running the game's own tick from each state with each
 * key action, and records which state each try leads to. Monsters, power-ups, lasers and
 * animations are counted out while it runs; they, the platforms' ways and the saved play state are
 * put back at the end. An exact reach keys states by place, jump counter and platform placement. A
 * guide reach holds each action for four ticks and stands the platforms still at sampled points of
 * their ways. reach_run turns a state back into ticks through its parents, and reach_escapes walks
 * the recorded moves backward.
 */
#include "reach.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>

#include "data/attributes.h"
#include "shell/play_loop.h"
#include "shell/transitions.h"
#include "world/collision.h"
#include "world/movement.h"
#include "world/records.h"
#include "world/rules.h"
#include "world/world_state.h"

// a % 3 picks no key, left or right, and a >= 3 adds jump, so 4 is left with jump and 5 is right
// with jump.
tick_command reach_action(int a) {
  tick_command c;
  c.left = a % 3 == 1;
  c.right = a % 3 == 2;
  c.jump = a >= 3;
  return c;
}

namespace {

// Open addressing over 64-bit keys; a slot holds the state's index + 1.
struct state_index {
  std::vector<uint64_t> keys;
  // A slot of 0 means empty, which is why a state's index is stored plus one.
  std::vector<uint32_t> slots;
  size_t used = 0;

  // `room` must be a power of two, since probing masks with size - 1; growing doubles it.
  explicit state_index(size_t room) : keys(room), slots(room, 0) {}
  // Spreads the key's bits so that states with nearby places fall in different slots.
  static uint64_t mix(uint64_t k) {
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdULL;
    k ^= k >> 33;
    return k;
  }
  // Re-stores every key in a table twice the size, each keeping its state's index.
  void grow() {
    state_index bigger(keys.size() * 2);
    for (size_t i = 0; i < keys.size(); i++)
      if (slots[i]) bigger.put(keys[i], slots[i] - 1);
    *this = std::move(bigger);
  }
  // The index of the state under `key`, or `fresh` after storing it there.
  uint32_t find_or_put(uint64_t key, uint32_t fresh) {
    // Keeps the table at most half full, so the probe below always meets an empty slot.
    if (2 * (used + 1) > keys.size()) grow();
    size_t mask = keys.size() - 1;
    for (size_t i = mix(key) & mask;; i = (i + 1) & mask) {
      if (!slots[i]) {
        keys[i] = key;
        slots[i] = fresh + 1;
        used++;
        return fresh;
      }
      if (keys[i] == key) return slots[i] - 1;
    }
  }
  // Only growing calls this, with keys already distinct, so it looks for no match.
  void put(uint64_t key, uint32_t index) {
    size_t mask = keys.size() - 1;
    size_t i = mix(key) & mask;
    while (slots[i]) i = (i + 1) & mask;
    keys[i] = key;
    slots[i] = index + 1;
    used++;
  }
};

// Four numbers per moving platform, from 1 up: its x and y, then its two directions; put_platforms
// reads them back from 4*i-4 to 4*i-1.
std::vector<int> platforms_now() {
  std::vector<int> p;
  for (int i = 1; i <= movacc; i++) {
    p.push_back(world[objacc + i].x);
    p.push_back(world[objacc + i].y);
    p.push_back(movep[i].dir);
    p.push_back(movep[i].dir_y);
  }
  return p;
}

void put_platforms(const std::vector<int>& p) {
  for (int i = 1; i <= movacc; i++) {
    world[objacc + i].x = p[4 * i - 4];
    world[objacc + i].y = p[4 * i - 3];
    movep[i].dir = p[4 * i - 2];
    movep[i].dir_y = p[4 * i - 1];
  }
}

bool touches_finish() {
  return collision_detect(finish.x, finish.y, finish_w, finish_h, query::hero, direction::none) != 0;
}

// Packs x and y in 16 bits each and the jump counter in 6 bits; for example x 3, y 2, jump 1 give
// (3*65536+2)*64+1 = 12583041. An exact reach shifts in the platform placement's index too, so the
// same place at another platform rhythm is another state.
uint64_t key_of(const reach_state& s, bool phases) {
  uint64_t k = static_cast<uint16_t>(s.x);
  k = k << 16 | static_cast<uint16_t>(s.y);
  k = k << 6 | (s.jump & 63);
  if (phases) k = k << 26 | (s.platforms & 0x3FFFFFF);
  return k;
}

// Whether the hero's box, grown by a few pixels, meets platform i placed as
// `places` says: only then does where it is matter to his next move.
// A platform placed where the hero already is would hold him inside it:
// not a place for the guide to try.
bool touches_placed(const std::vector<int>& places, int i) {
  const level_object& w = world[objacc + i];
  int x = places[4 * i - 4], y = places[4 * i - 3];
  // An 8-pixel margin around the hero's box; `inside` below is plain overlap.
  bool near = player_y - 8 < y + w.h && y < player_y + height + 8 && player_x - 8 < x + w.w &&
              x < player_x + weight + 8;
  bool inside = player_y < y + w.h && y < player_y + height && player_x < x + w.w &&
                x < player_x + weight;
  return near && !inside;
}

constexpr int guide_places = 5;

// The platforms all out of the way; then each platform on its own at each
// of a few shares of its way, going out, the others out of the way.
std::vector<std::vector<int>> places_along_the_ways() {
  std::vector<int> away;
  for (int i = 1; i <= movacc; i++) away.insert(away.end(), {-100000, -100000, way_out, way_out});
  std::vector<std::vector<int>> all{away};
  for (int i = 1; i <= movacc; i++)
    for (int k = 0; k < guide_places; k++) {
      const level_mover& m = movep[i];
      std::vector<int> p = away;
      // Stop k lies k quarters along the way: a way from x 0 to 100 gives 0, 25, 50, 75, 100.
      // Platform i's stop k is entry 1 + 5*(i-1) + k of the list, which the reach loop inverts.
      p[4 * i - 4] = m.x + (m.x_end - m.x) * k / (guide_places - 1);
      p[4 * i - 3] = m.y + (m.y_end - m.y) * k / (guide_places - 1);
      all.push_back(p);
    }
  return all;
}

}  // namespace

reach_result reach_everywhere(reach_mode mode, long max_states, double seconds) {
  const bool phases = mode == reach_mode::exact;
  using clock = std::chrono::steady_clock;
  auto deadline = clock::now() + std::chrono::duration_cast<clock::duration>(
                                     std::chrono::duration<double>(seconds));
  std::vector<unsigned char> kept(play_state_size());
  save_play_state(kept.data());
  const int kept_monacc = monacc, kept_monsters = monsters, kept_pwuacc = pwuacc;
  const int kept_anmacc = anmacc;
  // The animations only show: they never stop him.
  monacc = monsters = pwuacc = nrlaser = anmacc = 0;
  di = 0;

  reach_result r;
  r.phases = phases;
  // The guide's moves are held for a few ticks: it looks for ways, not runs.
  r.hold = mode == reach_mode::guide ? 4 : 1;
  // Each distinct placement of the platforms gets one index in r.platform_places, shared by every
  // state that has it.
  std::map<std::vector<int>, uint32_t> place_index;
  auto place_of = [&](const std::vector<int>& p) {
    auto found = place_index.find(p);
    if (found != place_index.end()) return found->second;
    uint32_t i = static_cast<uint32_t>(r.platform_places.size());
    r.platform_places.push_back(p);
    place_index.emplace(p, i);
    return i;
  };

  state_index index(1 << 16);
  // State 0 is the start, its own parent; reach_run stops there.
  reach_state first{static_cast<int16_t>(player_x), static_cast<int16_t>(player_y),
                    static_cast<uint8_t>(jump_counter), 0, 0, place_of(platforms_now()), 0, 0};
  first.ends = touches_finish() ? ends_finish : 0;
  r.states.push_back(first);
  index.find_or_put(key_of(first, phases), 0);

  // With no samples (an exact reach, or no moving platforms) the platforms move as in play.
  const std::vector<std::vector<int>> samples =
      mode == reach_mode::guide && movacc > 0 ? places_along_the_ways() : std::vector<std::vector<int>>{};
  // The guide's platforms stand still where it places them, as blocks: both
  // ends of each way at its place (put back afterwards).
  std::vector<level_mover> ways(movep, movep + movacc + 1);
  auto stand_still = [&](const std::vector<int>& p) {
    for (int i = 1; i <= movacc; i++) {
      movep[i].x = movep[i].x_end = p[4 * i - 4];
      movep[i].y = movep[i].y_end = p[4 * i - 3];
    }
  };
  std::vector<uint32_t> sample_places;
  for (const std::vector<int>& p : samples) sample_places.push_back(place_of(p));
  bool cut = false;
  // r.states grows inside the loop and serves as the queue, so states are expanded in the order
  // they were first met, fewest steps from the start first.
  for (uint32_t i = 0; i < r.states.size(); i++) {
    // The clock is read only once every 1024 states.
    if ((i & 1023) == 0 && clock::now() > deadline) {
      cut = true;
      break;
    }
    const reach_state s = r.states[i];
    std::vector<uint32_t> tried{s.platforms};
    if (!samples.empty()) {
      player_x = s.x;
      player_y = s.y;
      // Entry 0 is the all-away placement; each other entry is tried only when its platform would
      // meet the hero.
      for (size_t k = 1; k < samples.size(); k++)
        if (touches_placed(samples[k], 1 + static_cast<int>(k - 1) / guide_places))
          tried.push_back(sample_places[k]);
    }
    for (uint32_t places : tried)
      for (int a = 0; a < reach_actions; a++) {
        player_x = s.x;
        player_y = s.y;
        jump_counter = s.jump;
        put_platforms(r.platform_places[places]);
        if (!samples.empty()) stand_still(r.platform_places[places]);
        // Health is reset for each try so that damage from an earlier try never carries over; the
        // held ticks stop at a death.
        health = 100;
        for (int t = 0; t < r.hold && health > 0; t++) {
          play_tick(reach_action(a));
          play_step(nullptr);
        }
        // A death marks the state it was tried from, and its move records no_state, so each try
        // still adds exactly one entry to r.next.
        if (health <= 0) {
          r.states[i].ends |= ends_death;
          r.next.push_back(no_state);
          continue;
        }
        // A guide state always records the all-away placement, so which platforms matter is found
        // anew from its place.
        reach_state n{static_cast<int16_t>(player_x),
                      static_cast<int16_t>(player_y),
                      static_cast<uint8_t>(jump_counter),
                      static_cast<uint8_t>(a),
                      0,
                      samples.empty() ? place_of(platforms_now()) : sample_places[0],
                      i,
                      s.tick + r.hold};
        uint32_t fresh = static_cast<uint32_t>(r.states.size());
        // A key met before links to the state already stored, keeping that state's first parent
        // and so its shortest way.
        uint32_t at = index.find_or_put(key_of(n, phases), fresh);
        if (at == fresh) {
          n.ends = touches_finish() ? ends_finish : 0;
          r.states.push_back(n);
        }
        r.next.push_back(at);
      }
    // Closes the range of state i's moves in r.next; a state never expanded gets no range, which
    // reach_escapes relies on.
    r.next_of.push_back(static_cast<uint32_t>(r.next.size()));
    // Checked after a full expansion, so each expanded state has all its moves recorded.
    if (static_cast<long>(r.states.size()) > max_states) {
      cut = true;
      break;
    }
  }
  r.complete = !cut;
  // Puts back the ways that stand_still overwrote.
  std::copy(ways.begin(), ways.end(), movep);

  monacc = kept_monacc;
  monsters = kept_monsters;
  anmacc = kept_anmacc;
  pwuacc = kept_pwuacc;
  restore_play_state(kept.data());
  return r;
}

// Walks parents back to the start and reverses, repeating each action r.hold times: with hold 4, a
// state two steps away gives 8 ticks. The level's first tick is not part of it.
std::vector<tick_command> reach_run(const reach_result& r, uint32_t index) {
  std::vector<tick_command> run;
  while (index != 0) {
    for (int t = 0; t < r.hold; t++) run.push_back(reach_action(r.states[index].action));
    index = r.states[index].parent;
  }
  return std::vector<tick_command>(run.rbegin(), run.rend());
}

// Reverses the recorded moves into compact ranges: first[s] to first[s+1] in `from` are the states
// with a move into s, one entry per such move.
reach_predecessors::reach_predecessors(const reach_result& r) : first(r.states.size() + 1, 0) {
  for (uint32_t to : r.next)
    if (to != no_state) first[to + 1]++;
  // Running sums turn the counts into each range's start.
  for (size_t i = 0; i + 1 < first.size(); i++) first[i + 1] += first[i];
  from.resize(first.back());
  // Write position of each state's range, advanced as its predecessors are filled in.
  std::vector<uint32_t> fill(first.begin(), first.end() - 1);
  for (size_t i = 0; i + 1 < r.next_of.size(); i++)
    for (uint32_t k = r.next_of[i]; k < r.next_of[i + 1]; k++)
      if (r.next[k] != no_state) from[fill[r.next[k]]++] = static_cast<uint32_t>(i);
}

// Marks every state from which some chain of moves reaches a state with an end flag (the finish
// touched, or a move that killed) or a state never expanded; the states left unmarked are traps.
std::vector<bool> reach_escapes(const reach_result& r) {
  const reach_predecessors leads(r);
  size_t expanded = r.next_of.size() - 1;
  std::vector<bool> escapes(r.states.size(), false);
  std::vector<uint32_t> queue;
  for (size_t i = 0; i < r.states.size(); i++)
    // A state never expanded may lead anywhere.
    if (r.states[i].ends || i >= expanded) {
      escapes[i] = true;
      queue.push_back(static_cast<uint32_t>(i));
    }
  // The queue grows while it is walked: a breadth-first walk backward over the moves.
  for (size_t q = 0; q < queue.size(); q++)
    for (uint32_t k = leads.first[queue[q]]; k < leads.first[queue[q] + 1]; k++)
      if (!escapes[leads.from[k]]) {
        escapes[leads.from[k]] = true;
        queue.push_back(leads.from[k]);
      }
  return escapes;
}
