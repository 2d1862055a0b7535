// The level tunes' toolkit: a song clock, chord symbols, patterns written as
// text (drums, bass and arpeggios over the chords) and the mixdown. A song
// is a looping mix a whole number of bars long, so the game can repeat it.
#pragma once
#include <string>
#include <vector>

#include "output.h"
#include "synth.h"

struct Tempo {
  double bpm;
  int beats_per_bar;
  int steps_per_beat;  // the grid of scores and patterns

  double beat() const { return 60 / bpm; }
  double step() const { return beat() / steps_per_beat; }
  double bar() const { return beat() * beats_per_bar; }
  int steps_per_bar() const { return beats_per_bar * steps_per_beat; }
  double time_of(double s) const { return s * step(); }
};

struct Chord {
  double step, steps;  // where it starts and how long it lasts
  int root;            // pitch class, C = 0
  std::vector<int> intervals;
  // The i-th chord tone counting up from the root placed at or above `floor`;
  // tones past the last interval repeat an octave higher.
  int tone(int i, int floor) const;
};

class Song {
 public:
  Song(const Tempo& tempo, int bars);

  // A melody in score text (see score.h), on the song's grid. `delay` in
  // steps turns a quiet second call into an echo.
  void line(const Instrument& instrument, const char* score, double volume, double legato = 0.9,
            double delay = 0);
  // Chord symbols such as "Am F C G7 Dm7 Bbmaj7 Esus4 D5"; each lasts a bar,
  // or ":beats" as given. They must fill the song.
  void chords(const char* symbols);
  // Sustained chords: each chord's first `voices` tones, every one moved into
  // the octave above `floor`, so the chords change with little movement.
  void pads(const Instrument& instrument, int floor, int voices, double volume);
  // A pattern over the chords, one character per step, repeated through the
  // song: a digit plays that chord tone (0 the root, see Chord::tone), '-'
  // holds the note before, '.' rests. Drives bass lines and arpeggios.
  void pattern(const Instrument& instrument, const char* steps, int floor, double volume, double legato = 0.85);
  // Drums, one character per step, repeated from bar `first` for `count`
  // bars (all by default): k kick, s snare, h hat, o open hat, c crash,
  // t low tom, m mid tom, x clank, '.' rest; capitals play accented.
  void drums(const char* steps, double volume, int first = 0, int count = -1);

  Mix& mix() { return mix_; }

 private:
  const Chord& chord_at(double step) const;

  Tempo tempo_;
  int bars_;
  Mix mix_;
  std::vector<Chord> chords_;
};

// Cleans up the low end, masters to the common loudness and writes the WAV.
void save_mix(const Output& out, const std::string& path, Mix& mix);
