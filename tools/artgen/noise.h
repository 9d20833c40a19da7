#pragma once

#include <cstdint>
#include <string_view>

// Seeded randomness only: the same seed draws the same picture on every machine and run.
namespace artgen {

uint64_t hash_text(std::string_view text);

// A small, fast generator (splitmix64) with the draws pictures need.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  explicit Random(std::string_view seed_text) : state_(hash_text(seed_text)) {}

  uint64_t next();
  // In [0, 1).
  double unit();
  double range(double low, double high) { return low + (high - low) * unit(); }
  // In [low, high].
  int integer(int low, int high);

 private:
  uint64_t state_;
};

// Smooth value noise in [0, 1], continuous in x and y, period-free.
double value_noise(uint64_t seed, double x, double y);
// A few octaves of value noise, in [0, 1].
double fractal_noise(uint64_t seed, double x, double y, int octaves);

}  // namespace artgen
