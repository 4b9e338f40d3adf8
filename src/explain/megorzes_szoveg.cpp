// The dependency-preservation section in words, shared by the terminal and the page. A line per
// dependency, each bounded: a set shows at most kHalmazNevek names and a chain at most
// kLancElemek components, the rest counted ("… +N"), so that a hundred components of a hundred
// names cannot make a line of megabytes.
#include <algorithm>
#include <string>

#include "explain/hatar_szovegek.h"
#include "explain/magyarazat.h"

namespace lossless {
namespace {

constexpr std::size_t kHalmazNevek = 6;
constexpr std::size_t kLancElemek = 4;

std::string tobb(std::size_t n) { return "… +" + std::to_string(n); }

}  // namespace

std::vector<std::string> megorzes_sorai(const magyarazat& m, nyelv ny,
                                        const std::function<std::string(std::size_t)>& nev,
                                        const std::function<std::string(std::size_t)>& fuggoseg) {
  const auto t = [&](szoveg sz, const std::vector<std::string>& arg = {}) {
    return szoveget(ny, sz, arg);
  };
  const auto halmaz = [&](const std::vector<std::int32_t>& oszlopok) {
    std::string s = "{";
    const std::size_t db = std::min(oszlopok.size(), kHalmazNevek);
    for (std::size_t i = 0; i < db; ++i) {
      if (i) s += ", ";
      s += nev(static_cast<std::size_t>(oszlopok.at(i)));
    }
    if (db < oszlopok.size()) s += ", " + tobb(oszlopok.size() - db);
    return s + "}";
  };
  std::vector<std::string> sorok{t(szoveg::megorzes_cim)};
  if (m.be.semak.empty()) {
    sorok.push_back(t(szoveg::nincs_komponens));
    return sorok;
  }
  if (m.sok_fuggoseg) {
    sorok.push_back(
        hatar_szoveget(ny, hatar_szoveg::megorzes_sok,
                       {std::to_string(m.be.fuggosegek.size()), std::to_string(kFuggosegKorlat)}));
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
      // A long chain keeps its first and last kLancElemek / 2 components.
      std::string lanc;
      const std::size_t n = x.lanc.size();
      for (std::size_t i = 0; i < n; ++i) {
        if (n > kLancElemek && i == kLancElemek / 2) {
          lanc += "; " + tobb(n - kLancElemek);
          i = n - kLancElemek / 2;
        }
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
