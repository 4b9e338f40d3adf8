// The explanation's own chase, pass by pass with every change recorded, and the texts that name
// its symbols and the input's names.
#include <algorithm>
#include <cstdio>

#include "explain/magyarazat.h"

// The explanation's own chase, pass by pass with every change recorded, and the texts that name
// its symbols and the input's names.
//
// A pass keeps the textbook order (dependencies in input order, pairs upper row first) without
// comparing every pair: a dependency never changes its own left side's columns (rows that agree
// there are already equal in such a column), so the rows that agree on it form fixed groups for
// the whole of its scan, and within a group only pairs with the group's first row can change
// anything (after them the group is equal on the right side, and merges only join symbols). A
// dependency is scanned again only when a column it names changed since a scan that found
// nothing; the cells read are counted against kMunkaKorlat.
#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "explain/magyarazat.h"

namespace lossless {
namespace {

struct oszlopai_t {
  std::vector<std::size_t> bal;
  std::vector<std::size_t> jobb;  // in the order written: it decides the order of the changes
};

std::vector<std::size_t> oszlopai(const std::vector<std::string>& nevek,
                                  const std::unordered_map<std::string, std::size_t>& hol) {
  std::vector<std::size_t> o;
  for (const std::string& n : nevek) {
    const auto it = hol.find(n);
    if (it != hol.end()) o.push_back(it->second);
  }
  return o;
}

class menetes_hajsza {
 public:
  explicit menetes_hajsza(magyarazat& m) : m_(m), t_(m.kezdo) {
    std::unordered_map<std::string, std::size_t> hol;
    for (std::size_t c = 0; c < m.oszlopok.size(); ++c) hol.emplace(m.oszlopok.at(c), c);
    for (const fuggoseg& f : m.be.fuggosegek) {
      f_.push_back({oszlopai(f.bal, hol), oszlopai(f.jobb, hol)});
    }
    // Per column, the dependencies that name it.
    nevezi_.resize(m.oszlopok.size());
    for (std::size_t d = 0; d < f_.size(); ++d) {
      for (const auto* l : {&f_.at(d).bal, &f_.at(d).jobb}) {
        for (const std::size_t c : *l) {
          if (nevezi_.at(c).empty() || nevezi_.at(c).back() != d) nevezi_.at(c).push_back(d);
        }
      }
    }
    piszkos_.assign(f_.size(), 1);
  }

  // False when the chase needs more than kMunkaKorlat cells.
  bool fut() {
    for (std::size_t p = 1;; ++p) {
      bool valtozott = false;
      for (std::size_t d = 0; d < f_.size(); ++d) {
        if (!piszkos_.at(d)) continue;
        piszkos_.at(d) = 0;
        if (!fuggoseg_menet(d, p, valtozott)) return false;
      }
      m_.menetek = p;
      if (!valtozott) break;
    }
    m_.vegso = std::move(t_);
    return true;
  }

 private:
  bool fuggoseg_menet(std::size_t d, std::size_t p, bool& valtozott) {
    const oszlopai_t& f = f_.at(d);
    const std::size_t n = t_.size();
    munka_ += n * (f.bal.size() + f.jobb.size() + 1);
    if (munka_ > kMunkaKorlat) return false;
    // Rows sorted by their left-side symbols, ties by row: each group's first row leads it.
    sorrend_.resize(n);
    for (std::size_t r = 0; r < n; ++r) sorrend_.at(r) = r;
    const auto kisebb = [&](std::size_t x, std::size_t y) {
      for (const std::size_t c : f.bal) {
        const szimbolum& a = t_.at(x).at(c);
        const szimbolum& b = t_.at(y).at(c);
        if (!(a == b)) return a.sor != b.sor ? a.sor < b.sor : a.oszlop < b.oszlop;
      }
      return x < y;
    };
    std::sort(sorrend_.begin(), sorrend_.end(), kisebb);
    const auto egyezik = [&](std::size_t x, std::size_t y) {
      return std::all_of(f.bal.begin(), f.bal.end(),
                         [&](std::size_t c) { return t_.at(x).at(c) == t_.at(y).at(c); });
    };
    // Groups in the order of their first rows, as the pairs (i, k) come in the textbook scan.
    csoportok_.clear();
    for (std::size_t j = 0; j < n;) {
      std::size_t v = j + 1;
      while (v < n && egyezik(sorrend_.at(j), sorrend_.at(v))) ++v;
      if (v - j > 1) csoportok_.emplace_back(j, v);
      j = v;
    }
    std::sort(csoportok_.begin(), csoportok_.end(), [&](const auto& x, const auto& y) {
      return sorrend_.at(x.first) < sorrend_.at(y.first);
    });
    bool sajat = false;
    for (const auto& [eleje, vege] : csoportok_) {
      const std::size_t i = sorrend_.at(eleje);
      for (std::size_t j = eleje + 1; j < vege; ++j) {
        const std::size_t k = sorrend_.at(j);
        for (const std::size_t c : f.jobb) {
          // An "a" wins, the upper row's first; between two "b" the lower row's gives way.
          const bool felso_enged = !t_.at(i).at(c).a() && t_.at(k).at(c).a();
          const std::size_t cel = felso_enged ? i : k;
          const std::size_t forras = felso_enged ? k : i;
          const szimbolum regi = t_.at(cel).at(c);
          const szimbolum uj = t_.at(forras).at(c);
          if (regi == uj) continue;
          valtozas v{p, d, i, k, c, regi, uj, {}};
          munka_ += n;
          for (std::size_t r = 0; r < n; ++r) {
            if (t_.at(r).at(c) == regi) {
              t_.at(r).at(c) = uj;
              v.sorok.push_back(r);
            }
          }
          m_.valtozasok.push_back(std::move(v));
          for (const std::size_t e : nevezi_.at(c)) piszkos_.at(e) = 1;
          sajat = true;
        }
      }
    }
    // A scan that changed something is repeated in the next pass: its own merges may have made
    // more rows agree.
    if (sajat) {
      piszkos_.at(d) = 1;
      valtozott = true;
    }
    return munka_ <= kMunkaKorlat;
  }

  magyarazat& m_;
  nyom_tablazat t_;
  std::vector<oszlopai_t> f_;
  std::vector<std::vector<std::size_t>> nevezi_;
  std::vector<char> piszkos_;
  std::vector<std::size_t> sorrend_;
  std::vector<std::pair<std::size_t, std::size_t>> csoportok_;
  std::size_t munka_ = 0;
};

// Format characters (Unicode category Cf) and the line and paragraph separators: invisible,
// and the bidi ones reorder the text after them.
bool rejtett(std::uint32_t k) {
  static constexpr std::uint32_t tartomanyok[][2] = {
      {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
      {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
      {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
      {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
      {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
      {0xE0020, 0xE007F}};
  return std::any_of(std::begin(tartomanyok), std::end(tartomanyok),
                     [&](const auto& t) { return k >= t[0] && k <= t[1]; });
}

// The header cells without "a", from the sparse final tableau: counted over every row, listed
// per row only within the limit, so that neither costs rows x columns.
void hianyzo_a_kigyujt(magyarazat& m) {
  const ritka_tablazat& v = m.ok.vegso;
  const auto fejlec = static_cast<std::int32_t>(m.fejlec);
  std::uint64_t a_db = 0;
  for (std::size_t r = 0; r < v.sorok(); ++r) {
    std::vector<std::size_t> h;
    std::size_t kovetkezo = 0;  // the first header column not yet seen in this row
    for (std::size_t i = v.kezdet.at(r); i < v.kezdet.at(r + 1); ++i) {
      const std::int32_t c = v.oszlop.at(i);
      if (c >= fejlec || v.ertek.at(i) != 0) continue;
      ++a_db;
      if (!m.kicsi) continue;
      const auto oszlop = static_cast<std::size_t>(c);
      for (; kovetkezo < oszlop; ++kovetkezo) h.push_back(kovetkezo);
      kovetkezo = oszlop + 1;
    }
    if (!m.kicsi) continue;
    for (; kovetkezo < m.fejlec; ++kovetkezo) h.push_back(kovetkezo);
    m.hianyzo_a.push_back(std::move(h));
  }
  m.hianyzo_db = static_cast<std::uint64_t>(v.sorok()) * m.fejlec - a_db;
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
  m.sok_fuggoseg = korlaton_belul(m.kiosztas) && be.fuggosegek.size() > kFuggosegKorlat;
  m.kicsi = korlaton_belul(m.kiosztas) && !m.sok_fuggoseg;
  if (m.kicsi) m.megorzesek = megorzes_vizsgal(m.kiosztas);
  m.ok = levezet(be);
  if (!m.ok.vesztesegmentes) hianyzo_a_kigyujt(m);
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
  if (m.kezdo.empty()) return m;
  if (!menetes_hajsza(m).fut()) {
    m.sok_munka = true;
    m.valtozasok = {};
    m.menetek = 0;
    m.vegso = {};
  }
  return m;
}

void lepest_alkalmaz(nyom_tablazat& t, const valtozas& v) {
  for (const std::size_t r : v.sorok) t.at(r).at(v.oszlop) = v.uj;
}

std::string sorlista(const std::vector<std::size_t>& sorok) {
  std::string s;
  for (std::size_t i = 0; i < sorok.size(); ++i) {
    if (i) s += ", ";
    s += std::to_string(sorok.at(i) + 1);
  }
  return s;
}

std::string nev_kiir(const std::string& nev, std::size_t legfeljebb) {
  // The escaped text in pieces (a character, or one escape) with their widths.
  std::vector<std::pair<std::string, std::size_t>> darabok;
  std::size_t szelesseg = 0;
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
    std::uint32_t kod = b;
    if (jo && hossz > 1) {
      kod = b & (0x7Fu >> hossz);
      for (std::size_t j = 1; j < hossz; ++j) kod = (kod << 6) | (p[i + j] & 0x3Fu);
    }
    char hex[16];
    if (jo && !rejtett(kod)) {
      darabok.emplace_back(nev.substr(i, hossz), 1);
    } else {
      if (jo) {
        std::snprintf(hex, sizeof hex, kod > 0xFFFF ? "\\U%08X" : "\\u%04X",
                      static_cast<unsigned>(kod));
      } else {
        std::snprintf(hex, sizeof hex, "\\x%02X", b);
        hossz = 1;
      }
      darabok.emplace_back(hex, std::string(hex).size());
    }
    szelesseg += darabok.back().second;
    i += hossz;
  }
  std::string ki;
  if (legfeljebb == std::string::npos || szelesseg <= legfeljebb || legfeljebb < 3) {
    for (const auto& d : darabok) ki += d.first;
    return ki;
  }
  // Shortened in the middle: names often differ only in their ends. An escape is kept whole or
  // left out.
  const std::size_t elol = (legfeljebb - 1) / 2;
  const std::size_t hatul = legfeljebb - 1 - elol;
  std::size_t eleje = 0;
  for (std::size_t w = 0; eleje < darabok.size() && w + darabok.at(eleje).second <= elol; ++eleje) {
    w += darabok.at(eleje).second;
  }
  std::size_t vege = darabok.size();
  for (std::size_t w = 0; vege > eleje && w + darabok.at(vege - 1).second <= hatul; --vege) {
    w += darabok.at(vege - 1).second;
  }
  for (std::size_t i = 0; i < eleje; ++i) ki += darabok.at(i).first;
  ki += "…";
  for (std::size_t i = vege; i < darabok.size(); ++i) ki += darabok.at(i).first;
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

std::string fuggoseg_rovid(const fuggoseg& f) {
  std::string s;
  for (std::size_t i = 0; i < f.bal.size(); ++i) {
    if (i) s += ',';
    s += nev_kiir(f.bal.at(i), kNevSzelesseg);
  }
  s += "->";
  for (std::size_t i = 0; i < f.jobb.size(); ++i) {
    if (i) s += ',';
    s += nev_kiir(f.jobb.at(i), kNevSzelesseg);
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
