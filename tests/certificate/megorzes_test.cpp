// Dependency preservation: the textbook cases, and the polynomial test against a deliberately
// plain reference that builds the projection of F+ onto each component by brute force over the
// component's attribute subsets, on thousands of small random inputs.
#include "certificate/megorzes.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/veletlen.h"

namespace lossless {
namespace {

oszlop_kiosztas kioszt(const bemenet& be) {
  return oszlopok_kioszt(be.semak, be.fuggosegek, fejlec_feltolt(be.semak));
}

bemenet olvas(const std::string& szoveg) {
  std::istringstream be(szoveg);
  bemenet adat;
  EXPECT_TRUE(beolvas(be, adat));
  return adat;
}

std::vector<bool> megorzott(const std::string& szoveg) {
  std::vector<bool> v;
  for (const megorzes& m : megorzes_vizsgal(kioszt(olvas(szoveg)))) v.push_back(m.megorzott);
  return v;
}

TEST(Megorzes, TextbookCases) {
  // CSZ: city, street -> zip and zip -> city; split into SZ and CZ it is lossless, yet the key
  // dependency C,S->Z can no longer be checked on either component.
  EXPECT_EQ(megorzott("S,Z\nC,Z\nC,S->Z\nZ->C\n"), (std::vector<bool>{false, true}));
  // Lossy (the components share nothing) but every dependency lies within one component.
  EXPECT_EQ(megorzott("A,B\nC,D\nA->B\nC->D\n"), (std::vector<bool>{true, true}));
  // A chain through the components: A->C follows from A->B in AB and B->C in BC.
  EXPECT_EQ(megorzott("A,B\nB,C\nA->B\nB->C\nA->C\n"), (std::vector<bool>{true, true, true}));
  // C->A needs the closure across components: C->B in BC, B->A in AB.
  const std::vector<megorzes> m =
      megorzes_vizsgal(kioszt(olvas("A,B\nB,C\nA->B\nB->C\nC->B\nB->A\nC->A\n")));
  ASSERT_TRUE(m.at(4).megorzott);
  // Z = {C}: AB adds nothing yet, BC adds B, then AB adds A.
  EXPECT_EQ(m.at(4).lanc, (std::vector<std::size_t>{1, 0}));
}

// The reference: G = the union over components of { S -> S+ n Ri : S a subset of Ri }; X -> Y is
// preserved when Y lies in the closure of X under G.
std::vector<char> lezar(const std::vector<std::pair<std::vector<char>, std::vector<char>>>& g,
                        std::vector<char> z) {
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const auto& [x, y] : g) {
      bool benne = true;
      for (std::size_t c = 0; c < z.size(); ++c) benne = benne && (!x.at(c) || z.at(c));
      if (!benne) continue;
      for (std::size_t c = 0; c < z.size(); ++c) {
        if (y.at(c) && !z.at(c)) {
          z.at(c) = 1;
          valtozott = true;
        }
      }
    }
  }
  return z;
}

std::vector<bool> kezzel(const oszlop_kiosztas& k) {
  const std::size_t n = k.oszlopok;
  std::vector<std::pair<std::vector<char>, std::vector<char>>> f;
  for (const fuggoseg_oszlopai& d : k.fuggosegek) {
    std::vector<char> x(n, 0), y(n, 0);
    for (const auto c : d.bal) x.at(static_cast<std::size_t>(c)) = 1;
    for (const auto c : d.jobb) y.at(static_cast<std::size_t>(c)) = 1;
    f.emplace_back(x, y);
  }
  std::vector<std::pair<std::vector<char>, std::vector<char>>> g;
  for (const auto& r : k.semak) {
    for (std::size_t maszk = 0; maszk < (std::size_t{1} << r.size()); ++maszk) {
      std::vector<char> s(n, 0);
      for (std::size_t i = 0; i < r.size(); ++i) {
        if (maszk >> i & 1) s.at(static_cast<std::size_t>(r.at(i))) = 1;
      }
      const std::vector<char> le = lezar(f, s);
      std::vector<char> y(n, 0);
      for (const auto c : r) y.at(static_cast<std::size_t>(c)) = le.at(static_cast<std::size_t>(c));
      g.emplace_back(s, y);
    }
  }
  std::vector<bool> ki;
  for (const auto& [x, y] : f) {
    const std::vector<char> z = lezar(g, x);
    bool megvan = true;
    for (std::size_t c = 0; c < n; ++c) megvan = megvan && (!y.at(c) || z.at(c));
    ki.push_back(megvan);
  }
  return ki;
}

TEST(Megorzes, MatchesBruteForceProjections) {
  std::size_t vizsgalt = 0;
  for (std::uint64_t mag = 1; mag <= 6000; ++mag) {
    const bemenet be = teszt::veletlen_bemenet(mag);
    const oszlop_kiosztas k = kioszt(be);
    if (k.oszlopok > 9 || k.semak.empty()) continue;
    ++vizsgalt;
    std::vector<bool> v;
    for (const megorzes& m : megorzes_vizsgal(k)) v.push_back(m.megorzott);
    ASSERT_EQ(v, kezzel(k)) << "seed " << mag;
  }
  EXPECT_GT(vizsgalt, 2000u);
}

}  // namespace
}  // namespace lossless
