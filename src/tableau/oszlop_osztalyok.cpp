#include "tableau/oszlop_osztalyok.h"

#include <limits>
#include <new>
#include <utility>

#include "tableau/siphash.h"
#include "tableau/szamlalo.h"

namespace lossless {

namespace {

// Rows times columns; a product beyond the address space cannot be allocated either.
std::size_t cellak_szama(std::size_t sorok, std::size_t oszlopok) {
  if (oszlopok != 0 && sorok > std::numeric_limits<std::size_t>::max() / oszlopok) {
    throw std::bad_alloc();
  }
  return sorok * oszlopok;
}

}  // namespace

oszlop_osztalyok::oszlop_osztalyok(std::size_t sorok, std::size_t fejlec_oszlopok)
    : sorok_(sorok),
      oszlopok_(fejlec_oszlopok),
      cellak_(cellak_szama(sorok, fejlec_oszlopok)),
      kovetkezo_(cellak_.size()),
      a_(cellak_.size(), 0),
      mag_(futasi_kulcs().k0) {
  for (std::size_t r = 0; r < sorok; ++r) {
    const std::int32_t sor = szam32(r);
    for (std::size_t c = 0; c < fejlec_oszlopok; ++c) {
      cellak_.at(hely(sor, c)) = cella{sor, 1};
      kovetkezo_.at(hely(sor, c)) = sor;
    }
  }
}

std::int32_t oszlop_osztalyok::gyoker(std::int32_t sor, std::size_t oszlop) {
  if (oszlop >= oszlopok_) {
    for (;;) {
      const std::size_t i = ritka_hely(ritka_kulcs(sor, oszlop));
      if (ritkak_.at(i).kulcs == kUres || ritkak_.at(i).szulo == sor) return sor;
      sor = ritkak_.at(i).szulo;
    }
  }
  // Path halving: every other link on the way up skips a level.
  for (;;) {
    std::int32_t& szulo = cellak_.at(hely(sor, oszlop)).szulo;
    if (szulo == sor) return sor;
    const std::int32_t nagyszulo = cellak_.at(hely(szulo, oszlop)).szulo;
    szulo = nagyszulo;
    sor = nagyszulo;
  }
}

void oszlop_osztalyok::egyesit(std::int32_t kisebb, std::int32_t nagyobb, std::size_t oszlop) {
  if (oszlop >= oszlopok_) {
    ritka(kisebb, oszlop);
    ritka(nagyobb, oszlop);  // may move the table: both are looked up again below
    ritka_cella& k = ritka(kisebb, oszlop);
    const std::int32_t k_meret = k.meret;
    k.szulo = nagyobb;
    std::int32_t k_kov = k.kovetkezo;
    ritka_cella& n = ritka(nagyobb, oszlop);
    n.meret += k_meret;
    std::swap(k_kov, n.kovetkezo);
    ritka(kisebb, oszlop).kovetkezo = k_kov;
    return;
  }
  cellak_.at(hely(kisebb, oszlop)).szulo = nagyobb;
  cellak_.at(hely(nagyobb, oszlop)).meret += cellak_.at(hely(kisebb, oszlop)).meret;
  if (van_a(kisebb, oszlop)) a_jelol(nagyobb, oszlop);
  // Swapping the successors of one member of each ring splices the two rings into one.
  std::swap(kovetkezo_.at(hely(kisebb, oszlop)), kovetkezo_.at(hely(nagyobb, oszlop)));
}

std::size_t oszlop_osztalyok::ritka_hely(std::uint64_t kulcs) const {
  const std::size_t maszk = ritkak_.size() - 1;
  for (auto i = static_cast<std::size_t>(kever(kulcs ^ mag_) & maszk);; i = (i + 1) & maszk) {
    const std::uint64_t k = ritkak_.at(i).kulcs;
    if (k == kulcs || k == kUres) return i;
  }
}

oszlop_osztalyok::ritka_cella& oszlop_osztalyok::ritka(std::int32_t sor, std::size_t oszlop) {
  const std::uint64_t kulcs = ritka_kulcs(sor, oszlop);
  std::size_t i = ritka_hely(kulcs);
  if (ritkak_.at(i).kulcs == kUres) {
    if (2 * (ritka_db_ + 1) > ritkak_.size()) {
      std::vector<ritka_cella> regi(2 * ritkak_.size());
      std::swap(regi, ritkak_);
      for (const ritka_cella& r : regi) {
        if (r.kulcs != kUres) ritkak_.at(ritka_hely(r.kulcs)) = r;
      }
      i = ritka_hely(kulcs);
    }
    ritkak_.at(i) = ritka_cella{kulcs, sor, 1, sor};
    ++ritka_db_;
  }
  return ritkak_.at(i);
}

std::int32_t oszlop_osztalyok::ritka_meret(std::int32_t sor, std::size_t oszlop) const {
  const ritka_cella& r = ritkak_.at(ritka_hely(ritka_kulcs(sor, oszlop)));
  return r.kulcs == kUres ? 1 : r.meret;
}

std::int32_t oszlop_osztalyok::ritka_kovetkezo(std::int32_t sor, std::size_t oszlop) const {
  const ritka_cella& r = ritkak_.at(ritka_hely(ritka_kulcs(sor, oszlop)));
  return r.kulcs == kUres ? sor : r.kovetkezo;
}

}  // namespace lossless
