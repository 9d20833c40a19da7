#pragma once

#include <cstdint>

namespace engine {

// PCG32: small, fast and the same sequence on every platform for a given seed.
class Random {
 public:
  explicit Random(uint64_t seed = 0x853c49e6748fea9bULL) { set_seed(seed); }

  void set_seed(uint64_t seed);
  uint64_t get_seed() const { return seed_; }
  // Reseeds from the wall clock and the process, for a run that should differ from the last.
  void randomize();

  uint32_t randi();
  // Uniform in [0, 1).
  double randf();
  // Uniform in [from, to], both ends included; reversed bounds are swapped.
  int64_t randi_range(int64_t from, int64_t to);
  // Uniform in [from, to).
  double randf_range(double from, double to);

 private:
  uint64_t state_ = 0;
  uint64_t seed_ = 0;
  static constexpr uint64_t kIncrement = 1442695040888963407ULL;
};

// The logic stream: every draw that can change an outcome goes through it.
Random& global_random();

}  // namespace engine
