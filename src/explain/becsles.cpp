// Up-front memory estimates of the companion's modes (see becsles.h). The chase engine's own
// estimate covers its start from the schemas; the companion adds what it keeps beside it.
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
  if (mod == magyarazo_mod::ellenorzes) {
    // The checker keeps, besides the input, its "a" cells in a hash set and a few words a row
    // and a column; the rest grows with the certificate's lines as they are read (nodes made by
    // steps, a relation's listed cells), so nothing here counts rows x columns.
    std::size_t a_cellak = 0;
    for (const sema& s : be.semak) a_cellak = plusz(a_cellak, s.size());
    return plusz(szor(a_cellak, 64), szor(plusz(sorok, oszlopok), 64));
  }
  const std::size_t motor = hajsza_memoria(be.semak, fejlec, be.fuggosegek);
  // The explanation and the certificate's writer chase from the schemas and keep the final
  // tableau sparse, so what they build up front is the engine's start, their own copy of the
  // lines and the column names, and the final cells that are "a" (8 bytes each, with a row's
  // start). The log (16 bytes a merge) and
  // the cells that merges fill grow with the merges, which no estimate from the input can know,
  // as in `lossless`; the step-by-step part is bounded by kKorlat and kMunkaKorlat.
  std::size_t nevek = 0;
  std::size_t a_cellak = 0;
  const auto lista = [&](const std::vector<std::string>& l) {
    // The list's own object, then per name a string object and its bytes.
    nevek = plusz(nevek, sizeof(std::vector<std::string>));
    for (const std::string& n : l) nevek = plusz(nevek, plusz(sizeof(std::string), n.size()));
  };
  for (const sema& s : be.semak) {
    lista(s);
    a_cellak = plusz(a_cellak, s.size());
  }
  for (const fuggoseg& f : be.fuggosegek) {
    lista(f.bal);
    lista(f.jobb);
  }
  return plusz(motor, plusz(szor(nevek, 2), szor(plusz(a_cellak, sorok), 8)));
}

}  // namespace lossless
