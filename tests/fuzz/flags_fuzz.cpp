// data/flags/flags.txt: the pictures a planted flag picks from. What it
// accepts is at least one flag, in the table from entry 1 on; what it
// refuses ends the start-up with the file and line.
#include "data/flags.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  in_work_folder here;
  static BITMAP* const entry_zero = create_bitmap(1, 1);
  write_input("data/flags/flags.txt", data, size);
  flags[0] = entry_zero;
  flagacc = 0;
  std::string message = fatal_message_of(take_flags);
  if (message.empty()) {
    must(flagacc >= 1 && flagacc < flag_slots, "a flag count the choice cannot use");
    for (int i = 1; i <= flagacc; i++) must(flags[i] != nullptr, "a flag left out");
  } else {
    check_refusal(message, "Error : ", "data/flags/flags.txt", data, size, true);
  }
  must(flags[0] == entry_zero, "entry 0 written");
  for (int i = 1; i < flag_slots; i++) drop(flags[i]);
  return 0;
}
