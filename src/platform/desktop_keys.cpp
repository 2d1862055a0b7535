// The keys that belong to the desktop rather than to a screen of the game:
// F11 switches between fullscreen and a window, F10 steps the window's
// scale, F12 takes a screenshot (into the pictures folder of folders.h).
#include <allegro.h>

#include <cstdio>

#include "platform/backend.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "platform/platform.h"

static void save_screenshot(BITMAP* picture) {
  char name[32];
  for (int n = 1; n < 10000; n++) {
    std::snprintf(name, sizeof name, "screenshot%d.bmp", n);
    const file_path path = picture_file(name);
    if (!path.text[0]) return;
    if (!exists(path.text)) {
      if (save_bitmap(path.text, picture, nullptr) != 0)
        std::fprintf(stderr, "Warning : Could not write %s\n", path.text);
      return;
    }
  }
}

desktop_request desktop_keys() {
  static bool f10_held = false, f11_held = false, f12_held = false;
  desktop_request request = no_request;
  if (key_down(KEY_F10) && !f10_held) request = step_window_scale;
  if (key_down(KEY_F11) && !f11_held) request = switch_display_mode;
  if (key_down(KEY_F12) && !f12_held) save_screenshot(platform_frame_shown());
  f10_held = key_down(KEY_F10);
  f11_held = key_down(KEY_F11);
  f12_held = key_down(KEY_F12);
  return request;
}
