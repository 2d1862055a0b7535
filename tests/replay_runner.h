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

// The replay that completes level N of the shipped campaign, from the level's
// first frame (its briefing, if it has one) to the frame in which the hero
// touches the finish.
std::string level_replay(int level);
// The congratulations screen closes on a fresh Enter, and the run then ends
// by itself before the replay does.
void append_congratulations_close(std::vector<script_step>& steps);
// Every level's replay in order, each starting where the one before ends,
// and the congratulations screen closed: the whole campaign in one run.
std::vector<script_step> campaign_replay(int level_count);
