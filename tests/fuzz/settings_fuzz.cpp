// SETTINGS.txt: the music and sound switches. A garbled file is never worth
// stopping the game for: whatever it holds, the reader returns.
#include "data/settings.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  in_work_folder here;
  write_input("SETTINGS.txt", data, size);
  musicon = soundon = 1;
  must(fatal_message_of(take_settings).empty(), "a settings file ended the game");
  return 0;
}
