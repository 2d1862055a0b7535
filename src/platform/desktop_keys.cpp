// The keys that belong to the desktop rather than to a screen of the game:
// F11 switches between fullscreen and a window, F10 steps the window's
// scale, F12 takes a screenshot (screenshots.h).
#include <allegro.h>

#include <iterator>

#include "platform/backend.h"
#include "platform/controls.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/screenshots.h"

// Whether a desktop key went down since the last pass.
static bool fresh_press(desktop_key k) {
  static bool held[std::size(desktop_key_codes)] = {};
  const int i = static_cast<int>(k);
  const bool fresh = key_down(desktop_key_codes[i]) && !held[i];
  held[i] = key_down(desktop_key_codes[i]);
  return fresh;
}

desktop_request desktop_keys() {
  desktop_request request = no_request;
  if (fresh_press(desktop_key::window_scale)) request = step_window_scale;
  if (fresh_press(desktop_key::display_mode)) request = switch_display_mode;
  if (fresh_press(desktop_key::screenshot)) save_screenshot(platform_frame_shown());
  return request;
}
