// Small pictures for the how-to-play page: keyboard keys and the power-ups,
// each an outlined sprite lit from the top-left like the HUD icons.
#pragma once
#include "pixel_art.h"

// A key cap 22 pixels high, wide enough for its 8x8 label.
Picture key_cap(const char* label);
// An arrow key: `dx` -1 points left, 1 right.
Picture arrow_key(int dx);
// An electricity cell, size 0 (small) to 2 (large).
Picture cell_icon(int size);
Picture star_icon();
Picture crate_icon();
Picture radio_icon();
