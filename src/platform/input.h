// The keyboard as the game sees it: the keys down in this pass, taken once
// a pass by platform_wait_tick. Every press shows as down for a pass and
// every release as up, in the order they came, so that a key pressed and let
// go between two passes still counts: a quick tap is never lost.
#pragma once
#include <initializer_list>

// Whether the key (a KEY_* code) is down in this pass.
bool key_down(int code);

// A screen's key latch: a key acts only on a fresh press. A key that acts
// sets the latch, and it is freed in a pass in which every key the screen
// watches is up. A screen opens latched, so that a key still held from the
// screen before does nothing until it has been let go.
struct key_latch {
  bool set = true;
};
// Whether the key is down while the latch is free.
bool fresh_press(const key_latch& latch, int code);
// The same, and a fresh press sets the latch: the key has acted.
bool take_press(key_latch& latch, int code);
// Frees the latch when none of the watched keys is down.
void free_when_up(key_latch& latch, std::initializer_list<int> watched);
