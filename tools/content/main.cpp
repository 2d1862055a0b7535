// make_content OUTDIR: writes every generated picture and sound of the game
// under OUTDIR. make_content --icons OUTDIR: writes the desktop's icons
// there instead, which the game never reads.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "content.h"

int main(int argc, char** argv) {
  const bool icons = argc == 3 && std::strcmp(argv[1], "--icons") == 0;
  if (argc != 2 && !icons) {
    std::fprintf(stderr, "usage: %s OUTDIR\n       %s --icons OUTDIR\n", argv[0], argv[0]);
    return 2;
  }
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) fail("cannot start Allegro");
  set_color_depth(24);
  const Output out(argv[argc - 1]);
  if (icons) {
    make_icons(out);
    return 0;
  }
  make_tiles(out);
  make_menus(out);
  make_hud(out);
  make_dialogue(out);
  make_flags(out);
  make_briefings(out);
  make_music(out);
  make_hero_sprites(out);
  make_monsters(out);
  make_powerups(out);
  make_level_art(out);
  make_level_music(out);
  make_effects(out);
  make_end_screens(out);
  return 0;
}
END_OF_MAIN()
