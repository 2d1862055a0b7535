/*
 * Converts replay text into one script_step per frame and back. parse_replay keeps each line's
 * keys as `held` and copies them into every frame up to the next line's frame, so a line marks
 * only where the keys change. format_replay reverses this, writing a line only where a step's keys
 * differ from the step before. Key lists end at their first 0.
 */
#include "platform/replay.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

static int refuse(char* error, int room, int line, const char* what, const char* word) {
  std::snprintf(error, room, "line %d: %s %s", line, what, word);
  return -1;
}

int parse_replay(const char* text, int text_length, script_step* steps, int room, char* error,
                 int error_room) {
  int count = 0;
  // The keys of the last line read, not yet written to any frame.
  script_step held{1, {}};
  int line_number = 0;
  const char* line = text;
  const char* text_end = text + text_length;
  // A byte order mark, as some editors write, is not part of the first line.
  if (text_length >= 3 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0) line += 3;
  while (line < text_end) {
    line_number++;
    const char* end = static_cast<const char*>(std::memchr(line, '\n', text_end - line));
    int length = static_cast<int>((end ? end : text_end) - line);
    // A NUL byte would cut a word short without a trace.
    if (std::memchr(line, '\0', length)) {
      std::snprintf(error, error_room, "line %d: a NUL byte", line_number);
      return -1;
    }
    char words[256];
    // Only the first 255 characters of a line are split into words.
    std::snprintf(words, sizeof words, "%.*s", length < 255 ? length : 255, line);
    line = end ? end + 1 : text_end;
    char* save = nullptr;
    char* word = strtok_r(words, " \t\r", &save);
    if (!word || word[0] == '#') continue;
    char* number_end = nullptr;
    long frame = std::strtol(word, &number_end, 10);
    // A frame equal to count is accepted, so a later line for the same frame replaces the earlier
    // line's keys. A frame up to `room` keeps the fill below inside `steps`.
    if (*number_end != '\0' || frame < count || frame > room)
      return refuse(error, error_room, line_number, "bad frame", word);
    while (count < frame) steps[count++] = held;
    held = script_step{1, {}};
    int keys = 0;
    while ((word = strtok_r(nullptr, " \t\r", &save))) {
      // After the fill, count equals this line's frame. For example, "0 Left", "3 A", "5 end"
      // gives Left in frames 0-2 and A in 3-4, and returns 5.
      if (std::strcmp(word, "end") == 0) return count;
      if (std::strcmp(word, "-") == 0) continue;
      int code = key_named(word);
      // One slot is always left 0 so the list keeps its end, which same_keys and format_replay
      // stop at.
      if (code < 0 || keys == max_script_keys - 1)
        return refuse(error, error_room, line_number, "bad key", word);
      held.keys[keys++] = code;
    }
  }
  std::snprintf(error, error_room, "the replay has no end line");
  return -1;
}

static bool same_keys(const script_step& a, const script_step& b) {
  for (int i = 0; i < max_script_keys; i++) {
    if (a.keys[i] != b.keys[i]) return false;
    if (a.keys[i] == 0) return true;
  }
  return true;
}

std::string format_replay(const script_step* steps, int count,
                          const std::vector<std::string>& comments) {
  std::string text;
  for (const std::string& c : comments) text += "# " + c + "\n";
  for (int i = 0; i < count; i++) {
    // An unchanged step gets no line; parse_replay fills it from the line before.
    if (i > 0 && same_keys(steps[i], steps[i - 1])) continue;
    text += std::to_string(i);
    if (steps[i].keys[0] == 0) text += " -";
    for (int k = 0; k < max_script_keys && steps[i].keys[k] != 0; k++)
      text += std::string(" ") + key_name(steps[i].keys[k]);
    text += "\n";
  }
  return text + std::to_string(count) + " end\n";
}
