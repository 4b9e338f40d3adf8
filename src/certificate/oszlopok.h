// The chase's columns of each dependency, worked out from the names alone: the header's
// columns, then one per name that no schema holds. Shared by the certificate's writer and its
// checker, and independent of the chase engine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tableau/tableau.h"

namespace lossless {

struct fuggoseg_oszlopai {
  std::vector<std::int32_t> bal;   // 0-based, distinct, ascending
  std::vector<std::int32_t> jobb;  // 0-based, distinct, ascending
};

struct oszlop_kiosztas {
  std::size_t fejlec = 0;    // H
  std::size_t oszlopok = 0;  // C
  std::vector<fuggoseg_oszlopai> fuggosegek;
  // Per schema, its header columns, ascending.
  std::vector<std::vector<std::int32_t>> semak;
};

// The names that no schema holds, in order of first appearance in the dependency lines (each
// line's left side, then its right side): the chase's columns after the header's.
std::vector<std::string> kulso_nevek(const std::vector<fuggoseg>& fuggosegek,
                                     const std::vector<std::string>& fejlec);

oszlop_kiosztas oszlopok_kioszt(const std::vector<sema>& semak,
                                const std::vector<fuggoseg>& fuggosegek,
                                const std::vector<std::string>& fejlec);

// The same, with the header (`fejlec_feltolt`'s: every schema name once, in order of first
// appearance) filled in the same pass over the names.
oszlop_kiosztas oszlopok_es_fejlec(const std::vector<sema>& semak,
                                   const std::vector<fuggoseg>& fuggosegek,
                                   std::vector<std::string>& fejlec);

}  // namespace lossless
