// The whole level as one picture, for the level makers' tools: the
// background stretched behind, the map as the game paints it, and over it
// what a level maker needs to see: illusions outlined in dashes, each
// platform's far end and its path, monsters and power-ups labelled with
// their kind, the start and the finish.
#pragma once
#include <allegro.h>

// Where a level pixel lands in a picture drawn SCALE times smaller.
inline int picture_at(int level_pixel, int scale) { return level_pixel / scale; }

// Draws the level in the world's records into a new bitmap of mapx / SCALE by
// mapy / SCALE, whoever loaded it (load_level or create_world), as long as
// its map bitmap has not been painted: create_map lets go of the blocks' and
// illusions' pictures. The records are left as they were found. Needs the
// hero's frame size in weight and height, and "data/tarvo2.bmp" and
// "data/map.bmp" in the working directory (without the tile the program
// ends, as the game does). Returns nullptr, with a message on stderr, when
// the picture cannot be made.
BITMAP* draw_level(int scale);
