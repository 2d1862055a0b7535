#include "data/game_info.h"

#include <cstdio>
#include <cstring>

#include "data/attributes.h"
#include "data/data_file.h"
#include "procedures/resource_check.h"

int missions;
mission_entry mission[mission_slots];
char maps[map_slots][map_path_room];

void take_infos() {
  data_file f("GAMEINFOS.txt");
  require_open(f);

  int mission_count = 0;
  require(read_count(f, mission_count, mission_slots - 1, "the number of missions"), f);
  missions = mission_count;
  for (int i = 1; i <= mission_count; i++) {
    char what[64];
    std::snprintf(what, sizeof what, "the level of mission %d", i);
    require(read_int(f, mission[i].level, what), f);
    std::snprintf(what, sizeof what, "the briefing picture of mission %d", i);
    require(read_path(f, mission[i].picture, max_path, what), f);
    // Read once now all the same, so that a missing or broken briefing ends
    // the start-up as every other picture of the files does.
    destroy_bitmap(load_verified(mission[i].picture));
  }

  // A campaign without a level would leave the play loop nothing to build.
  int level_count = 0;
  require(read_bounded(f, level_count, 1, map_slots - 1, "the number of levels"), f);
  gameop.level_count = level_count;
  for (int i = 1; i <= level_count; i++) {
    char what[64];
    std::snprintf(what, sizeof what, "the path of level %d", i);
    char path[map_path_room];
    require(read_path(f, path, map_path_room - 1, what), f);
    std::memcpy(maps[i], path, sizeof path);
  }

  gameop.current_level = 1;
}
