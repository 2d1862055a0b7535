#include "data/settings.h"

#include <algorithm>
#include <cstdio>

#include "data/attributes.h"
#include "data/data_file.h"
#include "platform/player_files.h"

int musicon;
int soundon;
int levelmax;

static const char settings_name[] = "SETTINGS.txt";
static const char save_name[] = "save.sav";

// A missing, garbled or unreadable settings file is not worth stopping the
// game for: the switches from the options menu file stay in force.
void take_settings() {
  file_text text;
  if (read_player_file(settings_name, text) != file_state::read) return;
  data_file f(settings_name, text);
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

// The level save.sav records, when it could be read. The load-game screen
// offers every level up to it, so it is kept within the campaign; a save
// file that does not start with a number records nothing.
static file_state recorded_level(int& level) {
  level = 0;
  file_text text;
  file_state state = read_player_file(save_name, text);
  if (state != file_state::read) return state;
  data_file f(save_name, text);
  if (!read_int(f, level, "the level reached")) level = 0;
  level = std::clamp(level, 0, gameop.level_count);
  return state;
}

void take_save() {
  int level = 0;
  if (recorded_level(level) == file_state::read) levelmax = level;
}

void save_game() {
  if (gameop.current_level <= levelmax) return;
  // Another copy of the game, playing from the same folder, may have
  // recorded more since this one read the file: the higher level stays.
  int recorded = 0;
  file_state state = recorded_level(recorded);
  if (state != file_state::unreadable && recorded < gameop.current_level) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "%d\n\n"
                  "Voltrunner keeps the highest level you have reached above.\n"
                  "The load-game screen offers every level up to it.\n"
                  "Delete this file to start the campaign afresh.\n"
                  "Have Fun!\n",
                  gameop.current_level);
    replace_file(save_name, text);
  }
  // The level was reached in this run even if the disk refused it, so the
  // load-game screen offers it until the program ends.
  levelmax = std::max(gameop.current_level, recorded);
}
