// Candidate keys by Lucchesi and Osborn's enumeration, capped.
#include "design/tervezes.h"

namespace lossless {

halmaz kulcs_lista::prim() const {
  halmaz p;
  for (const halmaz& k : kulcsok) p = p | k;
  return p;
}

halmaz kulcsra_szukit(const std::vector<ff>& f, halmaz s, halmaz u) {
  for (const std::int32_t c : s.elemek()) {
    halmaz t = s;
    t.vesz(static_cast<std::size_t>(c));
    if (u.resze(lezaras(f, t))) s = t;
  }
  return s;
}

kulcs_lista kulcsok_keres(const std::vector<ff>& f, halmaz u, std::size_t korlat) {
  kulcs_lista l;
  halmaz jobbak;
  halmaz balok;
  for (const ff& d : f) {
    jobbak = jobbak | d.jobb.kiveve(d.bal);
    balok = balok | d.bal;
  }
  l.mindben = u.kiveve(jobbak);
  l.egyikben_sem = (u & jobbak).kiveve(balok);
  // The attributes in every key are kept from the start, those in none dropped: the shrinking
  // then only tries the rest.
  l.kulcsok.push_back(kulcsra_szukit(f, u.kiveve(l.egyikben_sem), u));
  for (std::size_t i = 0; i < l.kulcsok.size(); ++i) {
    for (const ff& d : f) {
      const halmaz s = (d.bal | l.kulcsok.at(i).kiveve(d.jobb)) & u;
      bool fedett = false;
      for (const halmaz& k : l.kulcsok) fedett = fedett || k.resze(s);
      if (fedett) continue;
      if (l.kulcsok.size() == korlat) {
        l.tobb_van = true;
        return l;
      }
      l.kulcsok.push_back(kulcsra_szukit(f, s, u));
    }
  }
  return l;
}

}  // namespace lossless
