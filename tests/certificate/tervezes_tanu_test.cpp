// The certificate's design lines: a table of tampered keys, completeness claims and normal-form
// witnesses, each rejected with its line and reason; a version 1 certificate, which has none of
// them, still checks. (The random inputs of tanusitvany_test write and check them too.)
#include <gtest/gtest.h>

#include <sstream>

#include "certificate/tanusitvany.h"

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
  EXPECT_EQ(tan.str(), kElotte + kTerv);
}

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

}  // namespace
}  // namespace lossless
