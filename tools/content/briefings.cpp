// Mission briefings: full-screen pictures shown before a level, with the
// story so far and a few lines of advice in the same panel layout. Ada,
// Volt's mentor, speaks every briefing to him, so hers is the face beside it.
#include "captions.h"
#include "content.h"
#include "pixel_art.h"
#include "portraits.h"
#include "tiles.h"

namespace {
struct Tip {
  const char* key;
  const char* text;
};

// All six story lines and all four tips are meant to be given, since each entry is drawn with no
// check for a missing one.
struct Briefing {
  const char* path;
  const char* title;
  const char* story[6];
  const char* tips_heading;
  Tip tips[4];
};

// The heading sits at y and the four rows start 28 pixels below it, 22 apart. Text starts 8*16 =
// 128 pixels right of the key, which is eight characters at the scale-2 hint style, so keys such
// as "Health:" (7 characters) fit before it.
void tips(BITMAP* bitmap, int x, int y, const Briefing& b) {
  draw_text(bitmap, b.tips_heading, x, y, text_styles::hint);
  for (int i = 0; i < 4; ++i) {
    const int row = y + 28 + i * 22;
    draw_text(bitmap, b.tips[i].key, x + 16, row, text_styles::hint);
    draw_text(bitmap, b.tips[i].text, x + 16 + 8 * 16, row, text_styles::body);
  }
}

void briefing(const Output& out, const Briefing& b) {
  Picture screen = new_picture(screen_w, screen_h, pal::night0);
  BITMAP* s = screen.get();
  Picture tile = circuit_tile();
  tile_fill(s, tile.get(), 0, 0, screen_w - 1, screen_h - 1);
  // Long titles step down a size to keep their bolts on the screen.
  const TextStyle title = scaled(text_styles::title, text_width(b.title, scaled(text_styles::title, 3)) > 540 ? 2 : 3);
  // Centres the title on y = 32: at scale 3 the text is 24 pixels high, so it is drawn from y =
  // 20.
  draw_bolt_title(s, b.title, screen_w / 2, 32 - text_height(title) / 2, title);

  framed_panel(s, 20, 68, 619, 262);
  Picture face = ada_portrait();
  blit(face.get(), s, 0, 0, 36, 84, portrait_w, portrait_h);
  draw_text_centred(s, "ADA", 36 + portrait_w / 2, 184, text_styles::item_small);
  for (int i = 0; i < 6; ++i) draw_text(s, b.story[i], 184, 88 + i * 27, text_styles::body);

  framed_panel(s, 20, 274, 619, 414);
  tips(s, 40, 288, b);
  TextStyle press = scaled(text_styles::hint, 3);
  press.glow = pal::amber;
  draw_text_centred(s, "Press Enter", screen_w / 2, 432, press);
  out.save_picture(b.path, s);
}
}  // namespace

// Each call writes one complete briefing picture to its path under the output folder.
void make_briefings(const Output& out) {
  briefing(out, {"data/briefings/mission1.bmp",
                 "MISSION 1: POWER DOWN",
                 {"The city grid has failed.", "Rogue machines roam the", "dark power plant.",
                  "Restore the power lines", "and reach the exit of", "every zone, Volt!"},
                 "CONTROLS",
                 {{"Arrows:", "walk"}, {"A:", "jump (hold for higher)"}, {"Space:", "laser"}, {"Esc:", "menu"}}});
  briefing(out, {"data/briefings/mission3.bmp",
                 "MISSION 3: THE TURBINE HALL",
                 {"The plant's heart is", "overrun by machines.", "Use your laser, Volt:",
                  "every machine must fall", "before the exit gate", "will open. Good luck!"},
                 "TIPS",
                 {{"Space:", "fire at every machine"},
                  {"Cells:", "recharge your laser"},
                  {"Gate:", "opens when all are down"},
                  {"Health:", "first-aid kits restore it"}}});
  briefing(out, {"data/briefings/mission5.bmp",
                 "MISSION 5: STORM OVER THE ROOFS",
                 {"A storm over the roofs!", "Flying drones hunt you", "across the rooftops.",
                  "Keep moving, Volt - the", "last line to the reactor", "is near."},
                 "TIPS",
                 {{"Drones:", "they hunt from the sky"},
                  {"Space:", "shoot them down"},
                  {"Roofs:", "a fall restarts the level"},
                  {"Gate:", "opens when all are down"}}});
}
