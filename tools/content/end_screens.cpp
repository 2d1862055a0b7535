// The screens that end a game: game over, the campaign won, and the two
// option pages reached from the menu (how to play, credits).
#include "captions.h"
#include "content.h"
#include "pixel_art.h"
#include "screen_city.h"
#include "screen_pages.h"

namespace {
constexpr TextStyle prompt{3, pal::yellow_light, pal::yellow, pal::ink, pal::amber, 2};

void game_over(const Output& out) {
  Picture screen = new_picture(screen_w, screen_h, pal::night0);
  BITMAP* s = screen.get();
  power_city(s, {41, 370, false, 470});
  // Danger colours instead of the usual yellow: the run has failed.
  constexpr TextStyle title{6, pal::orange, pal::red, pal::ink, pal::red_dark, 3};
  draw_text_centred(s, "GAME OVER", screen_w / 2, 72, title);
  draw_text_centred(s, "The city is dark again...", screen_w / 2, 150, text_styles::body);
  draw_text_centred(s, "Press Enter", screen_w / 2, 432, prompt);
  out.save_picture("data/menu/gameover.bmp", s);
}

void congratulations(const Output& out) {
  Picture screen = new_picture(screen_w, screen_h, pal::night0);
  BITMAP* s = screen.get();
  power_city(s, {43, 380, true, 560});
  Rng rng(7);
  firework(s, rng, 96, 214, 46, pal::cyan, pal::cyan_light);
  firework(s, rng, 560, 120, 38, pal::green, pal::green_light);
  firework(s, rng, 236, 246, 30, pal::orange, pal::yellow_light);
  firework(s, rng, 424, 220, 42, pal::yellow, pal::yellow_light);
  draw_bolt_title(s, "CONGRATULATIONS!", screen_w / 2, 30, scaled(text_styles::title, 4));
  draw_text_centred(s, "The grid is back online.", screen_w / 2, 104, text_styles::body);
  draw_text_centred(s, "Thank you for playing!", screen_w / 2, 132, text_styles::body);
  draw_text_centred(s, "Press Enter", screen_w / 2, 432, prompt);
  out.save_picture("data/menu/congratulations.bmp", s);
}
}  // namespace

void make_end_screens(const Output& out) {
  game_over(out);
  congratulations(out);
  how_to_play_screen(out);
  credits_screen(out);
}
