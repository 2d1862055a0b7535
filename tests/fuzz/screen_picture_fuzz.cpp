// A full-screen screen's definition file (how to play, game over,
// congratulations, load game, credits): one picture path. What it accepts
// is a picture; what it refuses ends the game with the file and line.
#include "fuzz_support.h"
#include "screens/screen_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  in_work_folder here;
  const char* name = "data/menu/htp.txt";
  write_input(name, data, size);
  BITMAP* picture = nullptr;
  std::string message = fatal_message_of([&] { picture = load_screen_picture(name); });
  if (message.empty())
    must(picture != nullptr, "no picture and no refusal");
  else
    check_refusal(message, "Error : ", name, data, size, true);
  drop(picture);
  return 0;
}
