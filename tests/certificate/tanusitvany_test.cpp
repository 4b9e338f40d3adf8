// Certificates: every verdict on thousands of random inputs is certified and the certificate
// passes the checker with the reference chase's verdict; and a table of tampered certificates,
// each rejected with the line and the reason that a user would be shown.
#include "certificate/tanusitvany.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <sstream>

#include "certificate/oszlopok.h"
#include "reference/referencia.h"
#include "support/tablak.h"
#include "support/veletlen.h"

namespace lossless {
namespace {

std::string csere_elso(std::string s, const std::string& mit, const std::string& mire) {
  const std::size_t i = s.find(mit);
  return i == std::string::npos ? s : s.replace(i, mit.size(), mire);
}

bemenet olvas(const std::string& szoveg) {
  std::istringstream be(szoveg);
  bemenet adat;
  EXPECT_TRUE(beolvas(be, adat));
  return adat;
}

TEST(Tanusitvany, EveryRandomVerdictIsCertifiedAndChecked) {
  for (std::uint64_t mag = 1; mag <= 5000; ++mag) {
    // The last thousand: many short left sides, shared runs and names on right sides only.
    const bemenet be = mag <= 4000 ? teszt::veletlen_bemenet(mag) : teszt::rovid_bemenet(mag);
    const auto fejlec = fejlec_feltolt(be.semak);
    const bool ref = vesztesegmentes(
        referencia::fuggoseg_ellenorzes(be.fuggosegek, fejlec, tablazat_feltolt(be.semak, fejlec)));
    std::stringstream tan;
    const tanusitvany_osszegzes o = tanusitvany_ir(be, tan);
    ASSERT_EQ(o.vesztesegmentes, ref) << "seed " << mag;
    ASSERT_LE(o.lepesek, o.osszevonasok) << "seed " << mag;
    const tanusitvany_ellenorzes e = tanusitvany_ellenoriz(be, tan);
    ASSERT_EQ(e.hiba, tanusitvany_hiba::nincs) << "seed " << mag << ", line " << e.sor << ":\n"
                                               << tan.str();
    ASSERT_EQ(e.vesztesegmentes, ref) << "seed " << mag;
  }
}

// Random chases of random steps, replayed on a plain dense tableau (one symbol a cell, a merge
// renames one symbol in its column): every valid sequence passes, in whatever order it names
// its rows, and one step more that does not hold (rows that differ on the left side, cells
// already one, a row with itself) is refused at its line. A schema of every header name gives
// each input an all-"a" row, so that any valid steps end in a valid certificate.
TEST(Tanusitvany, RandomStepsMatchDenseReplay) {
  for (std::uint64_t mag = 1; mag <= 1500; ++mag) {
    bemenet be = teszt::veletlen_bemenet(mag);
    if (be.semak.empty() || be.semak.size() > 12 || be.fuggosegek.empty()) continue;
    be.semak.push_back(fejlec_feltolt(be.semak));
    const auto fejlec = fejlec_feltolt(be.semak);
    const oszlop_kiosztas k = oszlopok_kioszt(be.semak, be.fuggosegek, fejlec);
    const std::size_t r_db = be.semak.size();
    const std::size_t c_db = k.oszlopok;
    if (r_db * c_db > 600) continue;
    // Symbol 0 is "a"; row r's own symbol in column c is 1 + r * c_db + c.
    std::vector<std::size_t> t(r_db * c_db);
    for (std::size_t r = 0; r < r_db; ++r) {
      for (std::size_t c = 0; c < c_db; ++c) t.at(r * c_db + c) = 1 + r * c_db + c;
      for (const std::int32_t c : k.semak.at(r)) t.at(r * c_db + static_cast<std::size_t>(c)) = 0;
    }
    const auto ervenyes = [&](std::size_t d, std::size_t i, std::size_t j, std::size_t c) {
      const fuggoseg_oszlopai& f = k.fuggosegek.at(d);
      if (i == j || t.at(i * c_db + c) == t.at(j * c_db + c)) return false;
      return std::all_of(f.bal.begin(), f.bal.end(), [&](std::int32_t b) {
        const auto bo = static_cast<std::size_t>(b);
        return t.at(i * c_db + bo) == t.at(j * c_db + bo);
      });
    };
    std::stringstream minta;
    tanusitvany_ir(be, minta);
    std::string fej;
    std::getline(minta, fej);
    std::string megorzes;
    for (std::string l; std::getline(minta, l);) {
      if (l.find("\"preserved\"") != std::string::npos) megorzes += l + "\n";
    }
    fej =
        csere_elso(csere_elso(fej, "\"version\":4", "\"version\":1"), "\"lossy\"", "\"lossless\"");
    teszt::generalo g{std::mt19937_64(mag)};
    std::string lepesek;
    std::size_t sor = 1;
    const auto lepes = [](std::size_t d, std::size_t i, std::size_t j, std::size_t c) {
      return "{\"dependency\":" + std::to_string(d + 1) + ",\"rows\":[" + std::to_string(i + 1) +
             "," + std::to_string(j + 1) + "],\"column\":" + std::to_string(c + 1) + "}\n";
    };
    for (std::size_t n = g.szam(0, 30); n > 0; --n) {
      std::vector<std::array<std::size_t, 4>> jok;
      for (std::size_t d = 0; d < k.fuggosegek.size(); ++d) {
        for (std::size_t i = 0; i < r_db; ++i) {
          for (std::size_t j = 0; j < r_db; ++j) {
            for (const std::int32_t c : k.fuggosegek.at(d).jobb) {
              if (ervenyes(d, i, j, static_cast<std::size_t>(c)))
                jok.push_back({d, i, j, static_cast<std::size_t>(c)});
            }
          }
        }
      }
      if (jok.empty()) break;
      const auto [d, i, j, c] = jok.at(g.szam(0, jok.size() - 1));
      const std::size_t regi = std::max(t.at(i * c_db + c), t.at(j * c_db + c));
      const std::size_t uj = std::min(t.at(i * c_db + c), t.at(j * c_db + c));
      for (std::size_t r = 0; r < r_db; ++r) {
        if (t.at(r * c_db + c) == regi) t.at(r * c_db + c) = uj;
      }
      lepesek += lepes(d, i, j, c);
      ++sor;
    }
    const std::string vege = "{\"all_a_row\":" + std::to_string(r_db) + "}\n" + megorzes;
    std::string eleje = fej;
    eleje += '\n';
    eleje += lepesek;
    std::istringstream jo(eleje + vege);
    const tanusitvany_ellenorzes e = tanusitvany_ellenoriz(be, jo);
    ASSERT_EQ(e.hiba, tanusitvany_hiba::nincs) << "seed " << mag << ", line " << e.sor;
    const std::size_t d = g.szam(0, k.fuggosegek.size() - 1);
    const std::size_t i = g.szam(0, r_db - 1);
    const std::size_t j = g.szam(0, r_db - 1);
    const std::size_t c = g.szam(0, c_db - 1);
    if (ervenyes(d, i, j, c)) continue;
    eleje += lepes(d, i, j, c);
    std::istringstream rossz(eleje + vege);
    const tanusitvany_ellenorzes h = tanusitvany_ellenoriz(be, rossz);
    ASSERT_NE(h.hiba, tanusitvany_hiba::nincs) << "seed " << mag;
    ASSERT_EQ(h.sor, sor + 1) << "seed " << mag;
  }
}

// Lossy relations, valid and not, each written in version 2 (every column), version 3 (the
// cells that do not hold the row's own number, or every column) and version 4 (as 3, with no
// cell in a column on right sides only, which then holds one value in every row): the checker's
// sparse test of the relation gives the verdict, line and dependency of a plain dense one over
// rows x columns.
TEST(Tanusitvany, SparseRelationCheckMatchesDenseReference) {
  for (std::uint64_t mag = 1; mag <= 3000; ++mag) {
    const bemenet be = teszt::veletlen_bemenet(mag);
    const auto fejlec = fejlec_feltolt(be.semak);
    const oszlop_kiosztas k = oszlopok_kioszt(be.semak, be.fuggosegek, fejlec);
    const std::size_t r_db = be.semak.size();
    const std::size_t c_db = k.oszlopok;
    if (r_db == 0 || r_db * c_db > 400) continue;
    teszt::generalo g{std::mt19937_64(mag)};
    // Mostly "a" on a schema and the row's own number elsewhere, with a few shared values, so
    // that rows meet on left sides and break or keep right sides.
    std::vector<std::int32_t> v(r_db * c_db);
    for (std::size_t r = 0; r < r_db; ++r) {
      for (std::size_t c = 0; c < c_db; ++c) {
        const bool sema = std::binary_search(k.semak.at(r).begin(), k.semak.at(r).end(),
                                             static_cast<std::int32_t>(c));
        const std::size_t dobas = g.szam(0, 9);
        std::int32_t x = dobas < 5   ? static_cast<std::int32_t>(r + 1)
                         : dobas < 7 ? 0
                                     : static_cast<std::int32_t>(g.szam(1, r_db));
        if (sema && g.szam(0, 59) > 0) x = 0;
        v.at(r * c_db + c) = x;
      }
    }
    // Version 4's columns on right sides only: outside the header and on no left side.
    std::vector<char> kozos(c_db, 0);
    for (std::size_t c = k.fejlec; c < c_db; ++c) kozos.at(c) = 1;
    for (const fuggoseg_oszlopai& f : k.fuggosegek) {
      for (const std::int32_t c : f.bal) kozos.at(static_cast<std::size_t>(c)) = 0;
    }
    for (const int verzio : {2, 3, 4}) {
      // Version 4's text leaves those columns unlisted (the row's own number in a dense row),
      // and they mean one value in every row: the reference reads them as -1.
      std::vector<std::int32_t> szoveg = v;
      std::vector<std::int32_t> jelent = v;
      for (std::size_t i = 0; verzio == 4 && i < v.size(); ++i) {
        if (!kozos.at(i % c_db)) continue;
        szoveg.at(i) = static_cast<std::int32_t>(i / c_db + 1);
        jelent.at(i) = -1;
      }
      // The dense reference: row by row, then every dependency with the first row of each key.
      tanusitvany_hiba vart = tanusitvany_hiba::nincs;
      std::size_t vart_sor = 0;
      std::int64_t vart_szam = 0;
      for (std::size_t r = 0; r < r_db && vart == tanusitvany_hiba::nincs; ++r) {
        for (const std::int32_t c : k.semak.at(r)) {
          if (jelent.at(r * c_db + static_cast<std::size_t>(c)) != 0) {
            vart = tanusitvany_hiba::nincs_a, vart_sor = r + 2, vart_szam = c + 1;
            break;
          }
        }
        bool mind_a = vart == tanusitvany_hiba::nincs;
        for (std::size_t c = 0; c < k.fejlec; ++c) mind_a = mind_a && jelent.at(r * c_db + c) == 0;
        if (mind_a) {
          vart = tanusitvany_hiba::van_mind_a_sor, vart_sor = r + 2;
          vart_szam = static_cast<std::int64_t>(r + 1);
        }
      }
      for (std::size_t d = 0; d < k.fuggosegek.size() && vart == tanusitvany_hiba::nincs; ++d) {
        std::map<std::vector<std::int32_t>, std::size_t> elso;
        for (std::size_t r = 0; r < r_db && vart == tanusitvany_hiba::nincs; ++r) {
          std::vector<std::int32_t> kulcs;
          for (const std::int32_t c : k.fuggosegek.at(d).bal)
            kulcs.push_back(jelent.at(r * c_db + static_cast<std::size_t>(c)));
          const auto [hol, uj] = elso.try_emplace(kulcs, r);
          for (const std::int32_t c : k.fuggosegek.at(d).jobb) {
            const auto o = static_cast<std::size_t>(c);
            if (!uj && jelent.at(r * c_db + o) != jelent.at(hol->second * c_db + o)) {
              vart = tanusitvany_hiba::megsertett, vart_sor = r + 2;
              vart_szam = static_cast<std::int64_t>(d + 1);
              break;
            }
          }
        }
      }
      std::ostringstream tan;
      tan << R"({"format":"lossless-certificate","version":)" << verzio
          << R"(,"verdict":"lossy","rows":)" << r_db << R"(,"header_columns":)" << k.fejlec
          << R"(,"columns":)" << c_db << R"(,"dependencies":)" << be.fuggosegek.size() << "}\n";
      for (std::size_t r = 0; r < r_db; ++r) {
        std::string oszlopok;
        std::string ertekek;
        // Versions 3 and 4 have both kinds of row: every third row is written dense.
        const bool ritka = verzio >= 3 && (r + mag) % 3 != 0;
        for (std::size_t c = 0; c < c_db; ++c) {
          const std::int32_t x = szoveg.at(r * c_db + c);
          if (ritka && x == static_cast<std::int32_t>(r + 1)) continue;
          if (!oszlopok.empty()) oszlopok += ',', ertekek += ',';
          oszlopok += std::to_string(c + 1);
          ertekek += std::to_string(x);
        }
        tan << R"({"row":)" << r + 1;
        if (ritka) tan << R"(,"columns":[)" << oszlopok << ']';
        tan << R"(,"values":[)" << ertekek << "]}\n";
      }
      std::istringstream be_tan(tan.str());
      const tanusitvany_ellenorzes e = tanusitvany_ellenoriz(be, be_tan);
      if (vart == tanusitvany_hiba::nincs) {
        // The relation holds; what follows it (preservation, design lines) is missing here.
        ASSERT_TRUE(e.hiba == tanusitvany_hiba::nincs || e.hiba == tanusitvany_hiba::hianyzik)
            << "seed " << mag << ", version " << verzio << ", line " << e.sor;
        if (e.hiba == tanusitvany_hiba::hianyzik) {
          ASSERT_EQ(e.sor, r_db + 2) << "seed " << mag;
        }
        continue;
      }
      ASSERT_EQ(e.hiba, vart) << "seed " << mag << ", version " << verzio << ":\n" << tan.str();
      ASSERT_EQ(e.sor, vart_sor) << "seed " << mag << ", version " << verzio;
      ASSERT_EQ(e.szam, vart_szam) << "seed " << mag << ", version " << verzio;
    }
  }
}

// The worked example (lossless) and a lossy input with a name outside the header.
const std::string kPelda = "A,B\nB,C\nA\nA->C\nB->C\n";
const std::string kPeldaFej =
    R"({"format":"lossless-certificate","version":1,"verdict":"lossless","rows":3,"header_columns":3,"columns":3,"dependencies":2})"
    "\n";
const std::string kPeldaLepes = "{\"dependency\":2,\"rows\":[1,2],\"column\":3}\n";
const std::string kPeldaVege = "{\"all_a_row\":1}\n";
// A->C is lost (nothing but A follows from A within a component), B->C holds in component 2.
const std::string kPeldaMegorzes =
    "{\"dependency\":1,\"preserved\":false,\"closed\":[1]}\n"
    "{\"dependency\":2,\"preserved\":true,\"via\":[2]}\n";
const std::string kVeszteseges = "A,B\nC,D\nX->C,D\n";
const std::string kVesztesegesFej =
    R"({"format":"lossless-certificate","version":1,"verdict":"lossy","rows":2,"header_columns":4,"columns":5,"dependencies":1})"
    "\n";
const std::string kSor1 = "{\"row\":1,\"values\":[0,0,1,1,1]}\n";
const std::string kSor2 = "{\"row\":2,\"values\":[2,2,0,0,2]}\n";
const std::string kVesztesegesMegorzes = "{\"dependency\":1,\"preserved\":false,\"closed\":[5]}\n";

// A version 3 lossy row lists only the cells that do not hold the row's own number.
const std::string kSor1v3 = "{\"row\":1,\"columns\":[1,2],\"values\":[0,0]}\n";
const std::string kSor2v3 = "{\"row\":2,\"columns\":[3,4],\"values\":[0,0]}\n";

// The header of another version.
std::string verzio(const std::string& fej, int v) {
  std::string s = fej;
  return s.replace(s.find("\"version\":1"), 11, "\"version\":" + std::to_string(v));
}

std::string v3(const std::string& fej) { return verzio(fej, 3); }
// The writer writes version 4: version 1's lines (a lossy row's cells sparse, none in a column on
// right sides only), then version 2's keys and each component's form.
std::string v4(const std::string& fej) { return verzio(fej, 4); }

// Rows 1 and 2 share A, so the relation must agree on Y (A->Y), a column in no schema and on no
// left side; Z is one too, B a header column on a right side only. Columns A, B, C, D, Y, Z.
const std::string kJobb = "A,B\nA,C\nD\nA->Y\nD->Z,B\n";
const std::string kJobbFej =
    R"({"format":"lossless-certificate","version":1,"verdict":"lossy","rows":3,"header_columns":4,"columns":6,"dependencies":2})"
    "\n";
const std::string kJobbVege =
    "{\"dependency\":1,\"preserved\":false,\"closed\":[1]}\n"
    "{\"dependency\":2,\"preserved\":false,\"closed\":[4]}\n{\"key\":[1,3,4]}\n"
    "{\"keys_complete\":true}\n{\"component\":1,\"form\":\"BCNF\"}\n"
    "{\"component\":2,\"form\":\"BCNF\"}\n{\"component\":3,\"form\":\"BCNF\"}\n";
// Version 4 lists nothing in Y; version 3 listed row 1's value there in row 2.
const std::string kJobbSorok =
    "{\"row\":1,\"columns\":[1,2],\"values\":[0,0]}\n"
    "{\"row\":2,\"columns\":[1,3],\"values\":[0,0]}\n"
    "{\"row\":3,\"columns\":[4],\"values\":[0]}\n";
const std::string kJobbSorokV3 =
    csere_elso(kJobbSorok, "[1,3],\"values\":[0,0]", "[1,3,5],\"values\":[0,0,1]");
const std::string kJobbV4 = v4(kJobbFej) + kJobbSorok + kJobbVege;
const std::string kJobbV3 = v3(kJobbFej) + kJobbSorokV3 + kJobbVege;

TEST(Tanusitvany, WrittenAsDocumented) {
  std::stringstream tan;
  tanusitvany_ir(olvas(kPelda), tan);
  EXPECT_EQ(tan.str(),
            v4(kPeldaFej) + kPeldaLepes + kPeldaVege + kPeldaMegorzes +
                "{\"key\":[1,2]}\n{\"keys_complete\":true}\n"
                "{\"component\":1,\"form\":\"BCNF\"}\n{\"component\":2,\"form\":\"BCNF\"}\n"
                "{\"component\":3,\"form\":\"BCNF\"}\n");
  std::stringstream tan2;
  tanusitvany_ir(olvas(kVeszteseges), tan2);
  EXPECT_EQ(tan2.str(),
            v4(kVesztesegesFej) + kSor1v3 + kSor2v3 + kVesztesegesMegorzes +
                "{\"key\":[1,2,5]}\n{\"keys_complete\":true}\n"
                "{\"component\":1,\"form\":\"BCNF\"}\n{\"component\":2,\"form\":\"BCNF\"}\n");
  std::stringstream tan3;
  tanusitvany_ir(olvas("A->B\n"), tan3);
  EXPECT_EQ(
      tan3.str(),
      R"({"format":"lossless-certificate","version":4,"verdict":"lossy","rows":0,"header_columns":0,"columns":2,"dependencies":1})"
      "\n");
  std::stringstream tan4;
  tanusitvany_ir(olvas(kJobb), tan4);
  EXPECT_EQ(tan4.str(), kJobbV4);
}

struct Hamisitas {
  const char* nev;
  std::string bemenet;
  std::string tan;
  tanusitvany_hiba hiba;
  std::size_t sor;
  std::string reszlet = {};
  std::int64_t szam = 0;
  friend void PrintTo(const Hamisitas& h, std::ostream* os) { *os << h.nev; }
};

class Hamisitott : public ::testing::TestWithParam<Hamisitas> {};

TEST_P(Hamisitott, RejectedWithLineAndReason) {
  const Hamisitas& h = GetParam();
  std::istringstream tan(h.tan);
  const tanusitvany_ellenorzes e = tanusitvany_ellenoriz(olvas(h.bemenet), tan);
  EXPECT_EQ(e.hiba, h.hiba);
  EXPECT_EQ(e.sor, h.sor);
  EXPECT_EQ(e.reszlet, h.reszlet);
  EXPECT_EQ(e.szam, h.szam);
}

std::string csere(std::string s, const std::string& mit, const std::string& mire) {
  const std::size_t i = s.find(mit);
  EXPECT_NE(i, std::string::npos) << mit;
  return s.replace(i, mit.size(), mire);
}

using H = tanusitvany_hiba;
// ",1" n times.
std::string sok_egyes(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += ",1";
  return s;
}
// Keys "k0" to "k(n-1)", each with 0, and a comma after each.
std::string sok_kulcs(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    s += "\"k";
    s += std::to_string(i);
    s += "\":0,";
  }
  return s;
}
// Rows 1 and 2 share K, row 3 holds L, row 4 everything: columns K, A, B, L, C, then X, Y.
const std::string kAtado = "K,A\nK,B\nL,C\nK,A,B,C,L\nK->X,Y\nL->X\n";
const std::string kAtadoFej =
    R"({"format":"lossless-certificate","version":3,"verdict":"lossless","rows":4,"header_columns":5,"columns":7,"dependencies":2})"
    "\n";
const std::string kAtadoVege =
    "{\"all_a_row\":4}\n{\"dependency\":1,\"preserved\":false,\"closed\":[1]}\n"
    "{\"dependency\":2,\"preserved\":false,\"closed\":[4]}\n{\"key\":[1,2,3,4,5]}\n"
    "{\"keys_complete\":true}\n{\"component\":1,\"form\":\"BCNF\"}\n"
    "{\"component\":2,\"form\":\"BCNF\"}\n{\"component\":3,\"form\":\"BCNF\"}\n"
    "{\"component\":4,\"form\":\"BCNF\"}\n";
std::string lepes_sor(int d, int i, int k, int c) {
  return "{\"dependency\":" + std::to_string(d) + ",\"rows\":[" + std::to_string(i) + "," +
         std::to_string(k) + "],\"column\":" + std::to_string(c) + "}\n";
}
const std::string kJo = kPeldaFej + kPeldaLepes + kPeldaVege + kPeldaMegorzes;
const std::string kJoVeszteseges = kVesztesegesFej + kSor1 + kSor2 + kVesztesegesMegorzes;
const std::string kJoV3 =
    v3(kVesztesegesFej) + kSor1v3 + kSor2v3 + kVesztesegesMegorzes +
    "{\"key\":[1,2,5]}\n{\"keys_complete\":true}\n"
    "{\"component\":1,\"form\":\"BCNF\"}\n{\"component\":2,\"form\":\"BCNF\"}\n";

INSTANTIATE_TEST_SUITE_P(
    Esetek, Hamisitott,
    ::testing::Values(
        Hamisitas{"ervenyes", kPelda, kJo, H::nincs, 0},
        // Strict lines: one reading for every checker.
        Hamisitas{"crlf", kPelda, csere(kJo, "}\n{\"all", "}\r\n{\"all"), H::tiltott_bajt, 2, "CR"},
        Hamisitas{"bom", kPelda, "\xEF\xBB\xBF" + kJo, H::tiltott_bajt, 1, "BOM"},
        Hamisitas{"nul_utan_szemet", kPelda,
                  csere(kJo, "{\"all_a_row\":1}", std::string("{\"all_a_row\":1}\0junk", 20)),
                  H::tiltott_bajt, 3, "NUL"},
        Hamisitas{"szemet_utana", kPelda, csere(kJo, "{\"all_a_row\":1}", "{\"all_a_row\":1} x"),
                  H::rossz_json, 3},
        Hamisitas{"kulcs_ketszer", kPelda,
                  csere(kJo, "\"verdict\":\"lossless\"",
                        "\"verdict\":\"lossy\",\"verdict\":\"lossless\""),
                  H::ismetelt_mezo, 1, "verdict"},
        // A twin after many keys is found (the keys are searched, not scanned); no line nests a
        // list in a list, and brackets inside a string do not count.
        Hamisitas{"kulcs_ketszer_sok_utan", kVeszteseges,
                  csere(kJoVeszteseges, "{\"row\":1,", "{\"row\":1," + sok_kulcs(90) + "\"k7\":0,"),
                  H::ismetelt_mezo, 2, "k7"},
        Hamisitas{"lista_a_listaban", kVeszteseges,
                  csere(kJoVeszteseges, "[0,0,1,1,1]", "[[0],0,1,1,1]"), H::rossz_json, 2},
        Hamisitas{"zarojel_szovegben", kVeszteseges,
                  csere(kJoVeszteseges, "[0,0,1,1,1]", "[0,0,1,1,1],\"x\":\"\\\"[[[{{\""),
                  H::idegen_mezo, 2, "x"},
        Hamisitas{"ismeretlen_kulcs", kPelda,
                  csere(kJo, "\"column\":3}", "\"column\":3,\"note\":1}"), H::idegen_mezo, 2,
                  "note"},
        Hamisitas{"lepes_es_vege", kPelda,
                  csere(kJo, "{\"all_a_row\":1}", "{\"all_a_row\":1,\"column\":3}"), H::idegen_mezo,
                  3, "column"},
        Hamisitas{"via_es_closed", kPelda, csere(kJo, "\"via\":[2]", "\"via\":[2],\"closed\":[1]"),
                  H::idegen_mezo, 5, "closed"},
        // Line lengths are bounded from the header: a step line is short, a values line holds
        // C numbers; a longer one is refused before it is read whole.
        Hamisitas{"hosszu_lepes", kPelda,
                  csere(kJo, "\"column\":3}", "\"column\":3" + std::string(1100, ' ') + "}"),
                  H::hosszu_sor, 2, "", 1024},
        Hamisitas{"hosszu_ertekek", kVeszteseges,
                  csere(kJoVeszteseges, "[0,0,1,1,1]", "[0,0,1,1,1" + std::string(1200, ' ') + "]"),
                  H::hosszu_sor, 2, "", 1024 + 24 * 5},
        // Within its length, a list of more elements than the line's numbers (two bytes each,
        // where 24 are allowed) is refused at its field: its elements are not all kept.
        Hamisitas{"sok_elem", kVeszteseges,
                  csere(kJoVeszteseges, "[0,0,1,1,1]", "[1" + sok_egyes(517) + "]"),
                  H::tartomanyon_kivul, 2, "values"},
        Hamisitas{"hosszu_fejlec", kPelda, std::string(100000, '\0'), H::hosszu_sor, 1, "", 1024},
        Hamisitas{"ervenyes_ellenpelda", kVeszteseges, kJoVeszteseges, H::nincs, 0},
        Hamisitas{"ures", kPelda, "", H::hianyzik, 1},
        Hamisitas{"nem_json", kPelda, csere(kJo, "{\"dependency\"", "{dependency"), H::rossz_json,
                  2},
        Hamisitas{"nem_objektum", kPelda, "[1]\n", H::rossz_json, 1},
        Hamisitas{"ures_sor", kPelda, kPeldaFej + "\n" + kPeldaVege, H::rossz_json, 2},
        Hamisitas{"mas_formatum", kPelda, csere(kJo, "lossless-certificate", "x"),
                  H::rossz_formatum, 1},
        Hamisitas{"mas_verzio", kPelda, csere(kJo, "\"version\":1", "\"version\":5"),
                  H::rossz_formatum, 1},
        Hamisitas{"rossz_itelet", kPelda, csere(kJo, "\"lossless\",", "\"maybe\","),
                  H::hianyzo_mezo, 1, "verdict"},
        Hamisitas{"mas_sorszam", kPelda, csere(kJo, "\"rows\":3", "\"rows\":4"), H::mas_meret, 1,
                  "rows"},
        Hamisitas{"mas_oszlopszam", kPelda, csere(kJo, "\"columns\":3", "\"columns\":2"),
                  H::mas_meret, 1, "columns"},
        Hamisitas{"hianyzo_fuggoseg", kPelda, csere(kJo, "\"dependency\":2,", ""), H::hianyzo_mezo,
                  2, "dependency"},
        Hamisitas{"nagy_szam", kPelda,
                  csere(kJo, "\"dependency\":2", "\"dependency\":18446744073709551615"),
                  H::tartomanyon_kivul, 2, "dependency"},
        Hamisitas{"oriasi_szam", kPelda, csere(kJo, "\"dependency\":2", "\"dependency\":1e400"),
                  H::rossz_json, 2},
        Hamisitas{"negativ_sor", kPelda, csere(kJo, "[1,2]", "[-1,2]"), H::tartomanyon_kivul, 2,
                  "rows"},
        Hamisitas{"tort_oszlop", kPelda, csere(kJo, "\"column\":3", "\"column\":3.0"),
                  H::hianyzo_mezo, 2, "column"},
        Hamisitas{"harom_sor", kPelda, csere(kJo, "[1,2]", "[1,2,3]"), H::hianyzo_mezo, 2, "rows"},
        Hamisitas{"oszlop_tul_nagy", kPelda, csere(kJo, "\"column\":3", "\"column\":4"),
                  H::tartomanyon_kivul, 2, "column"},
        Hamisitas{"nem_egyeznek", kPelda, csere(kJo, "[1,2]", "[1,3]"), H::nem_egyeznek, 2, "", 2},
        Hamisitas{"nem_jobb_oldal", kPelda, csere(kJo, "\"column\":3", "\"column\":2"),
                  H::nem_jobb_oldal, 2},
        Hamisitas{"hianyzo_lepes", kPelda, kPeldaFej + kPeldaVege + kPeldaMegorzes, H::nem_mind_a,
                  2, "", 3},
        Hamisitas{"mas_sor_nem_mind_a", kPelda, csere(kJo, "\"all_a_row\":1", "\"all_a_row\":3"),
                  H::nem_mind_a, 3, "", 2},
        Hamisitas{"csonka", kPelda, kPeldaFej + kPeldaLepes, H::hianyzik, 3},
        Hamisitas{"folosleges", kPelda, kJo + kPeldaVege, H::folosleges, 6},
        Hamisitas{"megorzes_hianyzik", kPelda, kPeldaFej + kPeldaLepes + kPeldaVege, H::hianyzik,
                  4},
        Hamisitas{"megorzes_sorrend", kPelda,
                  csere(kJo, "\"dependency\":1,\"preserved\"", "\"dependency\":2,\"preserved\""),
                  H::rossz_sorszam, 4},
        Hamisitas{"megorzes_nincs_mezo", kPelda, csere(kJo, "\"preserved\":false,", ""),
                  H::hianyzo_mezo, 4, "preserved"},
        Hamisitas{"lanc_nem_er_el", kPelda, csere(kJo, "\"via\":[2]", "\"via\":[]"), H::nem_eri_el,
                  5},
        // Component 1 adds nothing to {B}: a link that adds nothing is refused at once.
        Hamisitas{"lanc_ures_lancszem", kPelda, csere(kJo, "\"via\":[2]", "\"via\":[1,3]"),
                  H::tervezes_hibas, 5, "via_adds_nothing", 1},
        Hamisitas{"lanc_rossz_komponens", kPelda, csere(kJo, "\"via\":[2]", "\"via\":[4]"),
                  H::tartomanyon_kivul, 5, "via"},
        Hamisitas{"zart_bal_nelkul", kPelda, csere(kJo, "\"closed\":[1]", "\"closed\":[2]"),
                  H::bal_nincs_benne, 4, "", 1},
        Hamisitas{"zart_jobbal", kPelda, csere(kJo, "\"closed\":[1]", "\"closed\":[1,3]"),
                  H::jobb_benne, 4},
        Hamisitas{"nem_zart", kPelda, csere(kJo, "\"closed\":[1]", "\"closed\":[1,2]"), H::nem_zart,
                  4, "", 2},
        Hamisitas{"megorzottnek_mondott", kPelda,
                  csere(kJo, "\"preserved\":false,\"closed\":[1]", "\"preserved\":true,\"via\":[]"),
                  H::nem_eri_el, 4},
        // A lossy claim for a lossless input: its relation must break a dependency.
        Hamisitas{"hamis_ellenpelda", kPelda,
                  csere(kPeldaFej, "\"lossless\"", "\"lossy\"") +
                      "{\"row\":1,\"values\":[0,0,1]}\n{\"row\":2,\"values\":[2,0,0]}\n"
                      "{\"row\":3,\"values\":[0,3,3]}\n",
                  H::megsertett, 4, "", 1},
        Hamisitas{"ellenpelda_rovid_sor", kVeszteseges,
                  csere(kJoVeszteseges, "0,0,1,1,1", "0,0,1,1"), H::tartomanyon_kivul, 2, "values"},
        Hamisitas{"ellenpelda_nincs_a", kVeszteseges, csere(kJoVeszteseges, "[0,0,1", "[0,1,1"),
                  H::nincs_a, 2, "", 2},
        Hamisitas{"ellenpelda_mind_a", kVeszteseges,
                  csere(kJoVeszteseges, "[0,0,1,1,1]", "[0,0,0,0,1]"), H::van_mind_a_sor, 2, "", 1},
        Hamisitas{"ellenpelda_megsertett", kVeszteseges,
                  csere(kJoVeszteseges, "[2,2,0,0,2]", "[2,2,0,0,1]"), H::megsertett, 3, "", 1},
        Hamisitas{"ellenpelda_rossz_sorszam", kVeszteseges,
                  csere(kJoVeszteseges, "\"row\":2", "\"row\":1"), H::rossz_sorszam, 3},
        Hamisitas{"ellenpelda_ertek_tul_nagy", kVeszteseges,
                  csere(kJoVeszteseges, "[2,2,0,0,2]", "[2,2,0,0,3]"), H::tartomanyon_kivul, 3,
                  "values"},
        Hamisitas{"ellenpelda_csonka", kVeszteseges, kVesztesegesFej + kSor1, H::hianyzik, 3},
        Hamisitas{"ellenpelda_folosleges", kVeszteseges, kJoVeszteseges + kSor2, H::folosleges, 5},
        // Steps that merge nothing: a row with itself, a merge made already. Each valid step
        // joins two classes of its column, so a certificate with more steps than the input
        // allows repeats a merge and is refused there.
        Hamisitas{"lepes_onmagaval", kPelda, csere(kJo, "[1,2]", "[2,2]"), H::ures_lepes, 2},
        Hamisitas{"lepes_ismetelve", kPelda,
                  kPeldaFej + kPeldaLepes + csere(kPeldaLepes, "[1,2]", "[2,1]") + kPeldaVege,
                  H::ures_lepes, 3},
        // Rows found equal on a left side are remembered per left side, transitively: rows 1
        // and 4 agree on K through row 2 without a second reading, while the same rows on
        // another left side, or a row that never joined them, are compared afresh.
        Hamisitas{"lepes_atado_egyezes", kAtado,
                  kAtadoFej + lepes_sor(1, 1, 2, 6) + lepes_sor(1, 2, 4, 6) +
                      lepes_sor(1, 1, 4, 7) + kAtadoVege,
                  H::nincs, 0},
        Hamisitas{"lepes_mas_bal_oldal", kAtado,
                  kAtadoFej + lepes_sor(1, 1, 2, 6) + lepes_sor(2, 1, 2, 6) + kAtadoVege,
                  H::nem_egyeznek, 3, "", 4},
        Hamisitas{"lepes_atado_kivulallo", kAtado,
                  kAtadoFej + lepes_sor(1, 1, 2, 6) + lepes_sor(1, 2, 3, 7) + kAtadoVege,
                  H::nem_egyeznek, 3, "", 1},
        // Version 3's lossy rows: the listed cells, columns strictly ascending, none holding the
        // row's own number (an unlisted cell holds it), so that a relation has one text.
        Hamisitas{"v3_ervenyes", kVeszteseges, kJoV3, H::nincs, 0},
        Hamisitas{"v3_sajat_szam", kVeszteseges,
                  csere(kJoV3, "[1,2],\"values\":[0,0]", "[1,2,5],\"values\":[0,0,1]"),
                  H::rossz_cella, 2, "", 5},
        Hamisitas{"v3_rendezetlen", kVeszteseges, csere(kJoV3, "[3,4]", "[4,3]"), H::rossz_cella, 3,
                  "", 3},
        Hamisitas{"v3_oszlop_ketszer", kVeszteseges, csere(kJoV3, "[3,4]", "[3,3]"), H::rossz_cella,
                  3, "", 3},
        Hamisitas{"v3_hossz_elter", kVeszteseges,
                  csere(kJoV3, "[3,4],\"values\":[0,0]", "[3,4],\"values\":[0]"),
                  H::tartomanyon_kivul, 3, "values"},
        // Without "columns" a line is the dense kind, which version 3 also has.
        Hamisitas{"v3_oszlopok_nelkul", kVeszteseges, csere(kJoV3, "\"columns\":[1,2],", ""),
                  H::tartomanyon_kivul, 2, "values"},
        Hamisitas{"v3_suru_sor", kVeszteseges, csere(kJoV3, kSor1v3, kSor1), H::nincs, 0},
        Hamisitas{"v3_oszlop_tul_nagy", kVeszteseges,
                  csere(kJoV3, "[3,4],\"values\":[0,0]", "[3,6],\"values\":[0,0]"),
                  H::tartomanyon_kivul, 3, "columns"},
        // Row 2 shares row 1's unlisted own value on X, so the two agree on X and must on C.
        Hamisitas{"v3_sajat_ertek_egyezik", kVeszteseges,
                  csere(kJoV3, "[3,4],\"values\":[0,0]", "[3,4,5],\"values\":[0,0,1]"),
                  H::megsertett, 3, "", 1},
        Hamisitas{"v3_nincs_a", kVeszteseges,
                  csere(kJoV3, "[1,2],\"values\":[0,0]", "[1],\"values\":[0]"), H::nincs_a, 2, "",
                  2},
        Hamisitas{"v3_mind_a", kVeszteseges,
                  csere(kJoV3, "[1,2],\"values\":[0,0]", "[1,2,3,4],\"values\":[0,0,0,0]"),
                  H::van_mind_a_sor, 2, "", 1},
        // Version 4 lists no cell in a column on right sides only (Y, column 5), in either kind
        // of row, and tests no right side there; version 3 lists and tests it as before.
        Hamisitas{"v4_ervenyes", kJobb, kJobbV4, H::nincs, 0},
        Hamisitas{"v4_jobb_oldali_cella", kJobb, v4(kJobbFej) + kJobbSorokV3 + kJobbVege,
                  H::rossz_cella, 3, "", 5},
        Hamisitas{"v4_suru_sor_jobb_oldali", kJobb,
                  csere(kJobbV4, "{\"row\":2,\"columns\":[1,3],\"values\":[0,0]}",
                        "{\"row\":2,\"values\":[0,2,0,2,1,2]}"),
                  H::rossz_cella, 3, "", 5},
        Hamisitas{"v4_suru_sor", kJobb,
                  csere(kJobbV4, "{\"row\":2,\"columns\":[1,3],\"values\":[0,0]}",
                        "{\"row\":2,\"values\":[0,2,0,2,2,2]}"),
                  H::nincs, 0},
        Hamisitas{"v3_jobb_oldali", kJobb, kJobbV3, H::nincs, 0},
        Hamisitas{"v3_jobb_oldali_kihagyva", kJobb, v3(kJobbFej) + kJobbSorok + kJobbVege,
                  H::megsertett, 3, "", 1},
        // Version 2, as the writer wrote it before: still checks.
        Hamisitas{"v2_ellenpelda", kVeszteseges,
                  verzio(kJoVeszteseges, 2) +
                      "{\"key\":[1,2,5]}\n{\"keys_complete\":true}\n"
                      "{\"component\":1,\"form\":\"BCNF\"}\n{\"component\":2,\"form\":\"BCNF\"}\n",
                  H::nincs, 0}),
    [](const auto& eset) { return std::string(eset.param.nev); });

}  // namespace
}  // namespace lossless
