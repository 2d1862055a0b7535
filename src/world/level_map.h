// The map bitmap: a level's static blocks and illusions, painted once.
#pragma once
#include <allegro.h>

#include "world/rules.h"

// Paints the level's static blocks and illusions into the map bitmap over the
// background tile, then lets go of their own bitmaps.
void create_map(BITMAP* map);
