// Frame painters for the machine monsters that neither walk nor run: the
// flying drone and the standing sentry coil (both 32x32, facing right).
#pragma once
#include <allegro.h>

void paint_drone(BITMAP* frame, int index);
void paint_turret(BITMAP* frame, int index);
