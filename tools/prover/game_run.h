// The real game driven through a level, as the replay runner drives it: to
// find the pass where play begins, to turn a found run of ticks into a
// replay (closing the briefing and turning the dialogue's pages as a player
// would), and to check that a replay finishes the level from a fresh start.
#pragma once
#include <string>
#include <vector>

#include "world/tick_command.h"

// The level's place in the campaign: its number in GAMEINFOS.txt, or the
// number after the last when it is not listed (then it has no briefing).
// Returns 0 when the path is too long for the game to list.
int campaign_level_of(const char* path);

// Reads the game's files from the working directory (the content folder) as
// the game does at its start, but with no player's folder: the prover reads
// and writes none of a player's files, and none in the content folder.
void read_game_files();

// Lets go of the pictures and music of the level the world holds, which
// every run loads anew. The blocks' and illusions' own pictures are let go
// when a run paints its map (a level read but never played must let go of
// them itself).
void forget_level();

// What the game is set to at the start of every run the prover makes or
// checks: a fresh game at `level` (the last level's pictures let go), full
// health, no charge carried in, the random numbers and the clocks from their
// start, and no player's files.
void fresh_run_start(int level);

// The pass of a replay in which the level's first tick runs, after its
// briefing (closed by a fresh Enter) and its fade-in.
int first_play_pass(int level);

struct driven_run {
  std::string replay;       // the whole run as a replay
  int touch_pass = -1;      // the pass in which the finish was touched, or -1
  std::vector<int> passes;  // the pass in which each tick of the run ran
};

// Plays `ticks` from the level's first tick (which must ask nothing: play
// begins on a pass whose keys were chosen before it) through the real game,
// with the pages of any dialogue turned by fresh Enters, and ends the run one
// pass after the finish is touched or after the last tick. `comments` head
// the replay.
driven_run drive_run(int level, const std::vector<tick_command>& ticks,
                     const std::vector<std::string>& comments);

// Plays the replay through the real game from a fresh start, its world read
// from the level file anew; the pass in which the finish is touched, or -1.
int replay_touch_pass(int level, const std::string& replay);
