// Writing a certificate: the chase with its merge log, then either the steps that the all-"a"
// row needs or the final tableau as a counterexample relation, streamed line by line.
#include <algorithm>
#include <map>
#include <numeric>

#include "certificate/bizonyitas.h"
#include "certificate/megorzes.h"
#include "certificate/oszlopok.h"
#include "certificate/tanusitvany.h"
#include "certificate/tervezes_tanu.h"
#include "tableau/hajsza.h"

namespace lossless {
namespace {

void fejlec_sor(std::ostream& ki, bool vesztesegmentes, std::size_t r, const oszlop_kiosztas& k,
                std::size_t d) {
  ki << R"({"format":"lossless-certificate","version":2,"verdict":")"
     << (vesztesegmentes ? "lossless" : "lossy") << R"(","rows":)" << r << R"(,"header_columns":)"
     << k.fejlec << R"(,"columns":)" << k.oszlopok << R"(,"dependencies":)" << d << "}\n";
}

// The chase leaves out the columns that can change nothing else: those on a right side only.
// Rows that agree on a dependency's left side must still agree there for the relation to satisfy
// it, so they are made equal here; no left side reads such a column, so one pass suffices.
void csak_jobb_oldali_oszlopok(const oszlop_kiosztas& k, std::size_t sorok,
                               std::vector<std::int32_t>& ertek) {
  const std::size_t c_db = k.oszlopok;
  std::vector<std::vector<std::int32_t>> uf(c_db);
  const auto gyoker = [&](std::vector<std::int32_t>& u, std::int32_t v) {
    while (u.at(static_cast<std::size_t>(v)) != v) {
      u.at(static_cast<std::size_t>(v)) =
          u.at(static_cast<std::size_t>(u.at(static_cast<std::size_t>(v))));
      v = u.at(static_cast<std::size_t>(v));
    }
    return v;
  };
  for (const fuggoseg_oszlopai& f : k.fuggosegek) {
    std::map<std::vector<std::int32_t>, std::int32_t> elso;
    std::vector<std::int32_t> kulcs;
    for (std::size_t r = 0; r < sorok; ++r) {
      kulcs.clear();
      for (const std::int32_t c : f.bal)
        kulcs.push_back(ertek.at(r * c_db + static_cast<std::size_t>(c)));
      const auto [hol, uj] = elso.try_emplace(kulcs, static_cast<std::int32_t>(r));
      if (uj) continue;
      const auto f_sor = static_cast<std::size_t>(hol->second);
      for (const std::int32_t c : f.jobb) {
        const auto o = static_cast<std::size_t>(c);
        if (ertek.at(r * c_db + o) == ertek.at(f_sor * c_db + o)) continue;
        std::vector<std::int32_t>& u = uf.at(o);
        if (u.empty()) {
          u.resize(sorok);
          std::iota(u.begin(), u.end(), 0);
        }
        const std::int32_t a = gyoker(u, static_cast<std::int32_t>(r));
        const std::int32_t b = gyoker(u, hol->second);
        u.at(static_cast<std::size_t>(std::max(a, b))) = std::min(a, b);  // the lowest row leads
      }
    }
  }
  for (std::size_t c = 0; c < c_db; ++c) {
    std::vector<std::int32_t>& u = uf.at(c);
    if (u.empty()) continue;
    for (std::size_t r = 0; r < sorok; ++r) {
      ertek.at(r * c_db + c) = gyoker(u, static_cast<std::int32_t>(r)) + 1;
    }
  }
}

// One line per dependency: preserved with the chain of components, or lost with the closed set.
void megorzes_sorok(std::ostream& ki, const oszlop_kiosztas& k) {
  if (k.semak.empty() || !korlaton_belul(k)) return;  // nothing to preserve without components
  const std::vector<megorzes> m = megorzes_vizsgal(k);
  for (std::size_t d = 0; d < m.size(); ++d) {
    ki << R"({"dependency":)" << d + 1;
    if (m.at(d).megorzott) {
      ki << R"(,"preserved":true,"via":[)";
      for (std::size_t i = 0; i < m.at(d).lanc.size(); ++i)
        ki << (i ? "," : "") << m.at(d).lanc.at(i) + 1;
    } else {
      ki << R"(,"preserved":false,"closed":[)";
      for (std::size_t i = 0; i < m.at(d).zart.size(); ++i)
        ki << (i ? "," : "") << m.at(d).zart.at(i) + 1;
    }
    ki << "]}\n";
  }
  tervezes_sorok_ir(ki, k);
}

// The header cells that hold "a" at the end of a lossy chase, replayed from its log: a column's
// "a" cells start as one class, every logged merge joins two cells' classes, and a cell ends as
// "a" when its class holds one. A union-find over only the cells that are "a" at the start or
// named by a merge (a merge joins two classes, so a column has fewer merges than such cells),
// found by binary search in their sorted keys: it costs the input and the merges, never rows x
// columns, and no hash that an input could aim at. A row's other cells are its own "b".
ritka_tablazat a_cellak(const oszlop_kiosztas& k, const std::vector<osszevonas>& naplo) {
  const std::uint64_t h = k.fejlec;
  std::vector<std::uint64_t> kulcsok;  // row * H + column
  for (std::size_t r = 0; r < k.semak.size(); ++r) {
    for (const std::int32_t c : k.semak[r])
      kulcsok.push_back(r * h + static_cast<std::uint64_t>(c));
  }
  for (const osszevonas& o : naplo) {
    const auto c = static_cast<std::uint64_t>(o.oszlop);
    if (c >= h) continue;  // outside the header: never "a"
    kulcsok.push_back(static_cast<std::uint64_t>(o.egyik) * h + c);
    kulcsok.push_back(static_cast<std::uint64_t>(o.masik) * h + c);
  }
  std::sort(kulcsok.begin(), kulcsok.end());
  kulcsok.erase(std::unique(kulcsok.begin(), kulcsok.end()), kulcsok.end());
  kulcsok.shrink_to_fit();
  const auto cella = [&](std::uint64_t kulcs) {
    return static_cast<std::size_t>(std::lower_bound(kulcsok.begin(), kulcsok.end(), kulcs) -
                                    kulcsok.begin());
  };
  std::vector<std::size_t> szulo(kulcsok.size());
  std::iota(szulo.begin(), szulo.end(), std::size_t{0});
  std::vector<char> a(kulcsok.size(), 0);
  const auto gyoker = [&](std::size_t x) {
    while (szulo[x] != x) x = szulo[x] = szulo[szulo[x]];
    return x;
  };
  const auto egyesit = [&](std::size_t x, std::size_t y) {
    x = gyoker(x);
    y = gyoker(y);
    if (x == y) return;
    szulo[y] = x;
    a[x] = static_cast<char>(a[x] | a[y]);
  };
  std::vector<std::size_t> elso_a(k.fejlec, kulcsok.size());  // a column's first "a" cell
  for (std::size_t r = 0; r < k.semak.size(); ++r) {
    for (const std::int32_t c : k.semak[r]) {
      const std::size_t x = cella(r * h + static_cast<std::uint64_t>(c));
      a[x] = 1;
      std::size_t& elso = elso_a[static_cast<std::size_t>(c)];
      if (elso == kulcsok.size()) elso = x;
      egyesit(elso, x);
    }
  }
  for (const osszevonas& o : naplo) {
    const auto c = static_cast<std::uint64_t>(o.oszlop);
    if (c >= h) continue;
    egyesit(cella(static_cast<std::uint64_t>(o.egyik) * h + c),
            cella(static_cast<std::uint64_t>(o.masik) * h + c));
  }
  // The keys are sorted by row, then column: the rows' cells come out in order.
  ritka_tablazat t;
  t.kezdet.assign(k.semak.size() + 1, 0);
  for (std::size_t x = 0; x < kulcsok.size(); ++x) {
    if (!a[gyoker(x)]) continue;
    ++t.kezdet[static_cast<std::size_t>(kulcsok[x] / h) + 1];
    t.oszlop.push_back(static_cast<std::int32_t>(kulcsok[x] % h));
    t.ertek.push_back(0);
  }
  for (std::size_t r = 0; r < k.semak.size(); ++r) t.kezdet[r + 1] += t.kezdet[r];
  return t;
}

}  // namespace

levezetes levezet(const bemenet& be) {
  const std::vector<std::string> fejlec = fejlec_feltolt(be.semak);
  const oszlop_kiosztas k = oszlopok_kioszt(be.semak, be.fuggosegek, fejlec);
  std::vector<osszevonas> naplo;
  // From the schemas, with no rows x columns tableau; the log serves either verdict.
  const hajsza_eredmeny e = hajszol_semak(be.fuggosegek, be.semak, fejlec, false, false, &naplo);
  levezetes l;
  l.vesztesegmentes = e.mind_a_sor >= 0;
  l.mind_a_sor = e.mind_a_sor;
  l.osszevonasok = naplo.size();
  l.fejlec = fejlec.size();
  if (l.vesztesegmentes) {
    for (const std::size_t i : lepesek_kivalaszt(k, be.semak.size(), naplo, e.mind_a_sor)) {
      l.lepesek.push_back(naplo.at(i));
    }
  } else {
    l.vegso = a_cellak(k, naplo);
  }
  return l;
}

tanusitvany_osszegzes tanusitvany_ir(const bemenet& be, std::ostream& ki) {
  const std::vector<std::string> fejlec = fejlec_feltolt(be.semak);
  const oszlop_kiosztas k = oszlopok_kioszt(be.semak, be.fuggosegek, fejlec);
  const std::size_t sorok = be.semak.size();
  std::vector<osszevonas> naplo;
  hajsza_eredmeny e =
      hajszol(be.fuggosegek, fejlec, tablazat_feltolt(be.semak, fejlec), &naplo, true);

  tanusitvany_osszegzes o;
  o.vesztesegmentes = e.mind_a_sor >= 0;
  o.osszevonasok = naplo.size();
  fejlec_sor(ki, o.vesztesegmentes, sorok, k, be.fuggosegek.size());
  if (o.vesztesegmentes) {
    e.vegso = {};  // the steps need the log only
    const std::vector<std::size_t> lepesek = lepesek_kivalaszt(k, sorok, naplo, e.mind_a_sor);
    o.lepesek = lepesek.size();
    for (const std::size_t i : lepesek) {
      const osszevonas& l = naplo.at(i);
      ki << R"({"dependency":)" << l.fuggoseg + 1 << R"(,"rows":[)" << l.egyik + 1 << ','
         << l.masik + 1 << R"(],"column":)" << l.oszlop + 1 << "}\n";
    }
    ki << R"({"all_a_row":)" << e.mind_a_sor + 1 << "}\n";
    megorzes_sorok(ki, k);
    return o;
  }
  naplo = {};
  // The relation: 0 for "a", otherwise the row whose "b" the cell holds.
  const std::size_t c_db = k.oszlopok;
  std::vector<std::int32_t> ertek(sorok * c_db);
  for (std::size_t r = 0; r < sorok; ++r) {
    for (std::size_t c = 0; c < k.fejlec; ++c) {
      const elem& x = e.vegso.at(r).at(c);
      ertek.at(r * c_db + c) = x.betu == 'a' ? 0 : x.sor;
    }
    for (std::size_t c = k.fejlec; c < c_db; ++c) {
      ertek.at(r * c_db + c) = e.kulso_ertekek.at(r * (c_db - k.fejlec) + (c - k.fejlec));
    }
  }
  e = {};
  csak_jobb_oldali_oszlopok(k, sorok, ertek);
  for (std::size_t r = 0; r < sorok; ++r) {
    ki << R"({"row":)" << r + 1 << R"(,"values":[)";
    for (std::size_t c = 0; c < c_db; ++c) ki << (c ? "," : "") << ertek.at(r * c_db + c);
    ki << "]}\n";
  }
  megorzes_sorok(ki, k);
  return o;
}

}  // namespace lossless
