// level_checker [--prove] FILE...
// Run from the game's working directory, where the levels' pictures and
// sounds are found. Prints every fault as FILE:LINE: MESSAGE; exits 0 when
// every file is clean, 1 when any has a fault, 2 on a usage error (no file,
// or anything else that looks like an option). With --prove each file is
// also given to the level prover, whose lines follow its faults: a level it
// shows unfinishable counts as a fault, and when none has a fault but one
// is left undecided the exit is 3.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "checker/level_check.h"
#include "game_run.h"
#include "platform/platform.h"
#include "prove.h"

namespace {

// The prover's time for each level.
constexpr double prove_seconds = 60;

}  // namespace

int main(int argc, char** argv) {
  const bool prove = argc > 1 && std::string(argv[1]) == "--prove";
  const int first = prove ? 2 : 1;
  bool option = false;
  for (int i = first; i < argc; i++) option |= argv[i][0] == '-';
  if (argc <= first || option) {
    std::fprintf(stderr, "usage: %s [--prove] LEVEL_FILE...\n", argv[0]);
    return 2;
  }
  if (prove) {
    // The prover plays the level with the game's own code and data.
    platform_start();
    read_game_files();
  } else if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0) {
    std::fprintf(stderr, "level_checker: could not start Allegro\n");
    return 2;
  }
  // The game's own depth and conversion, so pictures load as they do in play.
  set_color_depth(16);
  set_color_conversion(COLORCONV_TOTAL);
  int hero_w = 0, hero_h = 0;
  read_hero_size(hero_w, hero_h);
  int faulty = 0, undecided = 0;
  for (int i = first; i < argc; i++) {
    std::vector<level_fault> faults = check_level(argv[i], hero_w, hero_h);
    for (const level_fault& f : faults) {
      if (f.line > 0)
        std::printf("%s:%d: %s\n", argv[i], f.line, f.message.c_str());
      else
        std::printf("%s: %s\n", argv[i], f.message.c_str());
    }
    bool fault = !faults.empty();
    if (prove) {
      proof p = prove_level(argv[i], prove_seconds);
      for (const std::string& line : p.lines) std::printf("%s\n", line.c_str());
      fault |= p.outcome == verdict::not_finishable || p.outcome == verdict::file_error;
      undecided += p.outcome == verdict::undecided;
    }
    if (fault) faulty++;
  }
  return faulty > 0 ? 1 : undecided > 0 ? 3 : 0;
}
