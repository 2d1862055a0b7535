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

// A pass takes the changes in the order they came, up to one it could not
// show: a second change of a key, or a press after a release. So every
// press shows as down for a pass, and every release as up, and a latch
// waiting for all its keys to be up sees the moment between two taps.
void input_next_pass() {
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
}

void input_reset() {
  ring_tail = ring_head.load();
  for (int k = 0; k < KEY_MAX; k++) {
    held[k] = false;
    shown[k] = false;
  }
}

bool key_down(int code) { return code > 0 && code < KEY_MAX && shown[code]; }

bool fresh_press(const key_latch& latch, int code) { return !latch.set && key_down(code); }

bool take_press(key_latch& latch, int code) {
  if (!fresh_press(latch, code)) return false;
  latch.set = true;
  return true;
}

void free_when_up(key_latch& latch, std::initializer_list<int> watched) {
  for (int code : watched)
    if (key_down(code)) return;
  latch.set = false;
}
