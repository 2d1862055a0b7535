#include "shell/platform.h"

#include <signal.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>

std::atomic<int> speed_counter{0};
// Counts every timer call, consumed or not, so a loop can sleep until the
// next one whatever the play loop does to speed_counter.
static std::atomic<int> tick_clock{0};
static std::atomic<long long> last_tick_ms{0};

static long long now_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void increment_speed_counter() {
  speed_counter++;
  tick_clock++;
  last_tick_ms = now_ms();
}
END_OF_FUNCTION(increment_speed_counter)

static bool headless = false;
// Read by the library's input thread, which may run while the program ends.
static std::atomic<bool> fullscreen{true};
static std::atomic<bool> quit_requested{false};
static std::atomic<bool> focus_lost{false};
static bool quit_when_script_ends = false;
static const script_step* script = nullptr;
static int script_length = 0;
static int script_pass = 0;
static int last_tick_seen = 0;
// What the screen shows now, so an unchanged frame is not sent to X again.
static BITMAP* shown = nullptr;

static bool graphics_set = false;

static void fail_start(const char* what) {
  if (graphics_set) set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
  // The library leaves its reason empty when no system driver starts, which
  // on this desktop means there is no display to open.
  const char* reason = allegro_error[0] ? allegro_error : "no display or system driver available";
  std::fprintf(stderr, "Error : %s: %s\n", what, reason);
  std::exit(1);
}

// A mode switch makes X send focus events of its own (the fullscreen grab and
// its release, the new window); the input thread hands them on for a while
// after the switch has returned. None of them is the player leaving.
static std::atomic<long long> focus_settles_at_ms{0};
constexpr int switch_settle_ms = 500;

// A fullscreen game holds the keyboard, and X sends it focus events for its
// own grabs; only a window can really lose the focus to another program.
static void window_lost_focus() {
  if (!fullscreen && now_ms() >= focus_settles_at_ms.load()) platform_report_focus_loss();
}

static void window_setup() {
  set_window_title("Voltrunner");
  // The close button only raises a flag: every loop ends on it and the game
  // leaves through its normal exit path.
  set_close_button_callback(platform_request_quit);
  // Keep running when the window loses the focus; the play loop pauses.
  set_display_switch_mode(SWITCH_BACKGROUND);
  set_display_switch_callback(SWITCH_OUT, window_lost_focus);
}

static void toggle_fullscreen() {
  focus_settles_at_ms = LLONG_MAX;
  int wanted = fullscreen ? GFX_AUTODETECT_WINDOWED : GFX_AUTODETECT_FULLSCREEN;
  if (set_gfx_mode(wanted, 640, 480, 0, 0) == 0) {
    fullscreen = !fullscreen.load();
  } else if (set_gfx_mode(GFX_AUTODETECT, 640, 480, 0, 0) != 0) {
    fail_start("Could not set a 640x480 16-bit graphics mode");
  }
  window_setup();
  if (shown) blit(shown, screen, 0, 0, 0, 0, screen->w, screen->h);
  focus_settles_at_ms = now_ms() + switch_settle_ms;
}

bool platform_take_focus_loss() { return focus_lost.exchange(false); }

void platform_report_focus_loss() { focus_lost = true; }

void save_screenshot(BITMAP* picture) {
  char name[32];
  for (int n = 1; n < 10000; n++) {
    std::snprintf(name, sizeof name, "screenshot%d.bmp", n);
    if (!exists(name)) {
      if (save_bitmap(name, picture, nullptr) != 0)
        std::fprintf(stderr, "Warning : Could not write %s\n", name);
      return;
    }
  }
}

// F11 and F12 act on a fresh press wherever the game is.
static void desktop_keys() {
  static bool f11_held = false, f12_held = false;
  if (key[KEY_F11] && !f11_held && !headless) toggle_fullscreen();
  if (key[KEY_F12] && !f12_held) save_screenshot(headless ? screen : shown);
  f11_held = key[KEY_F11];
  f12_held = key[KEY_F12];
}

static void quit_on_signal(int) { quit_requested = true; }

void platform_catch_quit_signals() {
  struct sigaction action {};
  action.sa_handler = quit_on_signal;
  sigemptyset(&action.sa_mask);
  // A second signal of the same kind ends the program at once, for a game
  // stuck where it cannot see the request (a message waiting for OK).
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  constexpr int quit_signals[] = {SIGTERM, SIGINT, SIGHUP};
  for (int number : quit_signals) sigaction(number, &action, nullptr);
}

void platform_start() {
  if (allegro_init() != 0) fail_start("Could not start Allegro");
  // The X system driver, started by allegro_init, puts in handlers that shut
  // the library down inside the signal and hang or crash on its locks; these
  // replace them for the rest of the program.
  platform_catch_quit_signals();
  if (install_keyboard() != 0) fail_start("Could not install the keyboard");
  if (install_timer() != 0) fail_start("Could not install the timer");
  // Without a sound device the game runs silent.
  install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr);
  LOCK_VARIABLE(speed_counter);
  LOCK_FUNCTION(increment_speed_counter);
  install_int_ex(increment_speed_counter, BPS_TO_TIMER(60));
  set_color_depth(16);
  if (set_gfx_mode(GFX_AUTODETECT, 640, 480, 0, 0) != 0)
    fail_start("Could not set a 640x480 16-bit graphics mode");
  graphics_set = true;
  fullscreen = is_windowed_mode() == 0;
  window_setup();
  shown = create_bitmap(screen->w, screen->h);
  if (shown) clear_bitmap(shown);
  // Start-up takes less than a tick on a fast machine; the main menu only
  // runs while ticks are due, so wait for the first one.
  while (speed_counter.load() <= 0) rest(1);
  last_tick_seen = tick_clock.load();
}

void platform_start_headless() {
  headless = true;
  install_allegro(SYSTEM_NONE, &errno, std::atexit);
  set_color_depth(16);
  set_color_conversion(COLORCONV_TOTAL);
  screen = create_bitmap(640, 480);
  clear_bitmap(screen);
}

static bool same_as_shown(BITMAP* frame) {
  if (!shown || frame->w != shown->w || frame->h != shown->h) return false;
  int bytes = frame->w * 2;
  for (int y = 0; y < frame->h; y++)
    if (std::memcmp(frame->line[y], shown->line[y], bytes) != 0) return false;
  return true;
}

static int frames_presented = 0;

int platform_frames_presented() { return frames_presented; }

static void (*present_watcher)(BITMAP*) = nullptr;

void platform_watch_presents(void (*watcher)(BITMAP* frame)) { present_watcher = watcher; }

void platform_blackout() {
  frames_presented++;
  rectfill(screen, 0, 0, screen->w - 1, screen->h - 1, makecol(0, 0, 0));
  if (shown) clear_bitmap(shown);
  if (present_watcher) present_watcher(screen);
}

void platform_present(BITMAP* frame) {
  frames_presented++;
  if (present_watcher) present_watcher(frame);
  if (headless) {
    blit(frame, screen, 0, 0, 0, 0, 640, 480);
    return;
  }
  if (same_as_shown(frame)) return;
  blit(frame, screen, 0, 0, 0, 0, screen->w, screen->h);
  if (shown) blit(frame, shown, 0, 0, 0, 0, screen->w, screen->h);
}

static void release_keys() {
  for (int k = 0; k < KEY_MAX; k++) key[k] = 0;
}

static void apply_step(const script_step& step) {
  release_keys();
  for (int k : step.keys)
    if (k > 0 && k < KEY_MAX) key[k] = 1;
  speed_counter += step.ticks;
}

bool platform_quit_requested() { return quit_requested.load(); }
void platform_request_quit() { quit_requested = true; }
void platform_clear_quit() { quit_requested = false; }

void platform_run_script(const script_step* steps, int count, bool quit_at_end) {
  quit_when_script_ends = quit_at_end;
  quit_requested = false;
  script = steps;
  script_length = count;
  script_pass = 0;
  if (count > 0) {
    apply_step(steps[0]);
  } else {
    release_keys();
  }
}

static void (*pass_watcher)(int) = nullptr;

void platform_watch_passes(void (*watcher)(int pass)) { pass_watcher = watcher; }

int platform_script_passes() { return script_pass; }

void platform_wait_tick() {
  if (headless) {
    if (pass_watcher) pass_watcher(script_pass);
    script_pass++;
    if (script_pass < script_length) {
      apply_step(script[script_pass]);
    } else {
      release_keys();
      speed_counter += 1;
      if (quit_when_script_ends) quit_requested = true;
      // A screen that never ends under a finished script is a failed test,
      // not a hang.
      if (script_pass > script_length + 200000) {
        std::fputs("the key script ran out and the screen never ended\n", stderr);
        std::abort();
      }
    }
    desktop_keys();
    return;
  }
  // Sleep most of the way in one go, then in small steps until the tick.
  if (tick_clock.load() == last_tick_seen) {
    long long next_in = 16 - (now_ms() - last_tick_ms.load());
    if (next_in > 2) rest(static_cast<unsigned>(next_in - 1));
  }
  while (tick_clock.load() == last_tick_seen) rest(1);
  last_tick_seen = tick_clock.load();
  desktop_keys();
}

void platform_wait_retrace() {
  // A retrace is a sixtieth of a second, and ticks pile up meanwhile.
  if (headless) {
    speed_counter += 1;
    return;
  }
  // The X11 driver has no real retrace to wait for; the 60 Hz tick paces the
  // fades at the same rate a monitor would.
  if (gfx_driver && gfx_driver->vsync) {
    vsync();
  } else {
    platform_wait_tick();
  }
}

void platform_message(const char* text) {
  if (headless) {
    std::fprintf(stderr, "%s\n", text);
  } else {
    std::fprintf(stderr, "%s\n", text);
    allegro_message("%s\n", text);
  }
}

void platform_leave_graphics() {
  if (!headless) set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
}
