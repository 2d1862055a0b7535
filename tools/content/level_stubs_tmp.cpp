/*
 * Defines each listed decoration drawer with an empty body, so a call leaves its frame unchanged,
 * and makes moving_platform return a new 96 by 16 sprite with nothing drawn on it.
 */
#include "level_backdrops.h"
#include "level_decos.h"
void blinking_insulator(BITMAP*, int) {}
void dripping_pipe(BITMAP*, int) {}
void pressure_gauge(BITMAP*, int) {}
void caged_lamp(BITMAP*, int) {}
void aircraft_light(BITMAP*, int) {}
void control_screen(BITMAP*, int) {}
void transformer_arc(BITMAP*, int) {}
void steam_vent(BITMAP*, int) {}
void spinning_fan(BITMAP*, int) {}
void junction_box(BITMAP*, int) {}
void rotating_beacon(BITMAP*, int) {}
void energy_pylon(BITMAP*, int) {}
void finish_gate(BITMAP*, int) {}
void exit_sign(BITMAP*, int) {}
Picture moving_platform(const Tone&, const Tone&) { return new_sprite(96, 16); }
