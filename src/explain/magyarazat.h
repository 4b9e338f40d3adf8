// The explanation of a verdict for a person: the input, the initial tableau, every change of the
// chase pass by pass, the final tableau, and the reason for the verdict; shown in the terminal
// or as a self-contained web page.
//
// The steps come from a plain chase of its own, in the order that `lossless` defines
// (dependencies in input order, pairs upper row first, a symbol that gives way replaced in the
// whole column), kept plain so that a reader can follow it; the reason comes from the
// certificate's derivation. The step-by-step part is for classroom sizes (see kKorlat); above
// them only the sizes, the verdict and its reason are given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "certificate/megorzes.h"
#include "certificate/tanusitvany.h"
#include "driver/futtatas.h"
#include "explain/szovegek.h"

namespace lossless {

// A symbol: "a" of its column when `sor` is 0, else the "b" made for row `sor` (both 1-based).
struct szimbolum {
  std::int32_t sor = 0;
  std::int32_t oszlop = 0;
  bool a() const { return sor == 0; }
  friend bool operator==(const szimbolum&, const szimbolum&) = default;
};

using nyom_tablazat = std::vector<std::vector<szimbolum>>;

// One change of the chase: rows `felso` and `also` agreed on dependency `fuggoseg`'s left side;
// in column `oszlop`, `regi` gave way to `uj` in every row of `sorok`. All 0-based.
struct valtozas {
  std::size_t menet = 0;  // 1-based
  std::size_t fuggoseg = 0;
  std::size_t felso = 0;
  std::size_t also = 0;
  std::size_t oszlop = 0;
  szimbolum regi;
  szimbolum uj;
  std::vector<std::size_t> sorok;
};

struct magyarazat {
  bemenet be;
  std::vector<std::string> oszlopok;  // the header's names, then the names outside it
  std::size_t fejlec = 0;
  bool kicsi = false;  // within kKorlat: every step is shown
  nyom_tablazat kezdo;
  std::vector<valtozas> valtozasok;
  std::vector<nyom_tablazat> menet_utan;  // the tableau after each pass, the last changing none
  levezetes ok;                           // the verdict and its reason
  // Lossy: per row, the header columns where it lacks "a".
  std::vector<std::vector<std::size_t>> hianyzo_a;
  std::size_t hianyzo_db = 0;
  // Within kKorlat: for each dependency, whether the decomposition preserves it, with the witness.
  std::vector<megorzes> megorzesek;
  oszlop_kiosztas kiosztas;
};

magyarazat magyaraz(const bemenet& be);

// A name's bytes where they are valid UTF-8 and printable, other bytes as \xNN.
std::string nev_kiir(const std::string& nev);
// A dependency as written in its line.
std::string fuggoseg_kiir(const fuggoseg& f);
// "a3" or "b12,3".
std::string szimbolum_kiir(const szimbolum& s);

// The dependency-preservation section, one text a line; `nev` turns a column into its shown name
// (escaped as the output needs).
std::vector<std::string> megorzes_sorai(const magyarazat& m, nyelv ny,
                                        const std::function<std::string(std::size_t)>& nev,
                                        const std::function<std::string(std::size_t)>& fuggoseg);

// The explanation as terminal text; `szines`: with ANSI colours.
std::string szoveges(const magyarazat& m, nyelv ny, bool szines);

// The explanation as one self-contained HTML page.
std::string html_oldal(const magyarazat& m, nyelv ny);

}  // namespace lossless
