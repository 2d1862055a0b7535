// level_picture LEVEL_FILE OUT.bmp [SCALE]
// Run from the game's working directory. Draws the whole level as one
// picture, SCALE times smaller (default 1): the background stretched behind,
// the map as the game paints it, and over it what a level maker needs to
// see: illusions outlined in dashes, each platform's far end and its path,
// monsters and power-ups labelled with their kind, the start and the finish.
#include <allegro.h>

#include <cstdio>
#include <cstdlib>

#include "checker/level_check.h"
#include "data/attributes.h"
#include "picture/level_drawing.h"
#include "platform/platform.h"
#include "world/level_file.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4 || (argc == 4 && std::atoi(argv[3]) < 1)) {
    std::fprintf(stderr, "usage: %s LEVEL_FILE OUT.bmp [SCALE]\n", argv[0]);
    return 2;
  }
  int scale = argc == 4 ? std::atoi(argv[3]) : 1;
  platform_start();
  read_hero_size(weight, height);
  char error[400];
  if (!load_level(argv[1], error, sizeof error)) {
    std::fprintf(stderr, "%s\n", error);
    return 1;
  }
  BITMAP* out = draw_level(scale);
  if (!out) return 1;
  int status = 0;
  if (save_bitmap(argv[2], out, nullptr) != 0) {
    std::fprintf(stderr, "Could not write %s\n", argv[2]);
    status = 1;
  }
  destroy_bitmap(out);
  return status;
}
