/*
 * Steps a 64-bit state and scrambles it into 32-bit draws, from which the wider and ranged draws
 * are built. A seed fixes the sequence, so adding or removing a draw shifts the later ones.
 */
#include "engine/core/random.h"

#include <chrono>
#include <unistd.h>

namespace engine {

void Random::set_seed(uint64_t seed) {
  seed_ = seed;
  state_ = 0;
  randi();
  state_ += seed;
  randi();
}

void Random::randomize() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  set_seed(static_cast<uint64_t>(now) ^ (static_cast<uint64_t>(getpid()) << 32));
}

uint32_t Random::randi() {
  const uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + kIncrement;
  const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<uint32_t>(old >> 59u);
  // The mask keeps the left shift below 32 when rot is 0.
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

double Random::randf() {
  const uint64_t hi = randi();
  const uint64_t lo = randi();
  // The shift gives 53 bits and lo overlaps the lowest 32, so the quotient stays below 1.
  return static_cast<double>((hi << 21) ^ lo) / static_cast<double>(1ULL << 53);
}

int64_t Random::randi_range(int64_t from, int64_t to) {
  if (from > to) {
    const int64_t t = from;
    from = to;
    to = t;
  }
  const uint64_t span = static_cast<uint64_t>(to - from) + 1;
  if (span == 0) return static_cast<int64_t>((static_cast<uint64_t>(randi()) << 32) | randi());
  // Rejection sampling removes the modulo bias.
  const uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  // For 1 to 6 the span is 6 and the limit 2^64 - 4: just the top four values are drawn again.
  uint64_t draw;
  do {
    draw = (static_cast<uint64_t>(randi()) << 32) | randi();
  } while (draw >= limit);
  return from + static_cast<int64_t>(draw % span);
}

double Random::randf_range(double from, double to) { return from + (to - from) * randf(); }

Random& global_random() {
  static Random random;
  return random;
}

}  // namespace engine
