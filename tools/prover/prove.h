// Proving a level: a winning run found by search and checked in the game
// started afresh, or the conditions of the finish that no run can meet;
// and the places where the hero is trapped alive.
#pragma once
#include <string>
#include <utility>
#include <vector>

enum class verdict { finishable = 0, not_finishable = 1, file_error = 2, undecided = 3 };

struct trapped_place {
  int x, y;            // the hero's top-left
  int frame;           // the replay's frame in which he gets there
  std::string replay;  // a run that leads there
};

struct proof {
  verdict outcome = verdict::undecided;
  // What to print, one line each, the file's path first.
  std::vector<std::string> lines;
  int touch_frame = -1;  // with finishable, the replay's frame of the touch
  std::string replay;    // with finishable, the run
  std::vector<trapped_place> traps;
  long states = 0;       // states the searches visited
  std::string summary;   // what the searches did, for the level maker
  // For the picture: where the hero's box stood, the boxes never reached
  // and the run's places.
  std::vector<std::pair<int, int>> reached;
  std::vector<std::vector<int>> missed;  // x, y, w, h
  std::vector<std::pair<int, int>> run_places;
};

// The game's data must be read from the content folder, the working
// directory. `path` as the game reads it; `seconds` bounds the whole work.
proof prove_level(const char* path, double seconds);
