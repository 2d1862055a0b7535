#include "screens/main_menu.h"

#include "procedures/resource_check.h"
#include "screens/menu_files.h"
#include "shell/platform.h"

namespace {
struct marker_spot {
  int x, y;
};
constexpr marker_spot marker_at[5] = {{0, 0}, {130, 70}, {130, 144}, {130, 226}, {130, 299}};
}  // namespace

int menus(int* choice) {
  BITMAP* work = create_verified(640, 480, "buffer");
  int item = *choice;
  int running = 1;
  // Latched: a key still held from the previous screen does nothing.
  int press = 1;
  while (running == 1 && speed_counter > 0) {
    if (platform_quit_requested()) {
      item = 4;
      break;
    }
    blit(menu.background, work, 0, 0, 0, 0, 640, 480);
    if (key[KEY_UP] && item > 1 && press == 0) {
      press = 1;
      item--;
    } else if (key[KEY_DOWN] && item <= 3 && press == 0) {
      press = 1;
      item++;
    } else if (key[KEY_ENTER] && press == 0) {
      press = 1;
      running = 0;
    } else if (key[KEY_ESC] && press == 0) {
      press = 1;
      running = 0;
      item = 4;
    } else if (!key[KEY_DOWN] && !key[KEY_UP] && !key[KEY_ENTER] && !key[KEY_ESC]) {
      press = 0;
    }
    if (item >= 1 && item <= 4)
      masked_blit(menu.cursor, work, 0, 0, marker_at[item].x, marker_at[item].y, 32, 32);
    platform_present(work);
    if (running == 1) platform_wait_tick();
  }
  *choice = item;
  destroy_bitmap(work);
  return item;
}
