// Masked drawing of large 16-bit memory bitmaps, exactly as the library's
// masked_blit and draw_sprite draw them (mask-coloured pixels are skipped,
// the destination's clipping rectangle and the source's edges clip), written
// so the compiler can vectorise it: the background and the map cover the
// whole screen every frame.
#pragma once
#include <allegro.h>

void masked_copy(BITMAP* source, BITMAP* dest, int source_x, int source_y, int dest_x, int dest_y,
                 int w, int h);
