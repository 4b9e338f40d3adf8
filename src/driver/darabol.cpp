#include "driver/darabol.h"

#include <algorithm>

namespace lossless {

std::vector<std::string> darabol(std::string_view szoveg, std::string_view elvalaszto,
                                 std::int32_t korlat) {
  std::vector<std::string> darabok;
  if (szoveg.empty()) return darabok;
  if (elvalaszto.empty()) {
    // An empty separator would be found everywhere without advancing; nothing cuts at it.
    darabok.emplace_back(szoveg);
    return darabok;
  }
  if (elvalaszto.size() == 1 && korlat == 0) {
    // The reader's case, a line of names: counted first, so that the list is made once, and
    // each cut found by a byte search.
    const char jel = elvalaszto.front();
    darabok.reserve(static_cast<std::size_t>(std::count(szoveg.begin(), szoveg.end(), jel)) + 1);
    std::size_t eleje = 0;
    for (std::size_t talalat; (talalat = szoveg.find(jel, eleje)) != std::string_view::npos;) {
      darabok.emplace_back(szoveg.substr(eleje, talalat - eleje));
      eleje = talalat + 1;
    }
    darabok.emplace_back(szoveg.substr(eleje));
    return darabok;
  }
  std::size_t eleje = 0;
  std::int64_t darab = 1;  // wide enough that counting pieces without a limit cannot overflow
  for (;;) {
    if (korlat != 0 && darab >= korlat) break;
    const std::size_t talalat = szoveg.find(elvalaszto, eleje);
    if (talalat == std::string_view::npos) break;
    darabok.emplace_back(szoveg.substr(eleje, talalat - eleje));
    eleje = talalat + elvalaszto.size();
    ++darab;
  }
  darabok.emplace_back(szoveg.substr(eleje));
  return darabok;
}

}  // namespace lossless
