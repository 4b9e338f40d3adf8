// The projection of F+ onto a component: first by resolution, eliminating the attributes outside
// it one at a time (Gottlob 1987), which is quick on ordinary inputs; should that outgrow its
// cap, by the closures of the subsets that can matter, under a cap of their own.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "design/tervezes.h"

namespace lossless {
namespace {

// A dependency with a left side inside another's of the same right side makes the other one
// redundant: dropping those keeps the sets small between eliminations.
void tartalmazottat_elhagy(std::vector<ff>& g) {
  // Grouped by right side, smaller left sides first; the kept ones then go back to their order.
  // The sort keys and the kept left sides sit in arrays of their own, so that neither the sort
  // nor the subset tests reach back into `g`: this runs after every elimination.
  struct kulcs {
    std::uint64_t j1, j0;  // the right side, in halmaz's order
    std::size_t meret;     // the size of the left side
    std::size_t i;         // the position
    bool operator<(const kulcs& m) const {
      if (j1 != m.j1) return j1 < m.j1;
      if (j0 != m.j0) return j0 < m.j0;
      return meret != m.meret ? meret < m.meret : i < m.i;
    }
  };
  std::vector<kulcs> rend(g.size());
  bool egyes = true;  // every right side one attribute, as resolution makes them
  for (std::size_t i = 0; i < g.size(); ++i) {
    rend[i] = {g[i].jobb.w[1], g[i].jobb.w[0], g[i].bal.db(), i};
    const std::uint64_t w = g[i].jobb.w[0] | g[i].jobb.w[1];
    egyes = egyes && (g[i].jobb.w[0] == 0 || g[i].jobb.w[1] == 0) && w != 0 && (w & (w - 1)) == 0;
  }
  if (egyes) {
    // The same order in linear time: two stable counting sorts, by the left side's size and
    // then by the right side's attribute (whose order is halmaz's for one-attribute sets).
    const auto attr = [](const kulcs& x) {
      return x.j1 != 0 ? 64 + static_cast<std::size_t>(std::countr_zero(x.j1))
                       : static_cast<std::size_t>(std::countr_zero(x.j0));
    };
    std::vector<kulcs> seged(rend.size());
    const auto szamlalo_rendez = [&](auto kulcsa, std::size_t db) {
      std::vector<std::size_t> hol(db + 1, 0);
      for (const kulcs& x : rend) ++hol[kulcsa(x) + 1];
      for (std::size_t j = 0; j < db; ++j) hol[j + 1] += hol[j];
      for (const kulcs& x : rend) seged[hol[kulcsa(x)]++] = x;
      rend.swap(seged);
    };
    szamlalo_rendez([](const kulcs& x) { return x.meret; }, 129);
    szamlalo_rendez(attr, 128);
  } else {
    std::sort(rend.begin(), rend.end());
  }
  std::vector<char> marad(g.size(), 0);
  std::vector<halmaz> csoport;  // the kept left sides of the current right side
  for (std::size_t k = 0; k < rend.size(); ++k) {
    const kulcs& x = rend[k];
    if (k == 0 || rend[k - 1].j1 != x.j1 || rend[k - 1].j0 != x.j0) csoport.clear();
    const halmaz& bal = g[x.i].bal;
    bool fedett = false;
    for (std::size_t j = 0; j < csoport.size() && !fedett; ++j) fedett = csoport[j].resze(bal);
    if (fedett) continue;
    csoport.push_back(bal);
    marad[x.i] = 1;
  }
  std::size_t db = 0;
  for (std::size_t i = 0; i < g.size(); ++i) {
    if (marad[i]) g[db++] = g[i];
  }
  g.resize(db);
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
