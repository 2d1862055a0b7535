#include "shell/briefing.h"

#include "data/attributes.h"
#include "data/fades.h"
#include "data/game_info.h"
#include "data/settings.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "procedures/resource_check.h"
#include "screens/screen_picture.h"
#include "shell/play_loop.h"

static int briefing_of(int level) {
  for (int i = 1; i <= missions; i++)
    if (mission[i].level == level) return i;
  return 0;
}

void gen_mission() {
  int found = briefing_of(gameop.current_level);
  if (found == 0) return;
  BITMAP* image = load_verified(mission[found].picture);
  highcolor_fade_in(image, 16);
  platform_present(image);
  if (musicon) start_sample(gameop.mission_sample, 100, 128, 1000, 0);
  // A confirming key still down from before (the Enter that started the
  // game) must be released before one counts.
  show_until_confirmed(image);
  hold_closing_keys();
  halt_sample(gameop.mission_sample);
  highcolor_fade_out(16);
  destroy_bitmap(image);
}
