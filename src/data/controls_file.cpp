#include "data/controls_file.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "data/data_file.h"
#include "data/settings.h"
#include "platform/controls.h"
#include "platform/folders.h"

static const char controls_name[] = "CONTROLS.txt";

// Longer lines than this are no binding: the longest is a dozen characters.
constexpr int line_longest = 200;

__attribute__((format(printf, 3, 4))) static void warn(const char* path, int line,
                                                       const char* format, ...) {
  char text[300];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  std::fprintf(stderr, "Warning : %s line %d: %s\n", path, line, text);
}

// One line of the file; `bound_on` is the line that bound each action so far.
static void take_line(const char* path, char* text, int line, int* bound_on) {
  char* save = nullptr;
  const char* blanks = " \t\r\v\f";
  const char* name = strtok_r(text, blanks, &save);
  if (!name || name[0] == '#') return;
  int a = action_named(name);
  if (a == 0) {
    warn(path, line,
         "no action is called \"%s\" (the actions are left, right, up, down, jump, fire, "
         "confirm and menu)",
         name);
    return;
  }
  const char* key = strtok_r(nullptr, blanks, &save);
  const char* more = key ? strtok_r(nullptr, blanks, &save) : nullptr;
  const char* keeps = key_name(bound_key[a]);
  if (bound_on[a] != 0) {
    warn(path, line, "%s was bound on line %d already, and stays on %s", controls[a].name,
         bound_on[a], keeps);
  } else if (!key) {
    warn(path, line, "%s needs the name of a key; it stays on %s", controls[a].name, keeps);
  } else if (more) {
    warn(path, line, "%s takes one key, and \"%s\" follows it; it stays on %s", controls[a].name,
         more, keeps);
  } else if (key_named(key) < 0) {
    warn(path, line, "no key is called \"%s\"; %s stays on %s", key, controls[a].name, keeps);
  } else if (is_desktop_key(key_named(key))) {
    warn(path, line, "%s belongs to the window and the screenshot; %s stays on %s", key,
         controls[a].name, keeps);
  } else {
    bound_key[a] = key_named(key);
    bound_on[a] = line;
  }
}

static void write_defaults() {
  char text[1024];
  int length =
      std::snprintf(text, sizeof text,
                    "# Voltrunner's controls: on each line an action and the name of its key.\n"
                    "# The names of the keys are listed in README.md, found beside ./play\n"
                    "# or, for an installed game, in PREFIX/share/doc/voltrunner (PREFIX is\n"
                    "# where it was installed, such as /usr/local). In play, up also jumps.\n"
                    "# F10 (window size), F11 (fullscreen) and F12 (screenshot) cannot be\n"
                    "# changed.\n");
  for (int a = 1; a <= action_count; a++)
    length += std::snprintf(text + length, sizeof text - length, "%s %s\n", controls[a].name,
                            key_name(controls[a].default_key));
  replace_file(controls_name, text);
}

void take_controls() {
  bind_default_keys();
  const file_path path = user_file(controls_name);
  data_file f(path.text);
  if (!f.file) {
    write_defaults();
    return;
  }
  int bound_on[action_count + 1] = {};
  char text[line_longest + 1];
  // Each pass reads one whole line, a line refused for a NUL byte too, which
  // the file's own count passes over.
  for (int line = 1;; line++) {
    if (!read_line_rest(f, text, line_longest, "a line")) {
      warn(path.text, line, "the line holds a NUL byte");
    } else if (std::strlen(text) == line_longest && text[std::strspn(text, " \t")] != '#') {
      warn(path.text, line, "the line is longer than %d characters", line_longest - 1);
    } else {
      take_line(path.text, text, line, bound_on);
    }
    if (std::feof(f.file)) break;
  }
}
