// What the chase needs of the dependencies, worked out once before it starts.
//
// Dependencies with the same left-side columns act as one: they form a group whose right side is
// the union of theirs, so repeated or duplicated dependencies cost nothing. A column is named once
// per side however often the line repeats it. A name that no schema holds is an attribute that no
// component stores: it gets a column after the header's, in which every row starts with a symbol
// of its own. Such a column matters only when it can both change (it is on a right side) and make
// rows agree (it is on a left side); the plan drops it elsewhere, and drops every group that can
// change nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tableau/tableau.h"

namespace lossless {

struct fuggoseg_csoport {
  std::vector<std::int32_t> bal;   // the left-side columns, ascending, each once
  std::vector<std::int32_t> jobb;  // the right-side columns not on the left, ascending, each once
  std::vector<std::int32_t> ok;    // for each of `jobb`, the first dependency that names it
};

struct hajsza_terv {
  std::size_t fejlec_oszlopok = 0;  // the header's columns come first
  std::size_t oszlopok = 0;         // then one column per name outside the header
  std::vector<fuggoseg_csoport> csoportok;
  // Per column, the groups with it on the left: the one whose left side is that column alone
  // (there is at most one) or -1; those of at most kRovid columns; the longer ones.
  std::vector<std::int32_t> egyedul_bal;
  std::vector<std::vector<std::int32_t>> rovid_szerint;
  std::vector<std::vector<std::int32_t>> bal_szerint;
};

// Left sides up to this many columns are cheap to read in full; longer ones are kept up to date.
inline constexpr std::size_t kRovid = 4;

hajsza_terv terv_keszit(const std::vector<fuggoseg>& fuggosegek,
                        const std::vector<std::string>& fejlec);

}  // namespace lossless
