// Mission briefings: full-screen pictures shown before a level, with the
// story so far and the controls.
#include "captions.h"
#include "content.h"
#include "pixel_art.h"
#include "portraits.h"
#include "tiles.h"

namespace {
struct Control {
  const char* key;
  const char* action;
};

void controls(BITMAP* bitmap, int x, int y) {
  const Control list[] = {{"Arrows:", "walk"}, {"A:", "jump (hold for higher)"}, {"Space:", "laser"}, {"Esc:", "menu"}};
  draw_text(bitmap, "CONTROLS", x, y, text_styles::hint);
  for (int i = 0; i < 4; ++i) {
    const int row = y + 28 + i * 22;
    draw_text(bitmap, list[i].key, x + 16, row, text_styles::hint);
    draw_text(bitmap, list[i].action, x + 16 + 8 * 16, row, text_styles::body);
  }
}

void mission1(const Output& out) {
  Picture screen = new_picture(screen_w, screen_h, pal::night0);
  BITMAP* s = screen.get();
  Picture tile = circuit_tile();
  tile_fill(s, tile.get(), 0, 0, screen_w - 1, screen_h - 1);
  draw_bolt_title(s, "MISSION 1: POWER DOWN", screen_w / 2, 20, scaled(text_styles::title, 3));

  framed_panel(s, 20, 68, 619, 262);
  Picture volt = volt_portrait();
  blit(volt.get(), s, 0, 0, 36, 84, portrait_w, portrait_h);
  draw_text_centred(s, "VOLT", 36 + portrait_w / 2, 184, text_styles::item_small);
  const char* story[] = {"The city grid has failed.", "Rogue machines roam the", "dark power plant.",
                         "Restore the power lines", "and reach the exit of", "every zone, Volt!"};
  for (int i = 0; i < 6; ++i) draw_text(s, story[i], 184, 88 + i * 27, text_styles::body);

  framed_panel(s, 20, 274, 619, 414);
  controls(s, 40, 288);
  TextStyle press = scaled(text_styles::hint, 3);
  press.glow = pal::amber;
  draw_text_centred(s, "Press Enter", screen_w / 2, 432, press);
  out.save_picture("data/briefings/mission1.bmp", s);
}
}  // namespace

void make_briefings(const Output& out) { mission1(out); }
