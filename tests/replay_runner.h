// Running replays through the real play loop in tests.
#pragma once
#include <string>
#include <vector>

#include "platform/replay.h"

std::vector<script_step> parse_replay_text(const std::string& text);
// Runs real_game from gameop.current_level under the replay; the run is
// closed as if the window were closed when the replay ends.
void play_replay(const std::vector<script_step>& steps);
void play_replay_text(const std::string& text);
