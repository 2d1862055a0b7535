// What the player asks of the hero in one tick. Play fills it from the keys;
// a replay or a search over a level fills it from its run.
#pragma once

struct tick_command {
  bool left = false, right = false;  // walk; right wins when both are asked
  bool jump = false;                 // held: he rises, up to a jump's height
  bool fire = false;                 // a fresh press: one laser
};
