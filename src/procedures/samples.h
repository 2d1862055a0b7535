// Sample playback that tolerates samples that failed to load: a missing
// sample is never played or stopped, so a game without its sounds runs silent.
// Every sound of the game starts and stops here.
#pragma once
#include <allegro.h>

void start_sample(SAMPLE* sample, int volume, int pan, int frequency, int loop);
void halt_sample(SAMPLE* sample);

// What a watcher sees of one sample that is started or stopped; a stop
// carries no volume, pan, frequency or loop.
struct sample_call {
  SAMPLE* sample;
  int length;    // of the sample, in sample frames: tells samples apart after they are freed
  bool started;  // false for a stop
  int volume, pan, frequency, loop;
};
// Installs a watcher that sees every sample started or stopped, after the
// library has been asked to; nullptr removes it. For tests.
void watch_samples(void (*watcher)(const sample_call& call));
