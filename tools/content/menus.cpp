// The full-screen menu pictures and the in-game menu panel. Caption places
// follow where the game draws its 32x32 marker for each item.
#include "captions.h"
#include "content.h"
#include "menu_icons.h"
#include "pixel_art.h"
#include "scenery.h"

namespace {
void main_menu(const Output& out) {
  Picture screen = new_picture(screen_w, screen_h, pal::night0);
  // seed, horizon, moon x and y, pylon x, low buildings left of x
  city_backdrop(screen.get(), {11, 400, 586, 112, 520, 420});
  draw_bolt_title(screen.get(), "VOLTRUNNER", screen_w / 2, 10, scaled(text_styles::title, 6));
  const char* items[] = {"New game", "Load game", "Options", "Exit"};
  const int marker_y[] = {70, 144, 226, 299};
  for (int i = 0; i < 4; ++i) draw_caption_at(screen.get(), items[i], 172, marker_y[i] + 16, text_styles::item);
  out.save_picture("data/menu/mainmenu.bmp", screen.get());
}

// A plain dark socket for a mark the game draws, so the mark reads clearly.
void mark_socket(BITMAP* bitmap, int x, int y, int size) {
  bevel_box(bitmap, x - 4, y - 4, x + size + 3, y + size + 3, looks::steel_panel);
  rectfill(bitmap, x - 2, y - 2, x + size + 1, y + size + 1, col(pal::night0));
}

// A dotted leader from a caption to its socket.
void leader(BITMAP* bitmap, int x0, int x1, int y) {
  for (int x = x0; x <= x1; x += 4) rectfill(bitmap, x, y, x + 1, y + 1, col(pal::steel));
}

void options_menu(const Output& out) {
  Picture screen = new_picture(screen_w, screen_h, pal::night0);
  city_backdrop(screen.get(), {23, 380, 64, 70, -1, 640});
  const char* items[] = {"Music", "Sound", "How to play", "Credits", "Back"};
  const int marker_x[] = {272, 270, 192, 258, 305};
  const int marker_y[] = {32, 104, 184, 256, 335};
  for (int i = 0; i < 5; ++i)
    draw_caption_at(screen.get(), items[i], marker_x[i] + 42, marker_y[i] + 16, text_styles::item);
  const int mark_y[] = {44, 114};
  for (int i = 0; i < 2; ++i) {
    leader(screen.get(), marker_x[i] + 42 + text_width(items[i], text_styles::item) + 8, 516, mark_y[i] + 11);
    mark_socket(screen.get(), 528, mark_y[i], 24);
  }
  draw_bolt_title(screen.get(), "OPTIONS", screen_w / 2, 404, text_styles::title);
  out.save_picture("data/menu/options.bmp", screen.get());
}

void load_game_screen(const Output& out) {
  Picture screen = new_picture(screen_w, screen_h, pal::night0);
  BITMAP* s = screen.get();
  city_backdrop(s, {37, 400, 580, 96, -1, 640});
  draw_bolt_title(s, "LOAD GAME", screen_w / 2, 40, text_styles::title);
  framed_panel(s, 110, 236, 530, 432);
  draw_caption_at(s, "Saved game", 140, 288, text_styles::item_small);
  // The game writes "Level N" in black 8x8 text at (384, 284) on this plate.
  bevel_box(s, 360, 270, 470, 306, {pal::yellow_light, pal::white, pal::amber, pal::ink});
  groove(s, 130, 510, 330);
  const char* hints[] = {"Up/Down: choose", "Enter:   start", "Esc:     back"};
  for (int i = 0; i < 3; ++i) draw_text(s, hints[i], 200, 348 + i * 26, text_styles::hint);
  out.save_picture("data/menu/loadgame.bmp", s);
}

// The pause panel, drawn masked over the running level: rounded corners are
// mask, the face has scanlines so it reads as a glass pane over the game.
void game_menu_panel(const Output& out) {
  using namespace gmenu_layout;
  constexpr int w = 440, h = 280;
  Picture panel = new_sprite(w, h);
  BITMAP* p = panel.get();
  round_rect(p, 0, 0, w - 1, h - 1, 10, pal::ink);
  round_rect(p, 2, 2, w - 3, h - 3, 8, pal::steel);
  shade(p, pal::steel, pal::steel_light, pal::steel_dark, 2, 2);
  round_rect(p, 6, 6, w - 7, h - 7, 5, pal::cyan_dark);
  for (int y = 8; y <= h - 9; ++y) hline(p, 8, y, w - 9, col(y % 3 == 0 ? pal::night0 : pal::night1));
  draw_bolt_title(p, "PAUSED", w / 2, 26, scaled(text_styles::title, 4));
  groove(p, 60, w - 60, 82);
  // Captions sit 3 px into their 22 px rows, clear of the highlight frame.
  for (int i = 0; i < 3; ++i) draw_text(p, items[i], caption_x, row_y[i] + 3, text_styles::item_small);
  draw_text_centred(p, "Enter: choose", w / 2, 238, text_styles::hint);
  out.save_picture("data/menu/gmenu.bmp", p);
}
}  // namespace

void make_menus(const Output& out) {
  make_menu_icons(out);
  main_menu(out);
  options_menu(out);
  load_game_screen(out);
  game_menu_panel(out);
}
