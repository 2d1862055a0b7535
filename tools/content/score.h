// Melodies written as text, e.g. "E5:2 A5 G5 | C5:3 -", so the music reads
// like a score: a note name with octave (C4 is middle C, sharps as C#4),
// an optional ":steps" length (1 by default), "-" for a rest, and "|" for a
// bar line, where the steps so far must fill whole bars.
#pragma once
#include <vector>

struct Note {
  double step;   // start, counted in steps from the start of the line
  double steps;  // length in steps
  int midi;
};

// steps_per_bar 0 leaves bar lines unchecked.
std::vector<Note> parse_score(const char* text, int steps_per_bar);
