#include "data/display_file.h"

#include <cstdio>
#include <cstring>

#include "platform/player_files.h"
#include "platform/scale.h"

static const char display_name[] = "DISPLAY.txt";

// The words and their order are fixed, so a reader that meets anything it
// did not write stops at once.
static bool take_word(const char*& at, const char* end, const char* word) {
  std::size_t length = std::strlen(word);
  if (static_cast<std::size_t>(end - at) < length || std::memcmp(at, word, length) != 0)
    return false;
  at += length;
  return true;
}

// One or two digits as the game writes them (no leading zero), from low to
// high.
static bool take_number(const char*& at, const char* end, int low, int high, int& value) {
  const char* start = at;
  int number = 0;
  while (at < end && *at >= '0' && *at <= '9' && at - start < 3) {
    number = number * 10 + (*at - '0');
    at++;
  }
  int digits = static_cast<int>(at - start);
  if (digits == 0 || digits > 2 || (digits == 2 && *start == '0')) return false;
  if (number < low || number > high) return false;
  value = number;
  return true;
}

// A line end as the game writes it, or as an editor of another system does.
static bool take_line_end(const char*& at, const char* end) {
  return take_word(at, end, "\r\n") || take_word(at, end, "\n");
}

bool parse_display(const char* text, std::size_t length, display_choice& choice) {
  const char* at = text;
  const char* end = text + length;
  int scale = 0;
  int fullscreen = 0;
  if (!take_word(at, end, "window_scale ") || !take_number(at, end, 1, max_window_scale, scale) ||
      !take_line_end(at, end) || !take_word(at, end, "fullscreen ") ||
      !take_number(at, end, 0, 1, fullscreen))
    return false;
  // The final line end may be lost to an editor; nothing else may follow.
  take_line_end(at, end);
  if (at != end) return false;
  choice = {scale, fullscreen == 1};
  return true;
}

display_choice take_display() {
  display_choice choice = default_display;
  file_text text;
  if (read_player_file(display_name, text) == file_state::read)
    parse_display(text.bytes, text.length, choice);
  return choice;
}

void save_display(const display_choice& choice) {
  char text[64];
  std::snprintf(text, sizeof text, "window_scale %d\nfullscreen %d\n", choice.window_scale,
                choice.fullscreen ? 1 : 0);
  replace_file(display_name, text);
}
