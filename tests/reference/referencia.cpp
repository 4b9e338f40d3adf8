// The reference chase, kept plain so that the fast engine can be checked against it: pass after
// pass, every dependency in list order is applied to every pair of rows, upper row before lower
// row, until a pass leaves the tableau as it found it.
//
// When a pair agrees on a dependency's left side, each right-side column is settled by replacing
// one row's symbol with the other's. The replaced symbol is replaced in the whole column, not in
// the one cell: a symbol stands for one unknown value wherever it occurs, and replacing it in one
// cell only gives wrong verdicts and can make the passes cycle for ever. Every change removes one
// symbol from one column, so the chase always ends.
//
// A name that no schema holds gets a column after the header's, in order of first appearance in
// the dependency lines, where every row starts with its own "b"; the result leaves them out.
#include "reference/referencia.h"

#include <algorithm>
#include <cstddef>

namespace lossless::referencia {
namespace {

// The header positions of `nevek`, in list order; unknown names add nothing, repeats add twice.
std::vector<std::size_t> oszlopok(const std::vector<std::string>& nevek,
                                  const std::vector<std::string>& fejlec) {
  std::vector<std::size_t> poz;
  for (const std::string& nev : nevek) {
    for (std::size_t j = 0; j < fejlec.size(); ++j) {
      if (fejlec.at(j) == nev) {
        poz.push_back(j);
        break;
      }
    }
  }
  return poz;
}

bool egyezik(const sor_t& felso, const sor_t& also, const std::vector<std::size_t>& bal) {
  for (const std::size_t c : bal) {
    if (felso.at(c) != also.at(c)) return false;
  }
  return true;
}

// Row `cel` takes row `forras`'s symbol in column c, and so does every cell of column c that held
// the same symbol as row `cel`.
void atir(tablazat& t, std::size_t c, std::size_t cel, std::size_t forras) {
  const elem regi = t.at(cel).at(c);
  const elem uj = t.at(forras).at(c);
  if (regi == uj) return;
  for (sor_t& r : t) {
    if (r.at(c) == regi) r.at(c) = uj;
  }
}

void menet(tablazat& t, const std::vector<fuggoseg>& fuggosegek,
           const std::vector<std::string>& fejlec) {
  const std::size_t n = t.size();
  for (const fuggoseg& f : fuggosegek) {
    const std::vector<std::size_t> bal_oszlopok = oszlopok(f.bal, fejlec);
    const std::vector<std::size_t> jobb_oszlopok = oszlopok(f.jobb, fejlec);
    for (std::size_t i = 0; i < n; ++i) {
      const sor_t felso_sor = t.at(i);
      for (std::size_t k = i + 1; k < n; ++k) {
        const sor_t also_sor = t.at(k);
        if (!egyezik(felso_sor, also_sor, bal_oszlopok)) continue;
        for (const std::size_t c : jobb_oszlopok) {
          // An "a" in the upper row's copy, or no "a" in either: the lower row gives way.
          // Only an "a" in the lower row's copy alone makes the upper row give way.
          if (felso_sor.at(c).betu != 'a' && also_sor.at(c).betu == 'a') {
            atir(t, c, i, k);
          } else {
            atir(t, c, k, i);
          }
        }
      }
    }
  }
}

}  // namespace

tablazat fuggoseg_ellenorzes(const std::vector<fuggoseg>& fuggosegek,
                             const std::vector<std::string>& fejlec_be, tablazat t) {
  const std::size_t h = fejlec_be.size();
  std::vector<std::string> fejlec = fejlec_be;
  for (const fuggoseg& f : fuggosegek) {
    for (const auto* oldal : {&f.bal, &f.jobb}) {
      for (const std::string& nev : *oldal) {
        if (std::find(fejlec.begin(), fejlec.end(), nev) == fejlec.end()) fejlec.push_back(nev);
      }
    }
  }
  for (std::size_t i = 0; i < t.size(); ++i) {
    for (std::size_t j = h; j < fejlec.size(); ++j) {
      t.at(i).push_back(
          elem{'b', static_cast<std::int32_t>(i + 1), static_cast<std::int32_t>(j + 1)});
    }
  }
  tablazat elozo = t;
  for (sor_t& r : elozo) {
    for (elem& e : r) e = elem{'x', 0, 0};
  }
  while (!tablazat_egyenlo(t, elozo)) {
    elozo = t;
    menet(t, fuggosegek, fejlec);
  }
  for (sor_t& r : t) r.resize(h);
  return t;
}

}  // namespace lossless::referencia
