// The explanation as terminal text: aligned tableaux in the textbook notation, every change of
// the chase, and the reason for the verdict; ANSI colours only when asked for.
#include <algorithm>
#include <string>

#include "explain/magyarazat.h"
#include "explain/tervezes_szoveg.h"

namespace lossless {
namespace {

constexpr const char* kA = "\x1b[32m";            // "a" cells
constexpr const char* kValtozott = "\x1b[1;33m";  // cells that the pass changed
constexpr const char* kVissza = "\x1b[0m";

// The width of a text on a terminal: one column per UTF-8 character.
std::size_t szelesseg(const std::string& s) {
  return static_cast<std::size_t>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string igazit(const std::string& s, std::size_t w) {
  return s + std::string(w > szelesseg(s) ? w - szelesseg(s) : 0, ' ');
}

std::string lista(const std::vector<std::size_t>& l) {
  std::string s;
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (i) s += ", ";
    s += std::to_string(l.at(i) + 1);
  }
  return s;
}

class iro {
 public:
  iro(const magyarazat& m, nyelv ny, bool szines) : m_(m), ny_(ny), szines_(szines) {}

  std::string fut() {
    bemenet_resz();
    if (m_.kicsi && !m_.kezdo.empty()) hajsza_resz();
    itelet_resz();
    sor("");
    for (const std::string& s : megorzes_sorai(
             m_, ny_, [&](std::size_t c) { return oszlop_nev(c); },
             [&](std::size_t d) { return nev_kiir(fuggoseg_kiir(m_.be.fuggosegek.at(d))); })) {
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
  std::string oszlop_nev(std::size_t c) const { return nev_kiir(m_.oszlopok.at(c)); }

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
    if (m_.oszlopok.size() > m_.fejlec) {
      std::string nevek;
      for (std::size_t c = m_.fejlec; c < m_.oszlopok.size(); ++c) {
        if (c > m_.fejlec) nevek += ", ";
        nevek += oszlop_nev(c);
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
        const bool valtozott = elotte != nullptr && !(elotte->at(r).at(c) == x);
        s += "  ";
        if (szines_ && (valtozott || x.a())) {
          s += (valtozott ? kValtozott : kA) + cella + kVissza;
        } else {
          s += cella;
        }
      }
      sor(jobb_vag(s));
    }
  }

  static std::string jobb_vag(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }

  void hajsza_resz() {
    sor(t(szoveg::kezdo_tablazat));
    tablazat_ir(m_.kezdo, nullptr);
    std::size_t v = 0;
    const nyom_tablazat* elotte = &m_.kezdo;
    for (std::size_t p = 0; p < m_.menet_utan.size(); ++p) {
      sor("");
      sor(t(szoveg::menet, {std::to_string(p + 1)}));
      bool volt = false;
      for (; v < m_.valtozasok.size() && m_.valtozasok.at(v).menet == p + 1; ++v) {
        const valtozas& x = m_.valtozasok.at(v);
        sor(t(szoveg::valtozas, {nev_kiir(fuggoseg_kiir(m_.be.fuggosegek.at(x.fuggoseg))),
                                 std::to_string(x.fuggoseg + 1), std::to_string(x.felso + 1),
                                 std::to_string(x.also + 1), oszlop_nev(x.oszlop),
                                 szimbolum_kiir(x.regi), szimbolum_kiir(x.uj), lista(x.sorok)}));
        volt = true;
      }
      if (!volt) {
        sor(t(szoveg::nincs_valtozas));
        break;
      }
      sor(t(szoveg::menet_utan, {std::to_string(p + 1)}));
      tablazat_ir(m_.menet_utan.at(p), elotte);
      elotte = &m_.menet_utan.at(p);
    }
    sor("");
  }

  void itelet_resz() {
    const levezetes& ok = m_.ok;
    const std::string itelet =
        t(ok.vesztesegmentes ? szoveg::vesztesegmentes : szoveg::nem_vesztesegmentes);
    if (!m_.kicsi) {
      sor(t(szoveg::nagy, {std::to_string(m_.be.semak.size()), std::to_string(m_.oszlopok.size()),
                           std::to_string(kKorlat)}));
      sor("");
    } else if (!m_.menet_utan.empty()) {
      sor(t(szoveg::vegso_tablazat) + ":");
      tablazat_ir(m_.menet_utan.back(), nullptr);
      sor("");
    }
    sor(t(szoveg::itelet, {itelet}));
    if (m_.be.semak.empty()) {
      sor(t(szoveg::nincs_sema));
      return;
    }
    if (ok.vesztesegmentes) {
      sor(t(szoveg::mind_a, {std::to_string(ok.mind_a_sor + 1), std::to_string(ok.lepesek.size()),
                             std::to_string(ok.osszevonasok)}));
      if (ok.lepesek.empty()) sor(t(szoveg::nincs_lepes));
      const std::size_t db =
          m_.kicsi ? ok.lepesek.size() : std::min<std::size_t>(ok.lepesek.size(), 10);
      if (db < ok.lepesek.size()) sor(t(szoveg::elso_lepesek, {std::to_string(db)}));
      for (std::size_t i = 0; i < db; ++i) {
        const osszevonas& l = ok.lepesek.at(i);
        const auto d = static_cast<std::size_t>(l.fuggoseg);
        sor(t(szoveg::lepes_szoval,
              {std::to_string(i + 1), std::to_string(l.egyik + 1), std::to_string(l.masik + 1),
               nev_kiir(fuggoseg_kiir(m_.be.fuggosegek.at(d))), std::to_string(d + 1),
               oszlop_nev(static_cast<std::size_t>(l.oszlop))}));
      }
      return;
    }
    sor(t(szoveg::ellenpelda));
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

std::string szoveges(const magyarazat& m, nyelv ny, bool szines) {
  return iro(m, ny, szines).fut();
}

}  // namespace lossless
