#include "screens/screen_picture.h"

#include "data/data_file.h"
#include "procedures/resource_check.h"
#include "shell/platform.h"

BITMAP* load_screen_picture(const char* definition) {
  data_file f(definition);
  require_open(f);
  char path[max_path + 1];
  require(read_path(f, path, max_path, "the picture path"), f);
  return load_verified(path);
}

void show_until_confirmed(BITMAP* picture) {
  int press = 1;
  bool closing = false;
  while (!closing && !platform_quit_requested()) {
    bool confirming = key[KEY_ENTER] || key[KEY_SPACE] || key[KEY_ESC];
    if (confirming && press == 0) {
      closing = true;
    } else if (!confirming) {
      press = 0;
    }
    platform_present(picture);
    if (!closing) platform_wait_tick();
  }
}
