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
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tableau/tableau.h"
#include "tableau/tomor.h"

namespace lossless {

class nev_index;

// Views into the plan's flat arrays: a group costs no allocation of its own, so 250,000
// dependency lines of two names cost a few bytes each beyond their input.
struct fuggoseg_csoport {
  std::span<const std::int32_t> bal;   // the left-side columns, ascending, each once
  std::span<const std::int32_t> jobb;  // the right-side columns not on the left, ascending
  std::span<const std::int32_t> ok;    // for each of `jobb`, the first dependency that names it
};

struct hajsza_terv {
  hajsza_terv() = default;
  // The groups view the plan's own arrays: a copy would view the original's, a move keeps them.
  hajsza_terv(const hajsza_terv&) = delete;
  hajsza_terv& operator=(const hajsza_terv&) = delete;
  hajsza_terv(hajsza_terv&&) = default;
  hajsza_terv& operator=(hajsza_terv&&) = default;

  std::size_t fejlec_oszlopok = 0;  // the header's columns come first
  std::size_t oszlopok = 0;         // then one column per name outside the header
  std::vector<fuggoseg_csoport> csoportok;
  std::vector<std::int32_t> bal_elemek;   // the groups' left sides, one after another
  std::vector<std::int32_t> jobb_elemek;  // their right sides
  std::vector<std::int32_t> ok_elemek;    // and the dependency behind each right-side column
  // Per column, the groups with it on the left: the one whose left side is that column alone
  // (there is at most one) or -1; those of at most kRovid columns; the longer ones.
  std::int32_t egyedul_bal(std::size_t c) const { return egyedul_.empty() ? -1 : egyedul_.at(c); }
  std::span<const std::int32_t> rovid_szerint(std::size_t c) const { return rovid_.at(c); }
  std::span<const std::int32_t> bal_szerint(std::size_t c) const { return hosszu_.at(c); }

  // Lists per column, in one array: a header of millions of columns costs no vector each.
  class oszloponkent {
   public:
    // `parok`: (column, group), groups ascending within a column.
    void epit(std::size_t oszlop_db, std::vector<std::pair<std::int32_t, std::int32_t>> parok);
    std::span<const std::int32_t> at(std::size_t c) const;

   private:
    std::vector<std::uint32_t> kezdet_;  // empty when no column has a group
    std::vector<std::int32_t> elemek_;
  };

  std::vector<std::int32_t> egyedul_;  // empty when no left side is one column
  oszloponkent rovid_;
  oszloponkent hosszu_;
};

// Left sides up to this many columns are cheap to read in full; longer ones are kept up to date.
inline constexpr std::size_t kRovid = 4;

// `index`, when given, is the header's name index, which the caller builds once for its own use.
hajsza_terv terv_keszit(const std::vector<fuggoseg>& fuggosegek,
                        const std::vector<std::string>& fejlec, const nev_index* index = nullptr);

// The same from the compact input: `oszlop` maps each name number to its header column or -1,
// and gets the columns of names outside the header, numbered as the other form numbers them.
hajsza_terv terv_keszit(const tomor_bemenet& be, std::vector<std::int32_t>& oszlop,
                        std::size_t fejlec_oszlopok);

}  // namespace lossless
