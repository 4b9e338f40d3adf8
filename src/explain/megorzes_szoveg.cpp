// The dependency-preservation section in words, shared by the terminal and the page.
#include <string>

#include "explain/magyarazat.h"

namespace lossless {

std::vector<std::string> megorzes_sorai(const magyarazat& m, nyelv ny,
                                        const std::function<std::string(std::size_t)>& nev,
                                        const std::function<std::string(std::size_t)>& fuggoseg) {
  const auto t = [&](szoveg sz, const std::vector<std::string>& arg = {}) {
    return szoveget(ny, sz, arg);
  };
  const auto halmaz = [&](const std::vector<std::int32_t>& oszlopok) {
    std::string s = "{";
    for (std::size_t i = 0; i < oszlopok.size(); ++i) {
      if (i) s += ", ";
      s += nev(static_cast<std::size_t>(oszlopok.at(i)));
    }
    return s + "}";
  };
  std::vector<std::string> sorok{t(szoveg::megorzes_cim)};
  if (m.be.semak.empty()) {
    sorok.push_back(t(szoveg::nincs_komponens));
    return sorok;
  }
  if (!m.kicsi) {
    sorok.push_back(
        t(szoveg::megorzes_nagy, {std::to_string(m.be.semak.size()),
                                  std::to_string(m.oszlopok.size()), std::to_string(kKorlat)}));
    return sorok;
  }
  std::string elveszett;
  for (std::size_t d = 0; d < m.megorzesek.size(); ++d) {
    const megorzes& x = m.megorzesek.at(d);
    const fuggoseg_oszlopai& f = m.kiosztas.fuggosegek.at(d);
    if (x.megorzott) {
      std::string lanc;
      for (std::size_t i = 0; i < x.lanc.size(); ++i) {
        if (i) lanc += "; ";
        const std::size_t r = x.lanc.at(i);
        lanc += t(szoveg::lanc_elem, {std::to_string(r + 1), halmaz(m.kiosztas.semak.at(r)),
                                      halmaz(x.hozzaadott.at(i))});
      }
      if (lanc.empty()) lanc = t(szoveg::trivialis);
      sorok.push_back(
          t(szoveg::megorzott, {std::to_string(d + 1), fuggoseg(d), halmaz(f.bal), lanc}));
      continue;
    }
    std::vector<std::int32_t> kint;
    for (const std::int32_t c : f.jobb) {
      if (!std::binary_search(x.zart.begin(), x.zart.end(), c)) kint.push_back(c);
    }
    sorok.push_back(
        t(szoveg::elveszett, {std::to_string(d + 1), fuggoseg(d), halmaz(x.zart), halmaz(kint)}));
    if (!elveszett.empty()) elveszett += ", ";
    elveszett += std::to_string(d + 1);
  }
  sorok.push_back(elveszett.empty() ? t(szoveg::megorzi) : t(szoveg::elveszettek, {elveszett}));
  return sorok;
}

}  // namespace lossless
