// Writing a certificate: the chase with its merge log, then either the steps that the all-"a"
// row needs or the final tableau as a counterexample relation, streamed line by line. No table
// of rows x columns: the final tableau, replayed sparsely from the log, becomes the relation's
// listed cells.
#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <vector>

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
  ki << R"({"format":"lossless-certificate","version":4,"verdict":")"
     << (vesztesegmentes ? "lossless" : "lossy") << R"(","rows":)" << r << R"(,"header_columns":)"
     << k.fejlec << R"(,"columns":)" << k.oszlopok << R"(,"dependencies":)" << d << "}\n";
}

// The chase's final tableau as the certificate's relation: its cells less those that hold the
// row's own number, which the certificate leaves implicit, and less the columns on right sides
// only (in no schema, on no left side), which the certificate leaves out as one value in every
// row. The chase does not chase those columns, and needs nothing else made to agree: every
// column it reads or that can hold "a" it chases to the end.
ritka_relacio relaciova(const oszlop_kiosztas& k, const ritka_tablazat& t) {
  std::vector<char> kihagy(k.oszlopok, 0);
  for (std::size_t c = k.fejlec; c < k.oszlopok; ++c) kihagy[c] = 1;
  for (const fuggoseg_oszlopai& f : k.fuggosegek) {
    for (const std::int32_t c : f.bal) kihagy.at(static_cast<std::size_t>(c)) = 0;
  }
  ritka_relacio rel;
  for (std::size_t r = 0; r < t.sorok(); ++r) {
    for (std::size_t i = t.kezdet.at(r); i < t.kezdet.at(r + 1); ++i) {
      if (t.ertek.at(i) == static_cast<std::int32_t>(r + 1) ||
          kihagy.at(static_cast<std::size_t>(t.oszlop.at(i)))) {
        continue;
      }
      rel.oszlop.push_back(t.oszlop.at(i));
      rel.ertek.push_back(t.ertek.at(i));
    }
    rel.kezdet.push_back(rel.oszlop.size());
  }
  return rel;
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

// The final tableau of a lossy chase, replayed from its log: a column's "a" cells start as one
// class, every logged merge joins two cells' classes, and a cell ends as "a" when its class
// holds one, else as the lowest row of its class. A union-find over only the cells that are "a"
// at the start or named by a merge (a merge joins two classes, so a column has fewer merges than
// such cells), found by binary search in their sorted keys: it costs the input and the merges,
// never rows x columns, and no hash that an input could aim at. A row's other cells are its own
// "b" and are left out; with `csak_a`, so is every cell but the header's "a" cells. The log of a
// chase that ran to its end is all it takes, so the engine is not asked for its final tableau.
ritka_tablazat vegso_cellak(const oszlop_kiosztas& k, const std::vector<osszevonas>& naplo,
                            bool csak_a) {
  const std::uint64_t w = csak_a ? k.fejlec : k.oszlopok;  // a key is row * w + column
  std::vector<std::uint64_t> kulcsok;
  for (std::size_t r = 0; r < k.semak.size(); ++r) {
    for (const std::int32_t c : k.semak[r])
      kulcsok.push_back(r * w + static_cast<std::uint64_t>(c));
  }
  for (const osszevonas& o : naplo) {
    const auto c = static_cast<std::uint64_t>(o.oszlop);
    if (c >= w) continue;  // outside the header, when only "a" is asked for
    kulcsok.push_back(static_cast<std::uint64_t>(o.egyik) * w + c);
    kulcsok.push_back(static_cast<std::uint64_t>(o.masik) * w + c);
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
  // The keys are sorted by row: a cell's own index leads to the lowest row of a class, once the
  // root keeps the lower index of the two it joins.
  const auto gyoker = [&](std::size_t x) {
    while (szulo[x] != x) x = szulo[x] = szulo[szulo[x]];
    return x;
  };
  const auto egyesit = [&](std::size_t x, std::size_t y) {
    x = gyoker(x);
    y = gyoker(y);
    if (x == y) return;
    if (y < x) std::swap(x, y);
    szulo[y] = x;
    a[x] = static_cast<char>(a[x] | a[y]);
  };
  std::vector<std::size_t> elso_a(k.fejlec, kulcsok.size());  // a column's first "a" cell
  for (std::size_t r = 0; r < k.semak.size(); ++r) {
    for (const std::int32_t c : k.semak[r]) {
      const std::size_t x = cella(r * w + static_cast<std::uint64_t>(c));
      a[x] = 1;
      std::size_t& elso = elso_a[static_cast<std::size_t>(c)];
      if (elso == kulcsok.size()) elso = x;
      egyesit(elso, x);
    }
  }
  for (const osszevonas& o : naplo) {
    const auto c = static_cast<std::uint64_t>(o.oszlop);
    if (c >= w) continue;
    egyesit(cella(static_cast<std::uint64_t>(o.egyik) * w + c),
            cella(static_cast<std::uint64_t>(o.masik) * w + c));
  }
  // The keys are sorted by row, then column: the rows' cells come out in order.
  ritka_tablazat t;
  t.kezdet.assign(k.semak.size() + 1, 0);
  for (std::size_t x = 0; x < kulcsok.size(); ++x) {
    const std::size_t g = gyoker(x);
    const std::uint64_t sor = kulcsok[x] / w;
    const auto ertek = a[g] ? 0 : static_cast<std::int32_t>(kulcsok[g] / w + 1);
    if (ertek == static_cast<std::int32_t>(sor + 1) || (csak_a && ertek != 0)) continue;
    ++t.kezdet[static_cast<std::size_t>(sor) + 1];
    t.oszlop.push_back(static_cast<std::int32_t>(kulcsok[x] % w));
    t.ertek.push_back(ertek);
  }
  for (std::size_t r = 0; r < k.semak.size(); ++r) t.kezdet[r + 1] += t.kezdet[r];
  return t;
}

}  // namespace

levezetes levezet(const bemenet& be) {
  std::vector<std::string> fejlec;
  const oszlop_kiosztas k = oszlopok_es_fejlec(be.semak, be.fuggosegek, fejlec);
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
    l.vegso = vegso_cellak(k, naplo, /*csak_a=*/true);
  }
  return l;
}

tanusitvany_osszegzes tanusitvany_ir(const bemenet& be, std::ostream& ki) {
  std::vector<std::string> fejlec;
  const oszlop_kiosztas k = oszlopok_es_fejlec(be.semak, be.fuggosegek, fejlec);
  const std::size_t sorok = be.semak.size();
  std::vector<osszevonas> naplo;
  // The chase stops at the first all-"a" row: its steps are all the certificate needs. A lossy
  // chase runs to its end, and its log gives the final tableau.
  hajsza_eredmeny e =
      hajszol_semak(be.fuggosegek, be.semak, fejlec, /*megall=*/true, /*ritka=*/false, &naplo);

  tanusitvany_osszegzes o;
  o.vesztesegmentes = e.mind_a_sor >= 0;
  if (o.vesztesegmentes) {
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
  const ritka_relacio rel = relaciova(k, vegso_cellak(k, naplo, /*csak_a=*/false));
  naplo = {};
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
