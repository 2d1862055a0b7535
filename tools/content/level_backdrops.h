// The levels' 960x720 parallax backgrounds: distant, dim scenes that stay
// behind the map (drawn at a tenth of the hero's pace, opaque).
#pragma once
#include <allegro.h>

void substation_backdrop(BITMAP* canvas);
void cooling_towers_backdrop(BITMAP* canvas);
void turbine_hall_backdrop(BITMAP* canvas);
void cable_tunnels_backdrop(BITMAP* canvas);
void storm_rooftops_backdrop(BITMAP* canvas);
void reactor_core_backdrop(BITMAP* canvas);
