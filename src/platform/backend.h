// What the two backends share and the game never calls: the input record
// they feed, and the desktop keys they both answer.
#pragma once

// One key going down or up, as the library's low-level keyboard callback
// reports it: a KEY_* code, with 0x80 added when the key is let go. Safe on
// the library's input thread.
void input_key_event(int scancode);
// Whether a pass is due: a change waits that no pass has taken yet, or no
// pass has shown the keys since a reset.
bool input_pending();
// Takes the keys of the next pass from what went down and up since the last.
void input_next_pass();
// Every key up, nothing pending: a scripted run starts from here, and so
// does a new window after a display switch.
void input_reset();

// What the desktop keys ask of the display: F11 the other mode (a window or
// the whole screen), F10 the window's next scale.
enum desktop_request { no_request, switch_display_mode, step_window_scale };
// F12 saves what the screen shows as the next free screenshotN.bmp in the
// pictures folder of folders.h; returns what F11 or F10 asks for. Each acts
// on a fresh press, once a pass.
desktop_request desktop_keys();
