/*
 * Turns text into notes on a Song's looping mix. Scores, chord symbols and step patterns are read
 * on the tempo's step grid, converted to seconds by Tempo::time_of and played through the synth.
 * pads and pattern read the list that chords() builds, so chords() has to run first. Any malformed
 * text ends the run through fail.
 */
#include "tune_kit.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "score.h"
#include "wav_writer.h"

namespace {
// Patterns may be spaced or split with bar lines for reading; their length
// must fit the bar so a repeat never drifts across the bar lines.
std::string grid(const char* text, int steps_per_bar) {
  std::string steps;
  for (const char* c = text; *c; ++c)
    if (*c != ' ' && *c != '|') steps += *c;
  const int n = static_cast<int>(steps.size());
  // After stripping, the length must be a multiple of the bar or divide it. With 16 steps a bar, 4
  // and 32 pass; 12 and an empty pattern fail.
  if (n == 0 || (n % steps_per_bar != 0 && steps_per_bar % n != 0)) fail(std::string("pattern off the bar: ") + text);
  return steps;
}

// Gives the lowest pitch at or above floor with this pitch class, which may be any integer. Class
// 7 over floor 48 gives 55.
int above(int pitch_class, int floor) { return floor + ((pitch_class - floor) % 12 + 12) % 12; }

// "Bbm7" -> root 10, minor seventh intervals.
Chord parse_chord(const std::string& symbol) {
  static const int letters[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  const char letter = symbol.empty() ? '?' : symbol[0];
  if (letter < 'A' || letter > 'G') fail("bad chord " + symbol);
  Chord chord{0, 0, letters[letter - 'A'], {}};
  size_t i = 1;
  // Only one sharp or flat is read; the modulo below wraps Cb to 11.
  if (i < symbol.size() && (symbol[i] == '#' || symbol[i] == 'b')) chord.root += symbol[i++] == '#' ? 1 : -1;
  chord.root = (chord.root + 12) % 12;
  struct Quality {
    const char* name;
    std::vector<int> intervals;
  };
  static const Quality qualities[] = {{"maj7", {0, 4, 7, 11}}, {"m7", {0, 3, 7, 10}}, {"7", {0, 4, 7, 10}},
                                      {"m", {0, 3, 7}},        {"sus2", {0, 2, 7}},   {"sus4", {0, 5, 7}},
                                      {"dim", {0, 3, 6}},      {"5", {0, 7}},         {"", {0, 4, 7}}};
  const std::string rest = symbol.substr(i);
  for (const Quality& q : qualities)
    if (rest == q.name) chord.intervals = q.intervals;
  if (chord.intervals.empty()) fail("unknown chord quality in " + symbol);
  return chord;
}
}  // namespace

int Chord::tone(int i, int floor) const {
  const int n = static_cast<int>(intervals.size());
  // Wrapping past the last interval adds an octave. For a C triad over floor 36, tone 2 is 43 and
  // tone 3 is 48.
  return above(root, floor) + intervals[i % n] + 12 * (i / n);
}

Song::Song(const Tempo& tempo, int bars) : tempo_(tempo), bars_(bars), mix_(bars * tempo.bar(), true) {}

void Song::line(const Instrument& instrument, const char* score, double volume, double legato, double delay) {
  const double total = bars_ * tempo_.steps_per_bar();
  for (const Note& n : parse_score(score, tempo_.steps_per_bar())) {
    // Only the written span is checked; a delayed echo or a release may run past the end and wrap
    // onto the start.
    if (n.step + n.steps > total) fail(std::string("score runs past the song: ") + score);
    const double start = tempo_.time_of(n.step) + delay * tempo_.step();
    play_note(mix_, instrument, start, n.steps * tempo_.step() * legato, n.midi, volume);
  }
}

void Song::chords(const char* symbols) {
  std::istringstream words(symbols);
  std::string word;
  double step = 0;
  while (words >> word) {
    const size_t colon = word.find(':');
    Chord chord = parse_chord(word.substr(0, colon));
    chord.step = step;
    // With no colon a chord lasts one bar; "F:2" lasts 2 * steps_per_beat steps.
    chord.steps = colon == std::string::npos ? tempo_.steps_per_bar()
                                             : std::atof(word.c_str() + colon + 1) * tempo_.steps_per_beat;
    step += chord.steps;
    chords_.push_back(chord);
  }
  if (std::lround(step) != long(bars_) * tempo_.steps_per_bar()) fail(std::string("chords do not fill the song: ") + symbols);
}

const Chord& Song::chord_at(double step) const {
  // Returns the first chord that has not ended at this step; steps past every chord fall back to
  // the last one.
  for (const Chord& c : chords_)
    if (step < c.step + c.steps) return c;
  return chords_.back();
}

void Song::pads(const Instrument& instrument, int floor, int voices, double volume) {
  // Voices are capped at the chord's interval count, so a "5" chord gives two notes. Each tone is
  // placed above floor on its own, and 0.97 trims the held length slightly.
  for (const Chord& c : chords_)
    for (int v = 0; v < voices && v < static_cast<int>(c.intervals.size()); ++v)
      play_note(mix_, instrument, tempo_.time_of(c.step), c.steps * tempo_.step() * 0.97,
                above(c.root + c.intervals[v], floor), volume);
}

void Song::pattern(const Instrument& instrument, const char* text, int floor, double volume, double legato) {
  const std::string steps = grid(text, tempo_.steps_per_bar());
  const int length = static_cast<int>(steps.size());
  const int total = bars_ * tempo_.steps_per_bar();
  for (int s = 0; s < total; ++s) {
    const char c = steps[s % length];
    if (c != '.' && c != '-' && !std::isdigit(static_cast<unsigned char>(c)))
      fail(std::string("unknown pattern step '") + c + "' in " + text);
    if (!std::isdigit(static_cast<unsigned char>(c))) continue;
    // A digit holds for itself plus every '-' that follows it, counted across pattern repeats but
    // never past the song's last step.
    int held = 1;
    while (s + held < total && steps[(s + held) % length] == '-') ++held;
    play_note(mix_, instrument, tempo_.time_of(s), held * tempo_.step() * legato, chord_at(s).tone(c - '0', floor),
              volume);
  }
}

void Song::drums(const char* text, double volume, int first, int count) {
  const std::string steps = grid(text, tempo_.steps_per_bar());
  const int length = static_cast<int>(steps.size());
  const int from = first * tempo_.steps_per_bar();
  // A negative count runs to the song's end. The pattern index restarts at bar `first`, not at bar
  // 0.
  const int to = count < 0 ? bars_ * tempo_.steps_per_bar() : from + count * tempo_.steps_per_bar();
  for (int s = from; s < to; ++s) {
    const char c = steps[(s - from) % length];
    const double t = tempo_.time_of(s);
    const double v = volume * (std::isupper(static_cast<unsigned char>(c)) ? 1.0 : 0.6);
    switch (std::tolower(static_cast<unsigned char>(c))) {
      case 'k': kick(mix_, t, v); break;
      case 's': snare(mix_, t, v); break;
      case 'h': hat(mix_, t, v * 0.3, 0.018); break;
      case 'o': hat(mix_, t, v * 0.3, 0.09); break;
      case 'c': crash(mix_, t, v * 0.4); break;
      case 't': tom(mix_, t, v, 82); break;
      case 'm': tom(mix_, t, v, 123); break;
      case 'x':
        tom(mix_, t, v * 0.25, 1480);
        noise_hit(mix_, t, v * 0.25, 0.01, 0.15);
        break;
      case '.': break;
      default: fail(std::string("unknown drum '") + c + "' in " + text);
    }
  }
}

void save_mix(const Output& out, const std::string& path, Mix& mix) {
  // The high-pass must come before master, because master sets loudness and peaks from the samples
  // it receives.
  high_pass(mix, 25);
  if (!write_wav(out.prepare(path), master(mix), sample_rate)) fail("cannot write " + path);
}
