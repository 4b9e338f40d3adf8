// The symbol classes of every tableau column: which cells of a column hold one symbol.
//
// A union-find per column over its rows. Each class also keeps its members on a ring, its size,
// and whether it holds the distinguished symbol "a", so that a merge can find the rows whose
// symbol changed and relink the smaller class into the larger. The tableau is sparse: a cell is
// stored only when it holds "a" from the start or a merge touches it. Every other cell is its
// row's own "b", alone in its class, so rows x columns costs nothing; a dense tableau made
// 20,000 one-name schemas a 400-million-cell table. Cells are numbered in the order they are
// stored, and one hash table maps (row, column) to that number; the links run between numbers,
// so a lookup hashes once and then walks plain arrays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lossless {

class oszlop_osztalyok {
 public:
  // Every cell starts as a class of its own without "a"; `varhato` cells are made room for.
  oszlop_osztalyok(std::size_t sorok, std::size_t fejlec_oszlopok, std::size_t varhato = 0);

  // The row that represents the class of cell (sor, oszlop).
  std::int32_t gyoker(std::int32_t sor, std::size_t oszlop);

  std::int32_t meret(std::int32_t gyoker, std::size_t oszlop) const {
    const std::int32_t i = keres(gyoker, oszlop);
    return i < 0 ? 1 : meret_[static_cast<std::size_t>(i)];
  }
  bool van_a(std::int32_t gyoker, std::size_t oszlop) const {
    if (oszlop >= fejlec_) return false;
    const std::int32_t i = keres(gyoker, oszlop);
    return i >= 0 && a_[static_cast<std::size_t>(i)] != 0;
  }
  // Only the header's columns hold "a".
  void a_jelol(std::int32_t gyoker, std::size_t oszlop) {
    a_[static_cast<std::size_t>(letrehoz(gyoker, oszlop))] = 1;
  }

  // The next member on the ring of the class that holds cell (sor, oszlop).
  std::int32_t kovetkezo(std::int32_t sor, std::size_t oszlop) const {
    const std::int32_t i = keres(sor, oszlop);
    return i < 0 ? sor : sor_[static_cast<std::size_t>(kovetkezo_[static_cast<std::size_t>(i)])];
  }

  // The row that names a class without "a" in the final tableau: the first row to ask, which
  // the caller makes the lowest by asking in row order. Meant for the end: it spends the size.
  std::int32_t kepviselo(std::int32_t gyoker, std::size_t oszlop, std::int32_t sor) {
    const std::int32_t i = keres(gyoker, oszlop);
    if (i < 0) return sor;  // a cell never stored is alone: the row itself
    std::int32_t& m = meret_[static_cast<std::size_t>(i)];
    if (m > 0) m = -(sor + 1);
    return -m - 1;
  }

  // Joins the class of root `kisebb` into the class of root `nagyobb`, which represents both.
  void egyesit(std::int32_t kisebb, std::int32_t nagyobb, std::size_t oszlop);

  // Cells stored so far.
  std::size_t cellak() const { return sor_.size(); }

 private:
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
    return rekeszek_[hely(kulcs(sor, oszlop))].cella;
  }
  // The number of the cell, stored (alone in its class) when it was not yet.
  std::int32_t letrehoz(std::int32_t sor, std::size_t oszlop);
  void novel();

  std::size_t sorok_;
  std::size_t fejlec_;
  // Per stored cell: its parent and its successor on the ring (cell numbers), the class size
  // (at a root), its row, and whether its class holds "a" (at a root).
  std::vector<std::int32_t> szulo_;
  std::vector<std::int32_t> kovetkezo_;
  std::vector<std::int32_t> meret_;
  std::vector<std::int32_t> sor_;
  std::vector<std::uint8_t> a_;
  std::vector<rekesz> rekeszek_;  // a power of two in size, at most half full
  std::uint64_t mag_;             // mixes the keys, so no input lines their slots up
};

}  // namespace lossless
