/*
 * Reads the player's CONTROLS.txt and binds each named action to its key, starting from the
 * defaults. take_controls resets the bindings, writes a default file when none exists, then reads
 * the file line by line and passes each line to take_line, which either binds the key or warns. An
 * array of line numbers, one per action, lets the first binding of an action win and later ones be
 * reported.
 */
#include "data/controls_file.h"

#include <cstdio>
#include <cstring>

#include "data/data_file.h"
#include "platform/controls.h"
#include "platform/folders.h"
#include "platform/player_files.h"

static const char controls_name[] = "CONTROLS.txt";

// Longer lines than this are no binding: the longest is a dozen characters.
constexpr int line_longest = 200;

// One line of the file; `bound_on` is the line that bound each action so far.
static void take_line(line_warnings& told, char* text, int line, int* bound_on) {
  char* save = nullptr;
  const char* blanks = " \t\r\v\f";
  const char* name = strtok_r(text, blanks, &save);
  if (!name || name[0] == '#') return;
  // A return of 0 means no such action; valid actions run from 1 to action_count and index
  // bound_key, controls and bound_on.
  int a = action_named(name);
  if (a == 0) {
    warn_line(told, line,
              "no action is called \"%s\" (the actions are left, right, up, down, jump, fire, "
              "confirm and menu)",
              name);
    return;
  }
  const char* key = strtok_r(nullptr, blanks, &save);
  const char* more = key ? strtok_r(nullptr, blanks, &save) : nullptr;
  const char* keeps = key_name(bound_key[a]);
  // This is checked before the key itself, so a second line for an action is refused even when its
  // key is valid.
  if (bound_on[a] != 0) {
    warn_line(told, line, "%s was bound on line %d already, and stays on %s", controls[a].name,
              bound_on[a], keeps);
  } else if (!key) {
    warn_line(told, line, "%s needs the name of a key; it stays on %s", controls[a].name, keeps);
  } else if (more) {
    warn_line(told, line, "%s takes one key, and \"%s\" follows it; it stays on %s",
              controls[a].name, more, keeps);
  } else if (key_named(key) < 0) {
    warn_line(told, line, "no key is called \"%s\"; %s stays on %s", key, controls[a].name, keeps);
  } else if (is_desktop_key(key_named(key))) {
    warn_line(told, line, "%s belongs to the window and the screenshot; %s stays on %s", key,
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
  // length marks where the text so far ends, so each snprintf appends after the previous line.
  for (int a = 1; a <= action_count; a++)
    length += std::snprintf(text + length, sizeof text - length, "%s %s\n", controls[a].name,
                            key_name(controls[a].default_key));
  replace_file(controls_name, text);
}

void take_controls() {
  bind_default_keys();
  file_text text;
  file_state state = read_player_file(controls_name, text);
  // Only a missing file gets the defaults written; an unreadable one reaches the return below, and
  // the keys from bind_default_keys stand.
  if (state == file_state::missing) write_defaults();
  if (state != file_state::read) return;
  const file_path path = user_file(controls_name);
  data_file f(path.text, text);
  if (!f.file) return;
  line_warnings told(path.text);
  // 0 means the action is not bound yet; line numbers start at 1.
  int bound_on[action_count + 1] = {};
  char line_text[line_longest + 1];
  // Each pass reads one whole line, a line refused for a NUL byte too, which
  // the file's own count passes over.
  for (int line = 1;; line++) {
    if (!read_line_rest(f, line_text, line_longest, "a line")) {
      warn_line(told, line, "the line holds a NUL byte");
    } else if (std::strlen(line_text) == line_longest &&
               line_text[std::strspn(line_text, " \t")] != '#') {
      warn_line(told, line, "the line is longer than %d characters", line_longest - 1);
    } else {
      take_line(told, line_text, line, bound_on);
    }
    // The test comes after the line is handled, so a last line with no line end is still taken
    // before the loop stops.
    if (std::feof(f.file) || std::ferror(f.file)) break;
  }
}
