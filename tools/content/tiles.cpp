// Map tiles. data/map.bmp fills empty map space and the dialogue text panel;
// it is all mask colour, so the level's parallax background shows through
// the map and the dialogue text stands on its speech balloon. The circuit
// tile textures the dark panels of other pictures.
#include "tiles.h"

#include "content.h"

static void via(BITMAP* tile, int x, int y) {
  rect(tile, x - 1, y - 1, x + 1, y + 1, col(pal::night2));
  putpixel(tile, x, y, col(pal::night0));
}

Picture circuit_tile() {
  Picture tile = new_picture(tile_size, tile_size, pal::night0);
  BITMAP* t = tile.get();
  const int trace = col(pal::night1);
  // The main trace leaves the right edge on the row it enters the left one,
  // and the branch at x=3 continues into the tile above, so copies join.
  hline(t, 0, 5, 5, trace);
  line(t, 6, 6, 8, 8, trace);
  hline(t, 8, 8, 11, trace);
  line(t, 12, 7, 14, 5, trace);
  putpixel(t, 15, 5, trace);
  vline(t, 3, 0, 4, trace);
  vline(t, 3, 12, 15, trace);
  via(t, 3, 10);
  vline(t, 11, 9, 10, trace);
  via(t, 11, 12);
  return tile;
}

void make_tiles(const Output& out) {
  out.save_picture("data/map.bmp", new_picture(tile_size, tile_size, pal::mask).get());
}
