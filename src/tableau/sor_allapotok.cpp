/*
 * Keeps an int32 state and a 64-bit key per (g, r) pair in one linear-probing table, the pair
 * packed into 64 bits and mixed with the run's key. keres returns the pair's slot or the empty one
 * where it would go, counting each slot read; only letrehoz inserts and grows.
 */
#include "tableau/sor_allapotok.h"

#include <utility>

#include "tableau/siphash.h"

namespace lossless {

sor_allapotok::sor_allapotok() : mag_(futasi_kulcs().k0) {}

std::size_t sor_allapotok::keres(std::uint64_t az) const {
  const std::size_t maszk = rekeszek_.size() - 1;
  for (auto i = static_cast<std::size_t>(kever(az ^ mag_)) & maszk;; i = (i + 1) & maszk) {
    ++probak_;
    const std::uint64_t a = rekeszek_[i].azonosito;
    if (a == az || a == kUres) return i;
  }
}

std::int32_t* sor_allapotok::megvan(std::int32_t g, std::int32_t r) {
  const std::size_t i = keres(azonosito(g, r));
  return rekeszek_[i].azonosito == kUres ? nullptr : &rekeszek_[i].allapot;
}

std::int32_t& sor_allapotok::letrehoz(std::int32_t g, std::int32_t r, std::int32_t ertek) {
  const std::uint64_t az = azonosito(g, r);
  std::size_t i = keres(az);
  if (rekeszek_[i].azonosito == kUres) {
    // Grows before the insert that would pass half full: with 16 slots the ninth pair doubles the
    // table, so the pair is probed again.
    if (2 * (db_ + 1) > rekeszek_.size()) {
      std::vector<rekesz> regi(2 * rekeszek_.size());
      std::swap(regi, rekeszek_);
      for (const rekesz& k : regi) {
        if (k.azonosito != kUres) rekeszek_[keres(k.azonosito)] = k;
      }
      i = keres(az);
    }
    rekeszek_[i] = rekesz{az, 0, ertek};
    ++db_;
  }
  return rekeszek_[i].allapot;
}

std::uint64_t& sor_allapotok::kulcs(std::int32_t g, std::int32_t r) {
  return rekeszek_[keres(azonosito(g, r))].kulcs;
}

}  // namespace lossless
