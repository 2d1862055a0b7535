// Reading a small text file that someone other than the game may have put
// there (the player's settings, their keys, the desktop's folder list), and
// telling on stderr what is wrong with it. Whatever the name leads to, the
// read neither waits nor runs on: only a regular file is read, at most
// `longest_text_file` bytes of it, and a read error ends the read.
#pragma once
#include <cstddef>

// Many times the longest file the game writes (its controls, some 400
// bytes); a longer file is read this far, and the player is told once.
constexpr std::size_t longest_text_file = 64 * 1024;

struct file_text {
  char bytes[longest_text_file + 1];  // a NUL follows the last byte read
  std::size_t length;
  char why[64];  // why it could not be read: the system's reason, or more
};

enum class file_state { missing, unreadable, read };

// missing when nothing has the name (a link to nothing included), unreadable
// when what has it is no regular file or cannot be opened or read through.
file_state read_text_file(const char* path, file_text& out);

// One line on stderr, "Warning : " and the formatted text. Every control
// character in it, and every byte that is no whole UTF-8 character, is
// written as \xNN: a file's bytes quoted in a warning reach the terminal as
// text, never as its commands.
__attribute__((format(printf, 1, 2))) void warn(const char* format, ...);
// `text` with those bytes escaped, cut to fit `room`.
void escape_text(const char* text, char* out, std::size_t room);

// The warnings about the lines of one file: the first `lines_told` are
// told ("Warning : PATH line N: ..."), the rest only counted, and their
// number is told in one line when the record ends, so that a file of
// thousands of wrong lines costs a screenful.
constexpr int lines_told = 10;
struct line_warnings {
  const char* path;
  int count = 0;
  explicit line_warnings(const char* file_path) : path(file_path) {}
  ~line_warnings();
  line_warnings(const line_warnings&) = delete;
  line_warnings& operator=(const line_warnings&) = delete;
};
__attribute__((format(printf, 3, 4))) void warn_line(line_warnings& told, int line,
                                                     const char* format, ...);
