// The symbol classes of every tableau column: which cells of a column hold one symbol.
//
// A union-find per column over its rows. Each class also keeps its members on a ring, its size,
// and whether it holds the distinguished symbol "a", so that a merge can find the rows whose
// symbol changed and relink the smaller class into the larger. The header's columns are stored
// row by row, as in the tableau (measured faster than by column). The columns of names outside
// the header hold no "a" and start with every cell alone; they are stored sparsely, a cell only
// once a merge touches it, so that many such names cost no rows x names table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lossless {

class oszlop_osztalyok {
 public:
  // Every cell starts as a class of its own without "a".
  oszlop_osztalyok(std::size_t sorok, std::size_t fejlec_oszlopok);

  // The row that represents the class of cell (sor, oszlop).
  std::int32_t gyoker(std::int32_t sor, std::size_t oszlop);

  std::int32_t meret(std::int32_t gyoker, std::size_t oszlop) const {
    if (oszlop >= oszlopok_) return ritka_meret(gyoker, oszlop);
    return cellak_.at(hely(gyoker, oszlop)).meret;
  }
  bool van_a(std::int32_t gyoker, std::size_t oszlop) const {
    return oszlop < oszlopok_ && a_.at(hely(gyoker, oszlop)) != 0;
  }
  // Only the header's columns hold "a".
  void a_jelol(std::int32_t gyoker, std::size_t oszlop) { a_.at(hely(gyoker, oszlop)) = 1; }

  // The next member on the ring of the class that holds cell (sor, oszlop).
  std::int32_t kovetkezo(std::int32_t sor, std::size_t oszlop) const {
    if (oszlop >= oszlopok_) return ritka_kovetkezo(sor, oszlop);
    return kovetkezo_.at(hely(sor, oszlop));
  }

  // The row that names a class without "a" in the final tableau: the first row to ask, which
  // the caller makes the lowest by asking in row order. Meant for the end: it spends the size.
  std::int32_t kepviselo(std::int32_t gyoker, std::size_t oszlop, std::int32_t sor) {
    std::int32_t& m = cellak_.at(hely(gyoker, oszlop)).meret;
    if (m > 0) m = -(sor + 1);
    return -m - 1;
  }

  // Joins the class of root `kisebb` into the class of root `nagyobb`, which represents both.
  void egyesit(std::int32_t kisebb, std::int32_t nagyobb, std::size_t oszlop);

 private:
  // Read together on every lookup, so kept side by side.
  struct cella {
    std::int32_t szulo;
    std::int32_t meret;  // meaningful at a root only
  };
  struct ritka_cella {
    std::uint64_t kulcs = kUres;
    std::int32_t szulo = 0;
    std::int32_t meret = 1;
    std::int32_t kovetkezo = 0;
  };
  static constexpr std::uint64_t kUres = ~std::uint64_t{0};

  std::size_t hely(std::int32_t sor, std::size_t oszlop) const {
    return static_cast<std::size_t>(sor) * oszlopok_ + oszlop;
  }
  std::uint64_t ritka_kulcs(std::int32_t sor, std::size_t oszlop) const {
    return static_cast<std::uint64_t>(oszlop - oszlopok_) * sorok_ +
           static_cast<std::uint64_t>(sor);
  }
  // The slot of a sparse cell, or the empty slot where it would go.
  std::size_t ritka_hely(std::uint64_t kulcs) const;
  // The sparse cell, made (alone in its class) when it was not stored yet.
  ritka_cella& ritka(std::int32_t sor, std::size_t oszlop);
  std::int32_t ritka_meret(std::int32_t sor, std::size_t oszlop) const;
  std::int32_t ritka_kovetkezo(std::int32_t sor, std::size_t oszlop) const;

  std::size_t sorok_;
  std::size_t oszlopok_;
  std::vector<cella> cellak_;
  std::vector<std::int32_t> kovetkezo_;
  std::vector<std::uint8_t> a_;
  std::vector<ritka_cella> ritkak_ = std::vector<ritka_cella>(16);  // at most half full
  std::size_t ritka_db_ = 0;
  std::uint64_t mag_;  // mixes the sparse keys, so no input lines their slots up
};

}  // namespace lossless
