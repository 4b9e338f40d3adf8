#include "tableau/nev_index.h"

#include <algorithm>
#include <utility>

#include "tableau/siphash.h"
#include "tableau/szamlalo.h"

namespace lossless {
namespace {

// The part of a hash kept in a slot, to skip most full comparisons.
std::uint32_t ujjlenyomat(std::uint64_t hash) {
  return static_cast<std::uint32_t>(hash >> 32) ^ static_cast<std::uint32_t>(hash);
}

}  // namespace

nev_index::nev_index(const std::vector<std::string>& fejlec, std::size_t varhato)
    : fejlec_(&fejlec), rekeszek_(16) {
  std::size_t meret = rekeszek_.size();
  while (meret < 2 * std::max(varhato, fejlec.size())) meret *= 2;
  if (meret > rekeszek_.size()) novel(meret);
  // The table is large enough from the start, so no insertion moves a slot fetched ahead.
  elore_hashelve(
      fejlec.size(), [&](std::size_t j) -> std::string_view { return fejlec[j]; },
      [&](std::size_t j, std::string_view nev, std::uint64_t hash) {
        const std::size_t i = rekeszt_keres(nev, hash);
        if (rekeszek_[i].hely != kUres) return;  // a repeated name keeps its first position
        beir(i, hash, j);
      });
}

std::size_t nev_index::rekeszt_keres(std::string_view nev, std::uint64_t hash) const {
  const std::size_t maszk = rekeszek_.size() - 1;
  const std::uint32_t felso = ujjlenyomat(hash);
  for (auto i = static_cast<std::size_t>(hash & maszk);; i = (i + 1) & maszk) {
    const rekesz& r = rekeszek_.at(i);
    if (r.hely == kUres || (r.hash == felso && fejlec_->at(r.hely) == nev)) return i;
  }
}

void nev_index::beir(std::size_t i, std::uint64_t hash, std::size_t hely) {
  szam32(hely);  // refuses a header of 2^31 names or more
  rekeszek_.at(i) = rekesz{ujjlenyomat(hash), static_cast<std::uint32_t>(hely)};
  ++db_;
}

std::size_t nev_index::keres(std::string_view nev) const {
  const rekesz& r = rekeszek_.at(rekeszt_keres(nev, nev_hash(nev)));
  return r.hely == kUres ? kNincs : r.hely;
}

bool nev_index::felvesz(std::string_view nev, std::vector<std::string>& fejlec) {
  if (2 * (db_ + 1) > rekeszek_.size()) novel(2 * rekeszek_.size());
  const std::uint64_t hash = nev_hash(nev);
  const std::size_t i = rekeszt_keres(nev, hash);
  if (rekeszek_.at(i).hely != kUres) return false;
  fejlec.emplace_back(nev);
  beir(i, hash, fejlec.size() - 1);
  return true;
}

void nev_index::novel(std::size_t meret) {
  std::vector<rekesz> regi(meret);
  std::swap(regi, rekeszek_);
  const std::size_t maszk = rekeszek_.size() - 1;
  for (const rekesz& r : regi) {
    if (r.hely == kUres) continue;
    // The slot comes from the hash's lower half, which is not kept: it is taken anew.
    const std::uint64_t hash = nev_hash(fejlec_->at(r.hely));
    auto i = static_cast<std::size_t>(hash & maszk);
    while (rekeszek_.at(i).hely != kUres) i = (i + 1) & maszk;
    rekeszek_.at(i) = r;
  }
}

}  // namespace lossless
