// The explanation as terminal text: aligned tableaux in the textbook notation, every change of
// the chase, and the reason for the verdict; ANSI colours only when asked for. Bounded: names
// shortened outside the input's list, a long trace elided in its middle, and the tableau after
// each pass only for a short chase (see the constants in magyarazat.h).
#include <algorithm>
#include <string>

#include "explain/hatar_szovegek.h"
#include "explain/magyarazat.h"
#include "explain/tervezes_szoveg.h"

namespace lossless {
namespace {

// ANSI SGR sequences: green marks "a" cells and bold yellow marks changed cells. `kVissza` resets
// the style after each coloured cell. They are written only when `szines_` is set.
constexpr const char* kA = "\x1b[32m";            // "a" cells
constexpr const char* kValtozott = "\x1b[1;33m";  // cells that the pass changed
constexpr const char* kVissza = "\x1b[0m";

// The width of a text on a terminal: one column per UTF-8 character.
std::size_t szelesseg(const std::string& s) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). For example, "é" is two
  // bytes but one column.
  return static_cast<std::size_t>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string igazit(const std::string& s, std::size_t w) {
  // Pads with spaces up to `w` columns. A wider text is returned whole, never cut.
  return s + std::string(w > szelesseg(s) ? w - szelesseg(s) : 0, ' ');
}

// Builds the whole text in `ki_` through `sor`. `fut` appends the parts in a fixed order: input,
// chase, verdict, dependency preservation, then planning. Calling `fut` a second time would append
// everything again.
class iro {
 public:
  iro(const magyarazat& m, nyelv ny, bool szines) : m_(m), ny_(ny), szines_(szines) {}

  std::string fut() {
    bemenet_resz();
    // The chase is printed only when step-by-step output fits the limits and an initial tableau
    // exists.
    if (lepesenkent(m_) && !m_.kezdo.empty()) hajsza_resz();
    itelet_resz();
    sor("");
    for (const std::string& s : megorzes_sorai(
             m_, ny_, [&](std::size_t c) { return oszlop_nev(c); },
             [&](std::size_t d) { return fuggoseg_nev(d); })) {
      sor(s);
    }
    sor("");
    ki_ += tervezes_szoveges(m_, ny_);
    return ki_;
  }

 private:
  void sor(const std::string& s) {
    ki_ += s;
    ki_ += '\n';
  }
  std::string t(szoveg sz, const std::vector<std::string>& arg = {}) {
    return szoveget(ny_, sz, arg);
  }
  std::string oszlop_nev(std::size_t c) const { return nev_kiir(m_.oszlopok.at(c), kNevSzelesseg); }
  std::string fuggoseg_nev(std::size_t d) const { return fuggoseg_rovid(m_.be.fuggosegek.at(d)); }

  void bemenet_resz() {
    sor(t(szoveg::semak_cim));
    for (std::size_t i = 0; i < m_.be.semak.size(); ++i) {
      std::string s;
      for (std::size_t j = 0; j < m_.be.semak.at(i).size(); ++j) {
        if (j) s += ',';
        s += m_.be.semak.at(i).at(j);
      }
      sor("  " + std::to_string(i + 1) + ". " + nev_kiir(s) + "  " +
          t(szoveg::sor_hivatkozas, {std::to_string(m_.be.sema_sorok.at(i))}));
    }
    sor(t(szoveg::fuggosegek_cim));
    for (std::size_t d = 0; d < m_.be.fuggosegek.size(); ++d) {
      sor("  " + std::to_string(d + 1) + ". " + nev_kiir(fuggoseg_kiir(m_.be.fuggosegek.at(d))) +
          "  " + t(szoveg::sor_hivatkozas, {std::to_string(m_.be.fuggoseg_sorok.at(d))}));
    }
    // Columns from index `m_.fejlec` onward are listed on one line under the `kulso_oszlopok`
    // text.
    if (m_.oszlopok.size() > m_.fejlec) {
      std::string nevek;
      for (std::size_t c = m_.fejlec; c < m_.oszlopok.size(); ++c) {
        if (c > m_.fejlec) nevek += ", ";
        nevek += nev_kiir(m_.oszlopok.at(c));
      }
      sor(t(szoveg::kulso_oszlopok, {nevek}));
    }
    sor("");
  }

  // The tableau, aligned; with colours, "a" cells and the cells that differ from `elotte` stand
  // out.
  void tablazat_ir(const nyom_tablazat& tab, const nyom_tablazat* elotte) {
    const std::size_t c_db = m_.oszlopok.size();
    std::vector<std::size_t> w(c_db + 1, 0);
    // The row-number column is as wide as its label or the widest row number. With 12 rows, for
    // example, the number part is 2 wide.
    w.at(0) = std::max(szelesseg(t(szoveg::sor_fejlec)), std::to_string(tab.size()).size());
    for (std::size_t c = 0; c < c_db; ++c) {
      w.at(c + 1) = szelesseg(oszlop_nev(c));
      for (const auto& r : tab) w.at(c + 1) = std::max(w.at(c + 1), szimbolum_kiir(r.at(c)).size());
    }
    std::string fej = "  " + igazit(t(szoveg::sor_fejlec), w.at(0));
    for (std::size_t c = 0; c < c_db; ++c) fej += "  " + igazit(oszlop_nev(c), w.at(c + 1));
    sor(jobb_vag(fej));
    for (std::size_t r = 0; r < tab.size(); ++r) {
      std::string s = "  " + igazit(std::to_string(r + 1), w.at(0));
      for (std::size_t c = 0; c < c_db; ++c) {
        const szimbolum& x = tab.at(r).at(c);
        const std::string cella = igazit(szimbolum_kiir(x), w.at(c + 1));
        // Compares the cell with the same position in `elotte`. `elotte` therefore needs at least
        // as many rows and columns as `tab`.
        const bool valtozott = elotte != nullptr && !(elotte->at(r).at(c) == x);
        s += "  ";
        if (szines_ && (valtozott || x.a())) {
          // Widths are computed without the escape codes, and each code wraps an already padded
          // cell, so colouring never shifts the alignment.
          s += (valtozott ? kValtozott : kA) + cella + kVissza;
        } else {
          s += cella;
        }
      }
      sor(jobb_vag(s));
    }
  }

  // Drops the padding left after the last column.
  static std::string jobb_vag(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }

  // The steps pass by pass; a long trace keeps its first and last kLepesVeg steps, and the
  // tableau after each pass is printed only while there are few passes and every step is shown.
  void hajsza_resz() {
    sor(t(szoveg::kezdo_tablazat));
    tablazat_ir(m_.kezdo, nullptr);
    const std::vector<valtozas>& v = m_.valtozasok;
    const std::size_t n = v.size();
    // With n = 2·kLepesVeg + 5, for example, `mind` is false and the 5 middle steps are skipped.
    const bool mind = n <= 2 * kLepesVeg;
    const bool tablak = mind && m_.menetek <= kTablaMenetek;
    if (!tablak) {
      sor(hatar_szoveget(
          ny_, hatar_szoveg::tablak_kimaradtak,
          {std::to_string(m_.menetek), std::to_string(n), std::to_string(kTablaMenetek)}));
    }
    nyom_tablazat most;
    nyom_tablazat elotte;
    // `most` replays the steps on a copy of the initial tableau, but only when the tableaux are
    // printed.
    if (tablak) most = m_.kezdo;
    std::size_t aktualis = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (!mind && i == kLepesVeg) {
        const std::size_t tovabb = n - kLepesVeg;
        sor("");
        sor(hatar_szoveget(ny_, hatar_szoveg::lepesek_kimaradtak,
                           {std::to_string(tovabb - i), std::to_string(v.at(i).menet),
                            std::to_string(v.at(tovabb - 1).menet)}));
        // Jumps straight to the first of the last kLepesVeg steps, which this same iteration then
        // prints. `tovabb - i` is the number of skipped steps, n − 2·kLepesVeg.
        i = tovabb;
        aktualis = 0;  // the next shown step names its pass again
      }
      const valtozas& x = v.at(i);
      if (x.menet != aktualis) {
        sor("");
        sor(t(szoveg::menet, {std::to_string(x.menet)}));
        aktualis = x.menet;
        // The snapshot is taken when the pass begins, so the tableau printed after the pass
        // highlights every cell changed anywhere in that pass.
        if (tablak) elotte = most;
      }
      sor(t(szoveg::valtozas,
            {fuggoseg_nev(x.fuggoseg), std::to_string(x.fuggoseg + 1), std::to_string(x.felso + 1),
             std::to_string(x.also + 1), oszlop_nev(x.oszlop), szimbolum_kiir(x.regi),
             szimbolum_kiir(x.uj), sorlista(x.sorok)}));
      if (!tablak) continue;
      lepest_alkalmaz(most, x);
      // A step is the last of its pass when no step follows it or the next one belongs to another
      // pass.
      if (i + 1 == n || v.at(i + 1).menet != x.menet) {
        sor(t(szoveg::menet_utan, {std::to_string(x.menet)}));
        tablazat_ir(most, &elotte);
      }
    }
    sor("");
    // The pass numbered `m_.menetek` is the closing one, which changed nothing.
    sor(t(szoveg::menet, {std::to_string(m_.menetek)}));
    sor(t(szoveg::nincs_valtozas));
    sor("");
  }

  void itelet_resz() {
    const levezetes& ok = m_.ok;
    const std::string itelet =
        t(ok.vesztesegmentes ? szoveg::vesztesegmentes : szoveg::nem_vesztesegmentes);
    // Without step-by-step output, the `kimaradt` notice stands in for the tableaux. The final
    // tableau is printed only after at least one pass.
    if (!lepesenkent(m_)) {
      sor(kimaradt(m_, ny_));
      sor("");
    } else if (m_.menetek > 0) {
      sor(t(szoveg::vegso_tablazat) + ":");
      tablazat_ir(m_.vegso, nullptr);
      sor("");
    }
    sor(t(szoveg::itelet, {itelet}));
    // With no schemas there are no rows, so there is no derivation or counterexample to show.
    if (m_.be.semak.empty()) {
      sor(t(szoveg::nincs_sema));
      return;
    }
    if (ok.vesztesegmentes) {
      sor(t(szoveg::mind_a, {std::to_string(ok.mind_a_sor + 1), std::to_string(ok.lepesek.size()),
                             std::to_string(ok.osszevonasok)}));
      if (ok.lepesek.empty()) sor(t(szoveg::nincs_lepes));
      const std::size_t n = ok.lepesek.size();
      // A large case lists only the first 10 steps under a heading. Then `mind` is true, so no
      // middle part is elided. A small case lists all n steps and elides the middle of a long
      // derivation.
      const std::size_t db = m_.kicsi ? n : std::min<std::size_t>(n, 10);
      if (db < n) sor(t(szoveg::elso_lepesek, {std::to_string(db)}));
      // Within the limit, a long derivation keeps its first and last kLepesVeg steps.
      const bool mind = !m_.kicsi || n <= 2 * kLepesVeg;
      for (std::size_t i = 0; i < db; ++i) {
        if (!mind && i == kLepesVeg) {
          sor(hatar_szoveget(ny_, hatar_szoveg::levezetes_kimaradt,
                             {std::to_string(n - 2 * kLepesVeg)}));
          // The steps after the elision keep their own numbers (`i + 1`), so the gap shows in the
          // numbering.
          i = n - kLepesVeg;
        }
        const osszevonas& l = ok.lepesek.at(i);
        const auto d = static_cast<std::size_t>(l.fuggoseg);
        sor(t(szoveg::lepes_szoval,
              {std::to_string(i + 1), std::to_string(l.egyik + 1), std::to_string(l.masik + 1),
               fuggoseg_nev(d), std::to_string(d + 1),
               oszlop_nev(static_cast<std::size_t>(l.oszlop))}));
      }
      return;
    }
    sor(t(szoveg::ellenpelda));
    // Above the limits, only the totals are printed. The number of schemas equals the number of
    // tableau rows.
    if (!m_.kicsi) {
      sor(t(szoveg::hianyzo_osszeg,
            {std::to_string(m_.be.semak.size()), std::to_string(m_.hianyzo_db)}));
      return;
    }
    for (std::size_t r = 0; r < m_.hianyzo_a.size(); ++r) {
      std::string nevek;
      for (const std::size_t c : m_.hianyzo_a.at(r)) {
        if (!nevek.empty()) nevek += ", ";
        nevek += oszlop_nev(c);
      }
      sor(t(szoveg::sor_hianyzik, {std::to_string(r + 1), nevek}));
    }
  }

  const magyarazat& m_;
  nyelv ny_;
  bool szines_;
  std::string ki_;
};

}  // namespace

// Each call uses a fresh `iro`, so `fut` runs exactly once.
std::string szoveges(const magyarazat& m, nyelv ny, bool szines) {
  return iro(m, ny, szines).fut();
}

}  // namespace lossless
