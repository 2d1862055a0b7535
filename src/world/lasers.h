// The hero's lasers: firing, flight, hits and monster deaths.
#pragma once
#include "world/rules.h"

// A laser's `dir`: the way it flies.
enum laser_way : int { flying_left = 0, flying_right = 1 };

// Fires one laser to the right when `right` is non-zero, else to the left,
// when the rate, the charge, the room and living monsters allow it.
void create_laser(int right);
// One step of every laser in flight: hits first, then flight.
void world_laser();
