// A small software synthesizer: band-limited oscillators with envelopes,
// noise and pitch-swept drums, mixed into a buffer and mastered to 16-bit.
#pragma once
#include <cstdint>
#include <vector>

#include "rng.h"

constexpr int sample_rate = 22050;

// A mono mix. A looping mix wraps whatever runs past its end (note
// releases, echoes, cymbal tails) onto its start, so when the game loops
// the sample the seam sounds like the music simply going on.
class Mix {
 public:
  Mix(double seconds, bool looping);
  void add(long index, double value);
  long length() const { return static_cast<long>(samples_.size()); }
  bool looping() const { return looping_; }
  const std::vector<double>& samples() const { return samples_; }
  // White noise in [-1, 1), from a fixed seed.
  double noise() { return noise_.signed_unit(); }

 private:
  std::vector<double> samples_;
  bool looping_;
  Rng noise_{0x5eed1e55u};
};

enum class Wave { pulse, saw, triangle };

struct Envelope {
  double attack, decay, sustain, release;  // seconds, except sustain level
};

struct Instrument {
  Wave wave;
  double duty;       // pulse width, 0..1
  Envelope envelope;
  double cutoff_hz;  // one-pole low-pass, 0 for none
  double vibrato;    // depth in semitones, fades in after the attack
  double detune;     // cents of a second, detuned oscillator; 0 for one
};

// Plays one note of `midi` pitch held for `length` seconds (the release
// follows), starting `start` seconds into the mix.
void play_note(Mix& mix, const Instrument& instrument, double start, double length, int midi, double volume);

void kick(Mix& mix, double start, double volume);
void snare(Mix& mix, double start, double volume);
void hat(Mix& mix, double start, double volume, double decay);
void crash(Mix& mix, double start, double volume);

// Brings the mix to the common loudness (RMS), holds peaks under -3 dBFS
// with a look-ahead limiter, fades the end of a jingle, and converts to
// 16-bit samples.
std::vector<int16_t> master(const Mix& mix);

// Like play_note, but the pitch slides from `from` to `to` (fractional midi)
// over the held length, for sound effects.
void play_glide(Mix& mix, const Instrument& instrument, double start, double length, double from, double to,
                double volume);
// A tuned drum whose pitch drops from 1.5 times `hz` to `hz`: toms and clanks.
void tom(Mix& mix, double start, double volume, double hz);
// A noise burst fading with time constant `decay`; `keep` near 0 gives a thin
// hiss, near 1 a full rush.
void noise_hit(Mix& mix, double start, double volume, double decay, double keep);
// Takes out what lies below `hz`: a narrow pulse wave carries an offset that
// follows each note's envelope, which only eats headroom. A looping mix is
// filtered as if it repeated, so its seam stays smooth.
void high_pass(Mix& mix, double hz);
