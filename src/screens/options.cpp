#include "screens/options.h"

#include "data/settings.h"
#include "procedures/resource_check.h"
#include "procedures/samples.h"
#include "screens/credits.h"
#include "screens/info_screens.h"
#include "screens/menu_files.h"
#include "shell/platform.h"

namespace {
struct spot {
  int x, y;
};
constexpr spot marker_at[6] = {{0, 0}, {272, 32}, {270, 104}, {192, 184}, {258, 256}, {305, 335}};
}  // namespace

static bool none_down(bool with_escape) {
  return !key[KEY_ENTER] && !key[KEY_DOWN] && !key[KEY_UP] && (!with_escape || !key[KEY_ESC]);
}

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
static void switch_item(BITMAP* work, int item, int& press, int& running) {
  if (key[KEY_ENTER] && press == 0) {
    if (item == 1) switch_music();
    if (item == 2) soundon = soundon ? 0 : 1;
    // Kept at once: a kill or a crash later must not undo the switch.
    if (item == 1 || item == 2) save_settings();
    if (item == 5) running = 0;
    press = 1;
  } else if (none_down(false)) {
    press = 0;
  }
  masked_blit(menu.cursor, work, 0, 0, marker_at[item].x, marker_at[item].y, 32, 32);
}

// Items 3 and 4: draw the marker, then open their screen on a fresh Enter.
static void screen_item(BITMAP* work, int item, int& press) {
  masked_blit(menu.cursor, work, 0, 0, marker_at[item].x, marker_at[item].y, 32, 32);
  if (key[KEY_ENTER] && press == 0) {
    if (item == 3) howtoplay();
    if (item == 4) credits();
    press = 1;
  } else if (none_down(true)) {
    press = 0;
  }
}

int options() {
  BITMAP* work = create_verified(640, 480, "buffer");
  int item = 1;
  int running = 1;
  int press = 1;
  while (running == 1 && speed_counter > 0 && !platform_quit_requested()) {
    blit(option.background, work, 0, 0, 0, 0, 640, 480);
    if (key[KEY_UP] && item > 1 && press == 0) {
      press = 1;
      item--;
    } else if (key[KEY_DOWN] && item <= 4 && press == 0) {
      press = 1;
      item++;
    } else if (key[KEY_ESC] && press == 0) {
      running = 0;
    } else if (none_down(true)) {
      press = 0;
    }
    if (item == 3 || item == 4) {
      screen_item(work, item, press);
    } else {
      switch_item(work, item, press, running);
    }
    masked_blit(musicon ? option.on_mark : option.off_mark, work, 0, 0, 528, 44, 24, 24);
    masked_blit(soundon ? option.on_mark : option.off_mark, work, 0, 0, 528, 114, 24, 24);
    platform_present(work);
    if (running == 1) platform_wait_tick();
  }
  destroy_bitmap(work);
  return 1;
}
