// The state of the (group, row) pairs of the chase that have one, in a hash table.
//
// A pair gets a state only when the chase first needs one: a block's leader, a row that joined a
// block after the start, or a row whose left-side classes start to leave their single cells.
// Every other pair has none, so the table holds the pairs that merges reached, never rows x
// groups (a group that every row counts for from the start stores its leader alone). The same
// table keeps which (signature, column) pairs are done, keyed the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lossless {

class sor_allapotok {
 public:
  sor_allapotok();

  // The pair's state, or null when it has none yet.
  std::int32_t* megvan(std::int32_t g, std::int32_t r);
  // The pair's state, made with `ertek` when it had none.
  std::int32_t& letrehoz(std::int32_t g, std::int32_t r, std::int32_t ertek);
  // The key of the block that row r leads for group g (a pair that exists).
  std::uint64_t& kulcs(std::int32_t g, std::int32_t r);

  std::size_t meret() const { return db_; }
  std::uint64_t probak() const { return probak_; }

 private:
  struct rekesz {
    std::uint64_t azonosito = kUres;
    std::uint64_t kulcs = 0;
    std::int32_t allapot = 0;
  };
  static constexpr std::uint64_t kUres = ~std::uint64_t{0};

  static std::uint64_t azonosito(std::int32_t g, std::int32_t r) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(g)) << 32) |
           static_cast<std::uint32_t>(r);
  }
  std::size_t keres(std::uint64_t az) const;

  std::vector<rekesz> rekeszek_ = std::vector<rekesz>(16);  // at most half full
  std::size_t db_ = 0;
  std::uint64_t mag_;
  mutable std::uint64_t probak_ = 0;
};

}  // namespace lossless
