// The projection of F+ onto a component: first by resolution, eliminating the attributes outside
// it one at a time (Gottlob 1987), which is quick on ordinary inputs; should that outgrow its
// cap, by the closures of the subsets that can matter, under a cap of their own.
#include <algorithm>

#include "design/tervezes.h"

namespace lossless {
namespace {

// A dependency with a left side inside another's of the same right side makes the other one
// redundant: dropping those keeps the sets small between eliminations.
void tartalmazottat_elhagy(std::vector<ff>& g) {
  // Grouped by right side, smaller left sides first; the kept ones then go back to their order.
  std::vector<std::pair<std::size_t, std::size_t>> rend;  // (size of the left side, position)
  rend.reserve(g.size());
  for (std::size_t i = 0; i < g.size(); ++i) rend.emplace_back(g.at(i).bal.db(), i);
  std::sort(rend.begin(), rend.end(), [&](const auto& a, const auto& b) {
    const ff& x = g.at(a.second);
    const ff& y = g.at(b.second);
    if (x.jobb != y.jobb) return x.jobb < y.jobb;
    return a < b;
  });
  std::vector<std::size_t> marad;
  std::size_t csoport = 0;  // where the current right side's dependencies start in `marad`
  for (const auto& [meret, i] : rend) {
    const ff& d = g.at(i);
    if (marad.empty() || g.at(marad.back()).jobb != d.jobb) csoport = marad.size();
    bool fedett = false;
    for (std::size_t k = csoport; k < marad.size() && !fedett; ++k) {
      fedett = g.at(marad.at(k)).bal.resze(d.bal);
    }
    if (!fedett) marad.push_back(i);
  }
  std::sort(marad.begin(), marad.end());
  std::vector<ff> ki;
  ki.reserve(marad.size());
  for (const std::size_t i : marad) ki.push_back(g.at(i));
  g = std::move(ki);
}

// Horn clauses forget an attribute C by resolution: every X -> C with every Y -> A where Y holds
// C gives X u (Y \ {C}) -> A, and the dependencies naming C go. What follows without C is kept
// exactly. False past `korlat` resolvents.
bool rezolucioval(const std::vector<ff>& f, halmaz r, std::size_t korlat, std::vector<ff>& ki,
                  std::size_t& munka) {
  std::vector<ff> g;
  halmaz nevek;
  for (const ff& d : f) {
    for (const std::int32_t a : d.jobb.kiveve(d.bal).elemek()) {
      halmaz jobb;
      jobb.tesz(static_cast<std::size_t>(a));
      g.push_back({d.bal, jobb, 0});
    }
    nevek = nevek | d.bal | d.jobb;
  }
  tartalmazottat_elhagy(g);
  for (const std::int32_t c : nevek.kiveve(r).elemek()) {
    const auto cu = static_cast<std::size_t>(c);
    std::vector<ff> ad;
    std::vector<ff> kap;
    std::vector<ff> uj;
    for (const ff& d : g) {
      if (d.jobb.van(cu)) {
        ad.push_back(d);
      } else if (d.bal.van(cu)) {
        kap.push_back(d);
      } else {
        uj.push_back(d);
      }
    }
    for (const ff& p : ad) {
      for (const ff& q : kap) {
        halmaz bal = q.bal;
        bal.vesz(cu);
        bal = bal | p.bal;
        if (q.jobb.resze(bal)) continue;
        if (++munka > korlat) return false;
        uj.push_back({bal, q.jobb, 0});
      }
    }
    g = std::move(uj);
    tartalmazottat_elhagy(g);
  }
  ki = std::move(g);
  return true;
}

}  // namespace

vetites vetit(const std::vector<ff>& f, halmaz r, std::size_t korlat) {
  vetites v;
  v.korlat = korlat;
  std::vector<ff> rez;
  if (rezolucioval(f, r, korlat, rez, v.lezarasok)) {
    v.fedes = kanonikus_fedes(rez).fedes;
    return v;
  }
  return vetit_reszhalmazokkal(f, r, korlat);
}

vetites vetit_reszhalmazokkal(const std::vector<ff>& f, halmaz r, std::size_t korlat) {
  vetites v;
  v.korlat = korlat;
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
