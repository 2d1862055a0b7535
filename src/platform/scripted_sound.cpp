// The scripted machine's sound: nothing is heard; a watcher sees each call.
#include "platform/script.h"
#include "platform/sound.h"

static void (*sample_watcher)(const sample_call&) = nullptr;

void watch_samples(void (*watcher)(const sample_call& call)) { sample_watcher = watcher; }

void start_sample(SAMPLE* sample, int volume, int pan, int frequency, int loop) {
  if (sample && sample_watcher)
    sample_watcher({sample, static_cast<int>(sample->len), true, volume, pan, frequency, loop});
}

void halt_sample(SAMPLE* sample) {
  if (sample && sample_watcher) sample_watcher({sample, static_cast<int>(sample->len), false, 0, 0, 0, 0});
}
