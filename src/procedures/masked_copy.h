// Masked drawing of 16-bit memory bitmaps, exactly as the library's
// masked_blit and draw_sprite draw them (mask-coloured pixels are skipped,
// the destination's clipping rectangle and the source's edges clip), written
// so the compiler can vectorise it: the library's own copy costs about five
// times the instructions per pixel.
#pragma once
#include <allegro.h>

#include <cstdint>

void masked_copy(BITMAP* source, BITMAP* dest, int source_x, int source_y, int dest_x, int dest_y,
                 int w, int h);

// A whole sprite with its top-left at (x, y), as draw_sprite draws it.
void masked_sprite(BITMAP* dest, BITMAP* sprite, int x, int y);

// What a composition leaves where neither layer shows: what dest showed,
// or the colour 0 that clearing dest first would have left there, which
// spares a frame about to be drawn anew its clear.
enum class beneath { dest, cleared };

// The stretches of each row of a picture's top-left part that a masked
// copy of it draws, found once, so that composing copies them whole and
// leaves the see-through rest of the part unread; what lies beyond the part
// is composed pixel by pixel. The capacities hold a level map.
constexpr int opaque_rows_most = 2048;
constexpr int opaque_runs_most = 1 << 16;
struct opaque_runs {
  BITMAP* picture;  // whose runs these are; nullptr: none
  int columns, rows;  // the part they tell of
  // Row y's runs are entries first[y] to first[y + 1] - 1, left to right,
  // each the columns [from, to).
  int first[opaque_rows_most + 1];
  std::uint16_t from[opaque_runs_most], to[opaque_runs_most];
};
// Finds the runs of the top-left `columns` by `rows` of a 16-bit memory
// bitmap. A part with more rows or runs than the table holds, or wider
// than a run can tell, gets none.
void find_opaque_runs(BITMAP* picture, int columns, int rows, opaque_runs& runs);

// Two whole layers in one pass, as two masked copies would lay them on
// `dest`, `under` first: each layer's top-left lands at its (x, y) of dest.
// `over` may be nullptr: `under` alone. A `composite` of dest's size, when
// given, receives the layers alone, the mask colour where neither shows, so
// that a masked copy of it draws them again. `over_runs`, when they are
// over's, spare reading its see-through pixels.
void compose_layers(BITMAP* dest, BITMAP* composite, BITMAP* under, int under_x, int under_y,
                    BITMAP* over, int over_x, int over_y, beneath below = beneath::dest,
                    const opaque_runs* over_runs = nullptr);
// Whether compose_layers can draw these: 16-bit memory bitmaps, a
// destination no wider than composed_row_most without a clipping rectangle
// smaller than itself.
constexpr int composed_row_most = 2048;
bool composable(BITMAP* dest, BITMAP* under, BITMAP* over);
