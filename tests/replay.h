// Replays: recorded key states played through the real play loop, one tick
// per frame, so that a run is the same every time.
//
// A replay is plain text, one line per change of the keys:
//   FRAME KEY KEY ...   from frame FRAME on (counting from 0), these keys are
//                       down: Left Right Up Down A Space Enter Esc, or "-"
//   FRAME end           the run stops before this frame
// Lines starting with '#' and blank lines are ignored; frames only grow.
#pragma once
#include <string>
#include <vector>

#include "shell/platform.h"

// Returns the steps, one per frame; an empty result and a message in
// `error` when the text is not a replay.
std::vector<script_step> parse_replay(const std::string& text, std::string& error);

// Runs real_game from gameop.current_level under the replay; the run is
// closed as if the window were closed when the replay ends.
void play_replay(const std::vector<script_step>& steps);
void play_replay_text(const std::string& text);
