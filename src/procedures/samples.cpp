/*
 * Each call reaches the library only for a non-null sample, so failed loads stay silent.
 */
#include "procedures/samples.h"

void start_sample(SAMPLE* sample, int volume, int pan, int frequency, int loop) {
  if (sample) play_sample(sample, volume, pan, frequency, loop);
}

void halt_sample(SAMPLE* sample) {
  if (sample) stop_sample(sample);
}
