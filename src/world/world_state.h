// Everything of a level that its file or its play writes, named once: the
// tables with their counts, the single records and the scalars. A whole copy
// shows that a refused level file left all of it alone; the part that play
// changes is saved and restored by a search over the level.
#pragma once
#include <string>
#include <vector>

// Every part of the world as it was when the copy was made, byte for byte.
struct world_state {
  std::vector<unsigned char> bytes;

  world_state();  // the world as it is now
  void put_back() const;
  // The first part that differs from the world now, or "" when none does.
  std::string difference() const;
};

// What play changes: the scalars, the single records it writes, and the live
// entries of the tables, in as few bytes as they take now.
int play_state_size();
// Writes play_state_size() bytes to `out`.
void save_play_state(unsigned char* out);
// The world as save_play_state found it. The level's own parts (its blocks,
// sizes and dialogue) must be those of the same level.
void restore_play_state(const unsigned char* in);
