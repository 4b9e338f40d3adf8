// The engine's cost, counted in elementary steps rather than timed: on inputs built against its
// cost model, the steps stay within a constant times
//   input names + rows x (header columns + distinct left-side names + right-side names) x log rows,
// and, from the schemas alone on inputs whose left sides are few per column or whose many left
// sides apply from the start to rows of few signatures (lhsscan, lhsdense, lhsmerge), within a
// constant times (input names + merges) x log rows: the bounds argued at the top of chase.cpp.
// Rows of distinct signatures under many left sides (lhsscan_parok) stay within the first
// bound. Quadratic
// re-reading of a left side, a queue of already-satisfied equations, a table with long probe
// runs or a pass over rows x columns would break them as the sizes grow.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "support/tablak.h"
#include "tableau/csaladok.h"
#include "tableau/hajsza.h"
#include "tableau/hajsza_terv.h"

namespace lossless {
namespace {

std::string nev(const char* elotag, std::size_t k) {
  std::string s = elotag;
  s += std::to_string(k);
  return s;
}

std::vector<std::string> nevek(const char* elotag, std::size_t tol, std::size_t ig) {
  std::vector<std::string> l;
  for (std::size_t i = tol; i <= ig; ++i) l.push_back(nev(elotag, i));
  return l;
}

// Long left sides whose classes change one at a time, in the worst order.
bemenet forditott(std::size_t n) {
  bemenet be;
  for (std::size_t i = 0; i < n; ++i) be.semak.push_back({"P"});
  be.semak.push_back(nevek("K", 1, n));
  std::vector<std::string> vissza = nevek("K", 1, n);
  std::reverse(vissza.begin(), vissza.end());
  be.fuggosegek.push_back({{"P"}, vissza});
  be.fuggosegek.push_back({nevek("K", 1, n), {"P"}});
  return be;
}

// Many copies of one dependency and a wide right side of outside names.
bemenet ismetelt(std::size_t n) {
  bemenet be;
  for (std::size_t i = 0; i < n; ++i) be.semak.push_back({"K", nev("S", i % 7)});
  for (std::size_t i = 0; i < n; ++i) be.fuggosegek.push_back({{"K"}, nevek("A", 1, 20)});
  for (std::size_t i = 0; i < n; ++i) be.fuggosegek.push_back({{"K", "K"}, {"S1", "S1"}});
  return be;
}

// A chain of schemas whose merges cascade through every column, left sides two columns wide.
bemenet lanc(std::size_t n) {
  bemenet be;
  for (std::size_t i = 1; i <= n; ++i) {
    be.semak.push_back({nev("A", i), nev("A", i + 1), nev("A", i + 2)});
  }
  for (std::size_t i = n; i >= 1; --i) {
    be.fuggosegek.push_back({{nev("A", i), nev("A", i + 1)}, {nev("A", i + 2)}});
    be.fuggosegek.push_back({{nev("A", i + 1)}, {nev("A", i + 2), nev("A", i)}});
  }
  return be;
}

// A star: every row shares K, the dependencies merge one big class after another.
bemenet csillag(std::size_t n) {
  bemenet be;
  for (std::size_t i = 1; i <= n; ++i) {
    be.semak.push_back({"K", nev("S", i)});
    be.semak.push_back({nev("S", i), nev("T", i)});
  }
  for (std::size_t i = 1; i <= n; ++i) be.fuggosegek.push_back({{nev("S", i)}, {nev("T", i)}});
  for (std::size_t i = 1; i <= n; ++i) be.fuggosegek.push_back({{"K"}, {nev("S", i)}});
  return be;
}

struct koltseg {
  double lepesek;
  double korlat;
};

double nevek_szama(const bemenet& be) {
  double n = 0;
  for (const auto& s : be.semak) n += static_cast<double>(s.size());
  for (const auto& f : be.fuggosegek) n += static_cast<double>(f.bal.size() + f.jobb.size());
  return n;
}

koltseg mer(const bemenet& be) {
  const auto fejlec = fejlec_feltolt(be.semak);
  const hajsza_terv terv = terv_keszit(be.fuggosegek, fejlec);
  const double nevek = nevek_szama(be);
  double oldalak = 0;
  for (const auto& cs : terv.csoportok)
    oldalak += static_cast<double>(cs.bal.size() + cs.jobb.size());
  const auto sorok = static_cast<double>(be.semak.size());
  const double log = 1 + std::log2(std::max(sorok, 2.0));
  const double korlat = nevek + sorok * (static_cast<double>(fejlec.size()) + oldalak) * log;
  const hajsza_eredmeny e =
      hajszol(be.fuggosegek, fejlec, tablazat_feltolt(be.semak, fejlec), nullptr);
  return {static_cast<double>(e.lepesek), korlat};
}

// From the schemas alone, without the early stop: the input's names and the merges, times log.
koltseg mer_ritka(const bemenet& be) {
  const auto fejlec = fejlec_feltolt(be.semak);
  const hajsza_eredmeny e = hajszol_semak(be.fuggosegek, be.semak, fejlec, false);
  const double log = 1 + std::log2(std::max(static_cast<double>(be.semak.size()), 2.0));
  return {static_cast<double>(e.lepesek),
          (nevek_szama(be) + static_cast<double>(e.osszevonasok)) * log};
}

struct KoltsegEset {
  const char* nev;
  std::function<bemenet(std::size_t)> general;
  bool ritka = false;  // measured from the schemas alone against (names + merges) x log rows
  friend void PrintTo(const KoltsegEset& e, std::ostream* os) { *os << e.nev; }
};

class Koltseg : public ::testing::TestWithParam<KoltsegEset> {};

TEST_P(Koltseg, StepsStayWithinTheBound) {
  constexpr double kAllando = 8;
  double elozo = 0;
  for (const std::size_t n :
       {std::size_t{50}, std::size_t{100}, std::size_t{200}, std::size_t{400}, std::size_t{800}}) {
    const bemenet be = GetParam().general(n);
    const koltseg k = GetParam().ritka ? mer_ritka(be) : mer(be);
    EXPECT_LE(k.lepesek, kAllando * k.korlat) << "n = " << n;
    // Growth beyond the bound's own shows long before any constant is reached.
    const double arany = k.lepesek / k.korlat;
    if (elozo > 0) {
      EXPECT_LE(arany, 1.1 * elozo) << "n = " << n;
    }
    elozo = arany;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Alakok, Koltseg,
    ::testing::Values(
        KoltsegEset{"forditott", forditott}, KoltsegEset{"ismetelt", ismetelt},
        KoltsegEset{"lanc", lanc}, KoltsegEset{"csillag", csillag},
        KoltsegEset{"randfew",
                    [](std::size_t n) {
                      std::mt19937_64 gen(n);
                      return teszt::randfew(n, 12, gen);
                    }},
        KoltsegEset{"lhsmerge", [](std::size_t n) { return teszt::lhsmerge(n, 8, 2); }},
        KoltsegEset{"lhsmerge5", [](std::size_t n) { return teszt::lhsmerge(n, 8, 5); }},
        KoltsegEset{"lhsdense",
                    [](std::size_t n) {
                      std::mt19937_64 gen(n);
                      return teszt::lhsdense(n, 10, gen);
                    }},
        KoltsegEset{"lhsscan", [](std::size_t n) { return teszt::lhsscan(n, 8); }},
        KoltsegEset{"lhsscan_parok", [](std::size_t n) { return teszt::lhsscan_parok(n, 8); }},
        KoltsegEset{"ritka_lhsscan", [](std::size_t n) { return teszt::lhsscan(n, 8); }, true},
        KoltsegEset{"ritka_lhsdense",
                    [](std::size_t n) {
                      std::mt19937_64 gen(n);
                      return teszt::lhsdense(n, 10, gen);
                    },
                    true},
        KoltsegEset{"ritka_lhsmerge", [](std::size_t n) { return teszt::lhsmerge(n, 8, 2); }, true},
        KoltsegEset{"ritka_lhsscan_sajat",
                    [](std::size_t n) {
                      std::mt19937_64 gen(n);
                      return teszt::lhsscan_ikrek(n, 8, true, gen);
                    },
                    true},
        KoltsegEset{"ritka_lanc", lanc, true}, KoltsegEset{"ritka_csillag", csillag, true},
        KoltsegEset{"egy_nev", teszt::egy_nev, true}, KoltsegEset{"ket_nev", teszt::ket_nev, true}),
    [](const auto& eset) { return std::string(eset.param.nev); });

}  // namespace
}  // namespace lossless
