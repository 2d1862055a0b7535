/*
 * Draws the main menu's background with a 32x32 marker beside one of four items and runs its
 * selection loop. Up and down move between items 1 and 4, confirm returns the marked item, and
 * menu or a quit request returns 4. The loop also stops, returning the marked item, when
 * speed_counter is not above 0.
 */
#include "screens/main_menu.h"

#include "platform/input.h"
#include "platform/platform.h"
#include "procedures/resource_check.h"
#include "screens/menu_files.h"

namespace {
struct marker_spot {
  int x, y;
};
// Entry 0 only pads the table, so items 1 to 4 index their own spot; compose draws no marker for
// any other item.
constexpr marker_spot marker_at[5] = {{0, 0}, {130, 70}, {130, 144}, {130, 226}, {130, 299}};
}  // namespace

// The menu's picture with the marker beside the item.
static void compose(BITMAP* work, int item) {
  blit(menu.background, work, 0, 0, 0, 0, screen_w, screen_h);
  if (item >= 1 && item <= 4)
    masked_blit(menu.cursor, work, 0, 0, marker_at[item].x, marker_at[item].y, 32, 32);
}

void show_main_menu(int item) {
  BITMAP* work = create_verified(screen_w, screen_h, "buffer");
  compose(work, item);
  platform_present(work);
  destroy_bitmap(work);
}

int menus(int* choice, bool opens_free) {
  BITMAP* work = create_verified(screen_w, screen_h, "buffer");
  int item = *choice;
  // The picture changes only with the marked item: a still menu is drawn
  // and presented once, and then shown as it is.
  bool drawn = false;
  int drawn_item = item;
  int running = 1;
  key_latch latch{!opens_free};
  while (running == 1 && speed_counter > 0) {
    if (platform_quit_requested()) {
      item = 4;
      break;
    }
    if (item > 1 && take_press(latch, action::up)) {
      item--;
    } else if (item <= 3 && take_press(latch, action::down)) {
      item++;
    } else if (take_press(latch, action::confirm)) {
      running = 0;
    } else if (take_press(latch, action::menu)) {
      running = 0;
      item = 4;
    } else {
      free_when_up(latch, {action::down, action::up, action::confirm, action::menu});
    }
    if (!drawn || item != drawn_item) {
      compose(work, item);
      drawn = true;
      drawn_item = item;
      platform_present(work);
    } else {
      platform_present_unchanged();
    }
    // No wait once an item is chosen, so the choice returns at once.
    if (running == 1) platform_wait_input();
  }
  *choice = item;
  destroy_bitmap(work);
  return item;
}
