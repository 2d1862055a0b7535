#include "data/flags.h"

#include <cstdio>

#include "data/attributes.h"
#include "data/data_file.h"

int flagacc;
BITMAP* flags[flag_slots];

void take_flags() {
  data_file f("data/flags/flags.txt");
  require_open(f);

  // Planting a flag picks one by a random number modulo the count, so an empty list
  // is refused here rather than divided by later.
  int count = 0;
  require(read_bounded(f, count, 1, flag_slots - 1, "the number of flags"), f);
  flagacc = count;
  for (int i = 1; i <= count; i++) {
    char what[48];
    std::snprintf(what, sizeof what, "the picture of flag %d", i);
    flags[i] = take_bitmap(f, what);
  }
}
