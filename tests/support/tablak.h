// Short ways to write schemas, dependencies and cells in tests.
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

#include "driver/futtatas.h"
#include "tableau/tableau.h"

namespace lossless {

// Cells print as (a, 0, 1) in test failures rather than as raw bytes.
inline void PrintTo(const elem& e, std::ostream* os) {
  *os << '(' << e.betu << ", " << e.sor << ", " << e.oszlop << ')';
}

}  // namespace lossless

namespace lossless::teszt {

inline elem a(std::int32_t oszlop) { return elem{'a', 0, oszlop}; }
inline elem b(std::int32_t sor, std::int32_t oszlop) { return elem{'b', sor, oszlop}; }

// Sorts input lines as the driver does ("A,B" is a schema, "A->B" a dependency).
inline bemenet sorok(std::initializer_list<std::string_view> lista) {
  bemenet be;
  for (const std::string_view s : lista) sor_besorol(s, be);
  return be;
}

// The final tableau of the chase for the given input lines.
inline tablazat hajszolt(const bemenet& be) {
  const auto fejlec = fejlec_feltolt(be.semak);
  return fuggoseg_ellenorzes(be.fuggosegek, fejlec, tablazat_feltolt(be.semak, fejlec));
}

}  // namespace lossless::teszt
