// The game info file "GAMEINFOS.txt": mission briefings and level file paths.
#pragma once
#include <allegro.h>

#include "data/data_file.h"

constexpr int mission_slots = 10;
constexpr int map_slots = 99;
constexpr int map_path_room = 50;  // 49 characters and the terminator

struct mission_entry {
  // The briefing picture's path: the picture is read when it is shown, so
  // that play does not hold every briefing.
  char picture[max_path + 1];
  int level;  // the level it is shown before
};

// The briefings, 1 .. missions.
extern int missions;
extern mission_entry mission[mission_slots];
// The level files' paths, 1 .. gameop.level_count, indexed by level number.
extern char maps[map_slots][map_path_room];

void take_infos();
