// The scripted machine, the backend of tests, replays, tools and the
// benchmark: SYSTEM_NONE, `screen` a memory bitmap, and keys and ticks from
// a script, one step a pass. The game itself never links it.
#pragma once
#include "platform/platform.h"

// One pass of a scripted run: the keys tapped just before it (pressed and let
// go between the two passes), the keys held during it, the ticks that arrive
// before it, and the scripted gamepad as it is during it.
constexpr int max_script_keys = 6;
struct script_step {
  int ticks;
  int keys[max_script_keys];  // KEY_* codes, 0 ends the list
  int taps[max_script_keys] = {};  // KEY_* codes, 0 ends the list
  int pad_buttons = 0;  // the buttons held, button n as bit n - 1
  // Its two sticks, as the library reports them (-128 to 128): the stick's
  // x and y, then the d-pad's.
  int pad_axes[4] = {};
};
// The scripted gamepad's buttons, as the library numbers them.
constexpr int script_pad_buttons = 10;

// Runs the given steps, one per pass; the first applies at once. When they
// run out, every key is up and one tick arrives per pass, and with
// `quit_at_end` the program is asked to quit as if its window were closed.
void platform_run_script(const script_step* steps, int count, bool quit_at_end = false);
// Called with the pass number at the end of every scripted pass, so that a
// tool can watch a replay; nullptr to stop.
void platform_watch_passes(void (*watcher)(int pass));
// Passes made since the script was installed.
int platform_script_passes();

// Frames presented since the program started (each present and blackout).
int platform_frames_presented();
// Calls `watcher` with every frame right after it is presented, when the
// screen shows it (with the screen after a blackout), so that a test can see
// each one; nullptr to stop.
void platform_watch_presents(void (*watcher)(BITMAP* frame));

// What a watcher sees of one sample that is started or stopped; a stop
// carries no volume, pan, frequency or loop.
struct sample_call {
  SAMPLE* sample;
  int length;    // of the sample, in sample frames: tells samples apart after they are freed
  bool started;  // false for a stop
  int volume, pan, frequency, loop;
};
// Calls `watcher` with every sample started or stopped; nullptr to stop.
void watch_samples(void (*watcher)(const sample_call& call));

// Calls `watcher` with every message the game shows to the player, instead of
// printing it; nullptr to print again. The watcher may throw to leave the
// call that failed, so that a fuzz target sees a fatal error as a refusal
// and goes on instead of ending with it.
void platform_watch_messages(void (*watcher)(const char* text));
