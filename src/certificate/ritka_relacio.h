// A lossy certificate's relation in sparse form: per row only the cells that do not hold the
// row's own value (its number), so the relation costs the cells listed, not rows x columns. The
// writer streams it out, the checker tests every dependency on it without reading a row's
// unlisted cells one by one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lossless {

struct ritka_relacio {
  std::vector<std::size_t> kezdet{0};  // row r's cells are [kezdet[r], kezdet[r + 1])
  std::vector<std::int32_t> oszlop;    // 0-based, strictly ascending within a row
  std::vector<std::int32_t> ertek;     // 0 for "a", else a row (1-based), never the row's own

  // When rows x columns is within a few times the cells listed, every value in a table as
  // well, so that a dense relation is read without a search; the memory stays the cells'.
  std::vector<std::int32_t> suru;
  std::size_t suru_oszlopok = 0;

  std::size_t sorok() const { return kezdet.size() - 1; }
  // The listed cell's index, or -1 when row r leaves column c out.
  std::ptrdiff_t keres(std::size_t r, std::int32_t c) const;
  // The value of any cell: an unlisted one holds r + 1.
  std::int32_t at(std::size_t r, std::int32_t c) const {
    if (!suru.empty()) return suru[r * suru_oszlopok + static_cast<std::size_t>(c)];
    const std::ptrdiff_t i = keres(r, c);
    return i < 0 ? static_cast<std::int32_t>(r + 1) : ertek[static_cast<std::size_t>(i)];
  }
  // Fills `suru` for a relation over `oszlopok` columns when it is that dense; call once the
  // rows are all in.
  void surit(std::size_t oszlopok);
};

// The rows that agree on a set of columns, found without a pass over every row: a row can agree
// with another on column c only when its value there is shared, and such cells are at most twice
// the cells listed (a listed cell, or the unlisted own value of a row that another lists). A
// query walks the column of the set that has the fewest of them.
class egyezes_kereso {
 public:
  egyezes_kereso(const ritka_relacio& t, std::size_t oszlopok);

  // The groups (two rows or more, each ascending, the groups by their first row) of rows equal
  // on every column of `bal` (ascending, distinct). Costs O(k |bal| log) for the k shared cells
  // of bal's sparsest column, and O(R) for an empty `bal`.
  std::vector<std::vector<std::int32_t>> csoportok(const std::vector<std::int32_t>& bal) const;

 private:
  bool kozos(std::int32_t r, std::int32_t c) const;

  const ritka_relacio& t_;
  // Per column, the rows whose cell there holds a value another row holds too, ascending:
  // column c's are [kezdet_[c], kezdet_[c + 1]).
  std::vector<std::size_t> kezdet_;
  std::vector<std::int32_t> sorok_;
  std::vector<char> suru_;  // beside a relation read through its table: a flag a cell
};

}  // namespace lossless
