// The decomposition's second question: which dependencies does it preserve?
//
// X -> Y is preserved when Y follows from X through the components alone: starting from Z = X,
// each component Ri adds (Z n Ri)+ n Ri, the closure taken under all the dependencies, until Z
// stops growing; preserved exactly when Z then holds Y (the standard polynomial test). Each
// closure is the linear counter algorithm of Beeri and Bernstein. A preserved dependency's
// witness is the chain of components that added attributes; a lost one's is the closed set Z
// where the chain stops. Quadratic or worse in the input, so it runs at classroom sizes only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "certificate/oszlopok.h"

namespace lossless {

// The rows and columns up to which the explanation shows every step and the certificate holds
// the preservation lines: a 100 x 100 tableau is still read on a page, and both its pass-by-pass
// chase and the preservation test take well under a second.
inline constexpr std::size_t kKorlat = 100;

inline bool korlaton_belul(const oszlop_kiosztas& k) {
  return k.semak.size() <= kKorlat && k.oszlopok <= kKorlat;
}

struct megorzes {
  bool megorzott = false;
  std::vector<std::size_t> lanc;                      // the components used, in order (0-based)
  std::vector<std::vector<std::int32_t>> hozzaadott;  // what each of them added
  std::vector<std::int32_t> zart;                     // the final Z, ascending (0-based columns)
};

// The closure of `kezdo` under every dependency: a mark per column.
std::vector<char> lezaras(const oszlop_kiosztas& k, const std::vector<char>& kezdo);

// The answer for every dependency, in input order.
std::vector<megorzes> megorzes_vizsgal(const oszlop_kiosztas& k);

}  // namespace lossless
