// Every sound of the game starts and stops here. A sample that failed to
// load is never played or stopped, so a game without its sounds runs silent.
#pragma once
#include <allegro.h>

void start_sample(SAMPLE* sample, int volume, int pan, int frequency, int loop);
void halt_sample(SAMPLE* sample);
