/*
 * Reads a text file, from disk or from bytes already in memory through fmemopen. Each token read
 * skips blanks, counting newlines into line, takes one whitespace-bounded token and checks it. On
 * failure, fail writes the file name, line and reason into error and returns false, and require
 * turns that into a fatal error. read_line_rest reads by lines instead.
 */
#include "data/data_file.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/text_files.h"
#include "procedures/resource_check.h"

static void skip_byte_order_mark(std::FILE* file) {
  if (!file) return;
  unsigned char mark[3];
  // Three bytes that are not EF BB BF, or a file shorter than three bytes, are rewound so nothing
  // is lost.
  if (std::fread(mark, 1, sizeof mark, file) != sizeof mark || mark[0] != 0xEF ||
      mark[1] != 0xBB || mark[2] != 0xBF)
    std::rewind(file);
}

data_file::data_file(const char* path) : file(std::fopen(path, "r")), name(path) {
  skip_byte_order_mark(file);
}

data_file::data_file(const char* path, const file_text& text)
    : file(fmemopen(const_cast<char*>(text.bytes), text.length, "r")), name(path) {
  skip_byte_order_mark(file);
}

data_file::~data_file() {
  if (file) std::fclose(file);
}

static bool fail(data_file& f, const char* format, const char* a, const char* b) {
  char text[200];
  std::snprintf(text, sizeof text, format, a, b);
  std::snprintf(f.error, sizeof f.error, "%s line %d: %s", f.name, f.line, text);
  return false;
}

static bool fail_at_end(data_file& f, const char* what) {
  return fail(f, "expected %s, found the end of the file%s", what, "");
}

// The first character after any blanks and line ends, or EOF.
static int skip_blanks(data_file& f) {
  int c = std::fgetc(f.file);
  while (c != EOF && std::isspace(c)) {
    if (c == '\n') f.line++;
    c = std::fgetc(f.file);
  }
  return c;
}

// Reads the rest of a token that began with `c` into `out` (cut at `room` - 1
// characters); returns its full length. A NUL byte would end the text early,
// so it is only noted in `nul`.
static int token_from(data_file& f, int c, char* out, int room, bool& nul) {
  int length = 0;
  while (c != EOF && !std::isspace(c)) {
    if (c == '\0') nul = true;
    // The length still counts past room - 1, so callers can compare it with their buffer to spot a
    // cut token: 40 characters read into token[32] return 40.
    if (length < room - 1) out[length] = static_cast<char>(c);
    length++;
    c = std::fgetc(f.file);
  }
  out[length < room - 1 ? length : room - 1] = '\0';
  // The blank that ended the token is pushed back, so skip_blanks sees it and counts a newline.
  if (c != EOF) std::ungetc(c, f.file);
  return length;
}

// The next token's length, or -1 at the end of the file.
static int next_token(data_file& f, char* out, int room, bool& nul) {
  if (!f.file) return -1;
  int c = skip_blanks(f);
  if (c == EOF) return -1;
  return token_from(f, c, out, room, nul);
}

// `text` whole as an int, or false.
static bool whole_int(const char* text, int& out) {
  char* end = nullptr;
  errno = 0;
  long value = std::strtol(text, &end, 10);
  // end must reach the NUL for the whole text to be a number; the range test refuses values such
  // as 3000000000 where long is wider than int.
  if (end == text || *end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX)
    return false;
  out = static_cast<int>(value);
  return true;
}

bool read_int(data_file& f, int& out, const char* what) {
  char token[32];
  bool nul = false;
  int length = next_token(f, token, sizeof token, nul);
  if (length < 0) return fail_at_end(f, what);
  if (nul) return fail(f, "expected %s, found a NUL byte%s", what, "");
  // A length of 32 or more means the token was cut, so it is refused even if the 31 characters
  // kept would parse.
  if (length >= static_cast<int>(sizeof token) || !whole_int(token, out))
    return fail(f, "expected %s, found \"%s\"", what, token);
  return true;
}

bool check_range(data_file& f, int value, int low, int high, const char* what) {
  if (value >= low && value <= high) return true;
  char range[80];
  std::snprintf(range, sizeof range, "must be %d to %d, found %d", low, high, value);
  return fail(f, "%s %s", what, range);
}

bool read_bounded(data_file& f, int& out, int low, int high, const char* what) {
  int value = 0;
  if (!read_int(f, value, what) || !check_range(f, value, low, high, what)) return false;
  out = value;
  return true;
}

bool read_count(data_file& f, int& out, int most, const char* what) {
  return read_bounded(f, out, 0, most, what);
}

bool read_leading_int(data_file& f, int& out, const char* what) {
  if (!f.file) return fail_at_end(f, what);
  int c = skip_blanks(f);
  if (c == EOF) return fail_at_end(f, what);
  char number[32];
  int length = 0;
  if (c == '+' || c == '-') {
    number[length++] = static_cast<char>(c);
    c = std::fgetc(f.file);
  }
  int digits = 0;
  for (; c != EOF && std::isdigit(c) && length < 12; digits++, c = std::fgetc(f.file))
    number[length++] = static_cast<char>(c);
  number[length] = '\0';
  bool nul = false;
  // For "2hello" digits is 1 and c is 'h', so 2 is read and "hello" is left for the next read; for
  // "-x" digits is 0, and the whole token goes into the message; a 13th digit also fails.
  if (digits == 0 || (std::isdigit(c) && c != EOF)) {
    // The whole token, for the message.
    token_from(f, c, number + length, static_cast<int>(sizeof number) - length, nul);
    if (nul) return fail(f, "expected %s, found a NUL byte%s", what, "");
    return fail(f, "expected %s, found \"%s\"", what, number);
  }
  if (c != EOF) std::ungetc(c, f.file);
  if (!whole_int(number, out)) return fail(f, "expected %s, found \"%s\"", what, number);
  return true;
}

// The library reads a path as UTF-8 and steps over a sequence by what its
// first byte promises, so a sequence cut short, or a byte that starts none,
// sends it reading past the path's end.
static bool whole_utf8(const char* text) {
  const auto* at = reinterpret_cast<const unsigned char*>(text);
  while (*at) {
    // follow is the number of continuation bytes the lead byte promises; a continuation byte (80
    // to BF) or a byte from F8 up cannot start a sequence.
    int follow = *at < 0x80   ? 0
                 : *at < 0xC0 ? -1
                 : *at < 0xE0 ? 1
                 : *at < 0xF0 ? 2
                 : *at < 0xF8 ? 3
                              : -1;
    if (follow < 0) return false;
    for (at++; follow > 0; follow--, at++)
      if ((*at & 0xC0) != 0x80) return false;
  }
  return true;
}

bool read_path(data_file& f, char* out, int longest, const char* what) {
  bool nul = false;
  // A room of longest + 1 lets a path of exactly longest characters fit with its NUL, while a
  // longer one shows as length > longest.
  int length = next_token(f, out, longest + 1, nul);
  if (length < 0) return fail_at_end(f, what);
  if (nul) return fail(f, "expected %s, found a NUL byte%s", what, "");
  if (length > longest) {
    char limit[64];
    std::snprintf(limit, sizeof limit, "is longer than %d characters", longest);
    return fail(f, "%s %s", what, limit);
  }
  if (!whole_utf8(out)) return fail(f, "%s is not UTF-8 text%s", what, "");
  return true;
}

bool read_line_rest(data_file& f, char* out, int longest, const char* what) {
  if (!f.file) return fail(f, "expected %s, found the end of the file%s", what, "");
  int length = 0;
  bool nul = false;
  int c = std::fgetc(f.file);
  while (c != EOF && c != '\n') {
    nul |= c == '\0';
    // Characters past longest are read and dropped, so the next read starts on the following line.
    if (length < longest) out[length++] = static_cast<char>(c);
    c = std::fgetc(f.file);
  }
  if (nul) return fail(f, "%s holds a NUL byte%s", what, "");
  if (c == '\n') f.line++;
  // A CRLF line end leaves '\r' before '\n'; dropping it makes such files read the same.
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
