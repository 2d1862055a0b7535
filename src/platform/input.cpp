#include "platform/input.h"

#include <allegro.h>

#include <atomic>

#include "platform/backend.h"

namespace {
// Written by the library's input thread as keys go down and up; a press is
// counted before its key shows as held, so a pass that sees the key held
// also sees its press.
std::atomic<bool> held[KEY_MAX];
std::atomic<int> presses[KEY_MAX];  // presses not yet shown in a pass
// The keys of this pass; only the main thread touches them.
bool shown[KEY_MAX];
}  // namespace

void input_key_event(int scancode) {
  int code = scancode & 0x7f;
  if (code <= 0 || code >= KEY_MAX) return;
  if (scancode & 0x80) {
    held[code] = false;
  } else if (!held[code].load()) {
    // The library repeats the press of a key held down; only the first counts.
    presses[code]++;
    held[code] = true;
  }
}

// Each press shows for one pass at least, and a press after a pass that
// showed the key down waits for a pass that shows it up, so that a latch
// sees every tap however quickly they follow each other.
void input_next_pass() {
  for (int k = 1; k < KEY_MAX; k++) {
    bool down = held[k].load();
    if (presses[k].load() == 0) {
      shown[k] = down;
    } else if (shown[k]) {
      shown[k] = false;
    } else {
      shown[k] = true;
      presses[k]--;
    }
  }
}

void input_reset() {
  for (int k = 0; k < KEY_MAX; k++) {
    held[k] = false;
    presses[k] = 0;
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
