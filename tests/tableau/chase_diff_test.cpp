// The engine against the plain reference chase on thousands of seeded random inputs: the same
// verdict, and the same final tableau up to the renaming of "b" symbols.
#include <gtest/gtest.h>

#include "reference/referencia.h"
#include "support/osszevet.h"
#include "support/tablak.h"
#include "support/veletlen.h"

namespace lossless {
namespace {

TEST(ChaseDiff, EngineMatchesReferenceOnRandomInputs) {
  constexpr std::uint64_t kElsoMag = 1;
  constexpr std::uint64_t kEsetek = 8000;
  for (std::uint64_t mag = kElsoMag; mag < kElsoMag + kEsetek; ++mag) {
    const bemenet be = teszt::veletlen_bemenet(mag);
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
