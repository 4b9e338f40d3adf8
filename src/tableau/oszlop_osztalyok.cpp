// The sparse symbol classes: cells stored on first touch, linked by their numbers.
#include "tableau/oszlop_osztalyok.h"

#include <utility>

#include "tableau/siphash.h"
#include "tableau/szamlalo.h"

namespace lossless {

oszlop_osztalyok::oszlop_osztalyok(std::size_t sorok, std::size_t fejlec_oszlopok,
                                   std::size_t varhato)
    : sorok_(sorok), fejlec_(fejlec_oszlopok), mag_(futasi_kulcs().k0) {
  std::size_t meret = 16;
  while (meret < 2 * varhato) meret *= 2;
  rekeszek_.resize(meret);
  szulo_.reserve(varhato);
  kovetkezo_.reserve(varhato);
  meret_.reserve(varhato);
  sor_.reserve(varhato);
  a_.reserve(varhato);
}

std::int32_t oszlop_osztalyok::gyoker(std::int32_t sor, std::size_t oszlop) {
  std::int32_t i = keres(sor, oszlop);
  if (i < 0) return sor;
  // Path halving: every other link on the way up skips a level.
  for (;;) {
    std::int32_t& szulo = szulo_[static_cast<std::size_t>(i)];
    if (szulo == i) return sor_[static_cast<std::size_t>(i)];
    const std::int32_t nagyszulo = szulo_[static_cast<std::size_t>(szulo)];
    szulo = nagyszulo;
    i = nagyszulo;
  }
}

void oszlop_osztalyok::egyesit(std::int32_t kisebb, std::int32_t nagyobb, std::size_t oszlop) {
  const auto k = static_cast<std::size_t>(letrehoz(kisebb, oszlop));
  const auto n = static_cast<std::size_t>(letrehoz(nagyobb, oszlop));
  szulo_[k] = static_cast<std::int32_t>(n);
  meret_[n] += meret_[k];
  if (a_[k] != 0) a_[n] = 1;
  // Swapping the successors of one member of each ring splices the two rings into one.
  std::swap(kovetkezo_[k], kovetkezo_[n]);
}

std::size_t oszlop_osztalyok::hely(std::uint64_t k) const {
  const std::size_t maszk = rekeszek_.size() - 1;
  for (auto i = static_cast<std::size_t>(kever(k ^ mag_) & maszk);; i = (i + 1) & maszk) {
    const std::uint64_t x = rekeszek_[i].kulcs;
    if (x == k || x == kUres) return i;
  }
}

std::int32_t oszlop_osztalyok::letrehoz(std::int32_t sor, std::size_t oszlop) {
  const std::uint64_t k = kulcs(sor, oszlop);
  std::size_t i = hely(k);
  if (rekeszek_[i].kulcs != kUres) return rekeszek_[i].cella;
  if (2 * (sor_.size() + 1) > rekeszek_.size()) {
    novel();
    i = hely(k);
  }
  const std::int32_t uj = szam32(sor_.size());
  rekeszek_[i] = rekesz{k, uj};
  szulo_.push_back(uj);
  kovetkezo_.push_back(uj);
  meret_.push_back(1);
  sor_.push_back(sor);
  a_.push_back(0);
  return uj;
}

void oszlop_osztalyok::novel() {
  std::vector<rekesz> regi(2 * rekeszek_.size());
  std::swap(regi, rekeszek_);
  for (const rekesz& r : regi) {
    if (r.kulcs != kUres) rekeszek_[hely(r.kulcs)] = r;
  }
}

}  // namespace lossless
