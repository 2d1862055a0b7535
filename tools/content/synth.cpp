/*
 * Renders notes and drum hits sample by sample into a Mix, then masters the result. Pitched voices
 * advance a phase in [0, 1) through oscillator, scale it by envelope_level, pass it through an
 * optional one-pole low-pass and add it at sample offsets from at(). Drums are decaying sines or
 * high-passed noise drawn from the mix's own generator. save_mix calls high_pass and then master
 * on the finished mix.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double two_pi = 2 * M_PI;

// PolyBLEP correction: smooths the jump of a naive oscillator over one
// sample so square and saw waves do not alias into harsh whistles.
double blep(double phase, double step) {
  // Just after the wrap, t runs from 0 to 1 and the correction rises from -1 to 0 (t = 0.5 gives
  // -0.25). With the branch below, this spreads the unit jump over the samples around the wrap.
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1;
  }
  // Just before the wrap, t runs from -1 to 0 and the result, (t + 1) squared, rises from 0 to 1.
  if (phase > 1 - step) {
    const double t = (phase - 1) / step;
    return t * t + t + t + 1;
  }
  return 0;
}

double oscillator(Wave wave, double phase, double step, double duty) {
  switch (wave) {
    case Wave::pulse: {
      // Shifting by the duty turns the falling edge at phase == duty into a wrap, so the same
      // correction can be subtracted there. With duty 0.25 and phase 0.3, shifted is 0.05.
      const double shifted = std::fmod(phase + 1 - duty, 1.0);
      return (phase < duty ? 1.0 : -1.0) + blep(phase, step) - blep(shifted, step);
    }
    case Wave::saw:
      return 2 * phase - 1 - blep(phase, step);
    case Wave::triangle:
      return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
  }
  return 0;
}

double envelope_level(const Envelope& e, double t, double held) {
  auto attack_decay = [&e](double at) {
    if (at < e.attack) return at / e.attack;
    if (at < e.attack + e.decay) return 1 - (1 - e.sustain) * (at - e.attack) / e.decay;
    return e.sustain;
  };
  if (t < held) return attack_decay(t);
  // The release starts from the level reached at the held time, so a note shorter than its attack
  // fades from below 1. It then falls linearly to 0 over release seconds.
  const double faded = (t - held) / e.release;
  return faded >= 1 ? 0 : attack_decay(held) * (1 - faded);
}

double hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

long at(double seconds) { return std::lround(seconds * sample_rate); }

// A first-order high-pass, the cheap way to turn white noise into hiss.
struct HighPass {
  double previous_in = 0, out = 0;
  double operator()(double in, double keep) {
    // The output follows changes in the input and decays by keep each sample, so a keep nearer 1
    // lets more of the low end through.
    out = keep * (out + in - previous_in);
    previous_in = in;
    return out;
  }
};

void noise_burst(Mix& mix, double start, double volume, double decay, double keep) {
  HighPass filter;
  // The burst lasts six time constants, when exp(-6) leaves about 0.25 % of the volume.
  const long first = at(start), count = at(decay * 6);
  for (long i = 0; i < count; ++i) {
    const double t = double(i) / sample_rate;
    // Each burst gets a fresh filter but draws from the mix's shared noise sequence, so the exact
    // samples depend on the order in which hits are added.
    mix.add(first + i, volume * filter(mix.noise(), keep) * std::exp(-t / decay));
  }
}
}  // namespace

Mix::Mix(double seconds, bool looping) : samples_(static_cast<size_t>(at(seconds))), looping_(looping) {}

void Mix::add(long index, double value) {
  // The C++ remainder keeps the dividend's sign, so only indices past the end wrap. A negative
  // index stays negative and is dropped by the range check.
  if (looping_) index %= length();
  if (index >= 0 && index < length()) samples_[index] += value;
}

void play_note(Mix& mix, const Instrument& in, double start, double length, int midi, double volume) {
  const Envelope& e = in.envelope;
  const long first = at(start), count = at(length + e.release);
  // This is the one-pole coefficient for the cutoff. With no cutoff it is 1, so filtered simply
  // equals the raw sum.
  const double smoothing = in.cutoff_hz > 0 ? 1 - std::exp(-two_pi * in.cutoff_hz / sample_rate) : 1;
  double phase[2] = {0, 0.37}, filtered = 0;
  const int voices = in.detune != 0 ? 2 : 1;
  for (long i = 0; i < count; ++i) {
    const double t = double(i) / sample_rate;
    // Vibrato depth ramps from 0 at 0.15 s to full at 0.35 s and wobbles at 5.5 Hz, measured in
    // semitones.
    const double wobble = in.vibrato * std::min(1.0, std::max(0.0, (t - 0.15) / 0.2)) * std::sin(two_pi * 5.5 * t);
    double sum = 0;
    for (int v = 0; v < voices; ++v) {
      // detune is in cents, so dividing by 100 gives the semitones added to the second voice.
      const double step = hz(midi + wobble + v * in.detune / 100.0) / sample_rate;
      sum += oscillator(in.wave, phase[v], step, in.duty);
      phase[v] = std::fmod(phase[v] + step, 1.0);
    }
    filtered += smoothing * (sum / voices - filtered);
    mix.add(first + i, volume * envelope_level(e, t, length) * filtered);
  }
}

void kick(Mix& mix, double start, double volume) {
  const long first = at(start), count = at(0.4);
  double phase = 0;
  for (long i = 0; i < count; ++i) {
    const double t = double(i) / sample_rate;
    // The pitch falls fast from a click to a low thump.
    phase += two_pi * (48 + 120 * std::exp(-t / 0.025)) / sample_rate;
    mix.add(first + i, volume * std::sin(phase) * std::exp(-t / 0.16));
  }
}

void snare(Mix& mix, double start, double volume) {
  noise_burst(mix, start, volume * 0.8, 0.06, 0.7);
  const long first = at(start), count = at(0.2);
  for (long i = 0; i < count; ++i) {
    const double t = double(i) / sample_rate;
    mix.add(first + i, volume * 0.5 * std::sin(two_pi * 185 * t) * std::exp(-t / 0.04));
  }
}

void hat(Mix& mix, double start, double volume, double decay) { noise_burst(mix, start, volume, decay, 0.25); }

void crash(Mix& mix, double start, double volume) { noise_burst(mix, start, volume, 0.45, 0.35); }

std::vector<int16_t> master(const Mix& mix) {
  constexpr double loudness = 0.16;  // RMS, about -16 dBFS
  constexpr double ceiling = 0.7079;  // -3 dBFS
  constexpr long lookahead = 64;
  constexpr double fade_samples = 0.08 * sample_rate;
  const std::vector<double>& in = mix.samples();
  const long n = mix.length();
  double energy = 0;
  for (double s : in) energy += s * s;
  // This gain brings the whole mix to RMS 0.16. A silent mix gets 0 and masters to zeros.
  const double gain = energy > 0 ? loudness / std::sqrt(energy / n) : 0;

  // Past either end a looping mix continues from the other; a jingle is
  // silent there.
  auto sample = [&](long i) {
    if (mix.looping()) return gain * in[((i % n) + n) % n];
    return i >= 0 && i < n ? gain * in[i] : 0.0;
  };
  // Returns the factor that would bring sample i down to the ceiling, never above 1. The 1e-9
  // floor avoids dividing by zero on silence.
  auto needed = [&](long i) { return std::min(1.0, ceiling / std::max(1e-9, std::fabs(sample(i)))); };
  // The gain falls ahead of each peak, is smoothed over the look-ahead so
  // it never jumps, and recovers slowly. A looping mix runs one extra lap
  // first so the seam gets the same gain as the rest.
  const double recovery = 1 - std::exp(-1.0 / (0.08 * sample_rate));
  const long warmup = mix.looping() ? n : lookahead;
  std::vector<double> held(static_cast<size_t>(n + warmup));
  double level = 1;
  for (long k = 0; k < n + warmup; ++k) {
    const long i = k - warmup;
    double lowest = 1;
    // The minimum over the next 64 samples lowers the gain before a peak arrives. Every gain
    // averaged below at that peak also saw it, so their mean stays under what the peak needs.
    for (long j = 0; j < lookahead; ++j) lowest = std::min(lowest, needed(i + j));
    level = std::min(lowest, level + (1 - level) * recovery);
    held[k] = level;
  }
  std::vector<int16_t> out(static_cast<size_t>(n));
  double window = lookahead;  // the sum of the last `lookahead` gains; 1 before the start
  for (long k = 0; k < n + warmup; ++k) {
    // Sliding sum: add the newest gain and drop the one lookahead steps back, counting gains
    // before index 0 as 1.
    window += held[k] - (k >= lookahead ? held[k - lookahead] : 1.0);
    const long i = k - warmup;
    if (i < 0) continue;
    // A jingle ends in a short fade, never with a cut-off cymbal tail.
    const double fade = mix.looping() ? 1.0 : std::min(1.0, double(n - 1 - i) / fade_samples);
    const double value = sample(i) * window / lookahead * fade;
    out[i] = static_cast<int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767));
  }
  return out;
}

void play_glide(Mix& mix, const Instrument& in, double start, double length, double from, double to, double volume) {
  const Envelope& e = in.envelope;
  const long first = at(start), count = at(length + e.release);
  const double smoothing = in.cutoff_hz > 0 ? 1 - std::exp(-two_pi * in.cutoff_hz / sample_rate) : 1;
  double phase = 0, filtered = 0;
  for (long i = 0; i < count; ++i) {
    const double t = double(i) / sample_rate;
    // The pitch slides linearly in midi numbers, so evenly by musical interval, and stays at `to`
    // through the release.
    const double step = hz(from + (to - from) * std::min(1.0, t / length)) / sample_rate;
    filtered += smoothing * (oscillator(in.wave, phase, step, in.duty) - filtered);
    phase = std::fmod(phase + step, 1.0);
    mix.add(first + i, volume * envelope_level(e, t, length) * filtered);
  }
}

void tom(Mix& mix, double start, double volume, double pitch_hz) {
  const long first = at(start), count = at(0.5);
  double phase = 0;
  for (long i = 0; i < count; ++i) {
    const double t = double(i) / sample_rate;
    phase += two_pi * pitch_hz * (1 + 0.5 * std::exp(-t / 0.04)) / sample_rate;
    mix.add(first + i, volume * std::sin(phase) * std::exp(-t / 0.12));
  }
}

void noise_hit(Mix& mix, double start, double volume, double decay, double keep) {
  noise_burst(mix, start, volume, decay, keep);
}

void high_pass(Mix& mix, double cutoff_hz) {
  const double keep = 1 / (1 + two_pi * cutoff_hz / sample_rate);
  const std::vector<double> in = mix.samples();
  const long n = mix.length(), warmup = mix.looping() ? n : 0;
  HighPass filter;
  for (long k = 0; k < n + warmup; ++k) {
    // In a looping mix the first lap only settles the filter state and the second lap writes.
    // Adding wet minus dry leaves the filtered signal in the mix.
    const double dry = in[k % n], wet = filter(dry, keep);
    if (k >= warmup) mix.add(k - warmup, wet - dry);
  }
}
