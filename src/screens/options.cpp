#include "screens/options.h"

#include "data/settings.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "procedures/resource_check.h"
#include "platform/sound.h"
#include "screens/credits.h"
#include "screens/info_screens.h"
#include "screens/menu_files.h"

namespace {
struct spot {
  int x, y;
};
constexpr spot marker_at[6] = {{0, 0}, {272, 32}, {270, 104}, {192, 184}, {258, 256}, {305, 335}};
}  // namespace

static void switch_music() {
  if (musicon) {
    halt_sample(menu.music);
    musicon = 0;
  } else {
    start_sample(menu.music, 100, 128, 1000, 1);
    musicon = 1;
  }
}

// Items 1, 2 and 5: act on a fresh Enter, then draw the marker.
static void switch_item(BITMAP* work, int item, key_latch& latch, int& running) {
  if (take_press(latch, action::confirm)) {
    if (item == 1) switch_music();
    if (item == 2) soundon = soundon ? 0 : 1;
    // Kept at once: a kill or a crash later must not undo the switch.
    if (item == 1 || item == 2) save_settings();
    if (item == 5) running = 0;
  } else {
    // Escape is not watched here: one held while the latch is set closes
    // the screen a pass after the arrows and Enter are let go.
    free_when_up(latch, {action::confirm, action::down, action::up});
  }
  masked_blit(menu.cursor, work, 0, 0, marker_at[item].x, marker_at[item].y, 32, 32);
}

// Items 3 and 4: draw the marker, then open their screen on a fresh Enter.
static void screen_item(BITMAP* work, int item, key_latch& latch) {
  masked_blit(menu.cursor, work, 0, 0, marker_at[item].x, marker_at[item].y, 32, 32);
  if (take_press(latch, action::confirm)) {
    if (item == 3) howtoplay();
    if (item == 4) credits();
  } else {
    free_when_up(latch, {action::confirm, action::down, action::up, action::menu});
  }
}

int options() {
  BITMAP* work = create_verified(screen_w, screen_h, "buffer");
  int item = 1;
  int running = 1;
  key_latch latch;
  while (running == 1 && speed_counter > 0 && !platform_quit_requested()) {
    blit(option.background, work, 0, 0, 0, 0, screen_w, screen_h);
    if (item > 1 && take_press(latch, action::up)) {
      item--;
    } else if (item <= 4 && take_press(latch, action::down)) {
      item++;
    } else if (fresh_press(latch, action::menu)) {
      // Leaves the latch as it is: an Enter held with it still acts on the
      // item in this same pass.
      running = 0;
    } else {
      free_when_up(latch, {action::up, action::down, action::confirm, action::menu});
    }
    if (item == 3 || item == 4) {
      screen_item(work, item, latch);
    } else {
      switch_item(work, item, latch, running);
    }
    masked_blit(musicon ? option.on_mark : option.off_mark, work, 0, 0, 528, 44, 24, 24);
    masked_blit(soundon ? option.on_mark : option.off_mark, work, 0, 0, 528, 114, 24, 24);
    platform_present(work);
    if (running == 1) platform_wait_input();
  }
  destroy_bitmap(work);
  return 1;
}
