// The engine against the plain reference chase on thousands of seeded random inputs: the same
// verdict, and the same final tableau up to the renaming of "b" symbols.
#include <gtest/gtest.h>

#include <random>

#include "reference/referencia.h"
#include "support/osszevet.h"
#include "support/tablak.h"

namespace lossless {
namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal + std::to_string(k).
std::string nev(std::size_t k) {
  std::string s = "N";
  s += std::to_string(k);
  return s;
}

struct generalo {
  std::mt19937_64 gen;

  std::size_t szam(std::size_t min, std::size_t max) {
    return std::uniform_int_distribution<std::size_t>(min, max)(gen);
  }
  // Names from a pool of `nevek` header candidates plus two that no schema will hold.
  std::vector<std::string> lista(std::size_t min, std::size_t max, std::size_t nevek) {
    std::vector<std::string> l;
    for (std::size_t i = szam(min, max); i > 0; --i) {
      const std::size_t k = szam(0, nevek + 1);
      l.push_back(k < nevek ? nev(k) : k == nevek ? "kint" : "");
    }
    return l;
  }
};

bemenet veletlen_bemenet(std::uint64_t mag) {
  generalo g{std::mt19937_64(mag)};
  bemenet be;
  switch (mag % 4) {
    case 0:
    case 1: {  // mixed: few rows, any names, any dependencies
      const std::size_t nevek = g.szam(1, 8);
      for (std::size_t i = g.szam(0, 8); i > 0; --i) be.semak.push_back(g.lista(1, 4, nevek));
      for (std::size_t i = g.szam(0, 10); i > 0; --i) {
        be.fuggosegek.push_back({g.lista(0, 3, nevek), g.lista(0, 3, nevek)});
      }
      break;
    }
    case 2: {  // many rows over few attributes
      const std::size_t nevek = g.szam(2, 4);
      for (std::size_t i = g.szam(8, 30); i > 0; --i) be.semak.push_back(g.lista(1, 2, nevek));
      for (std::size_t i = g.szam(1, 6); i > 0; --i) {
        be.fuggosegek.push_back({g.lista(0, 2, nevek), g.lista(1, 2, nevek)});
      }
      break;
    }
    default: {  // a shuffled chain with a few extra dependencies: long cascades
      const std::size_t n = g.szam(2, 14);
      for (std::size_t i = 0; i < n; ++i) {
        be.semak.push_back({nev(i), nev(i + 1)});
        be.fuggosegek.push_back({{nev(i)}, {nev(i + 1)}});
      }
      for (std::size_t i = g.szam(0, 3); i > 0; --i) {
        be.fuggosegek.push_back({g.lista(1, 2, n + 1), g.lista(1, 2, n + 1)});
      }
      std::shuffle(be.fuggosegek.begin(), be.fuggosegek.end(), g.gen);
      std::shuffle(be.semak.begin(), be.semak.end(), g.gen);
      break;
    }
  }
  return be;
}

TEST(ChaseDiff, EngineMatchesReferenceOnRandomInputs) {
  constexpr std::uint64_t kElsoMag = 1;
  constexpr std::uint64_t kEsetek = 6000;
  for (std::uint64_t mag = kElsoMag; mag < kElsoMag + kEsetek; ++mag) {
    const bemenet be = veletlen_bemenet(mag);
    const auto fejlec = fejlec_feltolt(be.semak);
    const tablazat kezdo = tablazat_feltolt(be.semak, fejlec);
    const tablazat motor = fuggoseg_ellenorzes(be.fuggosegek, fejlec, kezdo);
    const tablazat ref = referencia::fuggoseg_ellenorzes(be.fuggosegek, fejlec, kezdo);
    ASSERT_EQ(vesztesegmentes(motor), vesztesegmentes(ref)) << "seed " << mag;
    ASSERT_EQ(teszt::atnevez(motor), teszt::atnevez(ref)) << "seed " << mag;
    ASSERT_TRUE(teszt::sajat_cellak(kezdo, motor)) << "seed " << mag;
  }
}

TEST(ChaseDiff, RejectsTableauNotMadeByTablazatFeltolt) {
  const std::vector<std::string> fejlec = {"A", "B"};
  const tablazat jo = {{teszt::a(1), teszt::b(1, 2)}, {teszt::b(2, 1), teszt::a(2)}};
  EXPECT_NO_THROW(fuggoseg_ellenorzes({}, fejlec, jo));
  tablazat masolt = jo;
  masolt[1][0] = teszt::b(1, 2);
  EXPECT_THROW(fuggoseg_ellenorzes({}, fejlec, masolt), std::invalid_argument);
  tablazat rovid = jo;
  rovid[1].pop_back();
  EXPECT_THROW(fuggoseg_ellenorzes({}, fejlec, rovid), std::out_of_range);
}

}  // namespace
}  // namespace lossless
