// The header, the initial tableau, tableau equality and the verdict.
#include <gtest/gtest.h>

#include "support/tablak.h"

namespace lossless {
namespace {
using teszt::a;
using teszt::b;
using teszt::sorok;

// One case of the build test: a named input with the header and initial tableau it should give;
// PrintTo lets gtest show only the name for a failing case.
struct EpitesEset {
  const char* nev;
  bemenet be;
  std::vector<std::string> fejlec;
  tablazat kezdo;
  friend void PrintTo(const EpitesEset& e, std::ostream* os) { *os << e.nev; }
};

class Epites : public ::testing::TestWithParam<EpitesEset> {};

// The tableau is built from the header actually produced, not from the expected one, so a wrong
// header also shows up as a wrong tableau.
TEST_P(Epites, HeaderAndInitialTableau) {
  const EpitesEset& e = GetParam();
  const auto fejlec = fejlec_feltolt(e.be.semak);
  EXPECT_EQ(fejlec, e.fejlec);
  EXPECT_EQ(tablazat_feltolt(e.be.semak, fejlec), e.kezdo);
}

// Cells read as a(column) and b(row, column): in ket_sema, row 2 lacks A, so its first cell is
// b(2, 1); a name repeated within a schema still gives one column.
INSTANTIATE_TEST_SUITE_P(
    Esetek, Epites,
    ::testing::Values(EpitesEset{"ures", {}, {}, {}},
                      EpitesEset{"ket_sema",
                                 sorok({"A,B", "B,C"}),
                                 {"A", "B", "C"},
                                 {{a(1), a(2), b(1, 3)}, {b(2, 1), a(2), a(3)}}},
                      EpitesEset{"elso_elofordulas",
                                 sorok({"C,A", "B,A,D,C"}),
                                 {"C", "A", "B", "D"},
                                 {{a(1), a(2), b(1, 3), b(1, 4)}, {a(1), a(2), a(3), a(4)}}},
                      EpitesEset{"ismetelt_nev",
                                 sorok({"A,A,B", "B,C"}),
                                 {"A", "B", "C"},
                                 {{a(1), a(2), b(1, 3)}, {b(2, 1), a(2), a(3)}}},
                      // Names are raw bytes: case, blanks and the empty name all count.
                      EpitesEset{"pontos_nevek",
                                 sorok({"A,a", "A ,", ","}),
                                 {"A", "a", "A ", ""},
                                 {{a(1), a(2), b(1, 3), b(1, 4)},
                                  {b(2, 1), b(2, 2), a(3), a(4)},
                                  {b(3, 1), b(3, 2), b(3, 3), a(4)}}},
                      EpitesEset{"ket_azonos_sema", sorok({"A", "A"}), {"A"}, {{a(1)}, {a(1)}}}),
    [](const auto& eset) { return std::string(eset.param.nev); });

TEST(Fejlec, MillionDistinctNamesKeepTheirOrder) {
  std::vector<sema> semak(1);
  // Alternating signs give "0", "1", "-2", "3", …, an order that sorting would break, so the
  // header must keep the first-occurrence order; the repeated schema must add no column.
  for (int i = 0; i < 1'000'000; ++i) semak[0].push_back(std::to_string(i % 2 ? i : -i));
  semak.push_back(semak[0]);
  const auto fejlec = fejlec_feltolt(semak);
  EXPECT_EQ(fejlec, semak[0]);
}

TEST(TablazatEgyenlo, ComparesAllThreeFields) {
  const tablazat t = {{a(1), b(1, 2)}, {b(2, 1), a(2)}};
  EXPECT_TRUE(tablazat_egyenlo(t, t));
  EXPECT_TRUE(tablazat_egyenlo({}, {}));
  // t[0][1] is b(1, 2), so of these five replacements only elem{'b', 1, 2} leaves the tableaus
  // equal; the others each differ in the letter, row or column.
  for (const elem masik : {b(2, 2), b(1, 1), a(2), elem{'x', 0, 0}, elem{'b', 1, 2}}) {
    tablazat u = t;
    u[0][1] = masik;
    EXPECT_EQ(tablazat_egyenlo(t, u), masik == t[0][1]);
  }
  // Positions beyond the first tableau are not compared; a smaller second one is a fault.
  tablazat nagyobb = t;
  nagyobb.push_back({a(1), a(2)});
  EXPECT_TRUE(tablazat_egyenlo(t, nagyobb));
  EXPECT_THROW(tablazat_egyenlo(nagyobb, t), std::out_of_range);
}

TEST(Vesztesegmentes, SomeRowOfOnlyA) {
  const elem x{'x', 0, 0};
  // The verdict asks for a row whose every cell has the letter 'a', so a tableau with no rows is
  // lossy.
  EXPECT_FALSE(vesztesegmentes({}));
  EXPECT_TRUE(vesztesegmentes({{a(1), a(2)}}));
  EXPECT_TRUE(vesztesegmentes({{b(1, 1), a(2)}, {b(2, 1), a(2)}, {a(1), a(2)}}));
  EXPECT_TRUE(vesztesegmentes({{b(1, 1), a(2)}, {a(1), a(2)}, {b(3, 1), a(2)}}));
  // Only the letter counts, not the row and column numbers.
  EXPECT_TRUE(vesztesegmentes({{elem{'a', 7, 9}, a(2)}}));
  // Row 1 holds a "b" and row 2 an 'x', so no row qualifies.
  EXPECT_FALSE(vesztesegmentes({{a(1), b(1, 2)}, {x, a(2)}}));
}

}  // namespace
}  // namespace lossless
