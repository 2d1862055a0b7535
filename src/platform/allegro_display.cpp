// The game's backend: the library on a real display, with its timer thread
// raising the ticks and its input thread reporting the keys.
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <mutex>

#include <allegro.h>
#include <xalleg.h>

#include "platform/allegro_x11.h"
#include "platform/backend.h"
#include "platform/folders.h"
#include "platform/frame_changes.h"
#include "platform/platform.h"
#include "platform/scale.h"

// Counts every timer call, consumed or not, so a loop can sleep until the
// next one whatever the play loop does to speed_counter. A loop waiting for
// it wakes once, when it moves: the timer thread raises it under the lock
// and wakes the waiter.
static int tick_clock = 0;
// Ticks, in millionths, due while a still screen had the tick stopped and not
// yet added to speed_counter.
static long long tick_parts = 0;
static std::mutex tick_lock;
static std::condition_variable tick_came;

static long long now_us() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

static long long now_ms() { return now_us() / 1000; }

static void increment_speed_counter() {
  speed_counter++;
  {
    std::lock_guard<std::mutex> hold(tick_lock);
    tick_clock++;
  }
  tick_came.notify_one();
}

// A still screen sleeps until the library's input thread hands on a key or
// the close button. A signal handler cannot take the lock to wake it, so the
// sleep ends now and then to look for a quit request.
static std::mutex input_lock;
static std::condition_variable input_came;
constexpr auto quit_look = std::chrono::milliseconds(250);

static void wake_still_screen() {
  // Taken after the change, so a screen that has just found nothing cannot
  // miss the wake-up before it sleeps.
  { std::lock_guard<std::mutex> hold(input_lock); }
  input_came.notify_one();
}

static void key_event(int scancode) {
  input_key_event(scancode);
  wake_still_screen();
}

static void close_pressed() {
  platform_request_quit();
  wake_still_screen();
}

// Read by the library's input thread, which may run while the program ends.
static std::atomic<bool> fullscreen{true};
static int last_tick_seen = 0;
// What the screen shows now, at the game's own size, so an unchanged frame
// is not sent to X again; screenshots and fades read it.
static BITMAP* shown = nullptr;

// The display the player wants, and where that choice is kept.
static display_choice wanted{0, false};
static display_choice (*take_wanted)() = nullptr;
static void (*save_wanted)(const display_choice&) = nullptr;
// The desktop, asked once at start-up, and the largest window it holds.
static int desktop_w = screen_w;
static int desktop_h = screen_h;
static int largest_window = 1;
// Where the picture stands on the screen, and the picture at that scale
// (none at 1x), from which its changed parts go to X.
static present_target target{nullptr, nullptr, {1, 0, 0}};

static bool graphics_set = false;

// Runs work that speaks to X, unless the display is lost (allegro_x11.h);
// false when it is.
template <typename Work>
static bool with_display(Work work) {
  return on_display([](void* w) { (*static_cast<Work*>(w))(); }, &work);
}

static void leave_graphics() {
  with_display([] { set_gfx_mode(GFX_TEXT, 0, 0, 0, 0); });
}

static void fail_start(const char* what) {
  if (graphics_set) leave_graphics();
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
  set_close_button_callback(close_pressed);
  // Keep running when the window loses the focus; the play loop pauses.
  set_display_switch_mode(SWITCH_BACKGROUND);
  set_display_switch_callback(SWITCH_OUT, window_lost_focus);
}

void platform_remember_display(display_choice (*take)(), void (*save)(const display_choice&)) {
  take_wanted = take;
  save_wanted = save;
}

static bool set_mode(int card, int w, int h) { return set_gfx_mode(card, w, h, 0, 0) == 0; }

// The wanted display if the machine allows it, else the plain 640x480 window,
// else whatever the library offers; the player is not told.
static bool open_modes(int depth) {
  set_color_depth(depth);
  int scale = wanted.window_scale;
  bool opened = (wanted.fullscreen && set_mode(GFX_AUTODETECT_FULLSCREEN, desktop_w, desktop_h)) ||
                set_mode(GFX_AUTODETECT_WINDOWED, screen_w * scale, screen_h * scale) ||
                (scale > 1 && set_mode(GFX_AUTODETECT_WINDOWED, screen_w, screen_h)) ||
                set_mode(GFX_AUTODETECT, screen_w, screen_h);
  // Everything the game draws is 16-bit, whatever the screen's depth.
  set_color_depth(16);
  return opened;
}

// On a desktop of 32-bit colour the screen takes that depth, so the library
// sends the game's pixels as they are; the game turns its 16-bit colours
// into 32-bit ones itself, many at a time, where the library would turn
// each pixel on its own. Elsewhere the screen is 16-bit and the library
// turns them.
static void open_display() {
  bool opened = (desktop_color_depth() == 32 && open_modes(32)) || open_modes(16);
  if (!opened) fail_start("Could not set a 640x480 16-bit graphics mode");
  graphics_set = true;
  fullscreen = is_windowed_mode() == 0;
  window_setup();
  target.screen = screen;
  target.place = place_picture(screen->w, screen->h);
  picture_place& place = target.place;
  int depth = bitmap_color_depth(screen);
  if (target.scaled) destroy_bitmap(target.scaled);
  target.scaled = nullptr;
  if (place.scale > 1 || depth != 16)
    target.scaled = make_scaled_band(depth, place.scale);
  // Without the memory for it the picture shows at 1x, centred, and the
  // library turns its colours.
  if (place.scale > 1 && !target.scaled) place = {1, (screen->w - screen_w) / 2, (screen->h - screen_h) / 2};
}

// Opens the display the player now wants, shows the last frame in it and
// remembers the choice.
static void change_display() {
  focus_settles_at_ms = LLONG_MAX;
  with_display(open_display);
  // The old window took the keyboard with it: a key let go during the switch
  // (the F10 or F11 itself) is never reported up, and would hold off its next
  // press.
  input_reset();
  with_display([] { send_area(shown, target, {0, 0, screen_w, screen_h}); });
  focus_settles_at_ms = now_ms() + switch_settle_ms;
  if (save_wanted) save_wanted(wanted);
}

static void answer_desktop_keys() {
  desktop_request request = desktop_keys();
  if (request == switch_display_mode) {
    wanted.fullscreen = !fullscreen;
    change_display();
  } else if (request == step_window_scale && !fullscreen && largest_window > 1) {
    wanted.window_scale = next_window_scale(wanted.window_scale, largest_window);
    change_display();
  }
}

void platform_start() {
  // The desktop tells the game's window by its class, which the library
  // gives the window it makes as it starts.
  xwin_set_window_name("voltrunner", "Voltrunner");
  if (allegro_init() != 0) fail_start("Could not start Allegro");
  // The X system driver, started by allegro_init, puts in handlers that shut
  // the library down inside the signal and hang or crash on its locks; these
  // replace them for the rest of the program.
  platform_catch_quit_signals();
  // Without its X server the game leaves as when its window is closed.
  watch_for_lost_display(close_pressed);
  // After the library, so that a warning about the player's folder reaches
  // a player who started the game from the desktop's menu.
  start_folders();
  with_display([] {
    if (get_desktop_resolution(&desktop_w, &desktop_h) != 0) {
      desktop_w = screen_w;
      desktop_h = screen_h;
    }
  });
  largest_window = largest_window_scale(desktop_w, desktop_h);
  if (take_wanted) wanted = take_wanted();
  // A scale remembered on a larger desktop shrinks to what this one holds.
  if (wanted.window_scale < 1 || wanted.window_scale > largest_window)
    wanted.window_scale = largest_window;
  with_display(open_display);
  shown = create_bitmap(screen_w, screen_h);
  if (!shown) {
    ustrzcpy(allegro_error, ALLEGRO_ERROR_SIZE, "Not enough memory");
    fail_start("Could not make the frame shown");
  }
  clear_bitmap(shown);
}

static void start_ticks() { install_int_ex(increment_speed_counter, BPS_TO_TIMER(tick_rate)); }

void platform_start_devices() {
  // The library's keyboard opens an input method, which reads the desktop
  // locale's compose table: the longest step of start-up, so it comes after
  // the first frame.
  with_display([] {
    if (install_keyboard() != 0) fail_start("Could not install the keyboard");
    // Every press is recorded as it happens: a key let go before the next
    // pass still counts.
    keyboard_lowlevel_callback = key_event;
  });
  // A pad plugged in before start-up plays as the keyboard does; without one
  // nothing changes.
  install_joystick(JOY_TYPE_AUTODETECT);
  if (install_timer() != 0) fail_start("Could not install the timer");
  // Without a sound device the game runs silent.
  install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr);
  start_ticks();
}

void platform_present(BITMAP* frame) {
  with_display([frame] { present_changes(frame, shown, target); });
}

// The screen already shows it.
void platform_present_unchanged() {}

BITMAP* platform_frame_shown() { return shown; }

void platform_blackout() {
  with_display([] { clear_bitmap(screen); });
  clear_bitmap(shown);
}

void platform_wait_tick() {
  {
    std::unique_lock<std::mutex> hold(tick_lock);
    tick_came.wait(hold, [] { return tick_clock != last_tick_seen; });
    last_tick_seen = tick_clock;
  }
  input_next_pass();
  answer_desktop_keys();
}

void platform_wait_input() {
  // The library reads a pad when asked, once a pass.
  if (num_joysticks > 0) {
    platform_wait_tick();
    return;
  }
  // Nothing moves while the screen sleeps: without the tick the library's
  // timer thread wakes about 36 times a second instead of 60. The ticks due
  // meanwhile are added when it wakes, so they pile up as they would have
  // (the play clock counts them).
  const bool sleeps = !input_pending() && !platform_quit_requested();
  long long stopped_at_us = 0;
  if (sleeps) {
    remove_int(increment_speed_counter);
    stopped_at_us = now_us();
  }
  {
    std::unique_lock<std::mutex> hold(input_lock);
    while (!input_pending() && !platform_quit_requested()) input_came.wait_for(hold, quit_look);
  }
  if (sleeps) {
    tick_parts += (now_us() - stopped_at_us) * tick_rate;
    speed_counter += static_cast<int>(tick_parts / 1000000);
    tick_parts %= 1000000;
    start_ticks();
  }
  input_next_pass();
  answer_desktop_keys();
}

void platform_wait_retrace() {
  // Without a retrace to wait for, the tick paces the fades at the same rate
  // a monitor would.
  if (!(gfx_driver && gfx_driver->vsync && with_display([] { vsync(); }))) platform_wait_tick();
}

void platform_message(const char* text) {
  std::fprintf(stderr, "%s\n", text);
  // The library shows it in a window of its own, on the display.
  if (!display_lost()) allegro_message("%s\n", text);
}

void platform_leave_graphics() { leave_graphics(); }
