// Row and column numbers of the tableau are stored in 32 bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace lossless {

// Row and column numbers are stored in 32 bits; a count beyond that cannot be represented.
inline std::int32_t szam32(std::size_t n) {
  if (n > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::length_error("tableau larger than 2^31 rows or columns");
  }
  return static_cast<std::int32_t>(n);
}

}  // namespace lossless
