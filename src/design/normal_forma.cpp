// A component's keys and highest normal form, with a witness for the first form it fails.
#include <algorithm>

#include "design/tervezes.h"

namespace lossless {

komponens_elemzes komponens_elemez(const std::vector<ff>& f, halmaz r, std::size_t korlat) {
  komponens_elemzes e;
  e.r = r;
  e.v = vetit(f, r, korlat);
  if (!e.v.kesz) {
    // A dependency of the cover inside R whose left side is no superkey of R still refutes BCNF.
    e.forma = normal_forma::eldontetlen;
    for (const ff& d : f) {
      if (d.bal.resze(r) && d.jobb.resze(r) && !r.resze(lezaras(f, d.bal))) {
        e.van_tanu = true;
        e.tanu = {normal_forma::bcnf, d.bal, d.jobb.elemek().front(), {}};
        break;
      }
    }
    return e;
  }
  const std::vector<ff>& g = e.v.fedes;
  e.k = kulcsok_keres(g, r);
  // The tests on a cover of the projection suffice: a violation of BCNF or 3NF shows in a
  // dependency of any cover with single right sides.
  const auto szuperkulcs = [&](const halmaz& x) { return r.resze(lezaras(g, x)); };
  const ff* bcnf_serto = nullptr;
  for (const ff& d : g) {
    if (!szuperkulcs(d.bal)) {
      bcnf_serto = &d;
      break;
    }
  }
  if (bcnf_serto == nullptr) {
    e.forma = normal_forma::bcnf;
    return e;
  }
  e.van_tanu = true;
  e.tanu = {normal_forma::bcnf, bcnf_serto->bal, bcnf_serto->jobb.elemek().front(), {}};
  const halmaz prim = e.k.prim();
  // Past the key cap only the keys found prove an attribute prime: 3NF still holds when each
  // violation's right side is in one of them; otherwise 2NF and 3NF are not decided.
  if (e.k.tobb_van) {
    for (const ff& d : g) {
      if (!szuperkulcs(d.bal) && !prim.van(static_cast<std::size_t>(d.jobb.elemek().front()))) {
        e.forma = normal_forma::eldontetlen;
        return e;
      }
    }
    e.forma = normal_forma::nf3;
    return e;
  }
  // 2NF: a key less one attribute is the largest proper subset; closures only grow with the set.
  for (const halmaz& k : e.k.kulcsok) {
    for (const std::int32_t b : k.elemek()) {
      halmaz x = k;
      x.vesz(static_cast<std::size_t>(b));
      const halmaz nem_prim = (lezaras(g, x) & r).kiveve(prim);
      if (nem_prim.ures()) continue;
      e.forma = normal_forma::nf1;
      e.tanu = {normal_forma::nf2, x, nem_prim.elemek().front(), k};
      return e;
    }
  }
  for (const ff& d : g) {
    const std::int32_t a = d.jobb.elemek().front();
    if (!szuperkulcs(d.bal) && !prim.van(static_cast<std::size_t>(a))) {
      e.forma = normal_forma::nf2;
      e.tanu = {normal_forma::nf3, d.bal, a, {}};
      return e;
    }
  }
  e.forma = normal_forma::nf3;
  return e;
}

tervezes tervez(const terv_adat& a) {
  tervezes t;
  t.szamolt = true;
  t.fedes = kanonikus_fedes(a.f);
  t.kulcsok = kulcsok_keres(t.fedes.fedes, a.univerzum);
  const std::size_t korlat =
      a.semak.empty() ? kVetitesKorlat : std::min(kVetitesKorlat, kVetitesKeret / a.semak.size());
  for (const halmaz& r : a.semak) {
    t.komponensek.push_back(komponens_elemez(t.fedes.fedes, r, korlat));
  }
  return t;
}

const char* forma_nev(normal_forma f) {
  switch (f) {
    case normal_forma::nf1:
      return "1NF";
    case normal_forma::nf2:
      return "2NF";
    case normal_forma::nf3:
      return "3NF";
    case normal_forma::bcnf:
      return "BCNF";
    case normal_forma::eldontetlen:
      break;
  }
  return "undecided";
}

}  // namespace lossless
