// The name store of the compact input: one string of bytes and one table of numbers.
#include "tableau/tomor.h"

#include <limits>
#include <new>
#include <utility>

#include "tableau/siphash.h"

namespace lossless {
nev_tar::nev_tar() : rekeszek_(16) {}

std::uint32_t nev_tar::felvesz(std::string_view uj) {
  // The slot comes from the kept 32 bits too, so growing the table hashes no name again.
  const auto u = static_cast<std::uint32_t>(nev_hash(uj));
  const std::size_t maszk = rekeszek_.size() - 1;
  auto i = static_cast<std::size_t>(u) & maszk;
  for (;; i = (i + 1) & maszk) {
    const rekesz& r = rekeszek_[i];
    if (r.nev == kUres) break;
    if (r.ujjlenyomat == u && nev(r.nev) == uj) return r.nev;
  }
  const std::size_t db = meret();
  if (db >= kUres - 1) throw std::bad_alloc();  // numbers are 32 bits
  bajtok_.append(uj);
  kezdet_.push_back(bajtok_.size());
  rekeszek_[i] = rekesz{u, static_cast<std::uint32_t>(db)};
  if (2 * (db + 1) > rekeszek_.size()) novel();
  return static_cast<std::uint32_t>(db);
}

void nev_tar::novel() {
  std::vector<rekesz> regi(2 * rekeszek_.size());
  std::swap(regi, rekeszek_);
  const std::size_t maszk = rekeszek_.size() - 1;
  for (const rekesz& r : regi) {
    if (r.nev == kUres) continue;
    auto i = static_cast<std::size_t>(r.ujjlenyomat) & maszk;
    while (rekeszek_[i].nev != kUres) i = (i + 1) & maszk;
    rekeszek_[i] = r;
  }
}

void lista_vege(std::vector<std::uint32_t>& kezdet, std::size_t hossz) {
  if (hossz > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
  kezdet.push_back(static_cast<std::uint32_t>(hossz));
}

}  // namespace lossless
