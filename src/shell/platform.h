// The one layer that touches the machine: the window and graphics mode, the
// 60 Hz timer, presenting frames, waiting for ticks and for the retrace.
// Every loop that redraws calls platform_present and platform_wait_tick once
// per pass. Tests replace the machine with a script of keys and ticks.
#pragma once
#include <atomic>
#include <allegro.h>

// Logic ticks that are due and not yet run; raised by the timer.
extern std::atomic<int> speed_counter;
void increment_speed_counter();

// Brings up the library, keyboard, timer, sound and the 640x480 16-bit mode.
// On failure prints one line with the library's reason and exits with 1.
void platform_start();

// Copies a 640x480 frame to the screen: the only blit to `screen`.
void platform_present(BITMAP* frame);
// Sleeps until the next 60 Hz tick (scripted: applies the next script step).
void platform_wait_tick();
// Turns the whole screen black.
void platform_blackout();
// Frames presented since the program started (each present and blackout).
int platform_frames_presented();
// Calls `watcher` with every frame as it is presented (with the screen after
// a blackout), so that a test can see each one; nullptr to stop.
void platform_watch_presents(void (*watcher)(BITMAP* frame));
// Waits for the vertical retrace where a display exists.
void platform_wait_retrace();
// Whether the player asked to close the game; every loop ends on it.
bool platform_quit_requested();
void platform_request_quit();
void platform_clear_quit();
// SIGTERM, SIGINT and SIGHUP only raise the quit request, so that the game
// leaves through its exit path and writes its files; platform_start calls it.
void platform_catch_quit_signals();

// Whether the window lost the focus since the last call; the play loop
// pauses on it. The library's switch callback reports it.
bool platform_take_focus_loss();
void platform_report_focus_loss();
// Saves a picture as the next free screenshotN.bmp in the working directory
// (F12 does it with what the screen shows).
void save_screenshot(BITMAP* picture);

// Shows a message to the player (a dialog under X11, stderr headless).
void platform_message(const char* text);
// Leaves the graphics mode before a fatal message.
void platform_leave_graphics();

// One pass of a scripted run: the keys held during the pass, and the ticks
// that arrive before it.
constexpr int max_script_keys = 6;
struct script_step {
  int ticks;
  int keys[max_script_keys];  // KEY_* codes, 0 ends the list
};

// Headless start: SYSTEM_NONE, 16-bit colour, `screen` a memory bitmap.
void platform_start_headless();
// Runs the given steps, one per pass; the first applies at once. When they
// run out, every key is up and one tick arrives per pass, and with
// `quit_at_end` the program is asked to quit as if its window were closed.
void platform_run_script(const script_step* steps, int count, bool quit_at_end = false);
// Called with the pass number at the end of every scripted pass, so that a
// tool can watch a replay; nullptr to stop.
void platform_watch_passes(void (*watcher)(int pass));
// Passes made since the script was installed.
int platform_script_passes();
