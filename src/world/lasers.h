// The hero's lasers: firing, flight, hits and monster deaths.
#pragma once
#include "world/rules.h"

// Fires one laser to the right when `right` is non-zero, else to the left,
// when the rate, the charge, the room and living monsters allow it.
void create_laser(int right);
// One step of every laser in flight: hits first, then flight.
void world_laser();
