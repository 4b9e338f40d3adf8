/*
 * Keeps watch-list heads in two parallel arrays, keys and heads, probed linearly from a slot mixed
 * with a run seed. keres only reads; fej inserts on a miss, first growing the arrays so they stay
 * at most half full, which guarantees every probe loop meets an empty key.
 */
#include "tableau/figyelo_tabla.h"

#include <utility>

#include "tableau/siphash.h"

namespace lossless {

figyelo_tabla::figyelo_tabla() : mag_(futasi_kulcs().k1 ^ futasi_kulcs().k0) {}

std::size_t figyelo_tabla::hely(std::uint64_t k) const {
  return static_cast<std::size_t>(kever(k ^ mag_)) & (kulcsok_.size() - 1);
}

std::int32_t* figyelo_tabla::keres(std::uint64_t k) {
  // No slots exist before the first fej, so the size mask cannot be formed yet.
  if (db_ == 0) return nullptr;
  for (std::size_t i = hely(k);; i = (i + 1) & (kulcsok_.size() - 1)) {
    ++probak_;
    if (kulcsok_[i] == k) return &fejek_[i];
    if (kulcsok_[i] == kUres) return nullptr;
  }
}

std::int32_t& figyelo_tabla::fej(std::uint64_t k) {
  // Grows before probing, e.g. 8 keys in 16 slots: 2*9 > 16 doubles to 32.
  if (2 * (db_ + 1) > kulcsok_.size()) novel();
  std::size_t i = hely(k);
  for (; kulcsok_[i] != kUres; i = (i + 1) & (kulcsok_.size() - 1)) {
    ++probak_;
    if (kulcsok_[i] == k) return fejek_[i];
  }
  ++db_;
  kulcsok_[i] = k;
  fejek_[i] = -1;
  return fejek_[i];
}

void figyelo_tabla::novel() {
  std::vector<std::uint64_t> kulcsok = std::move(kulcsok_);
  std::vector<std::int32_t> fejek = std::move(fejek_);
  // The first growth gives 16 slots and later ones double, keeping the size a power of two for the
  // mask.
  kulcsok_.assign(kulcsok.empty() ? 16 : 2 * kulcsok.size(), kUres);
  fejek_.assign(kulcsok_.size(), -1);
  for (std::size_t j = 0; j < kulcsok.size(); ++j) {
    if (kulcsok[j] == kUres) continue;
    std::size_t i = hely(kulcsok[j]);
    while (kulcsok_[i] != kUres) i = (i + 1) & (kulcsok_.size() - 1);
    kulcsok_[i] = kulcsok[j];
    fejek_[i] = fejek[j];
  }
}

}  // namespace lossless
