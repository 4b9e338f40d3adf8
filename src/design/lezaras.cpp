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

// Passes until nothing is added: with the sets as two words a dependency costs a few
// instructions, and a pass adds at least one attribute, so at most 100 passes within the limit.
halmaz lezaras(const std::vector<ff>& f, halmaz x) {
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const ff& d : f) {
      if (d.bal.resze(x) && !d.jobb.resze(x)) {
        x = x | d.jobb;
        valtozott = true;
      }
    }
  }
  return x;
}

bool terv_adat_keszit(const oszlop_kiosztas& k, terv_adat& ki) {
  if (k.oszlopok > kTervOszlopok) return false;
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
