// The game's controls: the actions that play and the screens read, each
// answering to a key (CONTROLS.txt may change which) and to an input of a
// gamepad. The desktop keys are no action's.
#pragma once
#include <allegro.h>

// The keys the desktop keeps for itself whatever CONTROLS.txt says, by what
// they do: the window's next scale, fullscreen or a window, a screenshot.
enum class desktop_key : int { window_scale, display_mode, screenshot };
constexpr int desktop_key_codes[] = {KEY_F10, KEY_F11, KEY_F12};
constexpr bool is_desktop_key(int code) {
  for (int desktop_code : desktop_key_codes)
    if (code == desktop_code) return true;
  return false;
}

enum class action : int { left = 1, right, up, down, jump, fire, confirm, menu };
constexpr int action_count = 8;

// What a gamepad does an action with: a direction of its stick or d-pad, or
// a button (1 is the first; Linux numbers a pad's buttons A, B, X, Y, the
// left and right shoulder, Back, Start, as most pads follow).
enum class pad_direction : int { none = 0, left, right, up, down };
constexpr int pad_buttons_most = 16;

struct control {
  const char* name;       // in CONTROLS.txt
  int default_key;        // KEY_*
  pad_direction pad_way;  // the stick's direction that does it, or none
  int pad_button;         // the button that does it, or 0
};

// By action. The pad's first button both jumps and confirms, as players
// expect of the A button; in play the up action jumps too.
constexpr control controls[action_count + 1] = {
    {"", 0, pad_direction::none, 0},
    {"left", KEY_LEFT, pad_direction::left, 0},
    {"right", KEY_RIGHT, pad_direction::right, 0},
    {"up", KEY_UP, pad_direction::up, 0},
    {"down", KEY_DOWN, pad_direction::down, 0},
    {"jump", KEY_A, pad_direction::none, 1},
    {"fire", KEY_SPACE, pad_direction::none, 2},
    {"confirm", KEY_ENTER, pad_direction::none, 1},
    {"menu", KEY_ESC, pad_direction::none, 8},
};

constexpr const control& control_of(action a) { return controls[static_cast<int>(a)]; }

// The key each action answers to now, by action.
extern int bound_key[action_count + 1];
// Every action back on its default key.
void bind_default_keys();

// The action called `name` (as in CONTROLS.txt, any case), or 0.
int action_named(const char* name);
// The KEY_* code of a key called `name` (any case), or -1; the names are
// those the README lists.
int key_named(const char* name);
// The name of a KEY_* code, or "" for a key without one.
const char* key_name(int code);
