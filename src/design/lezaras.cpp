// Attribute sets and closures: the one operation every design answer is built from.
#include "design/tervezes.h"

namespace lossless {

std::vector<std::int32_t> halmaz::elemek() const {
  std::vector<std::int32_t> ki;
  for (std::size_t i = 0; i < 2; ++i) {
    for (std::uint64_t m = w[i]; m != 0; m &= m - 1) {
      ki.push_back(
          static_cast<std::int32_t>(i * 64 + static_cast<std::size_t>(std::countr_zero(m))));
    }
  }
  return ki;
}

halmaz lezaras(const std::vector<ff>& f, halmaz x) {
  thread_local std::vector<const ff*> varo;
  varo.clear();
  for (const ff& d : f) varo.push_back(&d);
  return lezaras_mutatokkal(varo, x);
}

// Passes over the dependencies that may still add something: with the sets as two words a
// dependency costs a few instructions, and one that fired or can add nothing leaves the list, so
// a long chain costs its length rather than passes times every dependency.
halmaz lezaras_mutatokkal(std::vector<const ff*>& varo, halmaz x) {
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    std::size_t j = 0;
    for (const ff* d : varo) {
      if (d->jobb.resze(x)) continue;
      if (d->bal.resze(x)) {
        x = x | d->jobb;
        valtozott = true;
        continue;
      }
      varo[j++] = d;
    }
    varo.resize(j);
  }
  return x;
}

bool terv_adat_keszit(const oszlop_kiosztas& k, terv_adat& ki) {
  if (k.oszlopok > kTervOszlopok || k.fuggosegek.size() > kTervFuggosegek) return false;
  ki = terv_adat{};
  ki.oszlopok = k.oszlopok;
  for (std::size_t c = 0; c < k.oszlopok; ++c) ki.univerzum.tesz(c);
  for (std::size_t d = 0; d < k.fuggosegek.size(); ++d) {
    ff x;
    x.eredet = d;
    for (const std::int32_t c : k.fuggosegek.at(d).bal) x.bal.tesz(static_cast<std::size_t>(c));
    for (const std::int32_t c : k.fuggosegek.at(d).jobb) x.jobb.tesz(static_cast<std::size_t>(c));
    ki.f.push_back(x);
  }
  for (const auto& s : k.semak) {
    halmaz r;
    for (const std::int32_t c : s) r.tesz(static_cast<std::size_t>(c));
    ki.semak.push_back(r);
  }
  return true;
}

}  // namespace lossless
