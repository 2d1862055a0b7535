#include "platform/allegro_x11.h"

#include <allegro.h>
#include <xalleg.h>
#include <allegro/platform/aintunix.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <csetjmp>
#include <csignal>
#include <cstdio>
#include <cstdlib>

static void (*on_loss)() = nullptr;
static std::atomic<bool> lost{false};
static pthread_t main_thread;
// Where the main thread's work on X under way goes back to when it meets the
// loss; nullptr outside such work.
static sigjmp_buf* work_under_way = nullptr;

bool display_lost() { return lost; }

// Xlib calls this on the thread that met the loss, holding the library's X
// lock and Xlib's own; it must not return, or Xlib ends the program, and
// the call it would return to may not survive a connection gone.
static int lose_display(Display*) {
  if (!lost.exchange(true)) {
    std::fputs("Error : The display went away: the game saves and ends\n", stderr);
    if (on_loss) on_loss();
  }
  if (!pthread_equal(pthread_self(), main_thread)) {
    // The library's input thread lets go of the lock the main thread may be
    // waiting for (which finds the loss behind it) and stays here until the
    // program ends.
    while (_xwin.lock_count > 0) XUNLOCK();
    for (;;) pause();
  }
  // The main thread keeps the lock, so that the input thread waits on it
  // rather than on X, and goes back to where its work on X began.
  if (work_under_way) siglongjmp(*work_under_way, 1);
  std::fflush(nullptr);
  _exit(1);
}

// The library's shutdown, which allegro_init registered to run at exit,
// would speak to X again: once the display is lost the program ends before
// it, with the status it was given.
static void end_before_library(int status, void*) {
  if (!lost) return;
  std::fflush(nullptr);
  _exit(status);
}

void watch_for_lost_display(void (*lost_callback)()) {
  on_loss = lost_callback;
  main_thread = pthread_self();
  // A write to the socket of a server gone would end the program with
  // SIGPIPE before Xlib saw the loss: the write fails instead, and Xlib
  // tells it.
  std::signal(SIGPIPE, SIG_IGN);
  XSetIOErrorHandler(lose_display);
  // Registered after the library's shutdown, so it runs before it.
  on_exit(end_before_library, nullptr);
}

bool on_display(void (*work)(void* data), void* data) {
  if (lost) return false;
  XLOCK();
  // The input thread may have met the loss while this waited for the lock.
  if (lost) {
    XUNLOCK();
    return false;
  }
  sigjmp_buf here;
  sigjmp_buf* const outer = work_under_way;
  if (sigsetjmp(here, 0) != 0) {
    work_under_way = outer;
    return false;
  }
  work_under_way = &here;
  work(data);
  work_under_way = outer;
  XUNLOCK();
  return true;
}
