// The chase: worked examples, its edge cases, and a randomized check of the verdict against the
// attribute-closure test for decompositions into two schemas.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "support/tablak.h"

namespace lossless {
namespace {
using teszt::a;
using teszt::b;
using teszt::hajszolt;
using teszt::sorok;

struct HajszaEset {
  const char* nev;
  bemenet be;
  tablazat vegso;
  friend void PrintTo(const HajszaEset& e, std::ostream* os) { *os << e.nev; }
};

class Hajsza : public ::testing::TestWithParam<HajszaEset> {};

TEST_P(Hajsza, FinalTableau) { EXPECT_EQ(hajszolt(GetParam().be), GetParam().vegso); }

INSTANTIATE_TEST_SUITE_P(
    Esetek, Hajsza,
    ::testing::Values(
        HajszaEset{"nincs_sor", sorok({"A->B"}), {}},
        HajszaEset{"egy_sor", sorok({"A,B", "A->B"}), {{a(1), a(2)}}},
        HajszaEset{"nincs_fuggoseg",
                   sorok({"A,B", "B,C"}),
                   {{a(1), a(2), b(1, 3)}, {b(2, 1), a(2), a(3)}}},
        HajszaEset{"attekintes_futasa",
                   sorok({"A,B", "B,C", "B->C"}),
                   {{a(1), a(2), a(3)}, {b(2, 1), a(2), a(3)}}},
        // Row 3's C first takes row 1's symbol; the a that row 1 then takes replaces it there too.
        HajszaEset{"kidolgozott_pelda",
                   sorok({"A,B", "B,C", "A", "A->C", "B->C"}),
                   {{a(1), a(2), a(3)}, {b(2, 1), a(2), a(3)}, {a(1), b(3, 2), a(3)}}},
        HajszaEset{"kidolgozott_pelda_forditva",
                   sorok({"A,B", "B,C", "A", "B->C", "A->C"}),
                   {{a(1), a(2), a(3)}, {b(2, 1), a(2), a(3)}, {a(1), b(3, 2), a(3)}}},
        // Without an a the rows' symbols become one, replaced in the whole column, so rows 1 to
        // 3 end equal; a "b" class is named after its lowest row.
        HajszaEset{"harmadik_eset",
                   sorok({"A", "D", "A,D", "C", "A->C", "D->C"}),
                   {{a(1), b(1, 2), b(1, 3)},
                    {b(2, 1), a(2), b(1, 3)},
                    {a(1), a(2), b(1, 3)},
                    {b(4, 1), b(4, 2), a(3)}}},
        // A name that no schema holds is an attribute that no component stores: no two rows
        // agree on it unless the chase makes them.
        HajszaEset{"ismeretlen_bal_oldal",
                   sorok({"A,B", "C", "Z->A"}),
                   {{a(1), a(2), b(1, 3)}, {b(2, 1), b(2, 2), a(3)}}},
        HajszaEset{"elgepelt_nev",
                   sorok({"A,B", "C,D", "X->C,D"}),
                   {{a(1), a(2), b(1, 3), b(1, 4)}, {b(2, 1), b(2, 2), a(3), a(4)}}},
        HajszaEset{"kulso_neven_at",
                   sorok({"A,B", "B,C", "B->X", "X->C"}),
                   {{a(1), a(2), a(3)}, {b(2, 1), a(2), a(3)}}},
        HajszaEset{"ures_bal_oldal",
                   sorok({"A,B", "C", "->B,Z"}),
                   {{a(1), a(2), b(1, 3)}, {b(2, 1), a(2), a(3)}}},
        HajszaEset{"ismeretlen_jobb_oldal",
                   sorok({"A,B", "B,C", "B->Z"}),
                   {{a(1), a(2), b(1, 3)}, {b(2, 1), a(2), a(3)}}},
        HajszaEset{"ismetelt_nevek",
                   sorok({"A,B", "B,C", "B,B->C,C"}),
                   {{a(1), a(2), a(3)}, {b(2, 1), a(2), a(3)}}}),
    [](const auto& eset) { return std::string(eset.param.nev); });

// Replacing the symbol in one cell only would call this decomposition lossy after two passes.
TEST(Hajsza, WholeColumnCopyFindsLosslessJoin) {
  const tablazat t =
      hajszolt(sorok({"A", "D,E", "A,D,X", "E,X,C", "A->C", "C->E", "D->C", "E,X->C"}));
  EXPECT_TRUE(vesztesegmentes(t));
  EXPECT_EQ(t.at(2), (sor_t{a(1), a(2), a(3), a(4), a(5)}));
}

// Replacing the symbol in one cell only makes the passes of this input cycle for ever.
TEST(Hajsza, WholeColumnCopyEnds) {
  const tablazat t =
      hajszolt(sorok({"P", "Q", "P,Q", "A,B,C", "P->B", "C->B", "Q->C", "A->C", "B->A"}));
  EXPECT_FALSE(vesztesegmentes(t));
}

// A decomposition into R1 and R2 is lossless exactly when the closure of their common attributes
// covers R1 or R2. Names outside the header are attributes like the others, held by neither.
bool ket_sema_vesztesegmentes(const std::set<std::string>& r1, const std::set<std::string>& r2,
                              const std::vector<fuggoseg>& fuggosegek) {
  std::set<std::string> lezart;
  std::set_intersection(r1.begin(), r1.end(), r2.begin(), r2.end(),
                        std::inserter(lezart, lezart.end()));
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const fuggoseg& f : fuggosegek) {
      const bool bal_benne = std::all_of(f.bal.begin(), f.bal.end(),
                                         [&](const std::string& n) { return lezart.contains(n); });
      if (!bal_benne) continue;
      for (const std::string& n : f.jobb) {
        if (lezart.insert(n).second) valtozott = true;
      }
    }
  }
  const auto fedi = [&](const std::set<std::string>& r) {
    return std::includes(lezart.begin(), lezart.end(), r.begin(), r.end());
  };
  return fedi(r1) || fedi(r2);
}

// Every pair of t columns a left side, beside t rows that hold them all and a row per pair,
// the columns on no right side: a left side can complete only where a row holds it whole, so
// no row waits on a cell, and the memory that the engine claims grows as the input (t^2), not as
// rows x left sides (t^3).
std::string nev(const char* elotag, std::size_t k) {
  std::string s = elotag;
  s += std::to_string(k);
  return s;
}

bemenet minden_par(std::size_t t) {
  bemenet be;
  std::vector<std::string> k;
  for (std::size_t i = 0; i < t; ++i) k.push_back(nev("K", i));
  be.semak.push_back(k);
  for (std::size_t j = 0; j < t; ++j) {
    for (std::size_t i = 0; i < j; ++i) be.semak.push_back({k[j]});
  }
  for (std::size_t i = 0; i < t; ++i) {
    for (std::size_t j = i + 1; j < t; ++j) {
      be.semak.push_back({k[i], k[j]});
      be.fuggosegek.push_back({{k[i], k[j]}, {"Z"}});
    }
  }
  for (std::size_t r = 0; r < t; ++r) {
    std::vector<std::string> s = k;
    s.push_back(nev("W", r));
    s.push_back(nev("W", r + 1));
    be.semak.push_back(s);
    be.fuggosegek.push_back({{s[t], s[t + 1]}, {"Z"}});
  }
  be.semak.push_back({"Z", "Q"});
  return be;
}

TEST(Hajsza, NoWatchOnACellThatStaysSingle) {
  std::size_t elozo = 0;
  for (const std::size_t t : {std::size_t{50}, std::size_t{100}, std::size_t{200}}) {
    const bemenet be = minden_par(t);
    const std::size_t m = hajsza_memoria(be.semak, fejlec_feltolt(be.semak), be.fuggosegek);
    if (elozo != 0) {
      EXPECT_LT(m, 5 * elozo) << t;  // the input grows fourfold
    }
    elozo = m;
  }
}

TEST(Hajsza, TwoSchemaVerdictMatchesAttributeClosure) {
  const std::vector<std::string> nevek = {"A", "B", "C", "D", "E", "Z"};
  std::mt19937 gen(20261215);
  for (int eset = 0; eset < 3000; ++eset) {
    const auto lista = [&](std::size_t min, std::size_t max) {
      std::vector<std::string> l;
      const std::size_t db = std::uniform_int_distribution<std::size_t>(min, max)(gen);
      for (std::size_t i = 0; i < db; ++i) l.push_back(nevek.at(gen() % nevek.size()));
      return l;
    };
    bemenet be;
    be.semak = {lista(1, 4), lista(1, 4)};
    const std::size_t db = gen() % 6;
    for (std::size_t i = 0; i < db; ++i) be.fuggosegek.push_back({lista(0, 2), lista(0, 2)});
    const std::set<std::string> r1(be.semak[0].begin(), be.semak[0].end());
    const std::set<std::string> r2(be.semak[1].begin(), be.semak[1].end());
    ASSERT_EQ(vesztesegmentes(hajszolt(be)), ket_sema_vesztesegmentes(r1, r2, be.fuggosegek))
        << "seed 20261215, case " << eset;
  }
}

}  // namespace
}  // namespace lossless
