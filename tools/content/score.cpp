/*
 * Turns a text melody into timed notes: parse_score splits the text on whitespace and keeps a
 * running start step, midi_of turns each note name into a MIDI number, rests only advance the
 * step, and bar lines only check it.
 */
#include "score.h"

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string>

#include "output.h"

namespace {
int midi_of(const std::string& name) {
  static const int semitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') fail("bad note name " + name);
  size_t i = 1;
  int pitch = semitone[letter - 'A'];
  if (i < name.size() && name[i] == '#') pitch += 1, ++i;
  else if (i < name.size() && name[i] == 'b') pitch -= 1, ++i;
  if (i >= name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) fail("note without octave " + name);
  // The octave number plus one gives the twelves, so C4 is 12*(4+1)+0 = 60 and A#3 is 12*4+10 =
  // 58; a minus sign fails the digit test, so octaves cannot be negative.
  return 12 * (std::atoi(name.c_str() + i) + 1) + pitch;
}
}  // namespace

std::vector<Note> parse_score(const char* text, int steps_per_bar) {
  std::vector<Note> notes;
  std::istringstream words(text);
  std::string word;
  double step = 0;
  while (words >> word) {
    if (word == "|") {
      if (steps_per_bar && static_cast<long>(step) % steps_per_bar != 0)
        fail("bar line off the beat in \"" + std::string(text) + "\"");
      continue;
    }
    const size_t colon = word.find(':');
    // A word without a colon lasts one step; "E5:2" splits at index 2 into the name "E5" and a
    // length of 2.
    const double steps = colon == std::string::npos ? 1 : std::atof(word.c_str() + colon + 1);
    const std::string name = word.substr(0, colon);
    if (name != "-") notes.push_back({step, steps, midi_of(name)});
    step += steps;
  }
  return notes;
}
