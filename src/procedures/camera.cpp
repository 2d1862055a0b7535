#include "procedures/camera.h"

#include "data/attributes.h"
#include "platform/platform.h"
#include "world/records.h"

// The background scrolls at a tenth of the hero's pace and stops once its far
// edge reaches the screen's edge. The two axes differ on purpose in their
// first test and their bound: a low background is pinned to its bottom even
// at player_y 0.
int backx(int background_w) {
  if (player_x <= 0) return 0;
  int p = player_x / 10;
  if (background_w - p <= screen_w) return background_w - screen_w;
  return p;
}

int backy(int background_h) {
  if (player_y < 0) return 0;
  int p = player_y / 10;
  if (background_h - p <= screen_h - 1) return background_h - screen_h;
  return p;
}

// Walking swaps the two columns every 7 steps; 26 is a landing with the jump
// key still held, which shows the walking frames.
int imagex(int jump, int left, int right) {
  if (jump >= 1 && jump != 26) return weight;
  if (left >= 1) return ((left % 14) / 7) * weight;
  if (right >= 1) return ((right % 14) / 7) * weight;
  return 0;
}

// The play loop always keeps one counter positive; with neither the hero
// faces right.
int imagey(int left, int right) {
  if (right >= 1) return 0;
  if (left >= 1) return height;
  return 0;
}

int screen_x_of(int x) { return playerf.screen_x + x - player_x - weight / 2; }

int screen_y_of(int y) { return playerf.screen_y + y - player_y - height / 2; }

// Horizontal only, and measured from the hero's corner rather than from the
// screen's edge, so it lets through some things off the screen and, at the
// right edge, leaves out a sliver of one narrower than half the hero.
bool in_view(int x, int w) {
  int view_left = player_x - playerf.screen_x;
  return view_left < x + w && x - w < view_left + screen_w;
}

bool on_screen(int x, int y, int w, int h) {
  int left = screen_x_of(x), top = screen_y_of(y);
  return left < screen_w && left + w > 0 && top < screen_h && top + h > 0;
}
