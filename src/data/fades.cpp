/*
 * Fades the whole screen through black by drawing an image at rising or falling opacity over a
 * cleared frame, one step per retrace or tick. Fading in ends by presenting the image itself, and
 * fading out copies what the screen shows before it steps and ends on a blackout. Without memory
 * for the work bitmaps the steps are skipped and only that final state appears.
 */
#include "data/fades.h"

#include "platform/platform.h"

// One step of a fade: the image at the given opacity over black.
static void present_faded(BITMAP* frame, BITMAP* image, int alpha) {
  clear_bitmap(frame);
  set_trans_blender(0, 0, 0, alpha);
  draw_trans_sprite(frame, image, 0, 0);
  platform_wait_retrace();
  platform_present(frame);
}

void highcolor_fade_in(BITMAP* image, int speed) {
  BITMAP* frame = create_bitmap(screen_w, screen_h);
  if (frame) {
    if (speed <= 0) speed = 16;
    for (int alpha = 0; alpha <= 255; alpha += speed) present_faded(frame, image, alpha);
    destroy_bitmap(frame);
  }
  platform_present(image);
}

void highcolor_fade_out(int speed) {
  BITMAP* copy = create_bitmap(screen_w, screen_h);
  BITMAP* frame = copy ? create_bitmap(screen_w, screen_h) : nullptr;
  if (frame) {
    blit(platform_frame_shown(), copy, 0, 0, 0, 0, screen_w, screen_h);
    if (speed <= 0) speed = 16;
    // With speed 16 the steps run 239, 223, … 15; the fully black step is left to
    // platform_blackout.
    for (int alpha = 255 - speed; alpha > 0; alpha -= speed) present_faded(frame, copy, alpha);
    destroy_bitmap(frame);
  }
  if (copy) destroy_bitmap(copy);
  platform_blackout();
}
