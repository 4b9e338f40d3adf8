#include "tableau/oszlop_osztalyok.h"

#include <utility>

#include "tableau/szamlalo.h"

namespace lossless {

oszlop_osztalyok::oszlop_osztalyok(std::size_t sorok, std::size_t oszlopok)
    : oszlopok_(oszlopok),
      szulo_(sorok * oszlopok),
      kovetkezo_(sorok * oszlopok),
      meret_(sorok * oszlopok, 1),
      a_(sorok * oszlopok, 0) {
  for (std::size_t r = 0; r < sorok; ++r) {
    const std::int32_t sor = szam32(r);
    for (std::size_t c = 0; c < oszlopok; ++c) {
      szulo_.at(hely(sor, c)) = sor;
      kovetkezo_.at(hely(sor, c)) = sor;
    }
  }
}

std::int32_t oszlop_osztalyok::gyoker(std::int32_t sor, std::size_t oszlop) {
  // Path halving: every other link on the way up skips a level.
  for (;;) {
    std::int32_t& szulo = szulo_.at(hely(sor, oszlop));
    if (szulo == sor) return sor;
    const std::int32_t nagyszulo = szulo_.at(hely(szulo, oszlop));
    szulo = nagyszulo;
    sor = nagyszulo;
  }
}

void oszlop_osztalyok::egyesit(std::int32_t kisebb, std::int32_t nagyobb, std::size_t oszlop) {
  szulo_.at(hely(kisebb, oszlop)) = nagyobb;
  meret_.at(hely(nagyobb, oszlop)) += meret_.at(hely(kisebb, oszlop));
  if (van_a(kisebb, oszlop)) a_jelol(nagyobb, oszlop);
  // Swapping the successors of one member of each ring splices the two rings into one.
  std::swap(kovetkezo_.at(hely(kisebb, oszlop)), kovetkezo_.at(hely(nagyobb, oszlop)));
}

}  // namespace lossless
