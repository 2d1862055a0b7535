// The one layer that touches the machine: the screen, the tick, the
// window's requests and messages to the player; the keyboard is input.h.
// The build links one backend: the real display into the game, the scripted
// machine (script.h) into tests, tools and the benchmark. Every loop that
// redraws calls platform_present and platform_wait_tick once per pass; a
// screen that stands still until the player acts waits with
// platform_wait_input instead.
#pragma once
#include <atomic>
#include <allegro.h>

// The screen in pixels, and the game's logic ticks a second.
constexpr int screen_w = 640;
constexpr int screen_h = 480;
constexpr int tick_rate = 60;

// Logic ticks that are due and not yet run; raised by the timer.
extern std::atomic<int> speed_counter;

// How the player likes the game shown, remembered between runs: a window
// at a whole scale of the picture (0: the largest that fits the desktop),
// or the whole screen.
struct display_choice {
  int window_scale;
  bool fullscreen;
};
// Before platform_start: where the choice is kept. platform_start takes it
// (once it knows the player's files) to open the display, and hands each
// change the player makes (F10, F11) to `save`. Without them the game opens
// the largest window that fits.
void platform_remember_display(display_choice (*take)(), void (*save)(const display_choice&));

// Brings up the library and the 16-bit screen: enough to show a frame.
// On failure prints one line with the library's reason and exits with 1.
void platform_start();
// Then the keyboard, pads, timer and sound, which the first frame does not
// need and which take longer to start; fails as platform_start does.
void platform_start_devices();

// Shows a screen-sized frame: the only copy to `screen`.
void platform_present(BITMAP* frame);
// Shows again the frame last presented, for a loop that knows it has not
// changed: a still screen then costs no comparison.
void platform_present_unchanged();
// The frame the screen shows now (what a fade out starts from).
BITMAP* platform_frame_shown();
// Turns the whole screen black.
void platform_blackout();
// Sleeps until the next tick, then takes the keys of the new pass.
void platform_wait_tick();
// Sleeps until the player acts (a key goes down or up, the window's close
// button, a signal's quit request), then takes the keys of the new pass as
// platform_wait_tick does: a still screen then wakes for nothing else. With
// a pad plugged in, which is read and cannot be heard, it waits a tick.
void platform_wait_input();
// Waits for the vertical retrace where a display has one, else a tick.
void platform_wait_retrace();

// Whether the player asked to close the game; every loop ends on it.
bool platform_quit_requested();
void platform_request_quit();
void platform_clear_quit();
// SIGTERM, SIGINT and SIGHUP only raise the quit request, so that the game
// leaves through its exit path and writes its files; platform_start calls it.
void platform_catch_quit_signals();

// Whether the window lost the focus since the last call; the play loop
// pauses on it.
bool platform_take_focus_loss();
void platform_report_focus_loss();

// Shows a message to the player (also on stderr).
void platform_message(const char* text);
// Leaves the graphics mode before a fatal message.
void platform_leave_graphics();
