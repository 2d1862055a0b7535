#include "platform/input.h"

#include <allegro.h>

#include <atomic>

#include "platform/backend.h"

namespace {
// Written by the library's input thread: whether each key is down, and its
// changes in the order they came, for the passes to take.
std::atomic<bool> held[KEY_MAX];
constexpr unsigned ring_size = 256;
int ring[ring_size];                 // KEY_* codes, 0x80 added for a release
std::atomic<unsigned> ring_head{0};  // where the next change goes
std::atomic<unsigned> ring_tail{0};  // the next change a pass takes
// The keys of this pass; only the main thread touches them.
bool shown[KEY_MAX];
// The pads' directions and buttons in this pass, by pad_direction and by
// button number.
bool pad_way_shown[5];
bool pad_button_shown[pad_buttons_most + 1];
// A stick counts as pushed one way from half way out, of the library's 128.
constexpr int pad_axis_half = 64;
}  // namespace

void input_key_event(int scancode) {
  int code = scancode & 0x7f;
  if (code <= 0 || code >= KEY_MAX) return;
  bool down = (scancode & 0x80) == 0;
  // The library repeats the press of a key held down: only changes count.
  if (held[code].load() == down) return;
  held[code] = down;
  unsigned head = ring_head.load(std::memory_order_relaxed);
  // A full ring drops the change; the pass that empties it catches up.
  if (head - ring_tail.load(std::memory_order_acquire) == ring_size) return;
  ring[head % ring_size] = scancode;
  ring_head.store(head + 1, std::memory_order_release);
}

static void take_stick(const JOYSTICK_STICK_INFO& stick) {
  if (stick.num_axis < 2) return;
  int x = stick.axis[0].pos, y = stick.axis[1].pos;
  if (x <= -pad_axis_half) pad_way_shown[static_cast<int>(pad_direction::left)] = true;
  if (x >= pad_axis_half) pad_way_shown[static_cast<int>(pad_direction::right)] = true;
  if (y <= -pad_axis_half) pad_way_shown[static_cast<int>(pad_direction::up)] = true;
  if (y >= pad_axis_half) pad_way_shown[static_cast<int>(pad_direction::down)] = true;
}

// Every pad the library found counts, as it is at this pass. A pad's first
// stick is its left stick, or the d-pad of a pad without sticks; its last is
// the d-pad of a pad with sticks. The sticks between hold the other stick and
// the triggers, which rest pushed to one end: they are left alone.
static void take_pads() {
  for (bool& way : pad_way_shown) way = false;
  for (bool& button : pad_button_shown) button = false;
  // Without a pad the library's poll does nothing; the scripted machine sets
  // its pad in the library's records itself.
  poll_joystick();
  for (int j = 0; j < num_joysticks && j < MAX_JOYSTICKS; j++) {
    const JOYSTICK_INFO& pad = joy[j];
    for (int b = 0; b < pad.num_buttons && b < pad_buttons_most; b++)
      if (pad.button[b].b) pad_button_shown[b + 1] = true;
    if (pad.num_sticks < 1 || pad.num_sticks > MAX_JOYSTICK_STICKS) continue;
    take_stick(pad.stick[0]);
    take_stick(pad.stick[pad.num_sticks - 1]);
  }
}

// A reset forgets the keys as they were; the pass after it shows every key
// up, so that screens and desktop keys wait for a fresh press.
static std::atomic<bool> reset_unseen{false};

bool input_pending() { return reset_unseen.load() || ring_tail.load() != ring_head.load(); }

// A pass takes the changes in the order they came, up to one it could not
// show: a second change of a key, or a press after a release. So every
// press shows as down for a pass, and every release as up, and a latch
// waiting for all its keys to be up sees the moment between two taps.
void input_next_pass() {
  reset_unseen = false;
  bool changed[KEY_MAX] = {};
  bool released = false;
  unsigned tail = ring_tail.load(std::memory_order_relaxed);
  unsigned head = ring_head.load(std::memory_order_acquire);
  for (; tail != head; tail++) {
    int code = ring[tail % ring_size] & 0x7f;
    bool down = (ring[tail % ring_size] & 0x80) == 0;
    if (changed[code] || (down && released)) break;
    shown[code] = down;
    changed[code] = true;
    released = released || !down;
  }
  ring_tail.store(tail, std::memory_order_release);
  // With every change taken the keys are as held, also after a full ring.
  if (tail == head)
    for (int k = 1; k < KEY_MAX; k++) shown[k] = held[k].load();
  take_pads();
}

void input_reset() {
  reset_unseen = true;
  ring_tail = ring_head.load();
  for (int k = 0; k < KEY_MAX; k++) {
    held[k] = false;
    shown[k] = false;
  }
  for (bool& way : pad_way_shown) way = false;
  for (bool& button : pad_button_shown) button = false;
}

bool key_down(int code) { return code > 0 && code < KEY_MAX && shown[code]; }

bool action_down(action a) {
  const control& c = control_of(a);
  return key_down(bound_key[static_cast<int>(a)]) || pad_way_shown[static_cast<int>(c.pad_way)] ||
         pad_button_shown[c.pad_button];
}

bool shared_input_down(action a, action b) {
  const control& ca = control_of(a);
  const control& cb = control_of(b);
  int key = bound_key[static_cast<int>(a)];
  return (key == bound_key[static_cast<int>(b)] && key_down(key)) ||
         (ca.pad_way == cb.pad_way && pad_way_shown[static_cast<int>(ca.pad_way)]) ||
         (ca.pad_button == cb.pad_button && pad_button_shown[ca.pad_button]);
}

bool fresh_press(const key_latch& latch, action a) { return !latch.set && action_down(a); }

bool take_press(key_latch& latch, action a) {
  if (!fresh_press(latch, a)) return false;
  latch.set = true;
  return true;
}

void free_when_up(key_latch& latch, std::initializer_list<action> watched) {
  for (action a : watched)
    if (action_down(a)) return;
  latch.set = false;
}
