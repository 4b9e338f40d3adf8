// Writing a certificate: the chase with its merge log, then either the steps that the all-"a"
// row needs or the final tableau as a counterexample relation, streamed line by line. No table
// of rows x columns: the chase's sparse final tableau becomes the relation's listed cells.
#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

#include "certificate/bizonyitas.h"
#include "certificate/megorzes.h"
#include "certificate/oszlopok.h"
#include "certificate/ritka_relacio.h"
#include "certificate/tanusitvany.h"
#include "certificate/tervezes_tanu.h"
#include "tableau/hajsza.h"

namespace lossless {
namespace {

void fejlec_sor(std::ostream& ki, bool vesztesegmentes, std::size_t r, const oszlop_kiosztas& k,
                std::size_t d) {
  ki << R"({"format":"lossless-certificate","version":3,"verdict":")"
     << (vesztesegmentes ? "lossless" : "lossy") << R"(","rows":)" << r << R"(,"header_columns":)"
     << k.fejlec << R"(,"columns":)" << k.oszlopok << R"(,"dependencies":)" << d << "}\n";
}

// The chase's final tableau as the certificate's relation: its cells less those that hold the
// row's own number, which the certificate leaves implicit.
ritka_relacio relaciova(const ritka_tablazat& t) {
  ritka_relacio rel;
  for (std::size_t r = 0; r < t.sorok(); ++r) {
    for (std::size_t i = t.kezdet.at(r); i < t.kezdet.at(r + 1); ++i) {
      if (t.ertek.at(i) == static_cast<std::int32_t>(r + 1)) continue;
      rel.oszlop.push_back(t.oszlop.at(i));
      rel.ertek.push_back(t.ertek.at(i));
    }
    rel.kezdet.push_back(rel.oszlop.size());
  }
  return rel;
}

// The chase leaves out the columns that can change nothing else: those on a right side only.
// Rows that agree on a dependency's left side must still agree there for the relation to satisfy
// it, so their values are made one here (a union-find over the (column, value) pairs met, the
// lowest value leading, "a" first); no left side reads such a column, so one pass suffices.
// Only the rows that share a value in every left-side column are visited.
void csak_jobb_oldali_oszlopok(const oszlop_kiosztas& k, ritka_relacio& rel) {
  std::vector<char> bal_oldali(k.oszlopok, 0);
  for (const fuggoseg_oszlopai& f : k.fuggosegek) {
    for (const std::int32_t c : f.bal) bal_oldali.at(static_cast<std::size_t>(c)) = 1;
  }
  // Per distinct left side, its right-side-only columns.
  std::map<std::vector<std::int32_t>, std::vector<std::int32_t>> teendo;
  for (const fuggoseg_oszlopai& f : k.fuggosegek) {
    for (const std::int32_t c : f.jobb) {
      if (!bal_oldali.at(static_cast<std::size_t>(c))) teendo[f.bal].push_back(c);
    }
  }
  if (teendo.empty()) return;
  std::unordered_map<std::uint64_t, std::int32_t> csucs;  // (column, value) -> node
  std::vector<std::int32_t> szulo;
  std::vector<std::int32_t> legkisebb;
  std::vector<std::pair<std::int32_t, std::int32_t>> csucs_par;
  const auto csucsa = [&](std::int32_t c, std::int32_t v) {
    const std::uint64_t kulcs = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(c)) << 32) |
                                static_cast<std::uint32_t>(v);
    const auto [hol, uj] = csucs.try_emplace(kulcs, static_cast<std::int32_t>(szulo.size()));
    if (uj) {
      szulo.push_back(hol->second);
      legkisebb.push_back(v);
      csucs_par.emplace_back(c, v);
    }
    return hol->second;
  };
  const auto gyoker = [&](std::int32_t x) {
    while (szulo.at(static_cast<std::size_t>(x)) != x) {
      std::int32_t& p = szulo.at(static_cast<std::size_t>(x));
      p = szulo.at(static_cast<std::size_t>(p));
      x = p;
    }
    return x;
  };
  bool valtozott = false;
  rel.surit(k.oszlopok);
  const egyezes_kereso kereso(rel, k.oszlopok);
  for (auto& [bal, oszlopok] : teendo) {
    std::sort(oszlopok.begin(), oszlopok.end());
    oszlopok.erase(std::unique(oszlopok.begin(), oszlopok.end()), oszlopok.end());
    for (const std::vector<std::int32_t>& cs : kereso.csoportok(bal)) {
      const auto elso = static_cast<std::size_t>(cs.front());
      for (const std::int32_t c : oszlopok) {
        const std::int32_t v0 = rel.at(elso, c);
        for (std::size_t i = 1; i < cs.size(); ++i) {
          const std::int32_t v = rel.at(static_cast<std::size_t>(cs.at(i)), c);
          if (v == v0) continue;
          const std::int32_t x = gyoker(csucsa(c, v0));
          const std::int32_t y = gyoker(csucsa(c, v));
          if (x == y) continue;
          szulo.at(static_cast<std::size_t>(x)) = y;
          legkisebb.at(static_cast<std::size_t>(y)) = std::min(
              legkisebb.at(static_cast<std::size_t>(x)), legkisebb.at(static_cast<std::size_t>(y)));
          valtozott = true;
        }
      }
    }
  }
  if (!valtozott) return;
  // Every cell whose value met the union-find, listed or a row's implicit own, takes its class's
  // value; the relation is rebuilt row by row in column order.
  const auto uj_ertek = [&](std::int32_t c, std::int32_t v) {
    const auto hol = csucs.find((static_cast<std::uint64_t>(static_cast<std::uint32_t>(c)) << 32) |
                                static_cast<std::uint32_t>(v));
    return hol == csucs.end() ? v : legkisebb.at(static_cast<std::size_t>(gyoker(hol->second)));
  };
  std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> cellak;  // row, column, value
  for (std::size_t r = 0; r < rel.sorok(); ++r) {
    for (std::size_t i = rel.kezdet.at(r); i < rel.kezdet.at(r + 1); ++i) {
      cellak.emplace_back(static_cast<std::int32_t>(r), rel.oszlop.at(i),
                          uj_ertek(rel.oszlop.at(i), rel.ertek.at(i)));
    }
  }
  for (const auto& [c, v] : csucs_par) {
    if (v >= 1 && rel.keres(static_cast<std::size_t>(v - 1), c) < 0) {
      cellak.emplace_back(v - 1, c, uj_ertek(c, v));
    }
  }
  std::sort(cellak.begin(), cellak.end());
  ritka_relacio uj;
  std::size_t r = 0;
  for (const auto& [sor, c, v] : cellak) {
    for (; r < static_cast<std::size_t>(sor); ++r) uj.kezdet.push_back(uj.oszlop.size());
    if (v == sor + 1) continue;  // the row's own value after all
    uj.oszlop.push_back(c);
    uj.ertek.push_back(v);
  }
  for (; r < rel.sorok(); ++r) uj.kezdet.push_back(uj.oszlop.size());
  rel = std::move(uj);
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
  // The sparse final tableau costs the cells that are not a row's own "b": O(n + m). The chase
  // stops at the first all-"a" row: its steps are all the certificate needs.
  hajsza_eredmeny e = hajszol_semak(be.fuggosegek, be.semak, fejlec, /*megall=*/true,
                                    /*ritka=*/false, &naplo, /*vegso_kell=*/true);

  tanusitvany_osszegzes o;
  o.vesztesegmentes = e.mind_a_sor >= 0;
  if (o.vesztesegmentes) {
    e.ritka_vegso = {};  // the steps need the log only
    std::vector<std::size_t> lepesek;
    try {
      lepesek = lepesek_kivalaszt(k, sorok, naplo, e.mind_a_sor);
    } catch (const std::logic_error&) {
      // A log cut short at the stop that does not explain the row: the whole chase, whose log
      // does.
      naplo.clear();
      e = hajszol_semak(be.fuggosegek, be.semak, fejlec, /*megall=*/false, /*ritka=*/false, &naplo);
      lepesek = lepesek_kivalaszt(k, sorok, naplo, e.mind_a_sor);
    }
    o.osszevonasok = naplo.size();
    fejlec_sor(ki, o.vesztesegmentes, sorok, k, be.fuggosegek.size());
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
  o.osszevonasok = naplo.size();
  fejlec_sor(ki, o.vesztesegmentes, sorok, k, be.fuggosegek.size());
  naplo = {};
  ritka_relacio rel = relaciova(e.ritka_vegso);
  e = {};
  csak_jobb_oldali_oszlopok(k, rel);
  // Each row in the shorter form: its listed cells, or every column where it lists more than
  // half of them (a dense relation's certificate is then no larger than version 2's).
  const std::size_t c_db = k.oszlopok;
  for (std::size_t r = 0; r < sorok; ++r) {
    const std::size_t eleje = rel.kezdet.at(r);
    const std::size_t vege = rel.kezdet.at(r + 1);
    if (2 * (vege - eleje) > c_db) {
      ki << R"({"row":)" << r + 1 << R"(,"values":[)";
      std::size_t i = eleje;
      for (std::size_t c = 0; c < c_db; ++c) {
        ki << (c ? "," : "");
        if (i < vege && rel.oszlop.at(i) == static_cast<std::int32_t>(c)) {
          ki << rel.ertek.at(i++);
        } else {
          ki << r + 1;
        }
      }
      ki << "]}\n";
      continue;
    }
    ki << R"({"row":)" << r + 1 << R"(,"columns":[)";
    for (std::size_t i = eleje; i < vege; ++i) ki << (i > eleje ? "," : "") << rel.oszlop.at(i) + 1;
    ki << R"(],"values":[)";
    for (std::size_t i = eleje; i < vege; ++i) ki << (i > eleje ? "," : "") << rel.ertek.at(i);
    ki << "]}\n";
  }
  megorzes_sorok(ki, k);
  return o;
}

}  // namespace lossless
