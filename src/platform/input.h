// The keyboard and the gamepads as the game sees them: the keys and pad
// inputs down in this pass, taken once a pass by platform_wait_tick. Every
// key press shows as down for a pass and every release as up, in the order
// they came, so that a key pressed and let go between two passes still
// counts: a quick tap is never lost. A pad is read once a pass as it is then.
#pragma once
#include <initializer_list>

#include "platform/controls.h"

// Whether the key (a KEY_* code) is down in this pass: for the desktop's
// keys, which belong to no action.
bool key_down(int code);
// Whether the action's key, or its input on any gamepad, is down in this pass.
bool action_down(action a);
// Whether a key or pad input that does both actions is down in this pass;
// for one action, whether it is down.
bool shared_input_down(action a, action b);

// A screen's key latch: an action acts only on a fresh press. An action that
// acts sets the latch, and it is freed in a pass in which every action the
// screen watches is up, on the keyboard and on the pads. A screen opens
// latched, so that a key still held from the screen before does nothing until
// it has been let go.
struct key_latch {
  bool set = true;
};
// Whether the action is down while the latch is free.
bool fresh_press(const key_latch& latch, action a);
// The same, and a fresh press sets the latch: the action has acted.
bool take_press(key_latch& latch, action a);
// Frees the latch when none of the watched actions is down.
void free_when_up(key_latch& latch, std::initializer_list<action> watched);
