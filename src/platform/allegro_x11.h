// The X server beneath the library, which can go away under the game (the
// desktop session ends, the server dies). By default Xlib then ends the
// program with exit() on whichever thread meets the loss, as often as not
// the library's input thread: the library's shutdown and the game's static
// destructors then run while the main thread still waits on them, and the
// game hangs or crashes without saving. Instead the game is asked to quit,
// as by its close button, and leaves through its exit path, which saves;
// from the loss on it makes no call on X, and it ends without the library's
// shutdown, which would.
#pragma once

// Watches for the loss from now on: `lost` is called once, on whichever
// thread meets it, when it happens. Call it after allegro_init.
void watch_for_lost_display(void (*lost)());

// Runs `work` with `data` on the main thread, where it may speak to X:
// false, with nothing done, once the display is lost, and a loss met
// inside `work` ends it there. Every call of the main thread on X goes
// through here.
bool on_display(void (*work)(void* data), void* data);

// Whether the display is lost.
bool display_lost();
