// The certificate's design lines: a table of tampered keys, completeness claims, normal-form
// claims and witnesses, extra fields and padded chains, each rejected with its line and reason;
// a version 1 certificate, which has none of them, still checks; and on random inputs a false
// BCNF claim never passes. (The random inputs of tanusitvany_test write and check them too.)
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "certificate/tanusitvany.h"
#include "design/tervezes.h"
#include "support/veletlen.h"

namespace lossless {
namespace {

// C,S,Z is 3NF but not BCNF (Z->C); S,P,H,E is 1NF (S->E, S a part of the key S,P). Columns:
// C 1, S 2, Z 3, P 4, H 5, E 6.
const std::string kBe = "C,S,Z\nS,P,H,E\nC,S->Z\nZ->C\nS,P->H\nS->E\n";
const std::string kElotte =
    R"({"format":"lossless-certificate","version":2,"verdict":"lossy","rows":2,"header_columns":6,"columns":6,"dependencies":4})"
    "\n"
    R"({"row":1,"values":[0,0,0,1,1,0]})"
    "\n"
    R"({"row":2,"values":[2,0,2,0,0,0]})"
    "\n"
    R"({"dependency":1,"preserved":true,"via":[1]})"
    "\n"
    R"({"dependency":2,"preserved":true,"via":[1]})"
    "\n"
    R"({"dependency":3,"preserved":true,"via":[2]})"
    "\n"
    R"({"dependency":4,"preserved":true,"via":[2]})"
    "\n";
const std::string kTerv =
    R"({"key":[2,3,4]})"
    "\n"
    R"({"key":[1,2,4]})"
    "\n"
    R"({"keys_complete":true})"
    "\n"
    R"({"component":1,"form":"3NF","fails":"BCNF","lhs":[3],"rhs":1})"
    "\n"
    R"({"component":2,"form":"1NF","fails":"2NF","lhs":[2],"rhs":6,"key":[2,4]})"
    "\n";

std::string csere(std::string s, const std::string& mit, const std::string& mire) {
  const std::size_t i = s.find(mit);
  EXPECT_NE(i, std::string::npos) << mit;
  return s.replace(i, mit.size(), mire);
}

TEST(TervezesTanu, WrittenThenChecked) {
  std::istringstream be(kBe);
  bemenet adat;
  ASSERT_TRUE(beolvas(be, adat));
  std::stringstream tan;
  tanusitvany_ir(adat, tan);
  // The writer writes version 4; a row that lists more than half its columns keeps them all.
  std::string v4 = kElotte;
  v4.replace(v4.find("\"version\":2"), 11, "\"version\":4");
  EXPECT_EQ(tan.str(), v4 + kTerv);
}

// Past the design answers' dependency limit the writer leaves the design lines out, and the
// checker, by the same rule, expects none: the certificate still checks.
TEST(TervezesTanu, NoDesignLinesPastTheDependencyLimit) {
  std::string szoveg = "A,B\nB,C\n";
  for (std::size_t i = 0; i <= kTervFuggosegek; ++i) szoveg += "B->C\n";
  std::istringstream be(szoveg);
  bemenet adat;
  ASSERT_TRUE(beolvas(be, adat));
  std::stringstream tan;
  tanusitvany_ir(adat, tan);
  EXPECT_EQ(tan.str().find("\"key\""), std::string::npos);
  const tanusitvany_ellenorzes e = tanusitvany_ellenoriz(adat, tan);
  EXPECT_EQ(e.hiba, tanusitvany_hiba::nincs) << e.sor;
  EXPECT_TRUE(e.vesztesegmentes);
}

// The tables splice JSON into certificates: escaped quotes read closer to the lines they edit.
// NOLINTBEGIN(modernize-raw-string-literal)
TEST(TervezesTanu, TamperedRejected) {
  using H = tanusitvany_hiba;
  struct eset {
    const char* nev;
    std::string tan;
    H hiba;
    std::size_t sor;
    std::string reszlet;
  };
  const std::string v1 = csere(kElotte, "\"version\":2", "\"version\":1");
  const std::vector<eset> esetek = {
      {"valid", kElotte + kTerv, H::nincs, 0, ""},
      {"version 1 without design lines", v1, H::nincs, 0, ""},
      {"version 1 with design lines", v1 + kTerv, H::folosleges, 8, ""},
      {"version 2 without design lines", kElotte, H::hianyzik, 8, ""},
      {"key not minimal", csere(kElotte + kTerv, "[2,3,4]", "[2,3,4,5]"), H::tervezes_hibas, 8,
       "key_not_minimal"},
      {"key not a superkey", csere(kElotte + kTerv, "[2,3,4]", "[2,3]"), H::tervezes_hibas, 8,
       "key_not_superkey"},
      {"columns not ascending", csere(kElotte + kTerv, "[2,3,4]", "[3,2,4]"), H::tartomanyon_kivul,
       8, "key"},
      {"a key twice", csere(kElotte + kTerv, "{\"key\":[1,2,4]}\n", "{\"key\":[2,3,4]}\n"),
       H::tervezes_hibas, 9, "key_repeated"},
      {"a key left out", csere(kElotte + kTerv, "{\"key\":[1,2,4]}\n", ""), H::tervezes_hibas, 9,
       "keys_incomplete"},
      {"a key left out, not claimed complete",
       csere(csere(kElotte + kTerv, "{\"key\":[1,2,4]}\n", ""), "complete\":true",
             "complete\":false"),
       H::nincs, 0, ""},
      {"witness does not hold",
       csere(kElotte + kTerv, R"("lhs":[3],"rhs":1)", R"("lhs":[1],"rhs":3)"), H::tervezes_hibas,
       11, "witness_does_not_hold"},
      {"witness left side a superkey",
       csere(kElotte + kTerv, R"("lhs":[3],"rhs":1)", R"("lhs":[2,3],"rhs":1)"), H::tervezes_hibas,
       11, "witness_superkey"},
      {"witness outside the component",
       csere(kElotte + kTerv, R"("lhs":[3],"rhs":1)", R"("lhs":[3],"rhs":5)"), H::tervezes_hibas,
       11, "witness_outside"},
      {"form not the witness's", csere(kElotte + kTerv, R"("form":"3NF")", R"("form":"2NF")"),
       H::tervezes_hibas, 11, "form"},
      {"a lower form without witness",
       csere(kElotte + kTerv, R"(,"fails":"BCNF","lhs":[3],"rhs":1)", ""), H::tervezes_hibas, 11,
       "form"},
      {"2NF witness with a non-key", csere(kElotte + kTerv, "\"key\":[2,4]}", "\"key\":[2,4,5]}"),
       H::tervezes_hibas, 12, "witness_key"},
      {"2NF witness without key", csere(kElotte + kTerv, ",\"key\":[2,4]}", "}"), H::hianyzo_mezo,
       12, "key"},
      {"components out of order", csere(kElotte + kTerv, "\"component\":1", "\"component\":2"),
       H::rossz_sorszam, 11, ""},
      {"a component missing", kElotte + kTerv.substr(0, kTerv.find("{\"component\":2")),
       H::hianyzik, 12, ""},
      {"a line too many", kElotte + kTerv + "{\"key\":[1]}\n", H::folosleges, 13, ""},
      {"the same key line twice",
       csere(kElotte + kTerv, "{\"key\":[1,2,4]}\n", "{\"key\":[1,2,4]}\n{\"key\":[1,2,4]}\n"),
       H::tervezes_hibas, 10, "key_repeated"},
      {"a key line with a component",
       csere(kElotte + kTerv, "[2,3,4]}", "[2,3,4],\"component\":1}"), H::tervezes_hibas, 8,
       "unknown_field"},
      {"a completeness line with junk", csere(kElotte + kTerv, "true}", "true,\"junk\":[2]}"),
       H::tervezes_hibas, 10, "unknown_field"},
      {"a 1NF line with a 3NF witness's fields",
       csere(kElotte + kTerv, "\"rhs\":1}", "\"rhs\":1,\"key\":[2,3]}"), H::tervezes_hibas, 11,
       "unknown_field"},
      {"a preservation line with junk",
       csere(kElotte + kTerv, "\"via\":[2]}", "\"via\":[2],\"x\":0}"), H::idegen_mezo, 6, "x"},
      {"a chain padded with a component that adds nothing",
       csere(kElotte + kTerv, "\"via\":[2]}", "\"via\":[2,2]}"), H::tervezes_hibas, 6,
       "via_adds_nothing"},
      {"a false BCNF claim",
       csere(kElotte + kTerv, ",\"fails\":\"2NF\",\"lhs\":[2],\"rhs\":6,\"key\":[2,4]}", "}")
           .replace(kElotte.size() + kTerv.find("\"form\":\"1NF\""), 12, "\"form\":\"BCNF\""),
       H::tervezes_hibas, 12, "form_false"},
      {"a false 3NF claim with a BCNF witness",
       csere(kElotte + kTerv,
             "\"form\":\"1NF\",\"fails\":\"2NF\",\"lhs\":[2],\"rhs\":6,\"key\":[2,4]",
             "\"form\":\"3NF\",\"fails\":\"BCNF\",\"lhs\":[2],\"rhs\":6"),
       H::tervezes_hibas, 12, "form_false"},
      {"no claim is a true claim",
       csere(kElotte + kTerv, ",\"fails\":\"BCNF\",\"lhs\":[3],\"rhs\":1", "")
           .replace(kElotte.size() + kTerv.find("\"form\":\"3NF\""), 12, "\"form\":\"undecided\""),
       H::nincs, 0, ""},
  };
  for (const eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    std::istringstream be(kBe);
    bemenet adat;
    ASSERT_TRUE(beolvas(be, adat));
    std::istringstream tan(e.tan);
    const tanusitvany_ellenorzes x = tanusitvany_ellenoriz(adat, tan);
    EXPECT_EQ(x.hiba, e.hiba);
    EXPECT_EQ(x.sor, e.sor);
    EXPECT_EQ(x.reszlet, e.reszlet);
  }
}

// Writes the certificate of `szoveg`, and returns the checker's answer once `hamisit` has changed
// its lines.
tanusitvany_ellenorzes hamisitva(const std::string& szoveg,
                                 const std::function<void(std::vector<std::string>&)>& hamisit) {
  std::istringstream be(szoveg);
  bemenet adat;
  EXPECT_TRUE(beolvas(be, adat));
  std::stringstream tan;
  tanusitvany_ir(adat, tan);
  std::vector<std::string> sorok;
  for (std::string s; std::getline(tan, s);) sorok.push_back(s);
  hamisit(sorok);
  std::string ki;
  for (const std::string& s : sorok) ki += s + "\n";
  std::istringstream t(ki);
  return tanusitvany_ellenoriz(adat, t);
}

// Claims whose truth needs more than one closure: that a right side is not prime, and a form
// beyond the checker's limit, which the writer leaves undecided and the checker will not take.
TEST(TervezesTanu, UniversalClaims) {
  struct eset {
    const char* nev;
    std::string be;
    std::string utolso;  // the last line as tampered; empty: as written
    std::string reszlet;
  };
  std::string szeles;  // one schema of 21 columns, each determining the next
  for (std::size_t i = 0; i < 21; ++i) {
    if (i > 0) szeles += ',';
    szeles += teszt::nev(i);
  }
  szeles += '\n';
  for (std::size_t i = 0; i + 1 < 21; ++i) {
    szeles += teszt::nev(i);
    szeles += "->";
    szeles += teszt::nev(i + 1);
    szeles += '\n';
  }
  // A,B,C,D with A->D, C->B, B->C: keys AC and AB, so B is prime; D is not.
  const std::string abcd = "A,B,C,D\nA->D\nC->B\nB->C\n";
  const std::vector<eset> esetek = {
      {"1NF by A->D", abcd, "", ""},
      {"a 2NF witness with a prime right side", abcd,
       R"({"component":1,"form":"1NF","fails":"2NF","lhs":[3],"rhs":2,"key":[1,3]})",
       "witness_prime"},
      {"a wide component is left undecided", szeles, "", ""},
      {"a form claim on it is refused", szeles, R"({"component":1,"form":"BCNF"})",
       "not_verifiable"},
      {"so is one with a witness", szeles,
       R"({"component":1,"form":"3NF","fails":"BCNF","lhs":[2],"rhs":3})", "not_verifiable"},
  };
  for (const eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    const tanusitvany_ellenorzes x = hamisitva(e.be, [&](std::vector<std::string>& sorok) {
      if (e.utolso.empty()) {
        if (e.be == szeles) {
          EXPECT_EQ(sorok.back(), R"({"component":1,"form":"undecided"})");
        }
        return;
      }
      sorok.back() = e.utolso;
    });
    EXPECT_EQ(x.reszlet, e.reszlet);
    EXPECT_EQ(x.hiba,
              e.reszlet.empty() ? tanusitvany_hiba::nincs : tanusitvany_hiba::tervezes_hibas);
  }
}

// On random inputs a component's line turned into a bare BCNF claim checks exactly when the
// writer's decided form was BCNF.
TEST(TervezesTanu, RandomFalseBcnfClaimsRejected) {
  std::size_t hamis = 0;
  for (std::uint64_t mag = 1; mag <= 600; ++mag) {
    const bemenet be = teszt::veletlen_bemenet(mag);
    std::stringstream tan;
    tanusitvany_ir(be, tan);
    std::vector<std::string> sorok;
    for (std::string s; std::getline(tan, s);) sorok.push_back(s);
    for (std::size_t n = 0; n < sorok.size(); ++n) {
      const std::size_t hol = sorok.at(n).find(",\"form\":\"");
      if (sorok.at(n).rfind("{\"component\":", 0) != 0 || hol == std::string::npos) continue;
      if (sorok.at(n).find("undecided") != std::string::npos) continue;
      const bool bcnf = sorok.at(n).find("\"BCNF\"}") != std::string::npos &&
                        sorok.at(n).find("fails") == std::string::npos;
      std::string ki;
      for (std::size_t m = 0; m < sorok.size(); ++m)
        ki += (m == n ? sorok.at(n).substr(0, hol) + ",\"form\":\"BCNF\"}" : sorok.at(m)) + "\n";
      std::istringstream t(ki);
      const tanusitvany_ellenorzes x = tanusitvany_ellenoriz(be, t);
      SCOPED_TRACE(mag);
      EXPECT_EQ(x.hiba == tanusitvany_hiba::nincs, bcnf) << sorok.at(n);
      hamis += bcnf ? 0 : 1;
    }
  }
  EXPECT_GT(hamis, 50u);  // the inputs do give components below BCNF
}

}  // namespace
// NOLINTEND(modernize-raw-string-literal)

}  // namespace lossless
