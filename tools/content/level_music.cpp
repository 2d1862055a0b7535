// The level music: one loop per level, each a whole number of bars so the
// game can repeat it without a seam.
#include <string>

#include "content.h"
#include "tune_levels.h"

void make_level_music(const Output& out) {
  Song (*const tunes[])() = {substation_tune,    cooling_towers_tune, turbine_hall_tune,
                             cable_tunnels_tune, storm_rooftops_tune, reactor_core_tune};
  int level = 1;
  for (auto tune : tunes) {
    Song song = tune();
    save_mix(out, "data/levels/" + std::to_string(level++) + "/music.wav", song.mix());
  }
}
