// GAMEINFOS.txt: the briefings and the level paths. What it accepts fits
// the tables from entry 1 on; what it refuses ends the start-up with the
// file and line.
#include <cstring>

#include "data/attributes.h"
#include "data/game_info.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  in_work_folder here;
  write_input("GAMEINFOS.txt", data, size);
  // Entry 0 of each table is never used; a write there is a slip of one.
  mission[0] = mission_entry{"", 12345};
  std::strcpy(maps[0], "entry zero");
  missions = 0;
  gameop.level_count = 0;
  gameop.current_level = 4;
  std::string message = fatal_message_of(take_infos);
  if (message.empty()) {
    must(missions >= 0 && missions < mission_slots, "a mission count past the table");
    for (int i = 1; i <= missions; i++)
      must(mission[i].picture[0] != '\0', "a briefing left out");
    must(gameop.level_count >= 1 && gameop.level_count < map_slots,
         "a level count past the table");
    for (int i = 1; i <= gameop.level_count; i++)
      must(std::memchr(maps[i], '\0', map_path_room) != nullptr && maps[i][0] != '\0',
           "a level path not held whole");
    must(gameop.current_level == 1, "the game does not start at level 1");
  } else {
    check_refusal(message, "Error : ", "GAMEINFOS.txt", data, size, true);
  }
  must(mission[0].picture[0] == '\0' && mission[0].level == 12345 &&
           std::strcmp(maps[0], "entry zero") == 0,
       "entry 0 written");
  return 0;
}
