// Presenting a frame by what changed. The library converts every pixel
// blitted to an X screen from the game's 16 bits to the server's depth, so
// the screen is sent only the parts of a frame that differ from the one it
// shows: the frame is compared with that one in bands of rows, and each
// changed band is narrowed to its changed rows and to the columns from its
// first to its last changed pixel. Shared by both backends, the tests and
// the benchmark.
#pragma once
#include <allegro.h>

#include "platform/platform.h"
#include "platform/scale.h"

// Bands of 8, 16 and 32 rows cost the same in a standing play frame under
// Xvfb; 16 keeps a frame to 30 rectangles.
constexpr int change_band_rows = 16;
constexpr int max_frame_areas = (screen_h + change_band_rows - 1) / change_band_rows;

// A rectangle of the game's 640x480 frame.
struct frame_area {
  int x, y, w, h;
};
// The changed rectangles of one frame, top to bottom, 1-based.
struct frame_changes {
  int count;
  frame_area area[max_frame_areas + 1];
};

// Where presents go: the screen, the picture's place on it, and the band
// of make_scaled_band that the picture goes through on its way to a screen
// of another scale or depth (nullptr when it goes straight).
struct present_target {
  BITMAP* screen;
  BITMAP* scaled;
  picture_place place;
};
// A picture goes to such a screen through a band this many of its rows high
// and as wide as it is at the screen's scale, sent band by band: a whole
// scaled picture would take 4.9 MB at 2x, a band 0.5 MB, which the
// processor's cache holds while the library copies it to the screen.
constexpr int scaled_band_rows = 48;
BITMAP* make_scaled_band(int depth, int scale);

// A frame is any 16-bit picture: the screen shows its top-left 640x480, and
// black right of and below a smaller one.
// The parts of the `frame` on the screen that differ from the 640x480
// `shown`; none when they are alike.
void find_changes(BITMAP* frame, BITMAP* shown, frame_changes& changes);
// Sends one part of a picture to the target at its place and scale.
void send_area(BITMAP* picture, const present_target& target, const frame_area& area);
// Sends what changed to the target and copies it into `shown`, which then
// shows what the screen does; `shown` may be the target's own screen.
void present_changes(BITMAP* frame, BITMAP* shown, const present_target& target);
