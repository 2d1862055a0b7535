/*
 * Draws the in-game menu over the scene and moves its cursor with up and down over three items.
 * Confirm carries out the chosen item and puts the cursor back on the first item.
 */
#include "shell/game_menu.h"

#include "data/attributes.h"
#include "data/game_info.h"
#include "platform/input.h"
#include "procedures/masked_copy.h"
#include "screens/menu_files.h"
#include "shell/play_loop.h"
#include "shell/transitions.h"
#include "world/records.h"

static void carry_out(int item, BITMAP* map) {
  if (item == 1) {
    paused = 0;
  } else if (item == 2) {
    health = 100;
    electricity = 0;
    reorstart(maps[gameop.current_level], map);
    paused = 0;
  } else if (item == 3) {
    // Clearing finalul makes the run loop end the run.
    finalul = 0;
  }
}

void gamemenu(BITMAP* buffer, BITMAP* map) {
  // Indexed by item; the up and down checks keep item between 1 and 3 once it starts there, so
  // entry 0 is never read.
  static const int highlight_y[4] = {0, 204, 228, 254};
  // Starts latched once per program; Enter ignores it.
  static key_latch latch;
  masked_copy(gmenu.panel, buffer, 0, 0, 100, 100, 440, 280);
  if (gmenu.item <= 2 && take_press(latch, action::down)) {
    gmenu.item++;
  } else if (gmenu.item > 1 && take_press(latch, action::up)) {
    gmenu.item--;
  } else if (action_down(action::confirm)) {
    carry_out(gmenu.item, map);
    gmenu.item = 1;
  } else {
    free_when_up(latch, {action::down, action::up, action::confirm});
  }
  masked_copy(gmenu.cursor, buffer, 0, 0, 240, highlight_y[gmenu.item], 320, 200);
}
