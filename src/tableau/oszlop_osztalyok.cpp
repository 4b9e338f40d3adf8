#include "tableau/oszlop_osztalyok.h"

#include <limits>
#include <new>
#include <utility>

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

oszlop_osztalyok::oszlop_osztalyok(std::size_t sorok, std::size_t oszlopok)
    : oszlopok_(oszlopok),
      cellak_(cellak_szama(sorok, oszlopok)),
      kovetkezo_(cellak_.size()),
      a_(cellak_.size(), 0) {
  for (std::size_t r = 0; r < sorok; ++r) {
    const std::int32_t sor = szam32(r);
    for (std::size_t c = 0; c < oszlopok; ++c) {
      cellak_.at(hely(sor, c)) = cella{sor, 1};
      kovetkezo_.at(hely(sor, c)) = sor;
    }
  }
}

std::int32_t oszlop_osztalyok::gyoker(std::int32_t sor, std::size_t oszlop) {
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
  cellak_.at(hely(kisebb, oszlop)).szulo = nagyobb;
  cellak_.at(hely(nagyobb, oszlop)).meret += cellak_.at(hely(kisebb, oszlop)).meret;
  if (van_a(kisebb, oszlop)) a_jelol(nagyobb, oszlop);
  // Swapping the successors of one member of each ring splices the two rings into one.
  std::swap(kovetkezo_.at(hely(kisebb, oszlop)), kovetkezo_.at(hely(nagyobb, oszlop)));
}

}  // namespace lossless
