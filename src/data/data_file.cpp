#include "data/data_file.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "procedures/resource_check.h"

data_file::data_file(const char* path) : file(std::fopen(path, "r")), name(path) {}

data_file::~data_file() {
  if (file) std::fclose(file);
}

static bool fail(data_file& f, const char* format, const char* a, const char* b) {
  char text[200];
  std::snprintf(text, sizeof text, format, a, b);
  std::snprintf(f.error, sizeof f.error, "%s line %d: %s", f.name, f.line, text);
  return false;
}

// Reads the next token into `out` (cut at `room` - 1 characters); returns its
// full length, or -1 at the end of the file.
static int next_token(data_file& f, char* out, int room) {
  if (!f.file) return -1;
  int c = std::fgetc(f.file);
  while (c != EOF && std::isspace(c)) {
    if (c == '\n') f.line++;
    c = std::fgetc(f.file);
  }
  if (c == EOF) return -1;
  int length = 0;
  while (c != EOF && !std::isspace(c)) {
    if (length < room - 1) out[length] = static_cast<char>(c);
    length++;
    c = std::fgetc(f.file);
  }
  out[length < room - 1 ? length : room - 1] = '\0';
  if (c != EOF) std::ungetc(c, f.file);
  return length;
}

bool read_int(data_file& f, int& out, const char* what) {
  char token[32];
  int length = next_token(f, token, sizeof token);
  if (length < 0) return fail(f, "expected %s, found the end of the file%s", what, "");
  char* end = nullptr;
  errno = 0;
  long value = std::strtol(token, &end, 10);
  if (length >= static_cast<int>(sizeof token) || end == token || *end != '\0' ||
      errno == ERANGE || value < INT_MIN || value > INT_MAX)
    return fail(f, "expected %s, found \"%s\"", what, token);
  out = static_cast<int>(value);
  return true;
}

bool read_count(data_file& f, int& out, int most, const char* what) {
  int value = 0;
  if (!read_int(f, value, what)) return false;
  if (value < 0 || value > most) {
    char range[64];
    std::snprintf(range, sizeof range, "must be 0 to %d, found %d", most, value);
    return fail(f, "%s %s", what, range);
  }
  out = value;
  return true;
}

bool read_path(data_file& f, char* out, int longest, const char* what) {
  int length = next_token(f, out, longest + 1);
  if (length < 0) return fail(f, "expected %s, found the end of the file%s", what, "");
  if (length > longest) {
    char limit[64];
    std::snprintf(limit, sizeof limit, "is longer than %d characters", longest);
    return fail(f, "%s %s", what, limit);
  }
  return true;
}

bool read_line_rest(data_file& f, char* out, int longest) {
  if (!f.file) return fail(f, "expected a text line%s%s", "", "");
  int length = 0;
  int c = std::fgetc(f.file);
  while (c != EOF && c != '\n') {
    if (length < longest) out[length++] = static_cast<char>(c);
    c = std::fgetc(f.file);
  }
  if (c == '\n') f.line++;
  if (length > 0 && out[length - 1] == '\r') length--;
  out[length] = '\0';
  return true;
}

void require_open(const data_file& f) {
  if (!f.file) fatal_error("Could not open %s", f.name);
}

void require(bool ok, const data_file& f) {
  if (!ok) fatal_error("%s", f.error);
}
