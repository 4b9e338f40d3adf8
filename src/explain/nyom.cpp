// The explanation's own chase, pass by pass with every change recorded, and the texts that name
// its symbols and the input's names.
#include <algorithm>
#include <cstdio>

#include "explain/magyarazat.h"

namespace lossless {
namespace {

std::vector<std::size_t> oszlopai(const std::vector<std::string>& nevek,
                                  const std::vector<std::string>& oszlopok) {
  std::vector<std::size_t> o;
  for (const std::string& n : nevek) {
    const auto hol = std::find(oszlopok.begin(), oszlopok.end(), n);
    if (hol != oszlopok.end()) o.push_back(static_cast<std::size_t>(hol - oszlopok.begin()));
  }
  return o;
}

// One pass, as `lossless` defines it; false when it changed nothing.
bool menet(magyarazat& m, nyom_tablazat& t, std::size_t menet_szam) {
  bool valtozott = false;
  const std::size_t n = t.size();
  for (std::size_t d = 0; d < m.be.fuggosegek.size(); ++d) {
    const fuggoseg& f = m.be.fuggosegek.at(d);
    const std::vector<std::size_t> bal = oszlopai(f.bal, m.oszlopok);
    const std::vector<std::size_t> jobb = oszlopai(f.jobb, m.oszlopok);
    for (std::size_t i = 0; i < n; ++i) {
      const std::vector<szimbolum> felso = t.at(i);
      for (std::size_t k = i + 1; k < n; ++k) {
        const std::vector<szimbolum> also = t.at(k);
        const bool egyezik = std::all_of(bal.begin(), bal.end(),
                                         [&](std::size_t c) { return felso.at(c) == also.at(c); });
        if (!egyezik) continue;
        for (const std::size_t c : jobb) {
          // An "a" wins, the upper row's first; between two "b" the lower row's gives way.
          const bool felso_enged = !felso.at(c).a() && also.at(c).a();
          const std::size_t cel = felso_enged ? i : k;
          const std::size_t forras = felso_enged ? k : i;
          const szimbolum regi = t.at(cel).at(c);
          const szimbolum uj = t.at(forras).at(c);
          if (regi == uj) continue;
          valtozas v{menet_szam, d, i, k, c, regi, uj, {}};
          for (std::size_t r = 0; r < n; ++r) {
            if (t.at(r).at(c) == regi) {
              t.at(r).at(c) = uj;
              v.sorok.push_back(r);
            }
          }
          m.valtozasok.push_back(std::move(v));
          valtozott = true;
        }
      }
    }
  }
  return valtozott;
}

}  // namespace

magyarazat magyaraz(const bemenet& be) {
  magyarazat m;
  m.be = be;
  const std::vector<std::string> fejlec = fejlec_feltolt(be.semak);
  m.oszlopok = fejlec;
  m.fejlec = m.oszlopok.size();
  for (const std::string& n : kulso_nevek(be.fuggosegek, m.oszlopok)) m.oszlopok.push_back(n);
  m.kiosztas = oszlopok_kioszt(be.semak, be.fuggosegek, fejlec);
  m.kicsi = korlaton_belul(m.kiosztas);
  if (m.kicsi) m.megorzesek = megorzes_vizsgal(m.kiosztas);
  m.ok = levezet(be);
  if (!m.ok.vesztesegmentes) {
    for (const sor_t& sor : m.ok.vegso) {
      std::vector<std::size_t> h;
      for (std::size_t c = 0; c < sor.size(); ++c) {
        if (sor.at(c).betu != 'a') h.push_back(c);
      }
      m.hianyzo_db += h.size();
      m.hianyzo_a.push_back(std::move(h));
    }
  }
  if (!m.kicsi) return m;

  const tablazat kezdo = tablazat_feltolt(be.semak, fejlec);
  for (std::size_t r = 0; r < kezdo.size(); ++r) {
    std::vector<szimbolum> sor;
    for (std::size_t c = 0; c < m.oszlopok.size(); ++c) {
      const auto sor1 = static_cast<std::int32_t>(r + 1);
      const auto oszlop1 = static_cast<std::int32_t>(c + 1);
      sor.push_back(c < m.fejlec && kezdo.at(r).at(c).betu == 'a' ? szimbolum{0, oszlop1}
                                                                  : szimbolum{sor1, oszlop1});
    }
    m.kezdo.push_back(std::move(sor));
  }
  nyom_tablazat t = m.kezdo;
  if (t.empty()) return m;
  for (std::size_t p = 1;; ++p) {
    const bool valtozott = menet(m, t, p);
    m.menet_utan.push_back(t);
    if (!valtozott) break;
  }
  return m;
}

std::string nev_kiir(const std::string& nev) {
  std::string ki;
  const auto* p = reinterpret_cast<const unsigned char*>(nev.data());
  const std::size_t n = nev.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned char b = p[i];
    std::size_t hossz = 0;
    if (b >= 0x20 && b < 0x7F) {
      hossz = 1;
    } else if (b >= 0xC2 && b <= 0xDF) {
      hossz = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
      hossz = 3;
    } else if (b >= 0xF0 && b <= 0xF4) {
      hossz = 4;
    }
    bool jo = hossz > 0 && i + hossz <= n;
    for (std::size_t j = 1; jo && j < hossz; ++j) jo = (p[i + j] & 0xC0) == 0x80;
    if (jo && hossz == 3) {  // no overlong forms, no surrogates
      jo = !(b == 0xE0 && p[i + 1] < 0xA0) && !(b == 0xED && p[i + 1] >= 0xA0);
    }
    if (jo && hossz == 4) jo = !(b == 0xF0 && p[i + 1] < 0x90) && !(b == 0xF4 && p[i + 1] >= 0x90);
    if (jo && hossz == 2 && b == 0xC2 && p[i + 1] < 0xA0) jo = false;  // C1 controls
    if (jo) {
      ki.append(nev, i, hossz);
      i += hossz;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", b);
      ki += hex;
      ++i;
    }
  }
  return ki;
}

std::string fuggoseg_kiir(const fuggoseg& f) {
  std::string s;
  for (std::size_t i = 0; i < f.bal.size(); ++i) {
    if (i) s += ',';
    s += f.bal.at(i);
  }
  s += "->";
  for (std::size_t i = 0; i < f.jobb.size(); ++i) {
    if (i) s += ',';
    s += f.jobb.at(i);
  }
  return s;
}

std::string szimbolum_kiir(const szimbolum& s) {
  std::string ki = s.a() ? "a" : "b";
  if (!s.a()) {
    ki += std::to_string(s.sor);
    ki += ',';
  }
  ki += std::to_string(s.oszlop);
  return ki;
}

}  // namespace lossless
