// Masked drawing of 16-bit memory bitmaps, exactly as the library's
// masked_blit and draw_sprite draw them (mask-coloured pixels are skipped,
// the destination's clipping rectangle and the source's edges clip), written
// so the compiler can vectorise it: the library's own copy costs about five
// times the instructions per pixel.
#pragma once
#include <allegro.h>

void masked_copy(BITMAP* source, BITMAP* dest, int source_x, int source_y, int dest_x, int dest_y,
                 int w, int h);

// A whole sprite with its top-left at (x, y), as draw_sprite draws it.
void masked_sprite(BITMAP* dest, BITMAP* sprite, int x, int y);

// Two whole layers in one pass, as two masked copies would lay them on
// `dest`, `under` first: each layer's top-left lands at its (x, y) of dest.
// A `composite` of dest's size, when given, receives the two layers alone,
// the mask colour where neither shows, so that a masked copy of it draws
// them again.
void compose_layers(BITMAP* dest, BITMAP* composite, BITMAP* under, int under_x, int under_y,
                    BITMAP* over, int over_x, int over_y);
// Whether compose_layers can draw these: 16-bit memory bitmaps, a
// destination no wider than composed_row_most without a clipping rectangle
// smaller than itself.
constexpr int composed_row_most = 2048;
bool composable(BITMAP* dest, BITMAP* under, BITMAP* over);
