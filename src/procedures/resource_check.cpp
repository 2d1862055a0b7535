/*
 * Ends the program on a fault, in a fixed order: the hook saves the session first, then graphics
 * mode is left, the message is shown and the process exits with 1. The loaders and creators here
 * send a null bitmap down that path at once, so they never return one.
 */
#include "procedures/resource_check.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"
#include "procedures/picture_file.h"

static void (*before_fatal_exit)() = nullptr;

void set_before_fatal_exit(void (*hook)()) { before_fatal_exit = hook; }

void fatal_error(const char* format, ...) {
  // Removed before it runs, so a failure inside it cannot come back here.
  if (void (*hook)() = before_fatal_exit) {
    before_fatal_exit = nullptr;
    hook();
  }
  char text[600];
  // "Error : " takes 8 bytes, so the formatted text gets the other 592 and anything longer is cut
  // short.
  int used = std::snprintf(text, sizeof text, "Error : ");
  va_list args;
  va_start(args, format);
  std::vsnprintf(text + used, sizeof text - used, format, args);
  va_end(args);
  platform_leave_graphics();
  platform_message(text);
  std::exit(1);
}

void available_ver(const char* name, BITMAP* resource, int mode) {
  if (resource) return;
  if (mode == 1) fatal_error("Could not load %s", name);
  if (mode == 2) fatal_error("Could not create %s", name);
}

BITMAP* load_verified(const char* path, const char* label) {
  BITMAP* picture = load_picture(path);
  available_ver(label ? label : path, picture, 1);
  return picture;
}

BITMAP* create_verified(int w, int h, const char* label) {
  BITMAP* bitmap = create_bitmap(w, h);
  available_ver(label, bitmap, 2);
  return bitmap;
}
