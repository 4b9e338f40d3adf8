// The heads of the chase's watch lists, by a 64-bit key: a row's cell, or a signature's column.
//
// Open addressing, at most half full, the slot drawn from the run's key so that no input can
// crowd one run of slots. A key is never taken out: a row's cell leaves its single cell once, so
// its list is emptied (-1) then and never asked for again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lossless {

class figyelo_tabla {
 public:
  figyelo_tabla();

  // The head of key k's list, or null.
  std::int32_t* keres(std::uint64_t k);
  // The head of key k's list, made -1 when the key is new.
  std::int32_t& fej(std::uint64_t k);

  std::uint64_t probak() const { return probak_; }

 private:
  static constexpr std::uint64_t kUres = ~std::uint64_t{0};
  std::size_t hely(std::uint64_t k) const;
  void novel();

  std::vector<std::uint64_t> kulcsok_;
  std::vector<std::int32_t> fejek_;
  std::size_t db_ = 0;
  std::uint64_t mag_;
  std::uint64_t probak_ = 0;
};

}  // namespace lossless
