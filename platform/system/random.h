#pragma once
// A small seedable 32-bit source (xorshift-multiply). The game draws from one,
// the particles from another, so a change of looks never changes play.
#include <cstdint>

namespace pf {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { seed_with(seed); }
  void seed_with(uint64_t seed) { state_ = seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull; }
  uint32_t next() {
    // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
  }
  // Uniform in [0, 1).
  float unit() { return (next() >> 8) * (1.0f / 16777216.0f); }
  // Uniform in [-1, 1).
  float signedUnit() { return unit() * 2.0f - 1.0f; }

 private:
  uint64_t state_ = 0;
};

Random& gameRandom();
Random& particleRandom();

}  // namespace pf
