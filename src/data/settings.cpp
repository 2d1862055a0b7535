#include "data/settings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "data/attributes.h"
#include "data/data_file.h"

int musicon;
int soundon;
int levelmax;

static const char settings_name[] = "SETTINGS.txt";
static const char save_name[] = "save.sav";

// The new contents go to a temporary file beside the old one, which is
// replaced only once they are wholly on disk: a full disk or a crash midway
// leaves the previous file as it was. A failure costs the player only this
// write, so the game goes on after one line on stderr.
static bool replace_file(const char* name, const char* text) {
  char temporary[64];
  std::snprintf(temporary, sizeof temporary, "%s.tmp", name);
  int reason = 0;
  std::FILE* out = std::fopen(temporary, "w");
  if (!out) {
    reason = errno;
  } else {
    std::size_t length = std::strlen(text);
    if (std::fwrite(text, 1, length, out) != length || std::fflush(out) != 0) reason = errno;
    if (std::fclose(out) != 0 && reason == 0) reason = errno;
    if (reason == 0 && std::rename(temporary, name) != 0) reason = errno;
    if (reason != 0) std::remove(temporary);
  }
  if (reason == 0) return true;
  std::fprintf(stderr, "Warning : Could not write %s: %s\n", name, std::strerror(reason));
  return false;
}

// A missing or garbled settings file is not worth stopping the game for: the
// switches from the options menu file stay in force.
void take_settings() {
  data_file f(settings_name);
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
  data_file f(save_name);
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
