#include "certificate/megorzes.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>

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

// A set of columns as bits, a word per 64 columns.
using bitek = std::vector<std::uint64_t>;

struct bitek_hash {
  std::size_t operator()(const bitek& b) const {
    std::uint64_t h = 0x9E3779B97F4A7C15ULL;
    for (const std::uint64_t w : b) h = (h ^ w) * 0xBF58476D1CE4E5B9ULL + (h >> 29);
    return static_cast<std::size_t>(h);
  }
};

// The chain from one left side, run to its end; the dependencies with that left side read
// their answers off it. Closures are shared by the whole test: a component is closed again
// only when Z gained one of its columns, and a set already closed is looked up (the sets are
// bit words, so a look-up costs a few words, not a pass over the dependencies).
class megorzo {
 public:
  explicit megorzo(const oszlop_kiosztas& k)
      : k_(k),
        w_((k.oszlopok + 63) / 64),
        hol_(k.oszlopok),
        hianyzik_(k.fuggosegek.size()),
        pecset_(k.fuggosegek.size(), 0) {
    for (const std::vector<std::int32_t>& r : k.semak) {
      bitek b(w_, 0);
      for (const std::int32_t c : r) be(b, static_cast<std::size_t>(c));
      semak_.push_back(std::move(b));
    }
    for (std::size_t d = 0; d < k.fuggosegek.size(); ++d) {
      const fuggoseg_oszlopai& f = k.fuggosegek.at(d);
      if (f.bal.empty()) ures_bal_.push_back(d);
      for (const std::int32_t c : f.bal) hol_.at(static_cast<std::size_t>(c)).push_back(d);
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
  static void be(bitek& b, std::size_t c) { b.at(c / 64) |= std::uint64_t{1} << (c % 64); }
  static bool benne(const bitek& b, std::size_t c) { return (b.at(c / 64) >> (c % 64)) & 1U; }

  futas fut(const std::vector<std::int32_t>& bal) {
    futas f;
    f.mikor.assign(k_.oszlopok, std::string::npos);
    bitek z(w_, 0);
    const auto felvesz = [&](std::size_t c) {
      be(z, c);
      f.mikor.at(c) = f.lanc.size();
    };
    for (const std::int32_t c : bal) felvesz(static_cast<std::size_t>(c));
    // Per component, Z n Ri at its last closure; nothing new can come while it stays so.
    std::vector<bitek> utolso(k_.semak.size());
    bitek metszet(w_, 0);
    for (bool valtozott = true; valtozott;) {
      valtozott = false;
      for (std::size_t i = 0; i < k_.semak.size(); ++i) {
        const bitek& r = semak_.at(i);
        for (std::size_t j = 0; j < w_; ++j) metszet.at(j) = z.at(j) & r.at(j);
        if (utolso.at(i) == metszet) continue;
        utolso.at(i) = metszet;
        const bitek& le = lezar(metszet);
        std::vector<std::int32_t> hozza;
        for (const std::int32_t c : k_.semak.at(i)) {
          const auto o = static_cast<std::size_t>(c);
          if (benne(le, o) && !benne(z, o)) hozza.push_back(c);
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

  // The closure under every dependency (the linear counter algorithm), looked up once made.
  const bitek& lezar(const bitek& kezdo) {
    const auto [hol, uj] = lezarasok_.try_emplace(kezdo);
    if (!uj) return hol->second;
    bitek benne_ = kezdo;
    std::vector<std::size_t> varo;
    for (std::size_t c = 0; c < k_.oszlopok; ++c) {
      if (benne(benne_, c)) varo.push_back(c);
    }
    ++kor_;
    const auto felvesz = [&](std::size_t d) {
      for (const std::int32_t c : k_.fuggosegek.at(d).jobb) {
        const auto o = static_cast<std::size_t>(c);
        if (!benne(benne_, o)) {
          be(benne_, o);
          varo.push_back(o);
        }
      }
    };
    for (const std::size_t d : ures_bal_) felvesz(d);
    while (!varo.empty()) {
      const std::size_t c = varo.back();
      varo.pop_back();
      for (const std::size_t d : hol_.at(c)) {
        if (pecset_.at(d) != kor_) {  // first met in this closure: all of its left side missing
          pecset_.at(d) = kor_;
          hianyzik_.at(d) = k_.fuggosegek.at(d).bal.size();
        }
        if (--hianyzik_.at(d) == 0) felvesz(d);
      }
    }
    hol->second = std::move(benne_);
    return hol->second;
  }

  const oszlop_kiosztas& k_;
  std::size_t w_;
  std::vector<bitek> semak_;
  std::vector<std::vector<std::size_t>>
      hol_;                            // per column, the dependencies whose left side names it
  std::vector<std::size_t> ures_bal_;  // the dependencies with an empty left side
  std::vector<std::size_t> hianyzik_;  // per dependency, its left-side columns still outside
  std::vector<std::size_t> pecset_;    // the closure that last set hianyzik_
  std::size_t kor_ = 0;
  std::map<std::vector<std::int32_t>, futas> futasok_;
  std::unordered_map<bitek, bitek, bitek_hash> lezarasok_;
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
