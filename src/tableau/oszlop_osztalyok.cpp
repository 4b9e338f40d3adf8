// The sparse symbol classes: cells stored on first touch, linked by their numbers.
#include "tableau/oszlop_osztalyok.h"

#include <limits>
#include <utility>

#include "tableau/siphash.h"
#include "tableau/szamlalo.h"

namespace lossless {

// In the dense form cell (r, c) is number r * fejlec_oszlopok + c, its own parent and ring
// successor, size 1, without "a"; the table stays at 16 slots for the columns beyond the header.
oszlop_osztalyok::oszlop_osztalyok(std::size_t sorok, std::size_t fejlec_oszlopok,
                                   std::size_t a_cellak, bool ritka)
    : sorok_(sorok), fejlec_(fejlec_oszlopok), mag_(futasi_kulcs().k0) {
  rekeszek_.resize(16);
  tiltott_ = ritka;
  if (!ritka && suru(sorok, fejlec_oszlopok, a_cellak)) {
    suru_ = fejlec_oszlopok;
    cellak_.reserve(sorok * fejlec_oszlopok);
    for (std::size_t r = 0; r < sorok; ++r) {
      const std::int32_t sor = szam32(r);
      for (std::size_t c = 0; c < fejlec_oszlopok; ++c) {
        const std::int32_t i = szam32(cellak_.size());
        cellak_.push_back(cella{i, i, 1, sor, 0});
      }
    }
    return;
  }
  std::size_t meret = 16;
  while (meret < 2 * a_cellak) meret *= 2;
  rekeszek_.resize(meret);
  cellak_.reserve(a_cellak);
}

// Dense when the block fits in half the 32-bit numbers and is at most kSuruseg times the "a"
// cells: 1,000 rows by 50 columns is dense from 3,125 "a" cells; dividing keeps the product from
// overflowing.
bool oszlop_osztalyok::suru(std::size_t sorok, std::size_t fejlec_oszlopok, std::size_t a_cellak) {
  // Cell numbers are 32 bits, and cells that merges store come after the header's.
  const std::size_t hatar = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) / 2;
  return fejlec_oszlopok != 0 && sorok <= hatar / fejlec_oszlopok &&
         sorok * fejlec_oszlopok <= kSuruseg * a_cellak;
}

// A cell never stored is a lone class, so its row is the answer; the result is always the root's
// row, not a cell number.
std::int32_t oszlop_osztalyok::gyoker(std::int32_t sor, std::size_t oszlop) {
  std::int32_t i = keres(sor, oszlop);
  if (i < 0) return sor;
  // Path halving: every other link on the way up skips a level.
  for (;;) {
    cella& x = cellak_[static_cast<std::size_t>(i)];
    if (x.szulo == i) return x.sor;
    const std::int32_t nagyszulo = cellak_[static_cast<std::size_t>(x.szulo)].szulo;
    x.szulo = nagyszulo;
    i = nagyszulo;
  }
}

void oszlop_osztalyok::egyesit(std::int32_t kisebb, std::int32_t nagyobb, std::size_t oszlop) {
  letrehoz(kisebb, oszlop);
  letrehoz(nagyobb, oszlop);  // may turn the cells dense: both are looked up again
  const auto k = static_cast<std::size_t>(keres(kisebb, oszlop));
  const auto n = static_cast<std::size_t>(keres(nagyobb, oszlop));
  cella& kc = cellak_[k];
  cella& nc = cellak_[n];
  // Only the root's size and "a" flag count, so both are carried over to the new root.
  kc.szulo = static_cast<std::int32_t>(n);
  nc.meret += kc.meret;
  if (kc.a != 0) nc.a = 1;
  // Swapping the successors of one member of each ring splices the two rings into one.
  std::swap(kc.kovetkezo, nc.kovetkezo);
}

std::size_t oszlop_osztalyok::hely(std::uint64_t k) const {
  const std::size_t maszk = rekeszek_.size() - 1;
  // The table is never more than half full, so an empty slot always stops the probe.
  for (auto i = static_cast<std::size_t>(kever(k ^ mag_) & maszk);; i = (i + 1) & maszk) {
    const std::uint64_t x = rekeszek_[i].kulcs;
    if (x == k || x == kUres) return i;
  }
}

std::int32_t oszlop_osztalyok::letrehoz(std::int32_t sor, std::size_t oszlop) {
  if (oszlop < suru_) return keres(sor, oszlop);
  const std::uint64_t k = kulcs(sor, oszlop);
  std::size_t i = hely(k);
  if (rekeszek_[i].kulcs != kUres) return rekeszek_[i].cella;
  // The test counts the cell about to be stored; tiltott_ keeps the sparse form whatever the
  // count.
  if (oszlop < fejlec_ && !tiltott_ && suru(sorok_, fejlec_, fejlec_cellak_ + 1)) {
    // The merges have stored enough of the header's cells that storing them all is cheaper.
    suruve();
    return keres(sor, oszlop);
  }
  if (oszlop < fejlec_) ++fejlec_cellak_;
  // The difference is the cells held in the table: at 32 slots with 16 used, the 17th gives 34 >
  // 32 and doubles it; slots move, so the key is probed again.
  if (2 * (cellak_.size() - sorok_ * suru_ + 1) > rekeszek_.size()) {
    novel();
    i = hely(k);
  }
  const std::int32_t uj = szam32(cellak_.size());
  rekeszek_[i] = rekesz{k, uj};
  cellak_.push_back(cella{uj, uj, 1, sor, 0});
  return uj;
}

// Header cells take r * h + c whether stored or not; cells of outside columns follow in the order
// their slots are met.
void oszlop_osztalyok::suruve() {
  const std::size_t h = fejlec_;
  std::vector<cella> uj;
  uj.reserve(sorok_ * h + (cellak_.size() - fejlec_cellak_));
  for (std::size_t r = 0; r < sorok_; ++r) {
    const std::int32_t sor = szam32(r);
    for (std::size_t c = 0; c < h; ++c) {
      const std::int32_t i = szam32(uj.size());
      uj.push_back(cella{i, i, 1, sor, 0});
    }
  }
  // Each stored cell's new number: its place in the rows, or after them for outside columns.
  std::vector<std::int32_t> uj_szam(cellak_.size(), -1);
  std::vector<rekesz> kulsok;
  for (const rekesz& r : rekeszek_) {
    if (r.kulcs == kUres) continue;
    // Keys are column * sorok_ + row: with 10 rows key 37 is row 7 of column 3, which at width 5
    // becomes 7 * 5 + 3 = 38.
    const auto c = static_cast<std::size_t>(r.kulcs / sorok_);
    const auto sor = static_cast<std::size_t>(r.kulcs % sorok_);
    if (c < h) {
      uj_szam[static_cast<std::size_t>(r.cella)] = szam32(sor * h + c);
    } else {
      uj_szam[static_cast<std::size_t>(r.cella)] = szam32(uj.size());
      uj.push_back(cella{});
      kulsok.push_back(rekesz{r.kulcs, uj_szam[static_cast<std::size_t>(r.cella)]});
    }
  }
  // Each cell stored in the sparse form has a slot, so every old number has a new one and the
  // links are rewritten through uj_szam.
  for (std::size_t i = 0; i < cellak_.size(); ++i) {
    cella x = cellak_[i];
    x.szulo = uj_szam[static_cast<std::size_t>(x.szulo)];
    x.kovetkezo = uj_szam[static_cast<std::size_t>(x.kovetkezo)];
    uj[static_cast<std::size_t>(uj_szam[i])] = x;
  }
  cellak_ = std::move(uj);
  suru_ = h;
  std::size_t meret = 16;
  while (meret < 2 * (kulsok.size() + 1)) meret *= 2;
  rekeszek_.assign(meret, rekesz{});
  for (const rekesz& r : kulsok) rekeszek_[hely(r.kulcs)] = r;
}

std::vector<std::pair<std::int32_t, std::int32_t>> oszlop_osztalyok::tarolt_cellak() const {
  std::vector<std::pair<std::int32_t, std::int32_t>> ki;
  ki.reserve(cellak_.size());
  // suru_ is 0 in the sparse form, which skips the dense block.
  for (std::size_t r = 0; suru_ != 0 && r < sorok_; ++r) {
    for (std::size_t c = 0; c < suru_; ++c) ki.emplace_back(szam32(r), szam32(c));
  }
  for (const rekesz& r : rekeszek_) {
    if (r.kulcs == kUres) continue;
    ki.emplace_back(szam32(static_cast<std::size_t>(r.kulcs % sorok_)),
                    szam32(static_cast<std::size_t>(r.kulcs / sorok_)));
  }
  return ki;
}

// Swapping first makes hely probe the doubled table; cell numbers stay, only slots move.
void oszlop_osztalyok::novel() {
  std::vector<rekesz> regi(2 * rekeszek_.size());
  std::swap(regi, rekeszek_);
  for (const rekesz& r : regi) {
    if (r.kulcs != kUres) rekeszek_[hely(r.kulcs)] = r;
  }
}

}  // namespace lossless
