#include "shell/play_loop.h"

#include "data/attributes.h"
#include "data/fades.h"
#include "data/game_info.h"
#include "data/settings.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "procedures/resource_check.h"
#include "platform/sound.h"
#include "screens/info_screens.h"
#include "shell/briefing.h"
#include "shell/dialogue.h"
#include "shell/game_menu.h"
#include "shell/hero.h"
#include "shell/hud.h"
#include "shell/transitions.h"
#include "world/collision.h"
#include "world/level_file.h"
#include "world/level_map.h"
#include "world/level_release.h"
#include "world/powerups.h"
#include "world/records.h"
#include "world/rules.h"
#include "world/world_draw.h"
#include "world/world_step.h"

int frame_counter = 0;
int paused = 0;
int finalul = 1;
int finalcong = 0;

// A slow machine may need to catch up a few ticks in one frame; ticks that
// piled up while the game was paused, fading or in a briefing are not run.
constexpr int max_ticks_per_frame = 5;

namespace {
// Obtained once, on the first run, and kept: every run uses the same ones.
BITMAP* laser_sprite = nullptr;
BITMAP* backdrop = nullptr;
// Made for each run.
BITMAP* buffer = nullptr;
BITMAP* map = nullptr;

// Whether the previous frame ran in play mode, so that its ticks are fresh.
bool was_playing = false;
// The actions that close an overlay, and those of play that the key or
// button closing one may also do.
constexpr action closing_actions[] = {action::fire, action::menu, action::confirm};
constexpr action play_actions[] = {action::jump, action::fire, action::menu};
bool held_from_overlay[action_count + 1];
}  // namespace

void hold_closing_keys() {
  for (action a : play_actions) {
    bool& held = held_from_overlay[static_cast<int>(a)];
    held = false;
    for (action closing : closing_actions) held = held || shared_input_down(a, closing);
  }
}

static bool play_action(action a) {
  bool& held = held_from_overlay[static_cast<int>(a)];
  if (!action_down(a)) held = false;
  return action_down(a) && !held;
}

static void obtain_run_resources() {
  buffer = create_verified(640, 480, "buffer");
  gameop.dialogue_panel = create_verified(panel_w, panel_h, "Dialogue table");
  di2 = 0;
  hero_obtain_sheet();
  if (!laser_sprite) {
    laser_sprite = load_verified("data/electa.bmp");
    steam.bitmap = load_verified("data/explosion.bmp");
    backdrop = load_verified("data/table.bmp");
  }
  map = create_bitmap(map_bitmap_w, map_bitmap_h);
  available_ver("map", map, 1);
  keep_backdrop(map);
  if (!sounds[0]) sounds[0] = load_sample("data/sound/shok.wav");
}

static void release_run_resources() {
  keep_backdrop(nullptr);
  release_level_pictures();
  destroy_bitmap(map);
  destroy_bitmap(buffer);
  destroy_bitmap(gameop.dialogue_panel);
  map = buffer = gameop.dialogue_panel = nullptr;
}

void play_tick(const tick_command& c) {
  hero_tick(c);
  frame_counter++;
  times++;
}

static void one_tick() {
  tick_command c;
  c.left = action_down(action::left);
  c.right = action_down(action::right);
  // Up jumps too, as players expect.
  c.jump = play_action(action::jump) || action_down(action::up);
  c.fire = play_action(action::fire);
  play_tick(c);
  if (play_action(action::menu)) paused = 1;
  speed_counter--;
}

static void run_ticks() {
  int pending = speed_counter.load();
  int most = was_playing ? max_ticks_per_frame : 1;
  if (pending > most) {
    // The clock still shows the time since the program started.
    int dropped = pending - most;
    speed_counter -= dropped;
    frame_counter += dropped;
  }
  for (int n = 0; n < most && speed_counter > 0; n++) one_tick();
}

// The world's step behind the hero, then the hero; nothing is drawn when
// there is no buffer.
static void scene(BITMAP* buffer) {
  position_setting();
  world_move(1, buffer, laser_sprite, stage.background, map);
  if (buffer) hero_draw(buffer);
}

void play_step(BITMAP* buffer) {
  int p = collision_detect(player_x, player_y, weight, height, query::powerups, direction::none);
  if (p != 0) activation_pwu(p);
  int m = collision_detect(player_x, player_y, weight, height, query::monsters, direction::none);
  if (m != 0) health -= monster[m].damage;
  if (health < 0) health = 0;
  scene(buffer);
  world_move(2, buffer, laser_sprite, stage.background, map);
}

void begin_level(BITMAP* buffer, BITMAP* level_map) {
  create_world(maps[gameop.current_level]);
  create_map(level_map);
  player_x = playerf.start_x;
  player_y = playerf.start_y;
  scene(buffer);
}

static void play_frame() {
  // A game whose window lost the focus waits in the in-game menu.
  if (platform_take_focus_loss() && di == 0) paused = 1;
  bool playing = di == 0 && paused == 0;
  if (playing) {
    run_ticks();
    play_step(buffer);
  }
  if (di != 0) {
    world_write(buffer, map, laser_sprite);
    hero_draw(buffer);
    dialogue(buffer, backdrop);
    hold_closing_keys();
  } else if (paused != 0) {
    world_write(buffer, map, laser_sprite);
    hero_draw(buffer);
    gamemenu(buffer, map);
    hold_closing_keys();
  } else {
    draw_hud(buffer);
  }
  platform_present(buffer);
  frame_shown(buffer);
  was_playing = playing && di == 0 && paused == 0;
  platform_wait_tick();
}

// The level ended in this frame: the hero died or reached the finish. An
// Escape read in that same frame opened the menu of a level that is over:
// the level's end wins, and what comes next is built as it would be without
// the menu.
static void end_level() {
  paused = 0;
  if (health <= 0) {
    reorstart(maps[gameop.current_level], map);
  } else if (gameop.current_level < gameop.level_count) {
    gameop.current_level++;
    // Kept at once: a crash or a kill later in the session must not cost
    // the player the level just reached.
    save_game();
    reorstart(maps[gameop.current_level], map);
  } else {
    finalcong = 1;
    finalul = 0;
  }
  scene(buffer);
  highcolor_fade_in(buffer, 8);
  clear_bitmap(buffer);
  was_playing = false;
}

static void end_run() {
  release_run_resources();
  if (finalcong == 0) {
    highcolor_fade_out(8);
    finalul = 1;
    game_over();
  } else {
    congratulations();
    finalcong = 0;
    finalul = 1;
  }
  paused = 0;
}

// The window was closed: the run ends at once, without its closing screen.
static void close_run() {
  halt_sample(stage.music);
  release_run_resources();
  finalul = 1;
  finalcong = 0;
  paused = 0;
}

static void start_level() {
  gen_mission();
  begin_level(buffer, map);
  highcolor_fade_in(buffer, 8);
  clear_bitmap(buffer);
  if (musicon) start_sample(stage.music, 255, 128, 1000, 1);
}

void real_game() {
  // Only a focus loss during the run pauses it, not one from the menus.
  platform_take_focus_loss();
  levelnumber = 1;
  for (bool& held : held_from_overlay) held = false;
  obtain_run_resources();
  hero_start_run();
  start_level();
  was_playing = false;
  while (true) {
    if (finalul == 1 && health != 0 && !final()) {
      // A level that ended in the last frame is still carried through.
      if (platform_quit_requested()) {
        close_run();
        return;
      }
      play_frame();
      continue;
    }
    halt_sample(stage.music);
    if (finalul == 0) {
      end_run();
      return;
    }
    end_level();
    // A level that ends again at once, such as one that starts the hero
    // below its bottom, never gets to a play frame: the close request must
    // still end the run.
    if (platform_quit_requested()) {
      close_run();
      return;
    }
  }
}
