/*
 * Computes SipHash-1-3 under a 128-bit key: each full eight-byte block is mixed in with one round,
 * a last block carrying the length and the tail bytes gets one more, and three rounds finish. The
 * run's key lives in one function-local static, read by futasi_kulcs and replaced by
 * futasi_kulcs_beallit.
 */
#include "tableau/siphash.h"

#include <cstring>

namespace lossless {
namespace {

std::uint64_t forgat(std::uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

struct allapot {
  std::uint64_t v0, v1, v2, v3;

  void kor() {
    v0 += v1;
    v1 = forgat(v1, 13);
    v1 ^= v0;
    v0 = forgat(v0, 32);
    v2 += v3;
    v3 = forgat(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = forgat(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = forgat(v1, 17);
    v1 ^= v2;
    v2 = forgat(v2, 32);
  }
};

std::uint64_t olvas64(const unsigned char* p) {
  std::uint64_t x = 0;
  for (int i = 7; i >= 0; --i) x = (x << 8) | p[i];  // little-endian on every platform
  return x;
}

sip_kulcs& kulcs_helye() {
  // A fixed key until the entry point sets the run's own; the core draws nothing itself.
  static sip_kulcs kulcs{0x736f6d6570736575ULL, 0x646f72616e646f6dULL};
  return kulcs;
}

}  // namespace

std::uint64_t siphash13(std::string_view adat, const sip_kulcs& kulcs) {
  allapot s{kulcs.k0 ^ 0x736f6d6570736575ULL, kulcs.k1 ^ 0x646f72616e646f6dULL,
            kulcs.k0 ^ 0x6c7967656e657261ULL, kulcs.k1 ^ 0x7465646279746573ULL};
  const auto* p = reinterpret_cast<const unsigned char*>(adat.data());
  const std::size_t n = adat.size();
  const std::size_t egesz = n - n % 8;
  for (std::size_t i = 0; i < egesz; i += 8) {
    const std::uint64_t m = olvas64(p + i);
    s.v3 ^= m;
    s.kor();
    s.v0 ^= m;
  }
  // The length's low byte fills the top byte and the 0 to 7 tail bytes the low ones: an 11-byte
  // input has one full block, then 0x0B in the top byte and bytes 8 to 10 in the lowest three.
  std::uint64_t utolso = static_cast<std::uint64_t>(n) << 56;
  for (std::size_t i = egesz; i < n; ++i) utolso |= std::uint64_t{p[i]} << (8 * (i - egesz));
  s.v3 ^= utolso;
  s.kor();
  s.v0 ^= utolso;
  // Marks the start of the three finishing rounds.
  s.v2 ^= 0xff;
  s.kor();
  s.kor();
  s.kor();
  return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

const sip_kulcs& futasi_kulcs() { return kulcs_helye(); }

void futasi_kulcs_beallit(const sip_kulcs& kulcs) { kulcs_helye() = kulcs; }

}  // namespace lossless
