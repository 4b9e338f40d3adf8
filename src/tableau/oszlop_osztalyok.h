// The symbol classes of every tableau column: which cells of a column hold one symbol.
//
// A union-find per column over its rows. Each class also keeps its members on a ring, its size,
// and whether it holds the distinguished symbol "a", so that a merge can find the rows whose
// symbol changed and relink the smaller class into the larger. Cells are stored row by row, as in
// the tableau (measured faster than by column), and every link is a row number: 32 bits suffice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lossless {

class oszlop_osztalyok {
 public:
  // Every cell starts as a class of its own without "a".
  oszlop_osztalyok(std::size_t sorok, std::size_t oszlopok);

  // The row that represents the class of cell (sor, oszlop).
  std::int32_t gyoker(std::int32_t sor, std::size_t oszlop);

  std::int32_t meret(std::int32_t gyoker, std::size_t oszlop) const {
    return cellak_.at(hely(gyoker, oszlop)).meret;
  }
  bool van_a(std::int32_t gyoker, std::size_t oszlop) const {
    return a_.at(hely(gyoker, oszlop)) != 0;
  }
  void a_jelol(std::int32_t gyoker, std::size_t oszlop) { a_.at(hely(gyoker, oszlop)) = 1; }

  // The next member on the ring of the class that holds cell (sor, oszlop).
  std::int32_t kovetkezo(std::int32_t sor, std::size_t oszlop) const {
    return kovetkezo_.at(hely(sor, oszlop));
  }

  // Joins the class of root `kisebb` into the class of root `nagyobb`, which represents both.
  void egyesit(std::int32_t kisebb, std::int32_t nagyobb, std::size_t oszlop);

 private:
  // Read together on every lookup, so kept side by side.
  struct cella {
    std::int32_t szulo;
    std::int32_t meret;  // meaningful at a root only
  };

  std::size_t hely(std::int32_t sor, std::size_t oszlop) const {
    return static_cast<std::size_t>(sor) * oszlopok_ + oszlop;
  }

  std::size_t oszlopok_;
  std::vector<cella> cellak_;
  std::vector<std::int32_t> kovetkezo_;
  std::vector<std::uint8_t> a_;
};

}  // namespace lossless
