// Reading the game's text files as whitespace-separated tokens, with every
// value checked. A failed read leaves a message in `error` naming the line.
#pragma once
#include <cstdio>

constexpr int max_path = 255;

struct data_file {
  std::FILE* file = nullptr;
  const char* name;
  int line = 1;
  char error[320] = "";

  explicit data_file(const char* path);
  ~data_file();
  data_file(const data_file&) = delete;
  data_file& operator=(const data_file&) = delete;
};

// Each returns false and fills `error` when the next token is missing or not
// what is asked for; `what` names the value in the message.
bool read_int(data_file& f, int& out, const char* what);
bool read_count(data_file& f, int& out, int most, const char* what);
bool read_path(data_file& f, char* out, int longest, const char* what);
// The rest of the current text line, at most `longest` characters (the rest
// of a longer line is skipped); the line end is not kept.
bool read_line_rest(data_file& f, char* out, int longest);

// For the start-up files: a missing file or a failed read ends the program
// with one message naming the file and what is wrong.
void require_open(const data_file& f);
void require(bool ok, const data_file& f);
