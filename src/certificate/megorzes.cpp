#include "certificate/megorzes.h"

#include <algorithm>

namespace lossless {

std::vector<char> lezaras(const oszlop_kiosztas& k, const std::vector<char>& kezdo) {
  std::vector<char> benne = kezdo;
  // Per dependency, how many of its left-side columns are still outside; per column, the
  // dependencies whose left side names it.
  std::vector<std::size_t> hianyzik(k.fuggosegek.size());
  std::vector<std::vector<std::size_t>> hol(k.oszlopok);
  std::vector<std::int32_t> varo;
  for (std::size_t c = 0; c < k.oszlopok; ++c) {
    if (benne.at(c)) varo.push_back(static_cast<std::int32_t>(c));
  }
  const auto felvesz = [&](std::size_t d) {
    for (const std::int32_t c : k.fuggosegek.at(d).jobb) {
      if (!benne.at(static_cast<std::size_t>(c))) {
        benne.at(static_cast<std::size_t>(c)) = 1;
        varo.push_back(c);
      }
    }
  };
  for (std::size_t d = 0; d < k.fuggosegek.size(); ++d) {
    hianyzik.at(d) = k.fuggosegek.at(d).bal.size();
    for (const std::int32_t c : k.fuggosegek.at(d).bal)
      hol.at(static_cast<std::size_t>(c)).push_back(d);
    if (hianyzik.at(d) == 0) felvesz(d);
  }
  while (!varo.empty()) {
    const auto c = static_cast<std::size_t>(varo.back());
    varo.pop_back();
    for (const std::size_t d : hol.at(c)) {
      if (--hianyzik.at(d) == 0) felvesz(d);
    }
  }
  return benne;
}

std::vector<megorzes> megorzes_vizsgal(const oszlop_kiosztas& k) {
  std::vector<megorzes> ki;
  for (const fuggoseg_oszlopai& f : k.fuggosegek) {
    megorzes m;
    std::vector<char> z(k.oszlopok, 0);
    for (const std::int32_t c : f.bal) z.at(static_cast<std::size_t>(c)) = 1;
    const auto megvan = [&] {
      return std::all_of(f.jobb.begin(), f.jobb.end(),
                         [&](std::int32_t c) { return z.at(static_cast<std::size_t>(c)) != 0; });
    };
    for (bool valtozott = true; valtozott && !megvan();) {
      valtozott = false;
      for (std::size_t i = 0; i < k.semak.size() && !megvan(); ++i) {
        const std::vector<std::int32_t>& r = k.semak.at(i);
        std::vector<char> metszet(k.oszlopok, 0);
        for (const std::int32_t c : r)
          metszet.at(static_cast<std::size_t>(c)) = z.at(static_cast<std::size_t>(c));
        const std::vector<char> le = lezaras(k, metszet);
        std::vector<std::int32_t> uj;
        for (const std::int32_t c : r) {
          if (le.at(static_cast<std::size_t>(c)) && !z.at(static_cast<std::size_t>(c))) {
            z.at(static_cast<std::size_t>(c)) = 1;
            uj.push_back(c);
          }
        }
        if (uj.empty()) continue;
        m.lanc.push_back(i);
        m.hozzaadott.push_back(std::move(uj));
        valtozott = true;
      }
    }
    m.megorzott = megvan();
    for (std::size_t c = 0; c < k.oszlopok; ++c) {
      if (z.at(c)) m.zart.push_back(static_cast<std::int32_t>(c));
    }
    ki.push_back(std::move(m));
  }
  return ki;
}

}  // namespace lossless
