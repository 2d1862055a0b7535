#include "data/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "data/attributes.h"
#include "data/data_file.h"
#include "platform/folders.h"

int musicon;
int soundon;
int levelmax;

static const char settings_name[] = "SETTINGS.txt";
static const char save_name[] = "save.sav";

// The player may keep a file elsewhere and link to it: the write goes to the
// end of the chain of links, which need not exist yet. False with errno set
// when the chain is too long or a link cannot be read.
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

// The temporary file gets a name of its own, created exclusively beside the
// target: a second copy of the game saving at the same moment, or a leftover
// of an earlier run (a file, a folder, a link to some other file), never
// shares it. It takes the permissions of the file it will replace.
static int create_temporary(const char* target, char* temporary, std::size_t room) {
  for (int attempt = 0; attempt < 100; attempt++) {
    std::snprintf(temporary, room, "%s.%ld-%d.tmp", target, static_cast<long>(getpid()),
                  attempt);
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
// game write: it is then rewritten where it is.
static int write_in_place(const char* target, const char* text) {
  int out = open(target, O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (out < 0) return errno;
  return write_and_close(out, text);
}

// The new contents go to a temporary file beside the old one, which is
// replaced only once they are wholly on disk: a full disk or a crash midway
// leaves the previous file as it was. A failure costs the player only this
// write, so the game goes on after one line on stderr. A player's file that
// is not kept is not written.
void replace_file(const char* name, const char* text) {
  const file_path path = user_file(name);
  if (!path.text[0]) return;
  name = path.text;
  char target[PATH_MAX];
  char temporary[PATH_MAX + 32];
  int reason = 0;
  if (!follow_links(name, target, sizeof target)) {
    reason = errno;
  } else {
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
  if (reason != 0)
    std::fprintf(stderr, "Warning : Could not write %s: %s\n", name, std::strerror(reason));
}

// A missing or garbled settings file is not worth stopping the game for: the
// switches from the options menu file stay in force.
void take_settings() {
  const file_path path = user_file(settings_name);
  if (!path.text[0]) return;
  data_file f(path.text);
  if (!f.file) return;
  int music = 0;
  int sound = 0;
  if (!read_int(f, music, "the music switch") || !read_int(f, sound, "the sound switch"))
    return;
  musicon = music;
  soundon = sound;
}

void save_settings() {
  char text[128];
  std::snprintf(text, sizeof text, "%d\n%d\nHere are the settings for Music and Sound!\n",
                musicon, soundon);
  replace_file(settings_name, text);
}

// The load-game screen offers every level up to the recorded one, so the
// record is kept within the campaign; a save file that does not start with a
// number records nothing.
void take_save() {
  const file_path path = user_file(save_name);
  if (!path.text[0]) return;
  data_file f(path.text);
  if (!f.file) return;
  int level = 0;
  if (!read_int(f, level, "the level reached")) level = 0;
  if (level > gameop.level_count) level = gameop.level_count;
  if (level < 0) level = 0;
  levelmax = level;
}

void save_game() {
  if (gameop.current_level <= levelmax) return;
  char text[256];
  std::snprintf(text, sizeof text,
                "%d\n\n"
                "Voltrunner keeps the highest level you have reached above.\n"
                "The load-game screen offers every level up to it.\n"
                "Delete this file to start the campaign afresh.\n"
                "Have Fun!\n",
                gameop.current_level);
  // The level was reached in this run even if the disk refused it, so the
  // load-game screen offers it until the program ends.
  replace_file(save_name, text);
  levelmax = gameop.current_level;
}
