/* Preloaded into a game under measurement: writes to the file named by
   STAMP_OUT, each line stamped with the wall clock in seconds,
     "put W H"   when a picture is sent to the X server more than 2 ms after
                 the one before it: the first of a frame's pictures;
     "frame"     once the pictures of that frame have covered 10000 pixels
                 (stamped with the frame's first put): a real frame, not a
                 mouse pointer;
     "key CODE"  when the game reads a key press from the server.
   A game may send a frame as hundreds of one-line pictures: stamping each
   would cost it more than the frame, so only these lines are written. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
static int fd = -2;

static double now(void) {
  struct timespec t;
  clock_gettime(CLOCK_REALTIME, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

static void write_line(double t, const char* what) {
  if (fd == -2) {
    const char* path = getenv("STAMP_OUT");
    fd = path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
  }
  if (fd < 0) return;
  char line[96];
  int n = snprintf(line, sizeof line, "%.6f %s\n", t, what);
  if (write(fd, line, n) != n) fd = -1;
}

static void stamp_put(unsigned w, unsigned h) {
  static double last, first;
  static unsigned long covered;
  double t = now();
  pthread_mutex_lock(&lock);
  if (t - last > 0.002) {
    char what[40];
    snprintf(what, sizeof what, "put %u %u", w, h);
    write_line(t, what);
    first = t;
    covered = 0;
  }
  last = t;
  if (covered < 10000 && (covered += (unsigned long)w * h) >= 10000) write_line(first, "frame 0 0");
  pthread_mutex_unlock(&lock);
}

Bool XShmPutImage(Display* d, Drawable w, GC gc, XImage* i, int sx, int sy, int dx, int dy,
                  unsigned wi, unsigned h, Bool e) {
  static Bool (*real)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned, unsigned, Bool);
  if (!real) real = dlsym(RTLD_NEXT, "XShmPutImage");
  stamp_put(wi, h);
  return real(d, w, gc, i, sx, sy, dx, dy, wi, h, e);
}

int XPutImage(Display* d, Drawable w, GC gc, XImage* i, int sx, int sy, int dx, int dy,
              unsigned wi, unsigned h) {
  static int (*real)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned, unsigned);
  if (!real) real = dlsym(RTLD_NEXT, "XPutImage");
  stamp_put(wi, h);
  return real(d, w, gc, i, sx, sy, dx, dy, wi, h);
}

int XNextEvent(Display* d, XEvent* e) {
  static int (*real)(Display*, XEvent*);
  if (!real) real = dlsym(RTLD_NEXT, "XNextEvent");
  int r = real(d, e);
  if (e->type == KeyPress) {
    char what[40];
    snprintf(what, sizeof what, "key %u 0", e->xkey.keycode);
    pthread_mutex_lock(&lock);
    write_line(now(), what);
    pthread_mutex_unlock(&lock);
  }
  return r;
}
