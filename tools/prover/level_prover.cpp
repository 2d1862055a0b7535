// level_prover CONTENT_DIR LEVEL_FILE [--run OUT.rep] [--seconds N] [--picture OUT.bmp]
// Searches the level with the game's own code for a run that finishes it.
// Exits 0 when a run is found and the game started afresh finishes the level
// with it, 1 when some condition of the finish can be met by no run, 3 when
// neither is shown in the time, 2 on a usage or file error. Soft-locks, the
// places where the hero is trapped alive, are warned of whatever the verdict.
#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game_run.h"
#include "platform/platform.h"
#include "picture/proof_picture.h"
#include "prove.h"
#include "world/level_file.h"
#include "world/records.h"

namespace {

int usage(const char* program) {
  std::fprintf(stderr,
               "usage: %s CONTENT_DIR LEVEL_FILE [--run OUT.rep] [--seconds N] [--picture OUT.bmp]\n",
               program);
  return 2;
}

// Writes the text to `path`; false with a message when it cannot.
bool write_text(const std::string& path, const std::string& text) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  bool written = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
  if (f && std::fclose(f) != 0) written = false;
  if (!written) std::fprintf(stderr, "level_prover: could not write %s: %s\n", path.c_str(), std::strerror(errno));
  return written;
}

std::string folder_of(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The level read afresh (the search's play painted its map), drawn with
// what the prover found; a wide level at half size.
bool draw_proof(const char* level, const proof& p, const char* out) {
  char error[400];
  if (!load_level(level, error, sizeof error)) {
    std::fprintf(stderr, "level_prover: %s\n", error);
    return false;
  }
  proof_overlay o;
  o.reached = p.reached;
  for (const std::vector<int>& b : p.missed) o.missed.push_back({b[0], b[1], b[2], b[3]});
  o.run = p.run_places;
  for (const trapped_place& t : p.traps) o.traps.push_back({t.x, t.y});
  return save_proof_picture(o, mapx > 1600 ? 2 : 1, out);
}

}  // namespace

int main(int argc, char** argv) {
  const char* content = nullptr;
  const char* level = nullptr;
  std::string run_path, picture_path;
  double seconds = 60;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    if ((a == "--run" || a == "--picture" || a == "--seconds") && i + 1 < argc) {
      std::string v = argv[++i];
      if (a == "--run") run_path = v;
      if (a == "--picture") picture_path = v;
      if (a == "--seconds") {
        char* end = nullptr;
        seconds = std::strtod(v.c_str(), &end);
        if (*end || !(seconds > 0 && seconds <= 86400)) return usage(argv[0]);
      }
    } else if (a[0] == '-' || (content && level)) {
      return usage(argv[0]);
    } else {
      (content ? level : content) = argv[i];
    }
  }
  if (!content || !level) return usage(argv[0]);
  // The output paths are taken as given from where the prover started.
  char started[4096];
  if (!getcwd(started, sizeof started)) return 2;
  auto from_start = [&](const std::string& p) {
    return p.empty() || p[0] == '/' ? p : std::string(started) + "/" + p;
  };
  run_path = from_start(run_path);
  picture_path = from_start(picture_path);
  if (chdir(content) != 0) {
    std::fprintf(stderr, "level_prover: could not enter %s: %s\n", content, std::strerror(errno));
    return 2;
  }
  platform_start();
  read_game_files();
  proof p = prove_level(level, seconds);
  for (const std::string& line : p.lines) std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  if (!p.summary.empty()) std::fprintf(stderr, "level_prover: %s\n", p.summary.c_str());
  bool written = true;
  if (!run_path.empty()) {
    if (p.outcome == verdict::finishable) written &= write_text(run_path, p.replay);
    for (size_t k = 0; k < p.traps.size(); k++)
      written &= write_text(folder_of(run_path) + "softlock" + std::to_string(k + 1) + ".rep", p.traps[k].replay);
  }
  if (!picture_path.empty() && p.outcome != verdict::file_error)
    written &= draw_proof(level, p, picture_path.c_str());
  if (!written) return 2;
  return static_cast<int>(p.outcome);
}
