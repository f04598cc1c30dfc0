#pragma once
// One seedable random source for the whole game, so that a headless run with --seed repeats
// to the last digit.
#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}
  void seed(uint64_t s) { gen_.seed(s); }
  /// A whole number in [lo, hi) (hi excluded); lo when hi <= lo.
  int range(int lo, int hi) {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(gen_);
  }
  /// A float in [lo, hi] (both included).
  float range(float lo, float hi) {
    if (hi <= lo) return lo;
    return lo + (hi - lo) * value();
  }
  /// A float in [0, 1].
  float value() { return static_cast<float>(gen_() >> 40) / static_cast<float>((1u << 24) - 1); }
  std::mt19937_64& generator() { return gen_; }

 private:
  std::mt19937_64 gen_;
};

/// The game's one random source (seeded from --seed, else from the clock at start).
Random& random();

}  // namespace eng
