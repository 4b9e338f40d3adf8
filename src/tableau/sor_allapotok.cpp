#include "tableau/sor_allapotok.h"

#include <utility>

#include "tableau/siphash.h"

namespace lossless {
namespace {}  // namespace

sor_allapotok::sor_allapotok(std::size_t sorok, std::vector<std::int32_t> alap,
                             const std::vector<bool>& suru)
    : sorok_(sorok), alap_(std::move(alap)), eltolas_(alap_.size(), -1), mag_(futasi_kulcs().k0) {
  std::size_t hely = 0;
  for (std::size_t g = 0; g < alap_.size(); ++g) {
    if (!suru.at(g)) continue;
    eltolas_.at(g) = static_cast<std::int64_t>(hely);
    hely += sorok_;
  }
  suru_allapot_.resize(hely);
  suru_kulcs_.resize(hely);
  for (std::size_t g = 0; g < alap_.size(); ++g) {
    if (eltolas_.at(g) < 0) continue;
    const auto e = static_cast<std::size_t>(eltolas_.at(g));
    for (std::size_t r = 0; r < sorok_; ++r) suru_allapot_.at(e + r) = alap_.at(g);
  }
}

std::size_t sor_allapotok::keres(std::uint64_t az) const {
  const std::size_t maszk = rekeszek_.size() - 1;
  for (auto i = static_cast<std::size_t>(kever(az ^ mag_)) & maszk;; i = (i + 1) & maszk) {
    ++probak_;
    const std::uint64_t a = rekeszek_.at(i).azonosito;
    if (a == az || a == kUres) return i;
  }
}

sor_allapotok::rekesz& sor_allapotok::letrehoz(std::int32_t g, std::int32_t r) {
  const std::uint64_t az = azonosito(g, r);
  std::size_t i = keres(az);
  if (rekeszek_.at(i).azonosito == kUres) {
    if (2 * (db_ + 1) > rekeszek_.size()) {
      std::vector<rekesz> regi(2 * rekeszek_.size());
      std::swap(regi, rekeszek_);
      for (const rekesz& k : regi) {
        if (k.azonosito != kUres) rekeszek_.at(keres(k.azonosito)) = k;
      }
      i = keres(az);
    }
    rekeszek_.at(i) = rekesz{az, 0, alap_.at(static_cast<std::size_t>(g))};
    ++db_;
  }
  return rekeszek_.at(i);
}

std::int32_t& sor_allapotok::allapot(std::int32_t g, std::int32_t r) {
  const std::int64_t e = eltolas_.at(static_cast<std::size_t>(g));
  if (e >= 0) return suru_allapot_.at(static_cast<std::size_t>(e) + static_cast<std::size_t>(r));
  return letrehoz(g, r).allapot;
}

std::int32_t* sor_allapotok::megvan(std::int32_t g, std::int32_t r) {
  const std::int64_t e = eltolas_.at(static_cast<std::size_t>(g));
  if (e >= 0) return &suru_allapot_.at(static_cast<std::size_t>(e) + static_cast<std::size_t>(r));
  const std::size_t i = keres(azonosito(g, r));
  return rekeszek_.at(i).azonosito == kUres ? nullptr : &rekeszek_.at(i).allapot;
}

std::uint64_t& sor_allapotok::kulcs(std::int32_t g, std::int32_t r) {
  const std::int64_t e = eltolas_.at(static_cast<std::size_t>(g));
  if (e >= 0) return suru_kulcs_.at(static_cast<std::size_t>(e) + static_cast<std::size_t>(r));
  return letrehoz(g, r).kulcs;
}

}  // namespace lossless
