#include "shell/hud.h"

#include "data/attributes.h"
#include "platform/platform.h"
#include "procedures/masked_copy.h"
#include "shell/play_loop.h"
#include "world/records.h"

void draw_hud(BITMAP* buffer) {
  int green = makecol(0, 255, 0);
  masked_copy(gameop.health_icon, buffer, 0, 0, 38, 30, 38, 38);
  textprintf_ex(buffer, font, 80, 53, green, -1, "x %d", health);
  textprintf_ex(buffer, font, 550, 135, green, -1, "%d : %d",
                frame_counter / (60 * tick_rate), (frame_counter % (60 * tick_rate)) / tick_rate);
  masked_copy(gameop.time_icon, buffer, 0, 0, 600, 120, 32, 32);
  textprintf_ex(buffer, font, 550, 53, green, -1, "%d x ", electricity);
  masked_copy(gameop.electricity_icon, buffer, 0, 0, 600, 35, 15, 32);
  textprintf_ex(buffer, font, 530, 95, green, -1, "%5d x ", playerf.score);
  masked_copy(gameop.score_icon, buffer, 0, 0, 600, 80, 32, 32);
}
