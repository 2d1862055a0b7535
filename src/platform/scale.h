// Showing the game's 640x480 picture larger: the whole scale a desktop or a
// screen allows, where the picture stands on the screen, and the copy that
// makes each of its pixels a square of pixels (no blur). Pure rules, shared
// by the real display and the tests.
#pragma once
#include <allegro.h>

// The room a window's frame and the desktop's panels take, which a window
// must leave free around the picture.
constexpr int window_frame_w = 16;
constexpr int window_frame_h = 80;
// The largest scale a window may be asked for.
constexpr int max_window_scale = 16;

// The largest whole scale at which the picture fits in w by h; 0 when even
// the plain picture does not.
int largest_scale(int w, int h);
// The largest window scale that fits the desktop with room for the frame;
// 1 when none does (the plain window is then the best there is).
int largest_window_scale(int desktop_w, int desktop_h);
// The window scale after F10: one step down, from 1 back to the largest.
int next_window_scale(int scale, int largest);

// Where the picture goes on a screen: its scale and its top-left corner,
// centred; the rest of the screen stays black.
struct picture_place {
  int scale;
  int x;
  int y;
};
picture_place place_picture(int screen_w, int screen_h);

// Copies the 16-bit `from` into the top-left of `to`, each pixel a square of
// scale by scale; what does not fit in `to` is left out. A 32-bit `to` gets
// each pixel in the 32-bit colour the library would show it in on an X
// screen of that depth.
void scale_frame(BITMAP* from, BITMAP* to, int scale);
// The same for the part of `from` at (x, y), w by h, which lands at
// (x * scale, (y - top) * scale) in `to`: `to` may hold only the rows from
// `top` on. The rest of `to` is left alone.
void scale_area(BITMAP* from, BITMAP* to, int scale, int x, int y, int w, int h, int top = 0);
