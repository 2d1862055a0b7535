// One run of play: the frame, the level's start and end, the HUD and the
// overlays, from the first level of the run until the player leaves it.
#pragma once
#include <allegro.h>

#include "world/tick_command.h"

// Ticks since the program started, added up whenever play runs ticks, those
// it skips after a pause or in a slow frame included; the HUD clock shows it.
// Despite its name it counts ticks, not frames, and no run resets it.
extern int frame_counter;
// 1 while the in-game menu is up: Escape in play or a lost focus sets it;
// resume, restart and the end of a level or run clear it (POSIX already has
// a pause()).
extern int paused;
// 1 while the run goes on; 0 ends it at the next frame (the in-game menu's
// quit, the last level completed). The run's end sets it back to 1.
extern int finalul;
// 1 when the last level has been completed: the run closes with the
// congratulations screen, not game over. The run's end sets it back to 0.
extern int finalcong;

// One tick of play: the hero's move and shot as the command asks, and the
// clocks.
void play_tick(const tick_command& c);
// What a play frame does after its ticks: the power-up the hero touches is
// taken, the monster he touches bites, and the world steps, drawn into
// `buffer`; with a null buffer nothing is drawn, as a search needs.
void play_step(BITMAP* buffer);
// Builds level gameop.current_level into the map bitmap, puts the hero at
// its start and steps the world once, as the level's first picture shows it
// (drawn into `buffer` unless it is null).
void begin_level(BITMAP* buffer, BITMAP* level_map);

// One run from gameop.current_level until the player quits it, completes the
// campaign, or the program is asked to close.
void real_game();
// Fire and the menu close a dialogue page, the in-game menu or a briefing and
// also act in play, and the pad's button that confirms also jumps: the
// overlays call this while they show, and the key or button they close on
// then counts as up in play until it is released.
void hold_closing_keys();
