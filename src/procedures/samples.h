// Sample playback that tolerates samples that failed to load: a missing
// sample is never played or stopped, so a game without its sounds runs silent.
#pragma once
#include <allegro.h>

void start_sample(SAMPLE* sample, int volume, int pan, int frequency, int loop);
void halt_sample(SAMPLE* sample);
