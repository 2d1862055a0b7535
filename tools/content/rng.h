// A fixed-seed xorshift generator of our own: the content must come out
// byte-identical on every run and machine, which library generators and
// distributions do not promise.
#pragma once
#include <cstdint>

class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

  uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }

  // Uniform integer in lo..hi inclusive.
  int range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint32_t>(hi - lo + 1)); }

  // Uniform in [0, 1).
  double unit() { return (next() >> 8) / 16777216.0; }

  // Uniform in [-1, 1).
  double signed_unit() { return unit() * 2.0 - 1.0; }

 private:
  uint32_t state_;
};
