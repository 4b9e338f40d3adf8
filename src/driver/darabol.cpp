#include "driver/darabol.h"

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
