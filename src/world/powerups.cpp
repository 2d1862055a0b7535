#include "world/powerups.h"

#include "data/flags.h"
#include "world/level_release.h"
#include "world/random.h"
#include "world/records.h"
#include "world/rules.h"

static void mystery_reward() {
  int outcome = (next_random() % 3) + 1;
  if (outcome == 1) playerf.score += next_random() % 100;
  if (outcome == 2) electricity += (next_random() % 10) + 3;
  if (outcome == 3) health += next_random() % 100;
}

// The flags file refuses an empty list at start-up, so flagacc 0 only guards
// the division: then nothing is planted and no bonus is given. A full table
// only loses the picture: the draws and the bonus stay as if it were planted.
static void plant_flag(const level_object& p) {
  if (flagacc < 1) return;
  BITMAP* picture = flags[(next_random() % flagacc) + 1];
  if (illacc < illusion_slots - 1) {
    illacc++;
    // Its foot stands 4 pixels below the power-up's, centred on a 32-wide one.
    illuzionary[illacc] =
        level_object{p.x - 16, p.y + p.h + flag_sink - flag_h, flag_w, flag_h, 0, 0, picture};
  }
  playerf.score += (next_random() % 10) + 40;
}

static void give(powerup_effect effect) {
  switch (effect) {
    case powerup_effect::none:
      break;
    case powerup_effect::health:
      health += next_random() % 100;
      break;
    case powerup_effect::points:
      playerf.score += next_random() % 50;
      break;
    case powerup_effect::mystery:
      mystery_reward();
      break;
    case powerup_effect::dialogue:
      di = 1;
      break;
  }
}

void activation_pwu(int index) {
  const level_object taken = powerup[index];
  const powerup_rule& rule = powerup_rule_of(taken.kind);

  electricity += rule.charge;
  give(rule.effect);
  if (rule.plants_flag) plant_flag(taken);
  release_leaving(powerup, pwuacc, index);
  remove_entry(powerup, pwuacc, index);
}
