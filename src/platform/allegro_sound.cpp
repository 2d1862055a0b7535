// The game's sound: the library's mixer, when a sound device was found.
#include "platform/sound.h"

void start_sample(SAMPLE* sample, int volume, int pan, int frequency, int loop) {
  if (sample) play_sample(sample, volume, pan, frequency, loop);
}

void halt_sample(SAMPLE* sample) {
  if (sample) stop_sample(sample);
}
