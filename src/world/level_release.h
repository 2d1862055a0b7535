// Letting go of a level's pictures and music once nothing will draw or play
// them again, so that restarts and new levels do not grow the program.
#pragma once
#include "world/records.h"

// The background, music, power-ups, monsters, platforms and animations.
void release_level_pictures();
// The blocks' and illusions' own pictures, which a kept map already shows.
void release_static_pictures();
// The picture of a power-up or monster that is leaving its table (collected
// or killed), unless another live entry of the table shows the same one, or
// the pictures of leavers are kept.
void release_leaving(level_object* table, int count, int index);
void release_leaving(level_mover* table, int count, int index);
// While a search tries a level's ways one after another, a power-up taken or
// a monster killed on one way is there again on the next: their pictures are
// kept while this is set.
extern bool keep_leaving_pictures;
