// CONTROLS.txt: the key of each action. Whatever the file holds, the game
// starts: each wrong line is told on stderr, naming the file and that line,
// and every action ends on a key that has a name and is no desktop key.
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "data/controls_file.h"
#include "fuzz_support.h"
#include "platform/controls.h"

static const char file[] = "CONTROLS.txt";

// "Warning : CONTROLS.txt line N: ..." with N a line of the input, holding
// the word the warning quotes, the NUL byte it tells of, or the length.
static void check_warning(const std::string& warning, const std::uint8_t* data,
                          std::size_t size) {
  std::string head = std::string("Warning : ") + file + " line ";
  must(warning.compare(0, head.size(), head) == 0, "a warning that names no file and line",
       warning);
  char* end = nullptr;
  long line = std::strtol(warning.c_str() + head.size(), &end, 10);
  must(line >= 1 && line <= line_count(data, size) && std::strncmp(end, ": ", 2) == 0,
       "a warning that names no line of the file", warning);
  std::string text = line_at(data, size, static_cast<int>(line));
  std::size_t open = warning.find('"');
  if (open != std::string::npos) {
    std::size_t close = warning.find('"', open + 1);
    must(close != std::string::npos &&
             text.find(warning.substr(open + 1, close - open - 1)) != std::string::npos,
         "the word quoted is not on the line named", warning);
  }
  if (warning.find("NUL byte") != std::string::npos)
    must(text.find('\0') != std::string::npos, "the NUL byte is not on the line named", warning);
  if (warning.find("is longer than") != std::string::npos)
    must(text.size() >= 199, "the long line named is short", warning);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  in_work_folder here;
  write_input(file, data, size);
  std::string told;
  std::string message = fatal_message_of([&] { told = told_on_stderr(take_controls); });
  must(message.empty(), "a controls file ended the game", message);
  std::istringstream warnings(told);
  for (std::string warning; std::getline(warnings, warning);) check_warning(warning, data, size);
  for (int a = 1; a <= action_count; a++) {
    int key = bound_key[a];
    must(key > 0 && key < KEY_MAX && key_name(key)[0] != '\0', "an action on a key without a name");
    must(key != KEY_F10 && key != KEY_F11 && key != KEY_F12, "an action on a desktop key");
  }
  return 0;
}
