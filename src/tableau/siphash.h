// SipHash-1-3 with a key drawn once per run: the hash of every table keyed by input text.
//
// A fixed, unkeyed hash lets anyone compute many names that share one value and make each
// lookup linear; with a secret key per run they cannot. Only the speed depends on the key: the
// tables compare names in full, so every result stays the same from run to run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lossless {

struct sip_kulcs {
  std::uint64_t k0 = 0;
  std::uint64_t k1 = 0;
};

std::uint64_t siphash13(std::string_view adat, const sip_kulcs& kulcs);

// The key of this run: set by the entry point from the system's random source (a fixed key until
// then, so that the pure core makes no system call of its own).
const sip_kulcs& futasi_kulcs();

// Sets the run's key: the entry points draw it at start, tests fix it to build collisions.
void futasi_kulcs_beallit(const sip_kulcs& kulcs);

inline std::uint64_t nev_hash(std::string_view nev) { return siphash13(nev, futasi_kulcs()); }

// splitmix64's finaliser: spreads a 64-bit number (a row, a column, a key mixed with the run's
// key) over all bits, for the tables keyed by numbers.
inline std::uint64_t kever(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace lossless
