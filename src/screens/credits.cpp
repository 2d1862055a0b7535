/*
 * Scrolls a fixed table of text lines upward over a background picture and redraws the whole frame
 * on every pass. The pass counter lives in the shared menu record and is reset on entry. A fresh
 * menu, fire or confirm press, a quit request or the scroll reaching roll_end stops the loop, and
 * both bitmaps are freed.
 */
#include "screens/credits.h"

#include "platform/input.h"
#include "platform/platform.h"
#include "procedures/resource_check.h"
#include "screens/menu_files.h"
#include "screens/screen_picture.h"

namespace {
enum tone { heading, name, closing };

// row counts text heights below the screen's bottom edge at scroll 0; x is the line's left pixel.
struct credit_line {
  int row, x;
  tone colour;
  const char* text;
};

constexpr credit_line roll[] = {
    {0, 370, heading, "Programmer"},
    {3, 326, name, "The Voltrunner team"},
    {13, 370, heading, "2D Artists"},
    {17, 350, name, "make_content, our own"},
    {20, 346, name, "pixel art generator,"},
    {23, 351, name, "in the Night Grid"},
    {26, 340, name, "palette of 24 colours"},
    {36, 350, heading, "Level Designers"},
    {39, 350, name, "1  Substation"},
    {42, 346, name, "2  Cooling Towers"},
    {45, 350, name, "3  Turbine Hall"},
    {48, 349, name, "4  Cable Tunnels"},
    {51, 350, name, "5  Storm Rooftops"},
    {54, 350, name, "6  Reactor Core"},
    {57, 350, name, "every level proven"},
    {60, 350, name, "finishable by a replay"},
    {63, 350, name, "in every test run"},
    {73, 390, heading, "Ideas"},
    {76, 320, name, "The Voltrunner team and"},
    {79, 280, name, "all who played its early builds"},
    {82, 380, heading, "Thanks to :"},
    {85, 330, name, "All who give us ideas!"},
    {95, 340, heading, "Coordinator teachers"},
    {98, 354, name, "Allegro 4 and Debian"},
    {111, 320, name, "Thanks for playing the game!"},
    {120, 290, name, "Made for the Linux desktop, 2026"},
    {130, 390, heading, "VISIT :"},
    // The README sits beside ./play, and an install puts it in
    // PREFIX/share/doc/voltrunner; the line is centred on the plate.
    {135, 280, closing, "README.md or share/doc/voltrunner"},
};

// One pixel of roll per pass: the whole roll takes about half a minute.
constexpr int passes_per_pixel = 1;
constexpr int roll_end = 1999;
}  // namespace

// Any tone other than heading or closing draws white.
static int colour_of(tone t) {
  if (t == heading) return makecol(0, 0, 0);
  if (t == closing) return makecol(0, 255, 0);
  return makecol(255, 255, 255);
}

void credits() {
  BITMAP* work = create_verified(screen_w, screen_h, "buffer");
  BITMAP* picture = load_screen_picture("data/menu/credits.txt");
  menu.pass_count = 0;
  int scroll = 1;
  key_latch latch;
  int done = 0;
  while (done == 0 && scroll < roll_end && !platform_quit_requested()) {
    blit(picture, work, 0, 0, 0, 0, screen_w, screen_h);
    // Each line's y is screen_h + row * text height - scroll: with a text height of 8, row 3
    // starts 24 pixels below the bottom and shows once scroll passes 24.
    for (const credit_line& line : roll)
      textprintf_ex(work, font, line.x, screen_h + line.row * text_height(font) - scroll,
                    colour_of(line.colour), -1, "%s", line.text);
    platform_present(work);
    if (take_press(latch, action::menu) || take_press(latch, action::fire) ||
        take_press(latch, action::confirm)) {
      done = 1;
    } else {
      free_when_up(latch, {action::menu, action::fire, action::confirm});
    }
    // The counter is 1 on every pass after the first, so passes 1 and 2 both draw scroll 1, pass k
    // draws k - 1, and the loop ends after 1999 passes.
    if (menu.pass_count > passes_per_pixel - 1) {
      scroll++;
      menu.pass_count = 0;
    }
    menu.pass_count++;
    // No wait once a key ends the roll, so the screen closes without a further tick.
    if (done == 0) platform_wait_tick();
  }
  destroy_bitmap(picture);
  destroy_bitmap(work);
}
