// The lossless-join tableau test: its two records and its six functions.
//
// This is the one header that the driver and the tests include. The core does no I/O: it takes
// the parsed schemas and dependencies and answers with tableaux and a verdict.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lossless {

// One tableau cell. `betu` is 'a' (distinguished), 'b' (row-specific) or 'x' (the filler of the
// chase's first comparison copy); a one-byte letter keeps a cell at twelve bytes.
struct elem {
  char betu = '\0';
  std::int32_t sor = 0;     // for a 'b' cell, the 1-based row it was made for; 0 otherwise
  std::int32_t oszlop = 0;  // the 1-based header column it was made for; 0 for 'x'

  friend bool operator==(const elem&, const elem&) = default;
};

// One functional dependency `bal` -> `jobb`; either side may be empty.
struct fuggoseg {
  std::vector<std::string> bal;
  std::vector<std::string> jobb;

  friend bool operator==(const fuggoseg&, const fuggoseg&) = default;
};

using sema = std::vector<std::string>;
using sor_t = std::vector<elem>;
using tablazat = std::vector<sor_t>;

// The distinct attribute names of all schemas, in order of first appearance.
std::vector<std::string> fejlec_feltolt(const std::vector<sema>& semak);

// One row per schema: (a, 0, j) where the schema names column j, (b, i, j) elsewhere.
tablazat tablazat_feltolt(const std::vector<sema>& semak, const std::vector<std::string>& fejlec);

// Cell-for-cell equality; the second tableau must be at least as large as the first.
bool tablazat_egyenlo(const tablazat& elso, const tablazat& masodik);

// True when some row holds only 'a' cells.
bool vesztesegmentes(const tablazat& t);

// The chase: applies the dependencies until nothing changes and returns the final tableau.
// A name that no schema holds is an attribute that no component stores: it has a column of its
// own during the chase, which the returned tableau leaves out.
tablazat fuggoseg_ellenorzes(const std::vector<fuggoseg>& fuggosegek,
                             const std::vector<std::string>& fejlec, tablazat t);

// The verdict of the chase, from the schemas and their header, without building the tableau:
// it costs the input and the merges, and stops as soon as a row is all "a".
bool vesztesegmentes_e(const std::vector<fuggoseg>& fuggosegek, const std::vector<sema>& semak,
                       const std::vector<std::string>& fejlec);

// The bytes that `vesztesegmentes_e` will take at its start (the stored "a" cells and the
// per-row and per-pair state), for refusing an input that cannot fit before any of it is built.
std::size_t hajsza_memoria(const std::vector<sema>& semak, const std::vector<std::string>& fejlec,
                           const std::vector<fuggoseg>& fuggosegek);

}  // namespace lossless
