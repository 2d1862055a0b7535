/*
 * Ends and builds levels: final() tells when the level is won, and reorstart() rebuilds either the
 * same level, keeping the map already painted, or a new level with a fresh map and, the first time
 * it is reached, its briefing.
 */
#include "shell/transitions.h"

#include "data/attributes.h"
#include "data/fades.h"
#include "data/settings.h"
#include "platform/sound.h"
#include "shell/briefing.h"
#include "shell/play_loop.h"
#include "world/collision.h"
#include "world/level_file.h"
#include "world/level_map.h"
#include "world/level_release.h"
#include "world/records.h"
#include "world/rules.h"

int final() {
  if (monsters > 0 || pwuacc > 0) return 0;
  return collision_detect(finish.x, finish.y, finish_w, finish_h, query::hero, direction::none);
}

int levelnumber = 1;

int reorstart(const char* path, BITMAP* map) {
  halt_sample(stage.music);
  highcolor_fade_out(16);
  release_level_pictures();
  // A death or the in-game menu restarts the level: full health, and electricity back to only the
  // level's own grant, which create_world adds to zero.
  if (health <= 0 || paused != 0) {
    health = 100;
    electricity = 0;
    create_world(path);
    // The kept map already shows this level's blocks and illusions; the
    // illusions' entries would otherwise be taken for planted flags.
    release_static_pictures();
    illacc = 0;
  } else {
    create_world(path);
    create_map(map);
    if (gameop.current_level > levelnumber) {
      gen_mission();
      levelnumber = gameop.current_level;
    }
  }
  player_x = playerf.start_x;
  player_y = playerf.start_y;
  if (musicon) start_sample(stage.music, 255, 128, 1000, 1);
  return 1;
}
