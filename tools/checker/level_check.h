// The level checker's rules: what the game would refuse in a level file, and
// what it would load but leave unfinishable or broken. Used by the level
// makers' tools; the game itself never calls it.
#pragma once
#include <string>
#include <vector>

struct level_fault {
  int line;  // 0 when the fault belongs to the whole file
  std::string message;
};

// The hero's frame size from GAMEATR.txt in the working directory, or the
// shipped 40x64 when that file cannot be read.
void read_hero_size(int& w, int& h);

// Every fault of the level file at `path`, in line order. Pictures and sounds
// are looked up from the working directory, as the game does; Allegro must be
// installed and a colour depth set.
std::vector<level_fault> check_level(const char* path, int hero_w, int hero_h);
