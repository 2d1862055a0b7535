// The hero's sound effects, short and dry so they cut through the music.
#include "content.h"
#include "rng.h"
#include "tune_kit.h"

namespace {
// A square blip that springs up an octave and a half, with a triangle a
// fifth under it for body.
void jump(const Output& out) {
  constexpr Instrument blip{Wave::pulse, 0.25, {0.003, 0.07, 0.15, 0.05}, 6000, 0, 0};
  constexpr Instrument body{Wave::triangle, 0, {0.003, 0.08, 0.3, 0.05}, 0, 0, 0};
  Mix mix(0.2, false);
  play_glide(mix, blip, 0, 0.13, 62, 81, 0.5);
  play_glide(mix, body, 0, 0.13, 55, 74, 0.35);
  save_mix(out, "data/sound/jump.wav", mix);
}

// A falling buzz under bursts of crackle: the laser grounding out.
void shok(const Output& out) {
  constexpr Instrument buzz{Wave::saw, 0, {0.002, 0.15, 0.3, 0.08}, 5000, 0, 30};
  constexpr Instrument whine{Wave::pulse, 0.1, {0.002, 0.08, 0.2, 0.05}, 7000, 0, 0};
  Mix mix(0.3, false);
  play_glide(mix, buzz, 0, 0.2, 84, 50, 0.45);
  play_glide(mix, whine, 0, 0.12, 100, 76, 0.25);
  noise_hit(mix, 0, 0.9, 0.03, 0.3);
  Rng sparks(0x5a9u);
  for (double t = 0.02; t < 0.22; t += 0.012 + 0.03 * sparks.unit())
    noise_hit(mix, t, 0.5 * (1 - t / 0.3) * (0.5 + sparks.unit()), 0.004, 0.2);
  save_mix(out, "data/sound/shok.wav", mix);
}
}  // namespace

void make_effects(const Output& out) {
  jump(out);
  shok(out);
}
