#include "platform/player_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/folders.h"

// The player's files whose last read failed, one entry a name, each with
// the whole path it was read at: the same name elsewhere (another folder
// of the player's) is another file.
namespace {
struct unread_file {
  const char* name;
  char path[PATH_MAX];
};
}  // namespace
constexpr int most_player_files = 8;
static unread_file unread[most_player_files + 1];

// The entry of `name`, an empty one when it has none.
static unread_file& unread_entry(const char* name) {
  for (int i = 1; i <= most_player_files; i++)
    if (unread[i].name && std::strcmp(unread[i].name, name) == 0) return unread[i];
  for (int i = 1; i <= most_player_files; i++)
    if (!unread[i].name) return unread[i];
  return unread[most_player_files];
}

// `path` whole, from the working folder when it is relative.
static void whole_path(const char* path, char* out, std::size_t room) {
  char here[PATH_MAX] = "";
  if (path[0] != '/' && !getcwd(here, sizeof here)) here[0] = '\0';
  std::snprintf(out, room, "%s%s%s", here, here[0] ? "/" : "", path);
}

static bool left_unread(const char* name, const char* path) {
  char whole[PATH_MAX];
  whole_path(path, whole, sizeof whole);
  const unread_file& entry = unread_entry(name);
  return entry.name && std::strcmp(entry.path, whole) == 0;
}

file_state read_player_file(const char* name, file_text& out) {
  const file_path path = user_file(name);
  if (!path.text[0]) {
    out.length = 0;
    out.bytes[0] = '\0';
    return file_state::missing;
  }
  file_state state = read_text_file(path.text, out);
  const bool told = left_unread(name, path.text);
  unread_file& entry = unread_entry(name);
  if (state != file_state::unreadable) {
    if (told) entry.name = nullptr;
  } else if (!told) {
    warn("Could not read %s (%s): the game goes on without it and leaves it as it is", path.text,
         out.why);
    entry.name = name;
    whole_path(path.text, entry.path, sizeof entry.path);
  }
  return state;
}

// The end of the chain of links from `name`, which need not exist yet.
// False with errno set when the chain is too long or a link cannot be read.
static bool follow_links(const char* name, char* target, std::size_t room) {
  std::snprintf(target, room, "%s", name);
  for (int hop = 0; hop < 40; hop++) {
    struct stat link_stat;
    if (lstat(target, &link_stat) != 0 || !S_ISLNK(link_stat.st_mode)) return true;
    char link[PATH_MAX];
    ssize_t length = readlink(target, link, sizeof link - 1);
    if (length < 0) return false;
    link[length] = '\0';
    // A relative link is read from the folder that holds it.
    const char* slash = std::strrchr(target, '/');
    std::size_t folder = link[0] == '/' || !slash ? 0 : slash - target + 1;
    if (folder + length + 1 > room) {
      errno = ENAMETOOLONG;
      return false;
    }
    std::memcpy(target + folder, link, length + 1);
  }
  errno = ELOOP;
  return false;
}

// Whether the folder that would hold a new file `target` lies inside the
// player's folder, both taken as the system resolves them.
static bool inside_players_folder(const char* target) {
  char folder[PATH_MAX];
  std::snprintf(folder, sizeof folder, "%s", target);
  char* slash = std::strrchr(folder, '/');
  if (!slash)
    std::snprintf(folder, sizeof folder, ".");
  else if (slash == folder)
    slash[1] = '\0';
  else
    *slash = '\0';
  char resolved[PATH_MAX];
  char own[PATH_MAX];
  if (!realpath(folder, resolved) || !realpath(folders.player[0] ? folders.player : ".", own))
    return false;
  std::size_t length = std::strlen(own);
  return std::strncmp(resolved, own, length) == 0 &&
         (resolved[length] == '\0' || resolved[length] == '/' || own[length - 1] == '/');
}

// Why the end of the links from `name` may not be written, or nullptr when
// it may: a regular file, or no file yet inside the player's folder. A
// folder is refused with the system's reason, as the write would be.
static const char* refusal(const char* name, const char* target, char* why, std::size_t room) {
  const bool linked = std::strcmp(name, target) != 0;
  struct stat info;
  if (lstat(target, &info) == 0) {
    if (S_ISREG(info.st_mode)) return nullptr;
    if (S_ISDIR(info.st_mode)) return std::strerror(EISDIR);
    if (linked)
      std::snprintf(why, room, "it links to %s, which is not a regular file; both are left alone",
                    target);
    else
      std::snprintf(why, room, "it is not a regular file, and is left alone");
    return why;
  }
  if (errno != ENOENT) return std::strerror(errno);
  if (!linked || inside_players_folder(target)) return nullptr;
  std::snprintf(why, room, "it links to %s, outside the player's folder; the link is left alone",
                target);
  return why;
}

// The temporary file gets a name of its own, created exclusively beside the
// target: a second copy of the game saving at the same moment, or a leftover
// of an earlier run (a file, a folder, a link to some other file), never
// shares it. It takes the permissions of the file it will replace.
static int create_temporary(const char* target, char* temporary, std::size_t room) {
  for (int attempt = 0; attempt < 100; attempt++) {
    std::snprintf(temporary, room, "%s.%ld-%d.tmp", target, static_cast<long>(getpid()), attempt);
    int out = open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0 && errno == EEXIST) continue;
    struct stat old;
    if (out >= 0 && stat(target, &old) == 0) fchmod(out, old.st_mode & 07777);
    return out;
  }
  return -1;
}

// Writes the whole text to disk and closes; 0 or the reason it failed. The
// text is a few lines: only a full disk writes less of it than asked.
static int write_and_close(int out, const char* text) {
  int reason = 0;
  std::size_t length = std::strlen(text);
  ssize_t done = write(out, text, length);
  if (done != static_cast<ssize_t>(length)) reason = done < 0 ? errno : ENOSPC;
  if (reason == 0 && fsync(out) != 0) reason = errno;
  if (close(out) != 0 && reason == 0) reason = errno;
  return reason;
}

// A folder that forbids new files may still hold a file the player lets the
// game write: it is then rewritten where it is, once it shows itself the
// regular file it was a moment ago.
static int write_in_place(const char* target, const char* text) {
  int out = open(target, O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (out < 0) return errno;
  struct stat info;
  int reason = fstat(out, &info) != 0 ? errno : !S_ISREG(info.st_mode) ? EINVAL : 0;
  if (reason == 0 && ftruncate(out, 0) != 0) reason = errno;
  if (reason != 0) {
    close(out);
    return reason;
  }
  return write_and_close(out, text);
}

void replace_file(const char* name, const char* text) {
  const file_path path = user_file(name);
  if (!path.text[0] || left_unread(name, path.text)) return;
  name = path.text;
  char target[PATH_MAX];
  char temporary[PATH_MAX + 32];
  char why[PATH_MAX + 128];
  const char* refused = nullptr;
  int reason = 0;
  if (!follow_links(name, target, sizeof target)) {
    reason = errno;
  } else if (!(refused = refusal(name, target, why, sizeof why))) {
    int out = create_temporary(target, temporary, sizeof temporary);
    if (out < 0 && (errno == EACCES || errno == EPERM)) {
      reason = write_in_place(target, text);
    } else if (out < 0) {
      reason = errno;
    } else {
      reason = write_and_close(out, text);
      if (reason == 0 && std::rename(temporary, target) != 0) reason = errno;
      if (reason != 0) unlink(temporary);
    }
  }
  if (reason != 0) refused = std::strerror(reason);
  if (refused) warn("Could not write %s: %s", name, refused);
}
