// The seeded generator of the benchmarks' fixtures (and of the tests that share them).
#pragma once

#include <cstdint>

namespace bench {

struct Rng {
  uint64_t s;
  uint64_t next() {
    s = s * 6364136223846793005ull + 1442695040888963407ull;
    return s >> 33;
  }
  double uniform(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(next() % 1000000) / 1000000.0; }
};

}  // namespace bench
