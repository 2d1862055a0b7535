// The small menu sprites: the selection marker, the on/off marks and the
// in-game menu highlight. All are masked, outlined and lit from the top-left.
#include "menu_icons.h"

#include <algorithm>

#include "captions.h"
#include "pixel_art.h"

namespace {
// A lightning bolt that ends in an arrowhead pointing right, with a cyan glow.
void selection_marker(const Output& out) {
  Picture marker = new_sprite(32, 32);
  BITMAP* m = marker.get();
  const int shape[] = {5, 5, 14, 5, 10, 11, 18, 11, 18, 4, 29, 16, 18, 28, 18, 21, 6, 21, 10, 15, 1, 15};
  polygon(m, 11, shape, col(pal::yellow));
  shade(m, pal::yellow, pal::yellow_light, pal::amber, 1, 1);
  outline(m, pal::ink);
  outline(m, pal::cyan);
  out.save_picture("data/menu/cursor.bmp", m);
}

// A round lamp; `mark` draws the symbol on it before the outline goes on.
template <typename Mark>
void lamp(const Output& out, const char* path, Rgb base, Rgb light, Rgb dark, Rgb glow, Mark mark) {
  Picture picture = new_sprite(24, 24);
  BITMAP* l = picture.get();
  circlefill(l, 11, 11, 9, col(base));
  shade(l, base, light, dark, 1, 2);
  mark(l);
  outline(l, pal::ink);
  outline(l, glow);
  out.save_picture(path, l);
}

void on_off_marks(const Output& out) {
  lamp(out, "data/menu/on.bmp", pal::green, pal::green_light, pal::green_dark, pal::cyan, [](BITMAP* l) {
    for (int d = 0; d < 2; ++d) {
      line(l, 6, 11 + d, 9, 14 + d, col(pal::white));
      line(l, 9, 14 + d, 16, 7 + d, col(pal::white));
    }
  });
  lamp(out, "data/menu/off.bmp", pal::steel_dark, pal::steel, pal::night2, pal::night2, [](BITMAP* l) {
    for (int d = 0; d < 2; ++d) {
      line(l, 7 + d, 7, 15 + d, 15, col(pal::red));
      line(l, 15 + d, 7, 7 + d, 15, col(pal::red));
    }
  });
}

// A hollow frame, so the highlighted caption stays readable inside it; wide
// enough for the longest caption.
void menu_highlight(const Output& out) {
  using namespace gmenu_layout;
  Picture highlight = new_sprite(320, 200);
  BITMAP* h = highlight.get();
  int longest = 0;
  for (const char* item : items) longest = std::max(longest, text_width(item, text_styles::item_small));
  const int right = panel_x + caption_x - highlight_x + longest + 7, bottom = highlight_h - 1;
  rect(h, 0, 0, right, bottom, col(pal::ink));
  rect(h, 1, 1, right - 1, bottom - 1, col(pal::cyan));
  const int corner = 7;
  for (int x : {1, right - 1})
    for (int y : {1, bottom - 1}) {
      const int dx = x == 1 ? 1 : -1, dy = y == 1 ? 1 : -1;
      line(h, x, y, x + dx * corner, y, col(pal::cyan_light));
      line(h, x, y, x, y + dy * corner, col(pal::cyan_light));
      line(h, x + dx, y + dy, x + dx * corner, y + dy, col(pal::cyan));
      line(h, x + dx, y + dy, x + dx, y + dy * corner, col(pal::cyan));
    }
  out.save_picture("data/menu/gmenu_cursor.bmp", h);
}
}  // namespace

void make_menu_icons(const Output& out) {
  selection_marker(out);
  on_off_marks(out);
  menu_highlight(out);
}
