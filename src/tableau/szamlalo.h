// Small helpers shared by the tableau functions: 32-bit row and column numbers, and the map from
// attribute name to header position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lossless {

// Row and column numbers are stored in 32 bits; a count beyond that cannot be represented.
inline std::int32_t szam32(std::size_t n) {
  if (n > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::length_error("tableau larger than 2^31 rows or columns");
  }
  return static_cast<std::int32_t>(n);
}

// Header name -> 0-based position. The views point into `fejlec`, which must outlive the map.
inline std::unordered_map<std::string_view, std::size_t> oszlop_terkep(
    const std::vector<std::string>& fejlec) {
  std::unordered_map<std::string_view, std::size_t> m;
  m.reserve(fejlec.size());
  for (std::size_t j = 0; j < fejlec.size(); ++j) m.emplace(fejlec.at(j), j);
  return m;
}

}  // namespace lossless
