#include "shell/hud.h"

#include "data/attributes.h"
#include "platform/platform.h"
#include "procedures/masked_copy.h"
#include "shell/play_loop.h"
#include "world/records.h"

namespace {
// A text of the HUD as last drawn, on the mask colour, with the figures it
// shows: the library draws text a pixel at a time, and the figures change
// seldom, so each frame copies the kept pixels instead.
struct kept_text {
  BITMAP* picture = nullptr;
  int first = 0, second = 0;
};
kept_text health_text, time_text, electricity_text, score_text;

void draw_text(BITMAP* buffer, kept_text& kept, int x, int y, const char* format, int first,
               int second = 0) {
  if (!kept.picture || kept.first != first || kept.second != second) {
    char text[64];
    uszprintf(text, sizeof text, format, first, second);
    if (kept.picture) destroy_bitmap(kept.picture);
    kept.picture = create_bitmap(text_length(font, text), text_height(font));
    clear_to_color(kept.picture, bitmap_mask_color(kept.picture));
    textout_ex(kept.picture, font, text, 0, 0, makecol(0, 255, 0), -1);
    kept.first = first;
    kept.second = second;
  }
  masked_copy(kept.picture, buffer, 0, 0, x, y, kept.picture->w, kept.picture->h);
}
}  // namespace

void draw_hud(BITMAP* buffer) {
  masked_copy(gameop.health_icon, buffer, 0, 0, 38, 30, 38, 38);
  draw_text(buffer, health_text, 80, 53, "x %d", health);
  draw_text(buffer, time_text, 550, 135, "%d : %d", frame_counter / (60 * tick_rate),
            (frame_counter % (60 * tick_rate)) / tick_rate);
  masked_copy(gameop.time_icon, buffer, 0, 0, 600, 120, 32, 32);
  draw_text(buffer, electricity_text, 550, 53, "%d x ", electricity);
  masked_copy(gameop.electricity_icon, buffer, 0, 0, 600, 35, 15, 32);
  draw_text(buffer, score_text, 530, 95, "%5d x ", playerf.score);
  masked_copy(gameop.score_icon, buffer, 0, 0, 600, 80, 32, 32);
}
