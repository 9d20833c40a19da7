/*
 * Turns seeds, text and coordinates into repeatable numbers through integer hashing. Random steps
 * a state and mixes it, while the noise functions keep no state, so a point's value doesn't depend
 * on the order of calls.
 */
#include "tools/artgen/noise.h"

#include <cmath>

namespace artgen {

namespace {

uint64_t mix(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

double lattice(uint64_t seed, int64_t x, int64_t y) {
  const uint64_t h = mix(seed ^ mix(static_cast<uint64_t>(x) * 0x9e3779b97f4a7c15ULL + static_cast<uint64_t>(y)));
  // Keeps the top 53 bits, as many as a double holds exactly, so the result stays below 1.
  return static_cast<double>(h >> 11) / static_cast<double>(1ULL << 53);
}

double smooth(double t) { return t * t * (3.0 - 2.0 * t); }

}  // namespace

uint64_t hash_text(std::string_view text) {
  uint64_t h = 1469598103934665603ULL;
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  return h;
}

uint64_t Random::next() {
  state_ += 0x9e3779b97f4a7c15ULL;
  return mix(state_);
}

double Random::unit() { return static_cast<double>(next() >> 11) / static_cast<double>(1ULL << 53); }

int Random::integer(int low, int high) {
  // Needs low <= high, and high - low + 1 must fit an int: (1, 6) takes the remainder by 6 and
  // adds 1.
  return low + static_cast<int>(next() % static_cast<uint64_t>(high - low + 1));
}

double value_noise(uint64_t seed, double x, double y) {
  // floor, unlike a cast, rounds down for negatives too: x = -0.25 falls in cell -1 at 0.75.
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const auto ix = static_cast<int64_t>(fx);
  const auto iy = static_cast<int64_t>(fy);
  const double tx = smooth(x - fx);
  const double ty = smooth(y - fy);
  const double top = lattice(seed, ix, iy) + (lattice(seed, ix + 1, iy) - lattice(seed, ix, iy)) * tx;
  const double bottom = lattice(seed, ix, iy + 1) + (lattice(seed, ix + 1, iy + 1) - lattice(seed, ix, iy + 1)) * tx;
  return top + (bottom - top) * ty;
}

double fractal_noise(uint64_t seed, double x, double y, int octaves) {
  double sum = 0.0;
  double weight = 1.0;
  double total = 0.0;
  for (int i = 0; i < octaves; ++i) {
    sum += value_noise(seed + static_cast<uint64_t>(i), x, y) * weight;
    total += weight;
    weight *= 0.5;
    x *= 2.0;
    y *= 2.0;
  }
  // Dividing by the weights keeps the range: three octaves weigh 1 + 0.5 + 0.25 = 1.75. Needs at
  // least one octave, or this is 0 / 0.
  return sum / total;
}

}  // namespace artgen
