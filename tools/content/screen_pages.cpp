#include "screen_pages.h"

#include <initializer_list>
#include <string>

#include "captions.h"
#include "content.h"
#include "pixel_art.h"
#include "powerups.h"
#include "scenery.h"
#include "screen_icons.h"
#include "tiles.h"

namespace {
// 8x8 text for the dense parts of the page, with an edge but no shadow,
// which would smear glyphs this small.
constexpr TextStyle small_text{1, pal::white, pal::steel_light, pal::ink, std::nullopt, 0};
constexpr TextStyle small_hint{1, pal::yellow_light, pal::yellow, pal::ink, std::nullopt, 0};

// Draws a sprite with its top-left corner at (x, y) and returns its right edge.
int place(BITMAP* target, const Picture& sprite, int x, int y) {
  draw_sprite(target, sprite.get(), x, y);
  return x + sprite->w;
}

struct Control {
  std::initializer_list<const char*> keys;  // "<" and ">" are arrow keys
  const char* action;
  const char* note;  // small text after the action, may be empty
};

void controls(BITMAP* s, int x, int y) {
  const Control list[] = {{{"<", ">"}, "walk", "left and right"},
                          {{"A"}, "jump", "hold A longer to jump higher"},
                          {{"Space"}, "fire a laser", "1 electricity per shot"},
                          {{"Esc"}, "pause menu", ""},
                          {{"Space", "Enter"}, "next dialogue page", ""}};
  draw_text(s, "CONTROLS", x, y, text_styles::hint);
  for (int i = 0; i < 5; ++i) {
    const Control& c = list[i];
    const int row = y + 28 + i * 23;
    int kx = x + 8;
    for (const char* key : c.keys) {
      if (kx > x + 8) {
        draw_text(s, "or", kx + 2, row + 5, small_text);
        kx += 24;
      }
      const std::string name = key;
      kx = place(s, name == "<" ? arrow_key(-1) : name == ">" ? arrow_key(1) : key_cap(key), kx, row) + 4;
    }
    draw_text(s, c.action, x + 148, row + 1, text_styles::body);
    draw_text(s, c.note, x + 148 + text_width(c.action, text_styles::body) + 12, row + 7, small_hint);
  }
}
}  // namespace

void how_to_play_screen(const Output& out) {
  Picture screen = new_picture(screen_w, screen_h, pal::night0);
  BITMAP* s = screen.get();
  Picture tile = circuit_tile();
  tile_fill(s, tile.get(), 0, 0, screen_w - 1, screen_h - 1);
  draw_bolt_title(s, "HOW TO PLAY", screen_w / 2, 10, scaled(text_styles::title, 4));
  framed_panel(s, 16, 50, 623, 210);
  controls(s, 32, 60);

  framed_panel(s, 16, 216, 623, 310);
  draw_text(s, "RULES", 32, 226, text_styles::hint);
  const char* rules[] = {"Collect every power-up and destroy every hostile machine - walkers,",
                         "chasers and drones - to open the exit gate, then touch the gate.",
                         "Touching a machine costs health.", "Falling out of a level restarts it."};
  const int rule_y[] = {252, 264, 280, 296};
  for (int i = 0; i < 4; ++i) {
    if (i != 1) rectfill(s, 36, rule_y[i] + 2, 39, rule_y[i] + 5, col(pal::cyan));
    draw_text(s, rules[i], 48, rule_y[i], small_text);
  }

  framed_panel(s, 16, 316, 623, 436);
  draw_text(s, "POWER-UPS", 32, 326, text_styles::hint);
  // Icons sit centred on their text rows; the cells stand on one line.
  const int row[] = {364, 392, 420};
  int cx = 36;
  for (int size = 0; size < 3; ++size) cx = place(s, cell_icon(size), cx, row[0] + 15 - (22 + 5 * size)) + 2;
  draw_text(s, "Cells, small to large:", 104, row[0] - 10, small_text);
  draw_text(s, "2 to 10 electricity", 104, row[0] + 2, small_text);
  place(s, first_aid_kit(), 312, row[0] - 16);
  draw_text(s, "First-aid kit: restores health", 356, row[0] - 4, small_text);
  place(s, star_icon(), 54, row[1] - 12);
  draw_text(s, "Star: gives points", 104, row[1] - 4, small_text);
  place(s, crate_icon(), 315, row[1] - 13);
  draw_text(s, "Crate \"?\": a surprise", 356, row[1] - 4, small_text);
  place(s, radio_icon(), 52, row[2] - 14);
  draw_text(s, "Radio: starts a conversation", 104, row[2] - 4, small_text);

  TextStyle press = scaled(text_styles::hint, 3);
  press.glow = pal::amber;
  draw_text_centred(s, "Press Enter", screen_w / 2, 446, press);
  out.save_picture("data/menu/htp.bmp", s);
}

// The game scrolls white and black 8x8 lines starting between x 280 and 390
// and running up to x 546, so that band is a flat violet plate: bright
// enough for black headings, dark enough for white names. The city around
// it stays quiet and dims towards the right.
void credits_screen(const Output& out) {
  constexpr int plate_x0 = 260, plate_x1 = 568;
  Picture screen = new_picture(screen_w, screen_h, pal::night0);
  BITMAP* s = screen.get();
  Rng rng(53);
  const int horizon = 400;
  night_sky(s, 0, horizon, rng, 120);
  vertical_gradient(s, plate_x1, 0, screen_w - 1, horizon, {pal::night0, pal::night0, pal::night1, pal::night2});
  moon(s, 120, 96, 24);
  neon_ground(s, horizon, screen_h - 1);
  skyline(s, rng, -10, plate_x0, horizon, 24, 90, skylines::far);
  skyline(s, rng, -10, plate_x0, horizon + 14, 16, 60, skylines::near);
  skyline(s, rng, plate_x1, screen_w + 10, horizon + 14, 30, 110, skylines::near);
  const PylonTips tips = pylon(s, 60, horizon + 30, 150, pal::steel_dark);
  cable(s, tips.right_x, tips.y, plate_x0, tips.y + 30, 12, pal::steel_dark);
  // A neon-edged column whose face brightens from its rims to flat violet
  // well before the text starts.
  rectfill(s, plate_x0 - 4, 0, plate_x1 + 4, screen_h - 1, col(pal::ink));
  rectfill(s, plate_x0 - 3, 0, plate_x1 + 3, screen_h - 1, col(pal::cyan_dark));
  rectfill(s, plate_x0 - 2, 0, plate_x1 + 2, screen_h - 1, col(pal::indigo));
  rectfill(s, plate_x0 + 16, 0, plate_x1 - 16, screen_h - 1, col(pal::violet));
  for (int d = 0; d < 16; ++d) {
    dither_rect(s, plate_x0 + d, 0, plate_x0 + d, screen_h - 1, pal::indigo, pal::violet, d + 1);
    dither_rect(s, plate_x1 - d, 0, plate_x1 - d, screen_h - 1, pal::indigo, pal::violet, d + 1);
  }
  out.save_picture("data/menu/credits.bmp", s);
}
