#include "screens/load_game.h"

#include "data/settings.h"
#include "procedures/resource_check.h"
#include "screens/screen_picture.h"
#include "shell/platform.h"

int load_game() {
  BITMAP* work = create_verified(640, 480, "buffer");
  int level = 1;
  int running = 1;
  int press = 1;
  BITMAP* picture = load_screen_picture("data/menu/loadg.txt");
  while (!key[KEY_ESC] && running == 1 && speed_counter > 0 && !platform_quit_requested()) {
    blit(picture, work, 0, 0, 0, 0, 640, 480);
    if (key[KEY_UP] && level > 1 && press == 0) {
      press = 1;
      level--;
    } else if (key[KEY_DOWN] && level < levelmax && press == 0) {
      press = 1;
      level++;
    }
    if (key[KEY_ENTER] && press == 0) {
      running = 0;
    } else if (!key[KEY_ENTER] && !key[KEY_DOWN] && !key[KEY_UP]) {
      press = 0;
    }
    textprintf_ex(work, font, 384, 284, makecol(0, 0, 0), -1, "Level %d", level);
    platform_present(work);
    if (running == 1) platform_wait_tick();
  }
  destroy_bitmap(work);
  destroy_bitmap(picture);
  return running == 0 ? level : 0;
}
