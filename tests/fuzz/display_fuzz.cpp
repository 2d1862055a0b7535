// DISPLAY.txt: the window's scale and the fullscreen switch. The reader
// takes the file only as the game writes it: whatever it accepts, the game's
// own writer writes back to the same bytes, but for CRLF line ends;
// anything else leaves the defaults.
#include <cstring>

#include "data/display_file.h"
#include "fuzz_support.h"
#include "platform/scale.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  in_work_folder here;
  write_input("DISPLAY.txt", data, size);
  display_choice choice = take_display();
  if (choice.window_scale == default_display.window_scale) {
    must(choice.fullscreen == default_display.fullscreen, "half the defaults");
    return 0;
  }
  must(choice.window_scale >= 1 && choice.window_scale <= max_window_scale,
       "a window scale out of bounds");
  save_display(choice);
  std::string written = working_file("DISPLAY.txt");
  std::string read(reinterpret_cast<const char*>(data), size);
  for (std::size_t at = read.find("\r\n"); at != std::string::npos; at = read.find("\r\n", at))
    read.erase(at, 1);
  must(read == written || read + "\n" == written,
       "the reader takes a file that the game would write otherwise", read);
  return 0;
}
