#include "world/powerups.h"

#include <cstdlib>

#include "data/flags.h"
#include "world/level_release.h"
#include "world/records.h"
#include "world/rules.h"

static void mystery_reward() {
  int outcome = (rand() % 3) + 1;
  if (outcome == 1) playerf.score += rand() % 100;
  if (outcome == 2) electricity += (rand() % 10) + 3;
  if (outcome == 3) health += rand() % 100;
}

// The flags file refuses an empty list at start-up, so flagacc 0 only guards
// the division: then nothing is planted and no bonus is given. A full table
// only loses the picture: the draws and the bonus stay as if it were planted.
static void plant_flag(const level_object& p) {
  if (flagacc < 1) return;
  BITMAP* picture = flags[(rand() % flagacc) + 1];
  if (illacc < illusion_slots - 1) {
    illacc++;
    // Its foot stands 4 pixels below the power-up's, centred on a 32-wide one.
    illuzionary[illacc] =
        level_object{p.x - 16, p.y + p.h + flag_sink - flag_h, flag_w, flag_h, 0, 0, picture};
  }
  playerf.score += (rand() % 10) + 40;
}

void activation_pwu(int index) {
  const level_object taken = powerup[index];
  int kind = taken.kind;

  electricity += charge_of(kind);
  if (kind == health_kind) health += rand() % 100;
  if (kind == points_kind) playerf.score += rand() % 50;
  if (kind == mystery_kind) mystery_reward();
  if (kind == dialogue_kind) di = 1;

  if (plants_flag(kind)) plant_flag(taken);
  release_leaving(powerup, pwuacc, index);
  remove_entry(powerup, pwuacc, index);
}
