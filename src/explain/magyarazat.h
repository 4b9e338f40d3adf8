// The explanation of a verdict for a person: the input, the initial tableau, every change of the
// chase pass by pass, the final tableau, and the reason for the verdict; shown in the terminal
// or as a self-contained web page.
//
// The steps come from a plain chase of its own, in the order that `lossless` defines
// (dependencies in input order, pairs upper row first, a symbol that gives way replaced in the
// whole column), kept plain so that a reader can follow it; the reason comes from the
// certificate's derivation. The step-by-step part is for classroom sizes (see kKorlat) and a
// bounded amount of work (kMunkaKorlat); above them only the sizes, the verdict and its reason
// are given. What is printed is bounded too: names are shortened outside the input's own list,
// long traces are elided, and no tableau is kept per pass, only each step's changed cells.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "certificate/megorzes.h"
#include "certificate/tanusitvany.h"
#include "driver/futtatas.h"
#include "explain/nevek.h"
#include "explain/szovegek.h"

namespace lossless {

// Dependencies up to which the steps and the preservation section are given: each adds a line to
// the latter, and a page of 500 stays well under 2 MB.
inline constexpr std::size_t kFuggosegKorlat = 500;
// Cells that the pass-by-pass chase may read (rows grouped by their left-side symbols, a
// dependency scanned again only after a column it names changed): about a tenth of a second.
// A chase that needs more is left out like a tableau above kKorlat.
inline constexpr std::size_t kMunkaKorlat = 20'000'000;
// Outside the input's own list a name shows at most this many characters (its start and end): a
// 100-column tableau of long names stays readable, and a line's length is bounded.
inline constexpr std::size_t kNevSzelesseg = 16;
// Steps listed in the terminal and in the verdict's derivation: all up to 2 * kLepesVeg, else the
// first and the last kLepesVeg with the number left out between them.
inline constexpr std::size_t kLepesVeg = 30;
// The tableau after each pass is printed only for a chase of at most this many passes (the last,
// which changes nothing, counted) whose steps are all listed; otherwise the initial and the final
// tableau only.
inline constexpr std::size_t kTablaMenetek = 10;
// The page lists the text of every step up to 2 * kOldalLepesVeg steps, else the first and the
// last kOldalLepesVeg; its viewer still shows every step, drawn from compact data.
inline constexpr std::size_t kOldalLepesVeg = 250;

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
  bool kicsi = false;         // within kKorlat and kFuggosegKorlat: the step-by-step part is tried
  bool sok_fuggoseg = false;  // within kKorlat, but more than kFuggosegKorlat dependencies
  bool sok_munka = false;     // within kKorlat, but the chase needs more than kMunkaKorlat
  nyom_tablazat kezdo;
  std::vector<valtozas> valtozasok;
  std::size_t menetek = 0;  // passes, the last one changing nothing
  nyom_tablazat vegso;      // the tableau after the last pass
  levezetes ok;             // the verdict and its reason
  // Lossy and `kicsi`: per row, the header columns where it lacks "a" (the only place where
  // they are printed one by one; above the limit only their number is).
  std::vector<std::vector<std::size_t>> hianyzo_a;
  std::uint64_t hianyzo_db = 0;  // lossy: the header cells without "a", over all rows
  // Within kKorlat: for each dependency, whether the decomposition preserves it, with the witness.
  std::vector<megorzes> megorzesek;
  oszlop_kiosztas kiosztas;
};

magyarazat magyaraz(const bemenet& be);

// What the explanation left out of the steps and why, or nothing when it gives them.
std::string kimaradt(const magyarazat& m, nyelv ny);

// Whether the pass-by-pass chase is shown.
inline bool lepesenkent(const magyarazat& m) { return m.kicsi && !m.sok_munka; }

// A dependency as written in its line.
std::string fuggoseg_kiir(const fuggoseg& f);
// The same for a person, every name escaped and shortened to kNevSzelesseg.
std::string fuggoseg_rovid(const fuggoseg& f);
// "a3" or "b12,3".
std::string szimbolum_kiir(const szimbolum& s);
// Applies step `v` to `t`: its old symbol gives way to the new one in its column.
void lepest_alkalmaz(nyom_tablazat& t, const valtozas& v);
// Row numbers (0-based) as a 1-based list: "1, 3, 4".
std::string sorlista(const std::vector<std::size_t>& sorok);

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
