/*
 * Loops over the load-game picture with a level number that up and down keep between 1 and
 * levelmax. Confirm returns that level; menu, a quit request or speed_counter not above 0 returns
 * 0.
 */
#include "screens/load_game.h"

#include "data/settings.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "procedures/resource_check.h"
#include "screens/screen_picture.h"

int load_game() {
  BITMAP* work = create_verified(screen_w, screen_h, "buffer");
  int level = 1;
  int running = 1;
  key_latch latch;
  BITMAP* picture = load_screen_picture("data/menu/loadg.txt");
  while (!action_down(action::menu) && running == 1 && speed_counter > 0 && !platform_quit_requested()) {
    blit(picture, work, 0, 0, 0, 0, screen_w, screen_h);
    if (level > 1 && take_press(latch, action::up)) {
      level--;
    } else if (level < levelmax && take_press(latch, action::down)) {
      level++;
    }
    if (take_press(latch, action::confirm)) {
      running = 0;
    } else {
      free_when_up(latch, {action::confirm, action::down, action::up});
    }
    textprintf_ex(work, font, 384, 284, makecol(0, 0, 0), -1, "Level %d", level);
    platform_present(work);
    // No wait after confirm, so the chosen level returns without awaiting another input.
    if (running == 1) platform_wait_input();
  }
  destroy_bitmap(work);
  destroy_bitmap(picture);
  return running == 0 ? level : 0;
}
