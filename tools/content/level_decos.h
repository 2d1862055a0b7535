// Frame painters for the levels' animated decorations (32x32 and 64x64),
// the finish gate (48x96) and the exit sign (32x48), and the moving
// platform of each level.
#pragma once
#include "sprite_kit.h"

void blinking_insulator(BITMAP* frame, int index);
void dripping_pipe(BITMAP* frame, int index);
void pressure_gauge(BITMAP* frame, int index);
void caged_lamp(BITMAP* frame, int index);
void aircraft_light(BITMAP* frame, int index);
void control_screen(BITMAP* frame, int index);

void transformer_arc(BITMAP* frame, int index);
void steam_vent(BITMAP* frame, int index);
void spinning_fan(BITMAP* frame, int index);
void junction_box(BITMAP* frame, int index);
void rotating_beacon(BITMAP* frame, int index);
void capacitor_bank(BITMAP* frame, int index);

void finish_gate(BITMAP* frame, int index);
// The exit sign's arrow points the way to the gate: stand it on the side the
// hero comes from.
void exit_sign_right(BITMAP* frame, int index);
void exit_sign_left(BITMAP* frame, int index);

// A 96x16 hover beam in the level's metal with a cyan light strip and
// lamps in the level's accent.
Picture moving_platform(const Tone& beam, const Tone& accent);
