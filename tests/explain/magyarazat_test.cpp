// The explanation's bounded parts against plain references: the grouped pass-by-pass chase
// against the textbook scan of every pair, and the shared-closure preservation test against the
// plain one that closes every component in every round, both on thousands of random inputs; the
// missing "a" cells from the sparse final tableau against the dense one; and how names are
// escaped and shortened.
#include "explain/magyarazat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "certificate/bizonyitas.h"
#include "support/veletlen.h"
#include "tableau/csaladok.h"
#include "tableau/hajsza.h"

namespace lossless {
namespace {

// The textbook pass: every dependency in input order, every pair of rows upper row first.
std::vector<valtozas> plain_hajsza(const magyarazat& m, std::size_t& menetek) {
  const auto oszlopai = [&](const std::vector<std::string>& nevek) {
    std::vector<std::size_t> o;
    for (const std::string& n : nevek) {
      const auto hol = std::find(m.oszlopok.begin(), m.oszlopok.end(), n);
      if (hol != m.oszlopok.end()) o.push_back(static_cast<std::size_t>(hol - m.oszlopok.begin()));
    }
    return o;
  };
  std::vector<valtozas> ki;
  nyom_tablazat t = m.kezdo;
  const std::size_t n = t.size();
  for (menetek = 1;; ++menetek) {
    bool valtozott = false;
    for (std::size_t d = 0; d < m.be.fuggosegek.size(); ++d) {
      const std::vector<std::size_t> bal = oszlopai(m.be.fuggosegek.at(d).bal);
      const std::vector<std::size_t> jobb = oszlopai(m.be.fuggosegek.at(d).jobb);
      for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t k = i + 1; k < n; ++k) {
          if (!std::all_of(bal.begin(), bal.end(),
                           [&](std::size_t c) { return t.at(i).at(c) == t.at(k).at(c); })) {
            continue;
          }
          for (const std::size_t c : jobb) {
            const bool felso_enged = !t.at(i).at(c).a() && t.at(k).at(c).a();
            const szimbolum regi = t.at(felso_enged ? i : k).at(c);
            const szimbolum uj = t.at(felso_enged ? k : i).at(c);
            if (regi == uj) continue;
            valtozas v{menetek, d, i, k, c, regi, uj, {}};
            for (std::size_t r = 0; r < n; ++r) {
              if (t.at(r).at(c) == regi) {
                t.at(r).at(c) = uj;
                v.sorok.push_back(r);
              }
            }
            ki.push_back(std::move(v));
            valtozott = true;
          }
        }
      }
    }
    if (!valtozott) return ki;
  }
}

TEST(Magyarazat, GroupedChaseMakesTheTextbookSteps) {
  for (std::uint64_t mag = 1; mag <= 3000; ++mag) {
    const magyarazat m = magyaraz(teszt::veletlen_bemenet(mag));
    if (!lepesenkent(m) || m.kezdo.empty()) continue;
    std::size_t menetek = 0;
    const std::vector<valtozas> vart = plain_hajsza(m, menetek);
    ASSERT_EQ(m.menetek, menetek) << "seed " << mag;
    ASSERT_EQ(m.valtozasok.size(), vart.size()) << "seed " << mag;
    nyom_tablazat t = m.kezdo;
    for (std::size_t i = 0; i < vart.size(); ++i) {
      const valtozas& a = m.valtozasok.at(i);
      const valtozas& b = vart.at(i);
      ASSERT_TRUE(a.menet == b.menet && a.fuggoseg == b.fuggoseg && a.felso == b.felso &&
                  a.also == b.also && a.oszlop == b.oszlop && a.regi == b.regi && a.uj == b.uj &&
                  a.sorok == b.sorok)
          << "seed " << mag << ", step " << i + 1;
      lepest_alkalmaz(t, a);
    }
    ASSERT_EQ(t, m.vegso) << "seed " << mag;
  }
}

// The reason of the verdict, chased from the schemas, against the chase of the dense tableau as
// the certificate's derivation cuts it: the same row, the same steps, the same merges.
TEST(Magyarazat, DerivationFromTheSchemasIsTheDenseOne) {
  for (std::uint64_t mag = 1; mag <= 3000; ++mag) {
    const bemenet be = teszt::veletlen_bemenet(mag);
    const levezetes l = levezet(be);
    const std::vector<std::string> fejlec = fejlec_feltolt(be.semak);
    std::vector<osszevonas> naplo;
    const hajsza_eredmeny e =
        hajszol(be.fuggosegek, fejlec, tablazat_feltolt(be.semak, fejlec), &naplo);
    ASSERT_EQ(l.vesztesegmentes, e.mind_a_sor >= 0) << "seed " << mag;
    ASSERT_EQ(l.mind_a_sor, e.mind_a_sor) << "seed " << mag;
    ASSERT_EQ(l.osszevonasok, naplo.size()) << "seed " << mag;
    if (!l.vesztesegmentes) continue;
    const oszlop_kiosztas k = oszlopok_kioszt(be.semak, be.fuggosegek, fejlec);
    const std::vector<std::size_t> lepesek =
        lepesek_kivalaszt(k, be.semak.size(), naplo, e.mind_a_sor);
    ASSERT_EQ(l.lepesek.size(), lepesek.size()) << "seed " << mag;
    for (std::size_t i = 0; i < lepesek.size(); ++i) {
      const osszevonas& a = l.lepesek.at(i);
      const osszevonas& b = naplo.at(lepesek.at(i));
      ASSERT_TRUE(a.fuggoseg == b.fuggoseg && a.egyik == b.egyik && a.masik == b.masik &&
                  a.oszlop == b.oszlop)
          << "seed " << mag << ", step " << i + 1;
    }
  }
}

// The missing "a" cells of a lossy verdict, read from the sparse final tableau, against the dense
// tableau of the chase: listed per row within the limit, counted always.
TEST(Magyarazat, MissingACellsFromTheSparseTableau) {
  for (std::uint64_t mag = 1; mag <= 4000; ++mag) {
    // Random inputs, then the hostile families of the engine's test at small sizes.
    const bemenet be = mag <= 3000 ? teszt::veletlen_bemenet(mag) : teszt::csalad(mag - 3000);
    const magyarazat m = magyaraz(be);
    if (m.ok.vesztesegmentes) continue;
    const std::vector<std::string> fejlec = fejlec_feltolt(be.semak);
    const tablazat suru =
        hajszol(be.fuggosegek, fejlec, tablazat_feltolt(be.semak, fejlec), nullptr).vegso;
    std::vector<std::vector<std::size_t>> vart;
    std::uint64_t db = 0;
    for (const sor_t& sor : suru) {
      std::vector<std::size_t> h;
      for (std::size_t c = 0; c < sor.size(); ++c) {
        if (sor.at(c).betu != 'a') h.push_back(c);
      }
      db += h.size();
      vart.push_back(std::move(h));
    }
    ASSERT_EQ(m.hianyzo_db, db) << "seed " << mag;
    if (m.kicsi) {
      ASSERT_EQ(m.hianyzo_a, vart) << "seed " << mag;
    }
  }
  // Far past the limit: 20,000 one-name schemas, a dense tableau of 4e8 cells, only counted.
  bemenet be;
  for (int i = 0; i < 20000; ++i) {
    std::string nev = "A";  // appended: GCC 12 warns falsely on "A" + std::to_string(i)
    nev += std::to_string(i);
    be.semak.push_back({nev});
  }
  const magyarazat m = magyaraz(be);
  EXPECT_FALSE(m.ok.vesztesegmentes);
  EXPECT_TRUE(m.hianyzo_a.empty());
  EXPECT_EQ(m.hianyzo_db, std::uint64_t{20000} * 19999);
}

// The plain polynomial test: every component closed in every round, one dependency at a time.
std::vector<megorzes> plain_megorzes(const oszlop_kiosztas& k) {
  std::vector<megorzes> ki;
  for (const fuggoseg_oszlopai& f : k.fuggosegek) {
    megorzes m;
    std::vector<char> z(k.oszlopok, 0);
    for (const std::int32_t c : f.bal) z.at(static_cast<std::size_t>(c)) = 1;
    const auto megvan = [&] {
      return std::all_of(f.jobb.begin(), f.jobb.end(),
                         [&](std::int32_t c) { return z.at(static_cast<std::size_t>(c)) != 0; });
    };
    for (bool valtozott = true; valtozott && !megvan();) {
      valtozott = false;
      for (std::size_t i = 0; i < k.semak.size() && !megvan(); ++i) {
        std::vector<char> metszet(k.oszlopok, 0);
        for (const std::int32_t c : k.semak.at(i)) {
          metszet.at(static_cast<std::size_t>(c)) = z.at(static_cast<std::size_t>(c));
        }
        const std::vector<char> le = lezaras(k, metszet);
        std::vector<std::int32_t> uj;
        for (const std::int32_t c : k.semak.at(i)) {
          if (le.at(static_cast<std::size_t>(c)) && !z.at(static_cast<std::size_t>(c))) {
            z.at(static_cast<std::size_t>(c)) = 1;
            uj.push_back(c);
          }
        }
        if (uj.empty()) continue;
        m.lanc.push_back(i);
        m.hozzaadott.push_back(std::move(uj));
        valtozott = true;
      }
    }
    m.megorzott = megvan();
    for (std::size_t c = 0; c < k.oszlopok; ++c) {
      if (z.at(c)) m.zart.push_back(static_cast<std::int32_t>(c));
    }
    ki.push_back(std::move(m));
  }
  return ki;
}

TEST(Magyarazat, SharedClosuresGiveThePlainWitnesses) {
  for (std::uint64_t mag = 1; mag <= 3000; ++mag) {
    const bemenet be = teszt::veletlen_bemenet(mag);
    const oszlop_kiosztas k = oszlopok_kioszt(be.semak, be.fuggosegek, fejlec_feltolt(be.semak));
    const std::vector<megorzes> kapott = megorzes_vizsgal(k);
    const std::vector<megorzes> vart = plain_megorzes(k);
    ASSERT_EQ(kapott.size(), vart.size());
    for (std::size_t d = 0; d < vart.size(); ++d) {
      const megorzes& a = kapott.at(d);
      const megorzes& b = vart.at(d);
      ASSERT_TRUE(a.megorzott == b.megorzott && a.lanc == b.lanc && a.hozzaadott == b.hozzaadott &&
                  a.zart == b.zart)
          << "seed " << mag << ", dependency " << d + 1;
    }
  }
}

magyarazat szovegbol(const std::string& szoveg) {
  std::istringstream be(szoveg);
  bemenet adat;
  EXPECT_TRUE(beolvas(be, adat));
  return magyaraz(adat);
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal + std::to_string(k).
std::string nev(const char* elotag, std::size_t k) {
  std::string s(elotag);
  s += std::to_string(k);
  return s;
}

// 99 schemas X1..X99 under one of X1..X100 with Xi->Xi+1 in reverse (a hundred passes), and
// `terhelo` copies of X1,...,X100-> that every pass makes the chase read again.
std::string letra(std::size_t terhelo) {
  std::string minden;
  for (std::size_t i = 1; i <= 100; ++i) minden += nev(i > 1 ? ",X" : "X", i);
  std::string s = minden + "\n";
  for (std::size_t i = 1; i <= 99; ++i) s += nev("X", i) + "\n";
  for (std::size_t i = 99; i >= 1; --i) s += nev("X", i) + nev("->X", i + 1) + "\n";
  for (std::size_t k = 0; k < terhelo; ++k) s += minden + "->\n";
  return s;
}

TEST(Magyarazat, WorkAndDependencyLimitsLeaveTheStepsOut) {
  const magyarazat belul = szovegbol(letra(15));
  EXPECT_TRUE(lepesenkent(belul));
  EXPECT_EQ(belul.valtozasok.size(), 99u * 100 / 2);
  const magyarazat kivul = szovegbol(letra(18));
  EXPECT_TRUE(kivul.kicsi && kivul.sok_munka && !lepesenkent(kivul));
  EXPECT_TRUE(kivul.valtozasok.empty() && kivul.vegso.empty());
  // The verdict and the preservation section stay; the steps give way to the reason.
  const std::string szoveg = szoveges(kivul, nyelv::en, false);
  EXPECT_NE(szoveg.find("would read more than 20 million cells"), std::string::npos);
  EXPECT_EQ(szoveg.find("Pass 1"), std::string::npos);
  EXPECT_NE(szoveg.find("Verdict: lossless"), std::string::npos);
  EXPECT_NE(szoveg.find("The decomposition preserves the dependencies."), std::string::npos);
  EXPECT_NE(html_oldal(kivul, nyelv::en).find("would read more than 20 million cells"),
            std::string::npos);

  std::string sok = "A,B\nB,C\n";
  for (std::size_t i = 0; i < kFuggosegKorlat; ++i) sok += "A->B\n";
  EXPECT_TRUE(lepesenkent(szovegbol(sok)));
  const magyarazat tul = szovegbol(sok + "B->C\n");
  EXPECT_TRUE(tul.sok_fuggoseg && !tul.kicsi);
  const std::string tul_szoveg = szoveges(tul, nyelv::en, false);
  EXPECT_NE(tul_szoveg.find("The input has 501 dependencies"), std::string::npos);
  EXPECT_NE(tul_szoveg.find("Dependency preservation was left out: the input has 501"),
            std::string::npos);
}

TEST(Magyarazat, LongTracesAndDerivationsKeepTheirEnds) {
  // 100 rows, 4,950 steps: the terminal lists the first and last kLepesVeg, the page the first
  // and last kOldalLepesVeg, and a derivation of more than 2 * kLepesVeg steps keeps its ends.
  const magyarazat m = szovegbol(letra(0));
  const std::string szoveg = szoveges(m, nyelv::en, false);
  EXPECT_NE(szoveg.find("… 4890 steps left out (passes 1 to 92) …"), std::string::npos);
  EXPECT_EQ(szoveg.find("Tableau after pass"), std::string::npos);
  const std::string oldal = html_oldal(m, nyelv::en);
  EXPECT_LE(oldal.size(), 2u << 20);
  EXPECT_NE(oldal.find("id=\"step-250\""), std::string::npos);
  EXPECT_EQ(oldal.find("id=\"step-251\""), std::string::npos);
  EXPECT_NE(oldal.find("id=\"step-4701\" value=\"4701\""), std::string::npos);
  EXPECT_NE(oldal.find("the text of 4450 steps is left out"), std::string::npos);

  // A chain of 70 schemas: the all-"a" row needs far more than 60 of the merges, and a long
  // chain of components keeps its ends in the preservation section.
  std::string lanc;
  for (std::size_t i = 1; i <= 70; ++i) lanc += nev("A", i) + nev(",A", i + 1) + "\n";
  for (std::size_t i = 70; i >= 1; --i) lanc += nev("A", i) + nev("->A", i + 1) + "\n";
  lanc += "A1->A10\n";  // preserved through nine components: the middle five counted
  const magyarazat l = szovegbol(lanc);
  ASSERT_GT(l.ok.lepesek.size(), 2 * kLepesVeg);
  const std::string lanc_szoveg = szoveges(l, nyelv::en, false);
  std::string kimaradt = std::to_string(l.ok.lepesek.size() - 2 * kLepesVeg);
  kimaradt += " steps left out …\n  ";
  kimaradt += std::to_string(l.ok.lepesek.size() - kLepesVeg + 1);
  kimaradt += ". Rows";
  EXPECT_NE(lanc_szoveg.find(kimaradt), std::string::npos);
  EXPECT_NE(lanc_szoveg.find("component 2 ({A2, A3}) adds {A3}; … +5; component 8 ({A8, A9})"),
            std::string::npos);
}

TEST(Magyarazat, NamesAreEscapedAndShortened) {
  struct eset {
    std::string nev;
    std::size_t legfeljebb;
    std::string vart;
  };
  const std::vector<eset> esetek = {
      {"Név", std::string::npos, "Név"},
      {"A\x01\x7F", std::string::npos, "A\\x01\\x7F"},
      {"\xC2\x85", std::string::npos, "\\xC2\\x85"},  // a C1 control, byte by byte
      {"\xFF\xC3", std::string::npos, "\\xFF\\xC3"},  // not UTF-8
      // Bidi overrides, isolates and marks, line and paragraph separators, the BOM, a tag.
      {"a\u202Eb", std::string::npos, "a\\u202Eb"},
      {"\u2066x\u2067y\u2068z\u2069", std::string::npos, R"(\u2066x\u2067y\u2068z\u2069)"},
      {"\u200E\u200F\u2028\u2029\uFEFF\u00AD", std::string::npos,
       R"(\u200E\u200F\u2028\u2029\uFEFF\u00AD)"},
      {"\U000E0041", std::string::npos, "\\U000E0041"},
      {"שלום", std::string::npos, "שלום"},  // right-to-left letters are names like others
      // Shortened in the middle, an escape kept whole or left out.
      {"abcdefghij", 10, "abcdefghij"},
      {"abcdefghijk", 10, "abcd…ghijk"},
      {"ééééééééééé", 5, "éé…éé"},
      {"\u202Eabcdefghijklmn", 9, "…klmn"},
  };
  for (const eset& e : esetek) EXPECT_EQ(nev_kiir(e.nev, e.legfeljebb), e.vart) << e.nev;
}

}  // namespace
}  // namespace lossless
