// The chase with what a caller may want besides the final tableau: the first all-"a" row, and on
// request the log of every merge with its reason, from which a certificate is cut.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tableau/tableau.h"

namespace lossless {

// One merge: rows `egyik` and `masik` agreed on dependency `fuggoseg`'s left side, and their
// symbols in column `oszlop` (0-based; outside names after the header) became one. 16 bytes.
struct osszevonas {
  std::int32_t fuggoseg;
  std::int32_t egyik;
  std::int32_t masik;
  std::int32_t oszlop;
};

// The final tableau over every chase column (the header's, then the outside names'), sparse: row
// by row in column order, only the cells that are not the row's own "b"; a value is 0 for "a",
// otherwise the lowest row (1-based) of the cell's class. Its size is the stored cells, O(n + m).
struct ritka_tablazat {
  std::vector<std::size_t> kezdet{0};  // row r's cells are [kezdet[r], kezdet[r + 1])
  std::vector<std::int32_t> oszlop;    // 0-based
  std::vector<std::int32_t> ertek;
  std::size_t sorok() const { return kezdet.size() - 1; }
};

struct hajsza_eredmeny {
  tablazat vegso;                  // the header's columns only
  std::size_t oszlopok = 0;        // the chase's columns: the header's, then one per outside name
  std::int32_t mind_a_sor = -1;    // the lowest row that holds "a" in every header column, or -1
  std::uint64_t lepesek = 0;       // the engine's elementary steps, for tests of its cost
  std::uint64_t osszevonasok = 0;  // the merges made: two classes of one column became one
  // On request, row by row, the final value of every column outside the header: the lowest
  // row (1-based) of the cell's class; columns that the chase leaves out keep each row's own.
  std::vector<std::int32_t> kulso_ertekek;
  ritka_tablazat ritka_vegso;  // on request, from `hajszol_semak`
};

// Logs every merge into `naplo` unless it is null; the log costs nothing when not asked for.
// `ritka` stores the header's cells sparsely however dense they are, so that tests reach that
// form on small inputs; the results are the same.
hajsza_eredmeny hajszol(const std::vector<fuggoseg>& fuggosegek,
                        const std::vector<std::string>& fejlec, tablazat t,
                        std::vector<osszevonas>* naplo, bool kulso_ertekek = false,
                        bool ritka = false);

// The chase straight from the schemas, with no tableau of rows x columns: `oszlopok`,
// `mind_a_sor`, `lepesek` and `osszevonasok` are filled, `ritka_vegso` when `vegso_kell`, and
// the log when `naplo` is not null. With `megall` it stops at the first row that becomes all "a"
// (the verdict cannot change after it), and `mind_a_sor` is that row, not the lowest; only the
// verdict may be read then.
hajsza_eredmeny hajszol_semak(const std::vector<fuggoseg>& fuggosegek,
                              const std::vector<sema>& semak,
                              const std::vector<std::string>& fejlec, bool megall,
                              bool ritka = false, std::vector<osszevonas>* naplo = nullptr,
                              bool vegso_kell = false);

}  // namespace lossless
