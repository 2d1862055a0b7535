#include "world/powerups.h"

#include <cstdlib>

#include "data/flags.h"
#include "world/records.h"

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
    illuzionary[illacc] = level_object{p.x - 16, p.y + p.h - 116, 64, 120, 0, 0, picture};
  }
  playerf.score += (rand() % 10) + 40;
}

void activation_pwu(int index) {
  static const int charge[6] = {0, 2, 3, 5, 7, 10};
  const level_object taken = powerup[index];
  int kind = taken.kind;

  if (kind >= 1 && kind <= 5) electricity += charge[kind];
  if (kind == 6) health += rand() % 100;
  if (kind == 7) playerf.score += rand() % 50;
  if (kind == 8) mystery_reward();
  if (kind == 10) di = 1;

  if (kind <= 5) plant_flag(taken);
  remove_entry(powerup, pwuacc, index);
}
