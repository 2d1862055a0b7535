// The dialogue pictures: the two portraits and their speech balloons. The
// game writes the lines in dark green on a see-through panel over most of
// each balloon, so the balloon is a bright rim and a tail around a pale
// writing area that keeps the text readable.
#include "content.h"
#include "pixel_art.h"
#include "portraits.h"

namespace {
constexpr int balloon_w = 288, balloon_h = 120;

struct Balloon {
  int body_x0, body_x1;  // the rounded body spans y 10..119
  int panel_x0, panel_x1;  // where the game's text panel goes, y 18..117
  int tail[6];  // triangle x0,y0, x1,y1, tip x,y
  Rgb rim, light, dark;
};

void balloon(const Output& out, const char* path, const Balloon& look) {
  Picture picture = new_sprite(balloon_w, balloon_h);
  BITMAP* b = picture.get();
  round_rect(b, look.body_x0, 10, look.body_x1, balloon_h - 1, 10, look.rim);
  const int* tail = look.tail;
  triangle(b, tail[0], tail[1], tail[2], tail[3], tail[4], tail[5], col(look.rim));
  shade(b, look.rim, look.light, look.dark, 2, 2);
  outline(b, pal::ink);
  // An inset line so the panel looks set into the balloon.
  // Two rows of pale above the text panel keep its first line off the rim.
  rect(b, look.panel_x0 - 1, 15, look.panel_x1 + 1, 118, col(pal::ink));
  rectfill(b, look.panel_x0, 16, look.panel_x1, 117, col(pal::white));
  out.save_picture(path, b);
}
}  // namespace

void make_dialogue(const Output& out) {
  out.save_picture("data/dialogue/speaker1.bmp", volt_portrait().get());
  out.save_picture("data/dialogue/speaker2.bmp", ada_portrait().get());
  balloon(out, "data/dialogue/balloon1.bmp",
          {41, 287, 48, 287, {44, 30, 44, 58, 1, 50}, pal::cyan, pal::cyan_light, pal::cyan_dark});
  balloon(out, "data/dialogue/balloon2.bmp",
          {0, 258, 10, 249, {254, 30, 254, 58, 286, 50}, pal::orange, pal::yellow, pal::red});
}
