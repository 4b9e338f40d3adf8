// The projection of F+ onto a component, by the closures of the subsets that can matter.
#include "design/tervezes.h"

namespace lossless {

vetites vetit(const std::vector<ff>& f, halmaz r, std::size_t korlat) {
  vetites v;
  // An attribute on no left side adds nothing to a closure but itself, so a left side holding it
  // is implied by the same left side without it.
  halmaz balok;
  for (const ff& d : f) balok = balok | d.bal;
  const std::vector<std::int32_t> jelolt = (r & balok).elemek();
  const std::size_t m = jelolt.size();
  std::vector<halmaz> szuperkulcsok;  // of R, minimal among those met
  std::vector<ff> g;
  // Smallest subsets first, so that a superkey is met before its supersets, which are skipped.
  for (std::size_t meret = 0; meret <= m; ++meret) {
    std::vector<std::size_t> ind(meret);
    for (std::size_t i = 0; i < meret; ++i) ind.at(i) = i;
    for (;;) {
      halmaz x;
      for (const std::size_t i : ind) x.tesz(static_cast<std::size_t>(jelolt.at(i)));
      bool kihagy = false;
      for (const halmaz& s : szuperkulcsok) kihagy = kihagy || s.resze(x);
      if (!kihagy) {
        if (v.lezarasok == korlat) {
          v.kesz = false;
          return v;
        }
        ++v.lezarasok;
        const halmaz le = lezaras(f, x);
        if (r.resze(le)) szuperkulcsok.push_back(x);
        const halmaz uj = (le & r).kiveve(lezaras(g, x));
        if (!uj.ures()) g.push_back({x, uj, 0});
      }
      // The next combination of `meret` out of `m`.
      std::size_t i = meret;
      while (i > 0 && ind.at(i - 1) == m - meret + i - 1) --i;
      if (i == 0) break;
      ++ind.at(i - 1);
      for (std::size_t j = i; j < meret; ++j) ind.at(j) = ind.at(j - 1) + 1;
    }
  }
  v.fedes = kanonikus_fedes(g).fedes;
  return v;
}

}  // namespace lossless
