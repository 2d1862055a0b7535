// save.sav: the highest level reached. Whatever the file holds, the reader
// returns, and the load-game screen offers only levels the campaign has.
#include "data/attributes.h"
#include "data/settings.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  in_work_folder here;
  write_input("save.sav", data, size);
  gameop.level_count = 6;
  levelmax = 0;
  must(fatal_message_of(take_save).empty(), "a save file ended the game");
  must(levelmax >= 0 && levelmax <= gameop.level_count, "a recorded level the campaign lacks",
       std::to_string(levelmax));
  return 0;
}
