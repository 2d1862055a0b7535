// The search for a winning run: from the level's first tick, one step of
// progress at a time (a power-up taken or a counted monster killed, at last
// the finish touched), each found by a best-first search over the whole game
// state (the monsters, lasers, health and electricity included) with
// repeated states merged, its moves inputs held for a few ticks and its guide
// the ticks to the nearest thing still missing.
#pragma once
#include <functional>
#include <vector>

#include "world/tick_command.h"

// What the search aims at: the finish is target 0, power-up i of the file is
// target i, and monster j of the file (its place to be shot from) is target
// powerups + j.
struct search_goal {
  int powerups = 0;
  // Ticks from where the hero stands to the target, or a negative number
  // when it is not known.
  std::function<int(int x, int y, int jump, int target)> ticks_to;
  // Whether the guide knows the hero's state exactly, so that an unknown
  // way from it means there is none.
  std::function<bool(int x, int y, int jump)> known_place;
};

struct search_result {
  bool found = false;
  std::vector<tick_command> run;  // from the level's first tick
  long states = 0;                // states visited
  long bytes = 0;                 // the most memory the states took at once
  int best_taken = 0;             // the most power-ups taken on the way
  int best_killed = 0;            // the most counted monsters killed on the way
};

// From the world as it is now (the level's first tick run); the world is as
// it was afterwards.
search_result search_run(const search_goal& goal, double seconds, long max_bytes);
