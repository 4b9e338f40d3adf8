#include "certificate/megorzes.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>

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

namespace {

// The chain from one left side, run to its end; the dependencies with that left side read
// their answers off it. Closures are shared by the whole test: a component is closed again
// only when Z gained one of its columns, and a set already closed is looked up.
class megorzo {
 public:
  explicit megorzo(const oszlop_kiosztas& k) : k_(k), tartalmazza_(k.oszlopok) {
    for (std::size_t i = 0; i < k.semak.size(); ++i) {
      for (const std::int32_t c : k.semak.at(i)) {
        tartalmazza_.at(static_cast<std::size_t>(c)).push_back(i);
      }
    }
  }

  struct futas {
    std::vector<std::size_t> lanc;
    std::vector<std::vector<std::int32_t>> hozzaadott;
    std::vector<std::size_t> mikor;  // per column: the chain steps before it was in Z, or npos
  };

  const futas& lanc(const std::vector<std::int32_t>& bal) {
    const auto [hol, uj] = futasok_.try_emplace(bal);
    if (uj) hol->second = fut(bal);
    return hol->second;
  }

 private:
  futas fut(const std::vector<std::int32_t>& bal) {
    futas f;
    f.mikor.assign(k_.oszlopok, std::string::npos);
    std::vector<char> z(k_.oszlopok, 0);
    // Per component, how many of its columns Z holds, and how many it held at its last closure.
    std::vector<std::size_t> benne(k_.semak.size(), 0);
    std::vector<std::size_t> lezart(k_.semak.size(), std::string::npos);
    const auto felvesz = [&](std::size_t c) {
      z.at(c) = 1;
      f.mikor.at(c) = f.lanc.size();
      for (const std::size_t i : tartalmazza_.at(c)) ++benne.at(i);
    };
    for (const std::int32_t c : bal) felvesz(static_cast<std::size_t>(c));
    for (bool valtozott = true; valtozott;) {
      valtozott = false;
      for (std::size_t i = 0; i < k_.semak.size(); ++i) {
        if (lezart.at(i) == benne.at(i)) continue;  // Z n Ri as at its last closure: nothing new
        lezart.at(i) = benne.at(i);
        const std::vector<std::int32_t>& r = k_.semak.at(i);
        std::vector<char> metszet(k_.oszlopok, 0);
        for (const std::int32_t c : r)
          metszet.at(static_cast<std::size_t>(c)) = z.at(static_cast<std::size_t>(c));
        const std::vector<char>& le = lezar(metszet);
        std::vector<std::int32_t> hozza;
        for (const std::int32_t c : r) {
          if (le.at(static_cast<std::size_t>(c)) && !z.at(static_cast<std::size_t>(c))) {
            hozza.push_back(c);
          }
        }
        if (hozza.empty()) continue;
        f.lanc.push_back(i);
        for (const std::int32_t c : hozza) felvesz(static_cast<std::size_t>(c));
        f.hozzaadott.push_back(std::move(hozza));
        valtozott = true;
      }
    }
    return f;
  }

  const std::vector<char>& lezar(const std::vector<char>& kezdo) {
    const auto [hol, uj] = lezarasok_.try_emplace(kezdo);
    if (uj) hol->second = lezaras(k_, kezdo);
    return hol->second;
  }

  const oszlop_kiosztas& k_;
  std::vector<std::vector<std::size_t>> tartalmazza_;
  std::map<std::vector<std::int32_t>, futas> futasok_;
  std::map<std::vector<char>, std::vector<char>> lezarasok_;
};

}  // namespace

std::vector<megorzes> megorzes_vizsgal(const oszlop_kiosztas& k) {
  std::vector<megorzes> ki;
  megorzo mo(k);
  for (const fuggoseg_oszlopai& f : k.fuggosegek) {
    const megorzo::futas& l = mo.lanc(f.bal);
    // The chain stops at the step that brings in the last column of the right side.
    std::size_t lepes = 0;
    bool megvan = true;
    for (const std::int32_t c : f.jobb) {
      const std::size_t mikor = l.mikor.at(static_cast<std::size_t>(c));
      if (mikor == std::string::npos) {
        megvan = false;
        break;
      }
      lepes = std::max(lepes, mikor);
    }
    if (!megvan) lepes = l.lanc.size();
    megorzes m;
    m.megorzott = megvan;
    m.lanc.assign(l.lanc.begin(), l.lanc.begin() + static_cast<std::ptrdiff_t>(lepes));
    m.hozzaadott.assign(l.hozzaadott.begin(),
                        l.hozzaadott.begin() + static_cast<std::ptrdiff_t>(lepes));
    for (std::size_t c = 0; c < k.oszlopok; ++c) {
      if (l.mikor.at(c) <= lepes) m.zart.push_back(static_cast<std::int32_t>(c));
    }
    ki.push_back(std::move(m));
  }
  return ki;
}

}  // namespace lossless
