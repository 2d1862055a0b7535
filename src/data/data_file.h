// Reading the game's text files as whitespace-separated tokens, with every
// value checked. A failed read leaves a message in `error` naming the line.
// A leading UTF-8 byte order mark, as some editors write, is skipped; a NUL
// byte is never part of a value.
#pragma once
#include <cstdio>

constexpr int max_path = 255;

struct file_text;

struct data_file {
  std::FILE* file = nullptr;  // nullptr when the file could not be opened
  const char* name;           // its path, for the messages
  int line = 1;               // the line reached, for the messages
  char error[320] = "";       // the first failed read's message

  explicit data_file(const char* path);
  // A file read beforehand (text_files.h), read from memory; `path` names it
  // in the messages and `text` outlives the reader.
  data_file(const char* path, const file_text& text);
  ~data_file();
  data_file(const data_file&) = delete;
  data_file& operator=(const data_file&) = delete;
};

// Each returns false and fills `error` when the next token is missing or not
// what is asked for; `what` names the value in the message.
bool read_int(data_file& f, int& out, const char* what);
// A number from low to high; anything else is refused as "must be low to high".
bool read_bounded(data_file& f, int& out, int low, int high, const char* what);
bool read_count(data_file& f, int& out, int most, const char* what);
// A path is whole UTF-8 sequences, as the library reads it.
bool read_path(data_file& f, char* out, int longest, const char* what);
// A number that may be followed at once by text on the same token, as
// "2hello": the number is read and the text after it is left for the next
// read.
bool read_leading_int(data_file& f, int& out, const char* what);
// The rest of the current text line, at most `longest` characters (the rest
// of a longer line is skipped); the line end is not kept.
bool read_line_rest(data_file& f, char* out, int longest, const char* what);

// Refuses a value read earlier that lies outside low .. high, with the line
// message "<what> must be low to high, found value".
bool check_range(data_file& f, int value, int low, int high, const char* what);

// For the start-up files: a missing file or a failed read ends the program
// with one message naming the file and what is wrong.
void require_open(const data_file& f);
void require(bool ok, const data_file& f);
