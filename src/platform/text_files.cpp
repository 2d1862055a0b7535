#include "platform/text_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
struct descriptor {
  int fd;
  ~descriptor() {
    if (fd >= 0) close(fd);
  }
};
}  // namespace

static file_state refuse(file_text& out, const char* why) {
  std::snprintf(out.why, sizeof out.why, "%s", why);
  return file_state::unreadable;
}

// Opened without waiting (a FIFO would wait for a writer for ever) and read
// only once it shows itself a regular file: a device or a FIFO never ends,
// and a folder answers every read with an error.
file_state read_text_file(const char* path, file_text& out) {
  out.length = 0;
  out.bytes[0] = '\0';
  out.why[0] = '\0';
  descriptor file{open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.fd < 0) return errno == ENOENT ? file_state::missing : refuse(out, std::strerror(errno));
  struct stat info;
  if (fstat(file.fd, &info) != 0) return refuse(out, std::strerror(errno));
  if (S_ISDIR(info.st_mode)) return refuse(out, std::strerror(EISDIR));
  if (!S_ISREG(info.st_mode)) return refuse(out, "not a regular file");
  while (out.length < longest_text_file) {
    ssize_t got = read(file.fd, out.bytes + out.length, longest_text_file - out.length);
    if (got < 0) return refuse(out, std::strerror(errno));
    if (got == 0) break;
    out.length += static_cast<std::size_t>(got);
  }
  out.bytes[out.length] = '\0';
  char more;
  if (out.length == longest_text_file && read(file.fd, &more, 1) == 1)
    warn("%s is longer than %zu bytes: only its first %zu are read", path, longest_text_file,
         longest_text_file);
  return file_state::read;
}

// The length of the whole UTF-8 character that starts at `at`, or 0 for a
// control character or a byte that starts none. The C1 controls (U+0080 to
// U+009F) count as control characters: a terminal may act on them too.
static int whole_character(const unsigned char* at) {
  if (*at >= 0x20 && *at < 0x7F) return 1;
  int follow = *at >= 0xC2 && *at < 0xE0   ? 1
               : *at >= 0xE0 && *at < 0xF0 ? 2
               : *at >= 0xF0 && *at < 0xF5 ? 3
                                           : 0;
  if (follow == 0) return 0;
  // The text ends in a NUL, which is no continuation byte.
  for (int i = 1; i <= follow; i++)
    if ((at[i] & 0xC0) != 0x80) return 0;
  const bool refused = (at[0] == 0xC2 && at[1] < 0xA0) || (at[0] == 0xE0 && at[1] < 0xA0) ||
                       (at[0] == 0xED && at[1] >= 0xA0) || (at[0] == 0xF0 && at[1] < 0x90) ||
                       (at[0] == 0xF4 && at[1] >= 0x90);
  return refused ? 0 : follow + 1;
}

void escape_text(const char* text, char* out, std::size_t room) {
  std::size_t used = 0;
  for (const auto* at = reinterpret_cast<const unsigned char*>(text); *at;) {
    int length = whole_character(at);
    if (length > 0 && used + length < room) {
      std::memcpy(out + used, at, length);
      used += length;
      at += length;
    } else if (length == 0 && used + 4 < room) {
      std::snprintf(out + used, 5, "\\x%02x", *at);
      used += 4;
      at++;
    } else {
      break;
    }
  }
  if (room > 0) out[used] = '\0';
}

static void vwarn(const char* format, va_list args) {
  char text[PATH_MAX + 512];
  std::vsnprintf(text, sizeof text, format, args);
  char shown[4 * sizeof text];
  escape_text(text, shown, sizeof shown);
  std::fprintf(stderr, "Warning : %s\n", shown);
}

void warn(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vwarn(format, args);
  va_end(args);
}

void warn_line(line_warnings& told, int line, const char* format, ...) {
  if (++told.count > lines_told) return;
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  warn("%s line %d: %s", told.path, line, text);
}

line_warnings::~line_warnings() {
  if (count > lines_told) warn("%s: %d more wrong lines are not told", path, count - lines_told);
}
