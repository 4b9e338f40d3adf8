// Up-front memory estimates of the companion's modes (see becsles.h). The chase engine's own
// estimate covers the tableau and its classes; the companion adds what it keeps beside them.
#include "explain/becsles.h"

#include <limits>

#include "certificate/tanusitvany.h"
#include "tableau/tableau.h"

namespace lossless {
namespace {

std::size_t szor(std::size_t a, std::size_t b) {
  if (a != 0 && b > std::numeric_limits<std::size_t>::max() / a) {
    return std::numeric_limits<std::size_t>::max();
  }
  return a * b;
}

std::size_t plusz(std::size_t a, std::size_t b) {
  return b > std::numeric_limits<std::size_t>::max() - a ? std::numeric_limits<std::size_t>::max()
                                                         : a + b;
}

}  // namespace

std::size_t magyarazo_memoria(const bemenet& be, magyarazo_mod mod) {
  const std::vector<std::string> fejlec = fejlec_feltolt(be.semak);
  const std::size_t sorok = be.semak.size();
  const std::size_t oszlopok = fejlec.size() + kulso_nevek(be.fuggosegek, fejlec).size();
  const std::size_t cellak = szor(sorok, oszlopok);
  if (mod == magyarazo_mod::ellenorzes) {
    // The checker keeps, besides the input, its "a" cells in a hash set and a few words a row
    // and a column; the rest grows with the certificate's lines as they are read (nodes made by
    // steps, a relation's listed cells), so nothing here counts rows x columns.
    std::size_t a_cellak = 0;
    for (const sema& s : be.semak) a_cellak = plusz(a_cellak, s.size());
    return plusz(szor(a_cellak, 64), szor(plusz(sorok, oszlopok), 64));
  }
  // The engine, then the final tableau copied out (12 bytes a cell) and the merge log (16
  // bytes a merge, at most one a cell).
  const std::size_t motor = hajsza_memoria(be.semak, fejlec, be.fuggosegek);
  return plusz(motor, plusz(szor(szor(sorok, fejlec.size()), 12), szor(cellak, 16)));
}

}  // namespace lossless
