#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/frame_changes.h"
#include "platform/script.h"

static bool quit_when_script_ends = false;
static const script_step* script = nullptr;
static int script_length = 0;
static int script_pass = 0;

// The scripted machine shows no window: there is no display to choose.
void platform_remember_display(display_choice (*)(), void (*)(const display_choice&)) {}

void platform_start() {
  install_allegro(SYSTEM_NONE, &errno, std::atexit);
  set_color_depth(16);
  set_color_conversion(COLORCONV_TOTAL);
  screen = create_bitmap(screen_w, screen_h);
  clear_bitmap(screen);
}

// Keys and ticks come from the script, and samples are only watched.
void platform_start_devices() {}

static int frames_presented = 0;

int platform_frames_presented() { return frames_presented; }

static void (*present_watcher)(BITMAP*) = nullptr;

void platform_watch_presents(void (*watcher)(BITMAP* frame)) { present_watcher = watcher; }

void platform_present(BITMAP* frame) {
  frames_presented++;
  // The screen is its own record of the frame shown, and takes only what
  // changed, as the real display does: every test that looks at the screen
  // checks that nothing changed is left out.
  present_changes(frame, screen, {screen, nullptr, {1, 0, 0}});
  if (present_watcher) present_watcher(frame);
}

void platform_present_unchanged() {
  frames_presented++;
  if (present_watcher) present_watcher(screen);
}

BITMAP* platform_frame_shown() { return screen; }

void platform_blackout() {
  frames_presented++;
  rectfill(screen, 0, 0, screen->w - 1, screen->h - 1, makecol(0, 0, 0));
  if (present_watcher) present_watcher(screen);
}

static bool listed(const int* keys, int code) {
  for (int i = 0; i < max_script_keys && keys[i] != 0; i++)
    if (keys[i] == code) return true;
  return false;
}

// The pad is a plain one with a stick and a d-pad, in the library's records
// as its joystick driver would leave them.
static void set_pad(const script_step& step) {
  num_joysticks = 1;
  JOYSTICK_INFO& pad = joy[0];
  pad.flags = JOYFLAG_ANALOGUE | JOYFLAG_SIGNED;
  pad.num_buttons = script_pad_buttons;
  for (int b = 0; b < script_pad_buttons; b++) pad.button[b].b = (step.pad_buttons >> b) & 1;
  pad.num_sticks = 2;
  for (int s = 0; s < 2; s++) {
    pad.stick[s].flags = JOYFLAG_ANALOGUE | JOYFLAG_SIGNED;
    pad.stick[s].num_axis = 2;
    for (int a = 0; a < 2; a++) pad.stick[s].axis[a].pos = step.pad_axes[2 * s + a];
  }
}

// The keys change as a keyboard would report them: the taps go down and up,
// then the step's keys go down and the others up. The presses come before
// the releases, so that the pass shows the keys the step holds.
static void apply_step(const script_step& step) {
  for (int i = 0; i < max_script_keys && step.taps[i] != 0; i++) {
    input_key_event(step.taps[i]);
    input_key_event(step.taps[i] | 0x80);
  }
  for (int k = 1; k < KEY_MAX; k++)
    if (listed(step.keys, k)) input_key_event(k);
  for (int k = 1; k < KEY_MAX; k++)
    if (!listed(step.keys, k)) input_key_event(k | 0x80);
  set_pad(step);
  input_next_pass();
  speed_counter += step.ticks;
}

void platform_run_script(const script_step* steps, int count, bool quit_at_end) {
  quit_when_script_ends = quit_at_end;
  platform_clear_quit();
  script = steps;
  script_length = count;
  script_pass = 0;
  input_reset();
  set_pad(script_step{0, {}});
  if (count > 0) apply_step(steps[0]);
}

static void (*pass_watcher)(int) = nullptr;

void platform_watch_passes(void (*watcher)(int pass)) { pass_watcher = watcher; }

int platform_script_passes() { return script_pass; }

void platform_wait_tick() {
  if (pass_watcher) pass_watcher(script_pass);
  script_pass++;
  if (script_pass < script_length) {
    apply_step(script[script_pass]);
  } else {
    apply_step(script_step{1, {}, {}});
    if (quit_when_script_ends) platform_request_quit();
    // A screen that never ends under a finished script is a failed test,
    // not a hang.
    if (script_pass > script_length + 200000) {
      std::fputs("the key script ran out and the screen never ended\n", stderr);
      std::abort();
    }
  }
  desktop_keys();
}

// A script's step is a pass, whether the screen waits for a tick or for keys.
void platform_wait_input() { platform_wait_tick(); }

// A retrace is a sixtieth of a second, and ticks pile up meanwhile.
void platform_wait_retrace() { speed_counter += 1; }

static void (*message_watcher)(const char*) = nullptr;

void platform_watch_messages(void (*watcher)(const char* text)) { message_watcher = watcher; }

void platform_message(const char* text) {
  if (message_watcher)
    message_watcher(text);
  else
    std::fprintf(stderr, "%s\n", text);
}

void platform_leave_graphics() {}
