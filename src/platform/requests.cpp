// What both backends keep alike: the tick count, and the requests that reach
// the game from outside (closing, signals, the focus).
#include <signal.h>

#include "platform/platform.h"

std::atomic<int> speed_counter{0};

// Raised by the library's input thread and by signal handlers.
static std::atomic<bool> quit_requested{false};
static std::atomic<bool> focus_lost{false};

bool platform_quit_requested() { return quit_requested.load(); }
void platform_request_quit() { quit_requested = true; }
void platform_clear_quit() { quit_requested = false; }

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

bool platform_take_focus_loss() { return focus_lost.exchange(false); }
void platform_report_focus_loss() { focus_lost = true; }
