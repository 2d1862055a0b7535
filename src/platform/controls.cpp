/*
 * Holds the key bound to each action, in slots 1 to action_count with slot 0 unused, and turns key
 * names into the library's key codes and back. Every name comparison ignores case. A lookup that
 * finds nothing gives 0 for an action, -1 for a key code and an empty name for a code.
 */
#include "platform/controls.h"

#include <strings.h>

// Every action starts on its default key.
int bound_key[action_count + 1] = {
    0,
    controls[1].default_key,
    controls[2].default_key,
    controls[3].default_key,
    controls[4].default_key,
    controls[5].default_key,
    controls[6].default_key,
    controls[7].default_key,
    controls[8].default_key,
};
// The initializer above lists one default per action by hand, so a new action needs a line there
// as well as a new count here.
static_assert(action_count == 8, "every action starts on its default key");

// Gives every action back its default key, so the table matches its initial state; slot 0 is left
// as it is.
void bind_default_keys() {
  for (int a = 1; a <= action_count; a++) bound_key[a] = controls[a].default_key;
}

// Actions count from 1, so the 0 returned for an unknown name never names one.
int action_named(const char* name) {
  for (int a = 1; a <= action_count; a++)
    if (strcasecmp(name, controls[a].name) == 0) return a;
  return 0;
}

namespace {
// One entry of the table below: the name a player writes and the library's code for that key.
struct named_key {
  const char* name;
  int code;
};
// The keys a player may name, in CONTROLS.txt and in replays. Keys that lock
// (Caps Lock, Num Lock) and the system's own keys are left out.
constexpr named_key key_names[] = {
    {"A", KEY_A}, {"B", KEY_B}, {"C", KEY_C}, {"D", KEY_D}, {"E", KEY_E}, {"F", KEY_F},
    {"G", KEY_G}, {"H", KEY_H}, {"I", KEY_I}, {"J", KEY_J}, {"K", KEY_K}, {"L", KEY_L},
    {"M", KEY_M}, {"N", KEY_N}, {"O", KEY_O}, {"P", KEY_P}, {"Q", KEY_Q}, {"R", KEY_R},
    {"S", KEY_S}, {"T", KEY_T}, {"U", KEY_U}, {"V", KEY_V}, {"W", KEY_W}, {"X", KEY_X},
    {"Y", KEY_Y}, {"Z", KEY_Z}, {"0", KEY_0}, {"1", KEY_1}, {"2", KEY_2}, {"3", KEY_3},
    {"4", KEY_4}, {"5", KEY_5}, {"6", KEY_6}, {"7", KEY_7}, {"8", KEY_8}, {"9", KEY_9},
    {"Pad0", KEY_0_PAD}, {"Pad1", KEY_1_PAD}, {"Pad2", KEY_2_PAD}, {"Pad3", KEY_3_PAD},
    {"Pad4", KEY_4_PAD}, {"Pad5", KEY_5_PAD}, {"Pad6", KEY_6_PAD}, {"Pad7", KEY_7_PAD},
    {"Pad8", KEY_8_PAD}, {"Pad9", KEY_9_PAD}, {"F1", KEY_F1}, {"F2", KEY_F2}, {"F3", KEY_F3},
    {"F4", KEY_F4}, {"F5", KEY_F5}, {"F6", KEY_F6}, {"F7", KEY_F7}, {"F8", KEY_F8},
    {"F9", KEY_F9}, {"F10", KEY_F10}, {"F11", KEY_F11}, {"F12", KEY_F12}, {"Esc", KEY_ESC},
    {"Backquote", KEY_TILDE}, {"Minus", KEY_MINUS}, {"Equals", KEY_EQUALS},
    {"Backspace", KEY_BACKSPACE}, {"Tab", KEY_TAB}, {"LBracket", KEY_OPENBRACE},
    {"RBracket", KEY_CLOSEBRACE}, {"Enter", KEY_ENTER}, {"Semicolon", KEY_COLON},
    {"Quote", KEY_QUOTE}, {"Backslash", KEY_BACKSLASH}, {"Comma", KEY_COMMA},
    {"Period", KEY_STOP}, {"Slash", KEY_SLASH}, {"Space", KEY_SPACE}, {"Insert", KEY_INSERT},
    {"Delete", KEY_DEL}, {"Home", KEY_HOME}, {"End", KEY_END}, {"PgUp", KEY_PGUP},
    {"PgDn", KEY_PGDN}, {"Left", KEY_LEFT}, {"Right", KEY_RIGHT}, {"Up", KEY_UP},
    {"Down", KEY_DOWN}, {"PadSlash", KEY_SLASH_PAD}, {"PadStar", KEY_ASTERISK},
    {"PadMinus", KEY_MINUS_PAD}, {"PadPlus", KEY_PLUS_PAD}, {"PadDelete", KEY_DEL_PAD},
    {"PadEnter", KEY_ENTER_PAD}, {"LShift", KEY_LSHIFT}, {"RShift", KEY_RSHIFT},
    {"LCtrl", KEY_LCONTROL}, {"RCtrl", KEY_RCONTROL}, {"Alt", KEY_ALT}, {"AltGr", KEY_ALTGR},
};
}  // namespace

// A linear search through the table, so "pgup" and "PgUp" both give KEY_PGUP.
int key_named(const char* name) {
  for (const named_key& k : key_names)
    if (strcasecmp(name, k.name) == 0) return k.code;
  return -1;
}

// Each code appears once in the table, so a name from here leads back to the same code through
// key_named.
const char* key_name(int code) {
  for (const named_key& k : key_names)
    if (k.code == code) return k.name;
  return "";
}
