// CONTROLS.txt: the key of each action. Whatever the file holds, the game
// starts: each wrong line is told on stderr, naming the file and that line
// (the first ten, then the number of the rest), and every action ends on a
// key that has a name and is no desktop key. No control character reaches
// stderr.
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "data/controls_file.h"
#include "fuzz_support.h"
#include "platform/controls.h"
#include "platform/text_files.h"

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
  const std::string line_text = line_at(data, size, static_cast<int>(line));
  // A quoted word is shown as the line is, its control characters escaped.
  std::string text(4 * line_text.size() + 1, '\0');
  escape_text(line_text.c_str(), text.data(), text.size());
  text.resize(std::strlen(text.c_str()));
  std::size_t open = warning.find('"');
  if (open != std::string::npos) {
    std::size_t close = warning.find('"', open + 1);
    must(close != std::string::npos &&
             text.find(warning.substr(open + 1, close - open - 1)) != std::string::npos,
         "the word quoted is not on the line named", warning);
  }
  if (warning.find("NUL byte") != std::string::npos)
    must(line_text.find('\0') != std::string::npos, "the NUL byte is not on the line named",
         warning);
  if (warning.find("is longer than") != std::string::npos)
    must(line_text.size() >= 199, "the long line named is short", warning);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  in_work_folder here;
  write_input(file, data, size);
  std::string told;
  std::string message = fatal_message_of([&] { told = told_on_stderr(take_controls); });
  must(message.empty(), "a controls file ended the game", message);
  for (unsigned char c : told)
    must(c == '\n' || (c >= 0x20 && c != 0x7f), "a control character told", told);
  std::istringstream warnings(told);
  const std::string longer = std::string("Warning : ") + file + " is longer than";
  const std::string rest = std::string("Warning : ") + file + ": ";
  int lines_named = 0;
  for (std::string warning; std::getline(warnings, warning);) {
    if (warning.compare(0, longer.size(), longer) == 0) {
      must(size > longest_text_file && lines_named == 0, "a short file told as long", warning);
    } else if (warning.compare(0, rest.size(), rest) == 0) {
      must(lines_named == lines_told && warnings.peek() == EOF,
           "the count of the rest told before ten lines or not last", warning);
    } else {
      must(++lines_named <= lines_told, "more than ten lines told", warning);
      check_warning(warning, data, size);
    }
  }
  for (int a = 1; a <= action_count; a++) {
    int key = bound_key[a];
    must(key > 0 && key < KEY_MAX && key_name(key)[0] != '\0', "an action on a key without a name");
    must(key != KEY_F10 && key != KEY_F11 && key != KEY_F12, "an action on a desktop key");
  }
  return 0;
}
