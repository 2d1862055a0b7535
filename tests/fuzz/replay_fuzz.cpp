// A replay: key states by frame. What it accepts fits the room it is given,
// one known key list a frame; what it refuses names its line.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/replay.h"

// Smaller than a real run's, so that the fuzzer reaches its end.
constexpr int room = 1000;

// "line N: a NUL byte", or "line N: bad frame WORD" or "bad key WORD" with
// WORD on line N, or the missing end.
static void check_refusal_text(const char* error, const std::uint8_t* data, std::size_t size) {
  std::string message = error;
  if (message == "the replay has no end line") return;
  char* end = nullptr;
  long line = message.compare(0, 5, "line ") == 0 ? std::strtol(error + 5, &end, 10) : 0;
  must(line >= 1 && line <= line_count(data, size) && std::strncmp(end, ": ", 2) == 0,
       "a refusal that names no line of the replay", message);
  std::string what = end + 2;
  std::string text = line_at(data, size, static_cast<int>(line));
  if (what == "a NUL byte") {
    must(text.find('\0') != std::string::npos, "the NUL byte is not on the line named", message);
    return;
  }
  std::size_t space = what.rfind(' ');
  must(space != std::string::npos && text.find(what.substr(space + 1)) != std::string::npos,
       "the word refused is not on the line named", message);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* text = reinterpret_cast<const char*>(data);
  // Exactly the room, so that a step written past it is caught.
  std::vector<script_step> steps(room);
  char error[120];
  std::memset(error, 'x', sizeof error);
  int frames = parse_replay(text, static_cast<int>(size), steps.data(), room, error, sizeof error);
  if (frames < 0) {
    must(frames == -1 && std::memchr(error, '\0', sizeof error), "a refusal without its message");
    check_refusal_text(error, data, size);
    return 0;
  }
  must(frames <= room, "more frames than the room");
  for (int i = 0; i < frames; i++) {
    const script_step& s = steps[i];
    must(s.ticks == 1 && s.taps[0] == 0, "a frame that is not one tick of held keys");
    int k = 0;
    for (; k < max_script_keys && s.keys[k] != 0; k++)
      must(s.keys[k] > 0 && s.keys[k] < KEY_MAX, "a key that is none");
    must(k < max_script_keys, "a key list without its end");
  }
  return 0;
}
