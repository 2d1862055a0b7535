// Replays: recorded key states played through the real play loop, one tick
// per frame, so that a run is the same every time.
//
// A replay is plain text, one line per change of the keys:
//   FRAME KEY KEY ...   from frame FRAME on (counting from 0), these keys are
//                       down, by the names of CONTROLS.txt (Left, A, Space,
//                       F12...), or "-"
//   FRAME end           the run is closed before this frame
// Lines starting with '#' and blank lines are ignored; frames only grow.
// Frames count every pass of every screen the run shows, briefings and end
// screens included.
#pragma once
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/script.h"

constexpr int replay_frames_most = 100000;

// Reads the `text_length` characters of a replay into `steps` (one per
// frame); returns the frame count, or -1 with a message in `error` when the
// text is not a replay.
int parse_replay(const char* text, int text_length, script_step* steps, int room, char* error,
                 int error_room);
// The replay of `count` passes of held keys (their taps and pads left out),
// one line per change and the end line after the last, under the given
// comment lines (each written after "# ").
std::string format_replay(const script_step* steps, int count,
                          const std::vector<std::string>& comments = {});
