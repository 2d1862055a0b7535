// level_checker FILE...
// Run from the game's working directory, where the levels' pictures and
// sounds are found. Prints every fault as FILE:LINE: MESSAGE; exits 0 when
// every file is clean, 1 when any has a fault, 2 on a usage error (no file,
// or anything that looks like an option).
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "checker/level_check.h"

int main(int argc, char** argv) {
  bool option = false;
  for (int i = 1; i < argc; i++) option |= argv[i][0] == '-';
  if (argc < 2 || option) {
    std::fprintf(stderr, "usage: %s LEVEL_FILE...\n", argv[0]);
    return 2;
  }
  if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0) {
    std::fprintf(stderr, "level_checker: could not start Allegro\n");
    return 2;
  }
  // The game's own depth and conversion, so pictures load as they do in play.
  set_color_depth(16);
  set_color_conversion(COLORCONV_TOTAL);
  int hero_w = 0, hero_h = 0;
  read_hero_size(hero_w, hero_h);
  int faulty = 0;
  for (int i = 1; i < argc; i++) {
    std::vector<level_fault> faults = check_level(argv[i], hero_w, hero_h);
    for (const level_fault& f : faults) {
      if (f.line > 0)
        std::printf("%s:%d: %s\n", argv[i], f.line, f.message.c_str());
      else
        std::printf("%s: %s\n", argv[i], f.message.c_str());
    }
    if (!faults.empty()) faulty++;
  }
  return faulty == 0 ? 0 : 1;
}
