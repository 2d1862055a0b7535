// Every place the hero can be in a level: from the level's first tick, every
// input in every tick, stepped by the game's own code with the monsters and
// power-ups taken out (they never stop him, only hurt him or give him
// things). A state is the hero's place, his jump and the platforms' places.
//
// How the platforms' places count:
// - exact: they tell states apart, so every state the rules allow is
//   visited: what is not reached cannot be;
// - guide: they do not, and near a platform's way every input is tried with
//   the platforms at each of a few places along their ways: not every
//   state, nor only real ones, but the ways across that platforms open, as
//   a guide for the search; its inputs are held for four ticks.
#pragma once
#include <cstdint>
#include <vector>

#include "world/tick_command.h"

// The inputs tried in every tick.
constexpr int reach_actions = 6;
tick_command reach_action(int a);

struct reach_state {
  int16_t x, y;
  uint8_t jump;
  uint8_t action;  // the input that led here from the parent
  uint8_t ends;    // ends_finish when the hero's box touches the finish strip
  uint32_t platforms;  // the platforms' places, an index into reach_result::platform_places
  uint32_t parent;     // the state it was reached from; itself for the first
  uint32_t tick;       // ticks since the level's first tick
};
constexpr uint8_t ends_finish = 1, ends_death = 2;

struct reach_result {
  bool complete = false;  // every state was visited within the budgets
  bool phases = false;    // the platforms' places told states apart
  int hold = 1;           // ticks each input is held
  std::vector<reach_state> states;
  // The successors of the states expanded, state i's from next_of[i] to
  // next_of[i + 1]: a state's index, or no_state when the hero died.
  std::vector<uint32_t> next;
  std::vector<uint32_t> next_of{0};
  // Each platform's x, y, way across and way up and down, per index.
  std::vector<std::vector<int>> platform_places;
};
constexpr uint32_t no_state = 0xFFFFFFFFu;

// From the world as it is now (the level's first tick run), within the
// budgets; the world is as it was afterwards.
enum class reach_mode { exact, guide };
reach_result reach_everywhere(reach_mode mode, long max_states, double seconds);

// The ticks that lead from the first state to state `index`.
std::vector<tick_command> reach_run(const reach_result& r, uint32_t index);

// The states that lead to each state: state i's are from[first[i]] to
// from[first[i + 1]].
struct reach_predecessors {
  std::vector<uint32_t> first, from;
  explicit reach_predecessors(const reach_result& r);
};

// Which states can still touch the finish strip or end the hero's life.
std::vector<bool> reach_escapes(const reach_result& r);
