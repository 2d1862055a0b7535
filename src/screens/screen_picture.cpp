/*
 * Loads a full-screen picture named by a definition file, then holds it on the screen until a
 * confirming key is pressed afresh, sending the picture to the screen only once.
 */
#include "screens/screen_picture.h"

#include "data/data_file.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "procedures/resource_check.h"

BITMAP* load_screen_picture(const char* definition) {
  data_file f(definition);
  require_open(f);
  char path[max_path + 1];
  require(read_path(f, path, max_path, "the picture path"), f);
  return load_verified(path);
}

void show_until_confirmed(BITMAP* picture) {
  key_latch latch;
  bool closing = false;
  // The picture never changes: it is presented once and then shown as it is.
  bool presented = false;
  while (!closing && !platform_quit_requested()) {
    if (take_press(latch, action::confirm) || take_press(latch, action::fire) ||
        take_press(latch, action::menu)) {
      closing = true;
    } else {
      free_when_up(latch, {action::confirm, action::fire, action::menu});
    }
    if (presented) {
      platform_present_unchanged();
    } else {
      platform_present(picture);
      presented = true;
    }
    // On the closing pass it returns at once instead of waiting for more input.
    if (!closing) platform_wait_input();
  }
}
