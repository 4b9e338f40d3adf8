// Cutting a text into pieces at a separator.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lossless {

// Cuts `szoveg` at every occurrence of `elvalaszto` (found left to right, never overlapping).
// An empty text gives no pieces at all. With `korlat` n >= 1 the text is cut at most n - 1 times
// and the rest is the last piece; 0 means no limit, and a negative limit cuts nothing.
// An empty `elvalaszto` cuts nothing: the whole text is the one piece.
std::vector<std::string> darabol(std::string_view szoveg, std::string_view elvalaszto,
                                 std::int32_t korlat);

}  // namespace lossless
