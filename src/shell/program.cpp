#include "shell/program.h"

#include "data/attributes.h"
#include "data/controls_file.h"
#include "data/display_file.h"
#include "data/fades.h"
#include "data/flags.h"
#include "data/game_info.h"
#include "data/settings.h"
#include "platform/platform.h"
#include "procedures/resource_check.h"
#include "platform/sound.h"
#include "screens/load_game.h"
#include "screens/main_menu.h"
#include "screens/menu_files.h"
#include "screens/options.h"
#include "shell/play_loop.h"
#include "world/records.h"

// Everything but the main menu's pictures: play's pictures and sounds, the
// briefings, the flags, the other menus and the player's files.
static void take_files_behind_menu() {
  take_atributes();
  take_infos();
  take_flags();
  take_other_menus();
  take_save();
  take_settings();
  take_controls();
}

void load_game_data() {
  take_main_menu();
  take_files_behind_menu();
}

void start_up() {
  take_main_menu();
  show_main_menu(1);
  platform_start_devices();
  // Read while the player looks at the menu: a file refused here ends the
  // program before the menu takes a key, and writes nothing.
  take_files_behind_menu();
  // The menu's first pass, shown above, ends on a tick like every pass: the
  // menu runs only while ticks are due.
  platform_wait_tick();
}

static void start_menu_music() {
  if (musicon) start_sample(menu.music, 100, 128, 1000, 1);
}

static void play_run() {
  halt_sample(menu.music);
  highcolor_fade_out(16);
  real_game();
  save_game();
  electricity = 0;
  health = 100;
  if (platform_quit_requested()) return;
  highcolor_fade_in(menu.background, 16);
  start_menu_music();
}

void main_menu_loop() {
  int choice = 1;
  int running = 1;
  // From here on the session has something to lose: a fatal error (a refused
  // level file, a missing picture) records the level played before it ends
  // the program. A failure during start-up writes nothing. The settings are
  // written only as the player switches them: this copy's switches may be
  // older than what another copy of the game wrote since.
  set_before_fatal_exit(save_game);
  start_menu_music();
  // The keyboard starts after the menu's first frame: a key down when the
  // menu first opens was pressed at the menu while the files behind it were
  // read, and counts.
  bool first_opening = true;
  while (running == 1 && !platform_quit_requested()) {
    menus(&choice, first_opening);
    first_opening = false;
    gameop.current_level = 1;
    if (choice == 1) {
      play_run();
    } else if (choice == 2) {
      // Backing out keeps level 1, which leaving the program from here
      // records when nothing is recorded yet, as from the main menu.
      int chosen = load_game();
      if (chosen != 0) {
        gameop.current_level = chosen;
        play_run();
      }
    } else if (choice == 3) {
      options();
    } else if (choice == 4) {
      running = 0;
    }
  }
  save_game();
  set_before_fatal_exit(nullptr);
}

int run_program() {
  platform_remember_display(take_display, save_display);
  platform_start();
  start_up();
  main_menu_loop();
  return 0;
}
