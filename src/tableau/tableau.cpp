// Building the header and the initial tableau, comparing tableaux, and the verdict.
//
// Names are looked up in a hash index rather than by scanning lists, so a header of a million
// names and a tableau of many thousand columns are built in time proportional to their size.
#include "tableau/tableau.h"

#include "tableau/nev_index.h"
#include "tableau/szamlalo.h"

namespace lossless {

std::vector<std::string> fejlec_feltolt(const std::vector<sema>& semak) {
  std::vector<std::string> fejlec;
  std::size_t nevek = 0;
  for (const sema& s : semak) nevek += s.size();
  nev_index index(fejlec, nevek);
  for (const sema& s : semak) {
    index.felvesz_sorban(
        s.size(), [&](std::size_t i) -> std::string_view { return s[i]; }, fejlec);
  }
  return fejlec;
}

tablazat tablazat_feltolt(const std::vector<sema>& semak, const std::vector<std::string>& fejlec) {
  const nev_index index(fejlec);
  tablazat t;
  t.reserve(semak.size());
  for (std::size_t i = 0; i < semak.size(); ++i) {
    const std::int32_t sor = szam32(i + 1);
    sor_t r(fejlec.size());
    for (std::size_t j = 0; j < r.size(); ++j) r.at(j) = elem{'b', sor, szam32(j + 1)};
    for (const std::string& nev : semak.at(i)) {
      const std::size_t j = index.keres(nev);
      if (j != nev_index::kNincs) r.at(j) = elem{'a', 0, szam32(j + 1)};
    }
    t.push_back(std::move(r));
  }
  return t;
}

bool tablazat_egyenlo(const tablazat& elso, const tablazat& masodik) {
  bool egyenlo = true;
  for (std::size_t i = 0; i < elso.size(); ++i) {
    const sor_t& a = elso.at(i);
    const sor_t& b = masodik.at(i);
    for (std::size_t j = 0; j < a.size(); ++j) {
      if (a.at(j) != b.at(j)) egyenlo = false;
    }
  }
  return egyenlo;
}

bool vesztesegmentes(const tablazat& t) {
  bool van = false;
  for (const sor_t& r : t) {
    bool mind_a = true;
    for (const elem& e : r) {
      if (e.betu != 'a') mind_a = false;
    }
    if (mind_a) van = true;
  }
  return van;
}

}  // namespace lossless
