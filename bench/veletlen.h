// The benchmarks' random numbers: splitmix64 from a fixed seed, so that every generated input is
// the same with every standard library.
#pragma once

#include <cstdint>

struct rng {
  std::uint64_t s = 42;
  std::uint64_t next() {
    s += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = s;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // A number in [lo, hi].
  long between(long lo, long hi) {
    return lo + static_cast<long>(next() % static_cast<std::uint64_t>(hi - lo + 1));
  }
};
