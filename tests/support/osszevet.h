// Comparing final tableaux of two chases: the chase theorem fixes the final tableau up to the
// names of its "b" symbols, so tests compare tableaux with those renamed.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "tableau/tableau.h"

namespace lossless::teszt {

// Each "b" symbol renamed after the first row that holds it in its column.
inline tablazat atnevez(const tablazat& t) {
  tablazat u = t;
  const std::size_t oszlopok = t.empty() ? 0 : t.at(0).size();
  for (std::size_t c = 0; c < oszlopok; ++c) {
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> nev;
    for (std::size_t r = 0; r < t.size(); ++r) {
      const elem& e = t.at(r).at(c);
      if (e.betu != 'b') continue;
      const auto [hol, uj] = nev.try_emplace({e.sor, e.oszlop}, static_cast<std::int32_t>(r + 1));
      u.at(r).at(c).sor = hol->second;
    }
  }
  return u;
}

// Every cell is (a, 0, j) or a "b" cell that the initial tableau holds in column j.
inline bool sajat_cellak(const tablazat& kezdo, const tablazat& vegso) {
  for (const sor_t& sor : vegso) {
    for (std::size_t c = 0; c < sor.size(); ++c) {
      const elem& e = sor.at(c);
      const auto oszlop = static_cast<std::int32_t>(c + 1);
      const bool jo =
          e == elem{'a', 0, oszlop} || (e.betu == 'b' && e.oszlop == oszlop && e.sor >= 1 &&
                                        static_cast<std::size_t>(e.sor) <= kezdo.size() &&
                                        kezdo.at(static_cast<std::size_t>(e.sor - 1)).at(c) == e);
      if (!jo) return false;
    }
  }
  return true;
}

}  // namespace lossless::teszt
