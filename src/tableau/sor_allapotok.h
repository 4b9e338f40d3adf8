// The state of every (group, row) pair of the chase, stored only where it is not the default.
//
// A row counts for a group once none of its left-side classes is a single cell; until then the
// chase keeps how many still are. Most pairs never change from "all of them" (a chain of n
// schemas has n groups, each touching two rows), so pairs are kept in one hash table, created on
// their first change. A group that many rows touch from the start (more than a quarter of them)
// gets plain arrays instead, which are smaller and faster when most pairs are there anyway.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lossless {

class sor_allapotok {
 public:
  // `alap[g]`: the state of an untouched pair of group g (minus its left-side column count);
  // `suru[g]`: whether group g gets plain arrays.
  sor_allapotok(std::size_t sorok, std::vector<std::int32_t> alap, const std::vector<bool>& suru);

  bool suru(std::int32_t g) const { return eltolas_.at(static_cast<std::size_t>(g)) >= 0; }

  // The pair's state, made with its default when it was not stored yet.
  std::int32_t& allapot(std::int32_t g, std::int32_t r);
  // The pair's state, or null when it is still the default.
  std::int32_t* megvan(std::int32_t g, std::int32_t r);
  // The key of the block that row r leads for group g (a pair that exists).
  std::uint64_t& kulcs(std::int32_t g, std::int32_t r);

  std::uint64_t probak() const { return probak_; }

 private:
  struct rekesz {
    std::uint64_t azonosito = kUres;
    std::uint64_t kulcs = 0;
    std::int32_t allapot = 0;
  };
  static constexpr std::uint64_t kUres = ~std::uint64_t{0};

  std::uint64_t azonosito(std::int32_t g, std::int32_t r) const {
    return (static_cast<std::uint64_t>(g) << 32) | static_cast<std::uint32_t>(r);
  }
  std::size_t keres(std::uint64_t az) const;
  rekesz& letrehoz(std::int32_t g, std::int32_t r);

  std::size_t sorok_;
  std::vector<std::int32_t> alap_;
  std::vector<std::int64_t> eltolas_;  // per group, its place in the arrays, or -1
  std::vector<std::int32_t> suru_allapot_;
  std::vector<std::uint64_t> suru_kulcs_;
  std::vector<rekesz> rekeszek_ = std::vector<rekesz>(16);  // at most half full
  std::size_t db_ = 0;
  std::uint64_t mag_;
  mutable std::uint64_t probak_ = 0;
};

}  // namespace lossless
