// Proposals from scratch (3NF synthesis, BCNF decomposition) and the repair of the user's own
// decomposition, each checked by the chase and the preservation test before it is handed out.
#include <algorithm>

#include "certificate/megorzes.h"
#include "design/tervezes.h"

namespace lossless {
namespace {

std::vector<sema> nevekkel(const std::vector<halmaz>& semak,
                           const std::vector<std::string>& nevek) {
  std::vector<sema> ki;
  for (const halmaz& r : semak) {
    sema s;
    for (const std::int32_t c : r.elemek()) s.push_back(nevek.at(static_cast<std::size_t>(c)));
    ki.push_back(std::move(s));
  }
  return ki;
}

// A schema inside another is dropped: the join of the larger one's projection holds it.
std::vector<halmaz> tartalmazottak_nelkul(const std::vector<halmaz>& semak) {
  std::vector<halmaz> ki;
  for (std::size_t i = 0; i < semak.size(); ++i) {
    bool benne = false;
    for (std::size_t j = 0; j < semak.size() && !benne; ++j) {
      if (j == i || !semak.at(i).resze(semak.at(j))) continue;
      // Of two equal schemas the first stays.
      benne = semak.at(i) != semak.at(j) || j < i;
    }
    if (!benne) ki.push_back(semak.at(i));
  }
  return ki;
}

void lezar_javaslat(javaslat& j, const terv_adat& a, const std::vector<std::string>& nevek,
                    const std::vector<fuggoseg>& fuggosegek) {
  j.eredmeny = felbontas_ellenoriz(j.semak, nevek, fuggosegek);
  const kanonikus c = kanonikus_fedes(a.f);
  j.formak.clear();
  // The same share of the work per schema as in the explanation.
  const std::size_t korlat =
      std::min(kVetitesKorlat, kVetitesKeret / std::max<std::size_t>(1, j.semak.size()));
  for (const halmaz& r : j.semak) j.formak.push_back(komponens_elemez(c.fedes, r, korlat).forma);
}

bool mind_harmadik(const javaslat& j) {
  return std::all_of(j.formak.begin(), j.formak.end(), [](normal_forma f) {
    return f == normal_forma::nf3 || f == normal_forma::bcnf;
  });
}

halmaz legkisebb_kulcs(const kulcs_lista& l) {
  halmaz k = l.kulcsok.front();
  for (const halmaz& x : l.kulcsok) {
    if (x.db() < k.db()) k = x;
  }
  return k;
}

}  // namespace

felbontas_ellenorzes felbontas_ellenoriz(const std::vector<halmaz>& semak,
                                         const std::vector<std::string>& nevek,
                                         const std::vector<fuggoseg>& fuggosegek) {
  felbontas_ellenorzes e;
  const std::vector<sema> s = nevekkel(semak, nevek);
  const std::vector<std::string> fejlec = fejlec_feltolt(s);
  e.vesztesegmentes = !s.empty() && vesztesegmentes(fuggoseg_ellenorzes(
                                        fuggosegek, fejlec, tablazat_feltolt(s, fejlec)));
  const std::vector<megorzes> m = megorzes_vizsgal(oszlopok_kioszt(s, fuggosegek, fejlec));
  for (std::size_t d = 0; d < m.size(); ++d) {
    if (!m.at(d).megorzott) e.elvesztett.push_back(d);
  }
  return e;
}

javaslat harmadik_normal_szintezis(const terv_adat& a, const std::vector<std::string>& nevek,
                                   const std::vector<fuggoseg>& fuggosegek) {
  const kanonikus c = kanonikus_fedes(a.f);
  const kulcs_lista kulcsok = kulcsok_keres(c.fedes, a.univerzum);
  // Groups of left sides: equivalent ones merged (Bernstein), or, should a merged schema miss
  // 3NF, equal ones only (the textbook synthesis, always 3NF from a canonical cover).
  const auto szintezis = [&](bool osszevon) {
    std::vector<halmaz> balok;
    std::vector<halmaz> semak;
    for (const ff& d : c.fedes) {
      const halmaz le = lezaras(c.fedes, d.bal);
      std::size_t i = 0;
      for (; i < balok.size(); ++i) {
        const halmaz& b = balok.at(i);
        if (osszevon ? (b.resze(le) && d.bal.resze(lezaras(c.fedes, b))) : b == d.bal) break;
      }
      if (i == balok.size()) {
        balok.push_back(d.bal);
        semak.emplace_back();
      }
      semak.at(i) = semak.at(i) | d.bal | d.jobb;
    }
    javaslat j;
    j.semak = tartalmazottak_nelkul(semak);
    const bool van_kulcs = std::any_of(j.semak.begin(), j.semak.end(), [&](const halmaz& r) {
      return a.univerzum.resze(lezaras(c.fedes, r));
    });
    if (!van_kulcs) {
      j.semak.push_back(legkisebb_kulcs(kulcsok));
      j.megtartott_kulcs = true;
    }
    lezar_javaslat(j, a, nevek, fuggosegek);
    return j;
  };
  javaslat j = szintezis(true);
  if (!mind_harmadik(j)) j = szintezis(false);
  return j;
}

javaslat bcnf_felbontas(const terv_adat& a, const std::vector<std::string>& nevek,
                        const std::vector<fuggoseg>& fuggosegek) {
  const kanonikus c = kanonikus_fedes(a.f);
  std::vector<halmaz> kesz;
  std::vector<halmaz> varo{a.univerzum};
  while (!varo.empty()) {
    const halmaz r = varo.front();
    varo.erase(varo.begin());
    const komponens_elemzes e = komponens_elemez(c.fedes, r);
    // Past the projection's cap a component stays as it is; its form then says so.
    if (e.forma == normal_forma::bcnf || !e.van_tanu) {
      kesz.push_back(r);
      continue;
    }
    const halmaz le = lezaras(c.fedes, e.tanu.bal) & r;
    varo.push_back(le);
    varo.push_back(r.kiveve(le.kiveve(e.tanu.bal)));
  }
  javaslat j;
  j.semak = tartalmazottak_nelkul(kesz);
  lezar_javaslat(j, a, nevek, fuggosegek);
  return j;
}

javaslat javit(const terv_adat& a, const std::vector<std::string>& nevek,
               const std::vector<fuggoseg>& fuggosegek, bool formakkal) {
  javaslat j;
  j.semak = a.semak;
  j.eredmeny = felbontas_ellenoriz(j.semak, nevek, fuggosegek);
  for (const std::size_t d : j.eredmeny.elvesztett) {
    const halmaz r = a.f.at(d).bal | a.f.at(d).jobb;
    j.megorzo_komponensek.emplace_back(d, r);
    j.semak.push_back(r);
  }
  // Losslessness is asked last: a component added for a dependency may bring in a name that no
  // schema held, and the join must then recover that column too.
  j.eredmeny = felbontas_ellenoriz(j.semak, nevek, fuggosegek);
  if (!j.eredmeny.vesztesegmentes) {
    // A component holding a key of the universe makes any decomposition lossless: its row of the
    // tableau becomes all "a".
    const kulcs_lista l = kulcsok_keres(kanonikus_fedes(a.f).fedes, a.univerzum);
    j.kulcs_komponens = legkisebb_kulcs(l);
    j.kulcs_legkisebb = !l.tobb_van;
    j.semak.push_back(j.kulcs_komponens);
  }
  if (formakkal) {
    lezar_javaslat(j, a, nevek, fuggosegek);
  } else {
    j.eredmeny = felbontas_ellenoriz(j.semak, nevek, fuggosegek);
  }
  return j;
}

bool bemenetkent(const javaslat& j, const std::vector<std::string>& nevek,
                 const std::vector<fuggoseg>& fuggosegek, std::string& ki) {
  ki.clear();
  const auto sor = [&](const std::string& s) {
    // A line must read back as itself: not empty, no CR before its end, no end-of-input byte.
    if (s.empty() || s.back() == '\r' || s.find('\x1a') != std::string::npos) return false;
    ki += s;
    ki += '\n';
    return true;
  };
  const auto lista = [](const std::vector<std::string>& l) {
    std::string s;
    for (std::size_t i = 0; i < l.size(); ++i) {
      if (i) s += ',';
      s += l.at(i);
    }
    return s;
  };
  for (const halmaz& r : j.semak) {
    std::vector<std::string> l;
    for (const std::int32_t c : r.elemek()) {
      const std::string& n = nevek.at(static_cast<std::size_t>(c));
      if (n.find("->") != std::string::npos) return false;
      l.push_back(n);
    }
    if (!sor(lista(l))) return false;
  }
  for (const fuggoseg& f : fuggosegek) {
    if (!sor(lista(f.bal) + "->" + lista(f.jobb))) return false;
  }
  return true;
}

}  // namespace lossless
