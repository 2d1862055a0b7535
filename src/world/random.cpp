#include "world/random.h"

unsigned random_state = 1;

// The classic linear congruential generator of the C standard's example.
int next_random() {
  random_state = random_state * 1103515245u + 12345u;
  return static_cast<int>((random_state / 65536u) % 32768u);
}
