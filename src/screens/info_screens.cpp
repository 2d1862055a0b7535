/*
 * Shows a picture named by a definition file between fades, with an optional jingle while it waits
 * for confirmation, then frees the picture.
 */
#include "screens/info_screens.h"

#include "data/attributes.h"
#include "data/fades.h"
#include "data/settings.h"
#include "platform/sound.h"
#include "screens/menu_files.h"
#include "screens/screen_picture.h"

namespace {
struct info_screen {
  const char* definition;
  int speed;        // of the fades in and out
  bool fade_out_first;
  SAMPLE* jingle;
};
}  // namespace

static void show(const info_screen& s) {
  BITMAP* picture = load_screen_picture(s.definition);
  if (s.fade_out_first) highcolor_fade_out(s.speed);
  highcolor_fade_in(picture, s.speed);
  // The jingle plays once (loop 0) and is stopped only while music is on; how-to-play's null
  // jingle is skipped.
  if (musicon) start_sample(s.jingle, 100, 128, 1000, 0);
  show_until_confirmed(picture);
  if (musicon) halt_sample(s.jingle);
  highcolor_fade_out(s.speed);
  destroy_bitmap(picture);
}

void howtoplay() {
  show({"data/menu/htp.txt", 16, true, nullptr});
  // show ends faded out, so the options picture is faded back in for the screen that opened
  // how-to-play.
  highcolor_fade_in(option.background, 16);
}

void game_over() { show({"data/menu/gameover.txt", 16, false, gameop.game_over_sample}); }

void congratulations() {
  show({"data/menu/congratulations.txt", 8, false, gameop.congratulations_sample});
}
