#include "data/flags.h"

#include <cstdio>

#include "data/attributes.h"
#include "data/data_file.h"
#include "procedures/resource_check.h"

int flagacc;
BITMAP* flags[flag_slots];

void take_flags() {
  data_file f("data/flags/flags.txt");
  require_open(f);

  // Planting a flag picks one by rand() modulo the count, so an empty list
  // is refused here rather than divided by later.
  int count = 0;
  const char* count_what = "the number of flags";
  require(read_int(f, count, count_what), f);
  if (count < 1 || count > flag_slots - 1)
    fatal_error("%s line %d: %s must be 1 to %d, found %d", f.name, f.line, count_what,
                flag_slots - 1, count);
  flagacc = count;
  for (int i = 1; i <= count; i++) {
    char what[48];
    std::snprintf(what, sizeof what, "the picture of flag %d", i);
    flags[i] = take_bitmap(f, what);
  }
}
