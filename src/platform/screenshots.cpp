#include "platform/screenshots.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/folders.h"

namespace {

constexpr char prefix[] = "screenshot";
constexpr char suffix[] = ".bmp";
// A number of more digits than this is no shot of the game's: the next one
// after it would not fit.
constexpr int digits_most = 18;

// The number of a name screenshotN.bmp, or 0 for any other name.
unsigned long long shot_number(const char* name) {
  const std::size_t before = sizeof prefix - 1, after = sizeof suffix - 1;
  std::size_t length = std::strlen(name);
  if (length <= before + after || std::strncmp(name, prefix, before) != 0 ||
      std::strcmp(name + length - after, suffix) != 0)
    return 0;
  std::size_t digits = length - before - after;
  if (digits > digits_most) return 0;
  unsigned long long number = 0;
  for (std::size_t i = before; i < before + digits; i++) {
    if (name[i] < '0' || name[i] > '9') return 0;
    number = number * 10 + static_cast<unsigned>(name[i] - '0');
  }
  return number;
}

struct folder_closer {
  void operator()(DIR* d) const { closedir(d); }
};

// One more than the highest shot number in the folder; 0 with errno set
// when the folder cannot be read.
unsigned long long next_number(const char* folder) {
  std::unique_ptr<DIR, folder_closer> listing(opendir(folder));
  if (!listing) return 0;
  unsigned long long highest = 0;
  while (dirent* entry = readdir(listing.get())) {
    unsigned long long number = shot_number(entry->d_name);
    if (number > highest) highest = number;
  }
  return highest + 1;
}

void put_little(unsigned char* at, unsigned value, int bytes) {
  for (int i = 0; i < bytes; i++) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

// The picture as a 24-bit BMP file, rows from the bottom.
std::vector<unsigned char> bmp_bytes(BITMAP* picture) {
  const int w = picture->w, h = picture->h, depth = bitmap_color_depth(picture);
  const unsigned row = (static_cast<unsigned>(w) * 3 + 3) / 4 * 4, header = 14 + 40;
  std::vector<unsigned char> bytes(header + row * h);
  unsigned char* at = bytes.data();
  at[0] = 'B';
  at[1] = 'M';
  put_little(at + 2, static_cast<unsigned>(bytes.size()), 4);
  put_little(at + 10, header, 4);
  put_little(at + 14, 40, 4);
  put_little(at + 18, w, 4);
  put_little(at + 22, h, 4);
  put_little(at + 26, 1, 2);
  put_little(at + 28, 24, 2);
  put_little(at + 34, row * h, 4);
  for (int y = 0; y < h; y++) {
    unsigned char* pixel = at + header + row * (h - 1 - y);
    for (int x = 0; x < w; x++, pixel += 3) {
      int c = getpixel(picture, x, y);
      pixel[0] = static_cast<unsigned char>(getb_depth(depth, c));
      pixel[1] = static_cast<unsigned char>(getg_depth(depth, c));
      pixel[2] = static_cast<unsigned char>(getr_depth(depth, c));
    }
  }
  return bytes;
}

// Writes all the bytes to the file; false with errno set when it cannot.
bool write_all(int file, const std::vector<unsigned char>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t wrote = write(file, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      if (wrote == 0) errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

// A path for a name in the folder; false, with errno set, when it is too
// long.
template <typename... Parts>
bool path_in(char* out, std::size_t room, const char* format, Parts... parts) {
  int used = std::snprintf(out, room, format, parts...);
  if (used >= 0 && static_cast<std::size_t>(used) < room) return true;
  errno = ENAMETOOLONG;
  return false;
}

// A new file under a name of its own in the folder, never an existing one
// nor a link's target; -1 with errno set when none can be made.
int make_part_file(const char* folder, char* name, std::size_t room) {
  for (int attempt = 0; attempt < 100; attempt++) {
    if (!path_in(name, room, "%s/.%s-%ld-%d.part", folder, prefix, static_cast<long>(getpid()), attempt))
      return -1;
    int file = open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file >= 0 || errno != EEXIST) return file;
  }
  return -1;
}

// The whole shot in the part file, which keeps it; false with errno set, and
// nothing left behind, when it cannot be written.
bool write_part(const char* part, int file, BITMAP* picture) {
  bool written = write_all(file, bmp_bytes(picture));
  int error = errno;
  if (close(file) != 0 && written) {
    written = false;
    error = errno;
  }
  if (!written) {
    unlink(part);
    errno = error;
  }
  return written;
}

// Gives the part file the first free number from `number` on, never
// replacing a file or link there; false with errno set when it cannot.
bool give_number(const char* folder, const char* part, unsigned long long number, char* shot,
                 std::size_t room) {
  for (;; number++) {
    if (path_in(shot, room, "%s/%s%llu%s", folder, prefix, number, suffix) &&
        renameat2(AT_FDCWD, part, AT_FDCWD, shot, RENAME_NOREPLACE) == 0)
      return true;
    if (errno != EEXIST) {
      int error = errno;
      unlink(part);
      errno = error;
      return false;
    }
  }
}

}  // namespace

void save_screenshot(BITMAP* picture) {
  if (folders.no_pictures_folder) return;
  const char* folder = folders.pictures[0] ? folders.pictures : ".";
  char part[PATH_MAX + 64], shot[PATH_MAX + 64];
  unsigned long long number = next_number(folder);
  int file = number > 0 ? make_part_file(folder, part, sizeof part) : -1;
  if (file >= 0 && write_part(part, file, picture) &&
      give_number(folder, part, number, shot, sizeof shot)) {
    std::fprintf(stderr, "Screenshot saved as %s\n", shot);
  } else {
    std::fprintf(stderr, "Warning : Could not save a screenshot in %s: %s\n", folder,
                 std::strerror(errno));
  }
}
