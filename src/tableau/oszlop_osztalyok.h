// The symbol classes of every tableau column: which cells of a column hold one symbol.
//
// A union-find per column over its rows. Each class also keeps its members on a ring, its size,
// and whether it holds the distinguished symbol "a", so that a merge can find the rows whose
// symbol changed and relink the smaller class into the larger. The tableau is sparse: a cell is
// stored only when it holds "a" from the start or a merge touches it. Every other cell is its
// row's own "b", alone in its class, so rows x columns costs nothing; a dense tableau made
// 20,000 one-name schemas a 400-million-cell table. Cells are numbered in the order they are
// stored, and one hash table maps (row, column) to that number; the links run between numbers,
// so a lookup hashes once and then walks plain arrays. Where more than one header cell in
// kSuruseg is stored (holding "a" at the start, or once the merges have stored them), the
// header's cells are all stored, row by row, and found without a hash: the sparse form would
// cost more there than the cells it saves, and the switch costs the cells once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace lossless {

class oszlop_osztalyok {
 public:
  // The density below which the header's cells are stored sparsely.
  static constexpr std::size_t kSuruseg = 16;
  // Whether the header's cells are all stored, for `a_cellak` cells holding "a" at the start.
  static bool suru(std::size_t sorok, std::size_t fejlec_oszlopok, std::size_t a_cellak);
  // The bytes a stored cell takes, and a sparse one with its share of the table (at most half
  // full, doubled when it fills).
  static constexpr std::size_t kCellaBajt = 20;
  static constexpr std::size_t kRitkaCellaBajt = kCellaBajt + 64;

  // Every cell starts as a class of its own without "a"; `a_cellak` is how many hold "a" at the
  // start, which decides the form and makes room for them; `ritka` asks for the sparse form.
  oszlop_osztalyok(std::size_t sorok, std::size_t fejlec_oszlopok, std::size_t a_cellak = 0,
                   bool ritka = false);

  // The row that represents the class of cell (sor, oszlop).
  std::int32_t gyoker(std::int32_t sor, std::size_t oszlop);

  std::int32_t meret(std::int32_t gyoker, std::size_t oszlop) const {
    const std::int32_t i = keres(gyoker, oszlop);
    return i < 0 ? 1 : cellak_[static_cast<std::size_t>(i)].meret;
  }
  bool van_a(std::int32_t gyoker, std::size_t oszlop) const {
    if (oszlop >= fejlec_) return false;
    const std::int32_t i = keres(gyoker, oszlop);
    return i >= 0 && cellak_[static_cast<std::size_t>(i)].a != 0;
  }
  // Only the header's columns hold "a".
  void a_jelol(std::int32_t gyoker, std::size_t oszlop) {
    cellak_[static_cast<std::size_t>(letrehoz(gyoker, oszlop))].a = 1;
  }

  // The next member on the ring of the class that holds cell (sor, oszlop).
  std::int32_t kovetkezo(std::int32_t sor, std::size_t oszlop) const {
    const std::int32_t i = keres(sor, oszlop);
    if (i < 0) return sor;
    return cellak_[static_cast<std::size_t>(cellak_[static_cast<std::size_t>(i)].kovetkezo)].sor;
  }

  // The row that names a class without "a" in the final tableau: the first row to ask, which
  // the caller makes the lowest by asking in row order. Meant for the end: it spends the size.
  std::int32_t kepviselo(std::int32_t gyoker, std::size_t oszlop, std::int32_t sor) {
    const std::int32_t i = keres(gyoker, oszlop);
    if (i < 0) return sor;  // a cell never stored is alone: the row itself
    std::int32_t& m = cellak_[static_cast<std::size_t>(i)].meret;
    if (m > 0) m = -(sor + 1);
    return -m - 1;
  }

  // Joins the class of root `kisebb` into the class of root `nagyobb`, which represents both.
  void egyesit(std::int32_t kisebb, std::int32_t nagyobb, std::size_t oszlop);

  // Cells stored so far.
  std::size_t cellak() const { return cellak_.size(); }

  // The number of a stored cell (below `cellak()`), or -1 for a cell never stored.
  std::int32_t szam(std::int32_t sor, std::size_t oszlop) const { return keres(sor, oszlop); }

  // Every stored cell as (row, column), in no particular order: all that is not a lone "b".
  std::vector<std::pair<std::int32_t, std::int32_t>> tarolt_cellak() const;

 private:
  // A stored cell, its fields side by side so that a step reads one cache line: its parent and
  // its successor on the ring (cell numbers), the class size and whether the class holds "a"
  // (at a root), and its row.
  struct cella {
    std::int32_t szulo;
    std::int32_t kovetkezo;
    std::int32_t meret;
    std::int32_t sor;
    std::uint8_t a;
  };
  struct rekesz {
    std::uint64_t kulcs = kUres;
    std::int32_t cella = -1;
  };
  static constexpr std::uint64_t kUres = ~std::uint64_t{0};

  std::uint64_t kulcs(std::int32_t sor, std::size_t oszlop) const {
    return static_cast<std::uint64_t>(oszlop) * sorok_ + static_cast<std::uint64_t>(sor);
  }
  // The slot of a key, or the empty slot where it would go.
  std::size_t hely(std::uint64_t k) const;
  // The number of cell (sor, oszlop), or -1 when it was never stored.
  std::int32_t keres(std::int32_t sor, std::size_t oszlop) const {
    if (oszlop < suru_)
      return static_cast<std::int32_t>(static_cast<std::size_t>(sor) * suru_ + oszlop);
    return rekeszek_[hely(kulcs(sor, oszlop))].cella;
  }
  // The number of the cell, stored (alone in its class) when it was not yet.
  std::int32_t letrehoz(std::int32_t sor, std::size_t oszlop);
  void novel();
  // Stores every header cell, row by row, keeping the classes: the sparse form's cells renumbered.
  void suruve();

  std::size_t sorok_;
  std::size_t fejlec_;
  std::size_t suru_ = 0;           // the header's width when its cells are all stored, else 0
  std::size_t fejlec_cellak_ = 0;  // while sparse, the header's cells stored
  bool tiltott_ = false;           // kept sparse whatever the merges store (for tests)
  std::vector<cella> cellak_;
  std::vector<rekesz> rekeszek_;  // a power of two in size, at most half full
  std::uint64_t mag_;             // mixes the keys, so no input lines their slots up
};

}  // namespace lossless
