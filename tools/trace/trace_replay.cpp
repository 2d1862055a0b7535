// trace_replay CONTENT_DIR LEVEL REPLAY [EVERY [SHOT_FRAME ...]]
// Plays a replay from the given level through the real play loop, headless,
// and prints the hero's and the level's state every EVERY frames (default
// 10); saves the screen as shot_FRAME.bmp at each SHOT_FRAME. For level
// makers writing and checking replays.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "data/attributes.h"
#include "platform/replay.h"
#include "platform/script.h"
#include "shell/play_loop.h"
#include "shell/program.h"
#include "world/records.h"

static int every = 10;
static std::vector<int> shots;
// Shots go where the tool was started, not into the game's folder.
static char start_dir[4096];

static void watch(int pass) {
  if (pass % every == 0)
    std::printf("frame %5d  level %d  x %5d y %5d  health %4d  electricity %3d  power-ups %2d  "
                "monsters %2d  score %5d  dialogue %d  menu %d\n",
                pass, gameop.current_level, player_x, player_y, health, electricity, pwuacc,
                monsters, playerf.score, di, paused);
  for (int shot : shots)
    if (shot == pass) {
      char name[4200];
      std::snprintf(name, sizeof name, "%s/shot_%d.bmp", start_dir, pass);
      save_bitmap(name, screen, nullptr);
    }
}

static std::vector<char> read_all(const char* path) {
  std::vector<char> text;
  std::FILE* f = std::fopen(path, "r");
  if (!f) return text;
  int c;
  while ((c = std::fgetc(f)) != EOF) text.push_back(static_cast<char>(c));
  std::fclose(f);
  text.push_back('\0');
  return text;
}

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s CONTENT_DIR LEVEL REPLAY [EVERY [SHOT_FRAME ...]]\n", argv[0]);
    return 2;
  }
  std::vector<char> text = read_all(argv[3]);
  if (text.empty()) {
    std::fprintf(stderr, "cannot read %s\n", argv[3]);
    return 2;
  }
  if (argc > 4) every = std::atoi(argv[4]) > 0 ? std::atoi(argv[4]) : 1;
  for (int i = 5; i < argc; i++) shots.push_back(std::atoi(argv[i]));
  std::vector<script_step> steps(replay_frames_most);
  char error[200];
  // The text without the terminator read_all puts after it.
  int count = parse_replay(text.data(), static_cast<int>(text.size()) - 1, steps.data(),
                           replay_frames_most, error, sizeof error);
  if (count < 0) {
    std::fprintf(stderr, "%s: %s\n", argv[3], error);
    return 2;
  }
  platform_start();
  if (!getcwd(start_dir, sizeof start_dir)) start_dir[0] = '.';
  if (chdir(argv[1]) != 0) {
    std::fprintf(stderr, "cannot enter %s\n", argv[1]);
    return 2;
  }
  load_game_data();
  gameop.current_level = std::atoi(argv[2]);
  platform_watch_passes(watch);
  platform_run_script(steps.data(), count, true);
  real_game();
  std::printf("end after %d frames: level %d  x %d y %d  health %d  electricity %d  "
              "power-ups %d  monsters %d\n",
              platform_script_passes(), gameop.current_level, player_x, player_y, health,
              electricity, pwuacc, monsters);
  return 0;
}
