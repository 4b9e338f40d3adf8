// The engine against the plain reference chase on thousands of seeded random inputs and of the
// hostile families at small sizes: the same verdict, also from the schemas alone with the early
// stop, and the same final tableau up to the renaming of "b" symbols.
#include <gtest/gtest.h>

#include <limits>

#include "reference/referencia.h"
#include "support/osszevet.h"
#include "support/tablak.h"
#include "support/veletlen.h"
#include "tableau/csaladok.h"
#include "tableau/hajsza.h"
#include "tableau/tomor.h"

namespace lossless {
namespace {

// The compact form of the same lines, every name kept as it stands.
tomor_bemenet tomor(const bemenet& be) {
  tomor_bemenet t;
  for (const sema& s : be.semak) {
    for (const std::string& n : s) t.sema_nevek.push_back(t.nevek.felvesz(n));
    lista_vege(t.sema_kezdet, t.sema_nevek.size());
  }
  for (const fuggoseg& f : be.fuggosegek) {
    for (const std::string& n : f.bal) t.fugg_nevek.push_back(t.nevek.felvesz(n));
    lista_vege(t.fugg_kezdet, t.fugg_nevek.size());
    for (const std::string& n : f.jobb) t.fugg_nevek.push_back(t.nevek.felvesz(n));
    lista_vege(t.fugg_kezdet, t.fugg_nevek.size());
  }
  return t;
}

// Every way the engine answers, against the reference.
void osszevet(const bemenet& be, std::uint64_t mag) {
  const auto fejlec = fejlec_feltolt(be.semak);
  const tablazat kezdo = tablazat_feltolt(be.semak, fejlec);
  const hajsza_eredmeny motor = hajszol(be.fuggosegek, fejlec, kezdo, nullptr);
  const tablazat ref = referencia::fuggoseg_ellenorzes(be.fuggosegek, fejlec, kezdo);
  const bool ok = vesztesegmentes(ref);
  ASSERT_EQ(vesztesegmentes(motor.vegso), ok) << "seed " << mag;
  ASSERT_EQ(teszt::atnevez(motor.vegso), teszt::atnevez(ref)) << "seed " << mag;
  ASSERT_TRUE(teszt::sajat_cellak(kezdo, motor.vegso)) << "seed " << mag;
  ASSERT_EQ(vesztesegmentes_e(be.fuggosegek, be.semak, fejlec), ok) << "seed " << mag;
  ASSERT_EQ(vesztesegmentes_e(tomor(be), std::numeric_limits<std::size_t>::max()), ok)
      << "seed " << mag;
  // Without the stop, the chase from the schemas ends where the one from the tableau does.
  ASSERT_EQ(hajszol_semak(be.fuggosegek, be.semak, fejlec, false).mind_a_sor, motor.mind_a_sor)
      << "seed " << mag;
  // Small inputs are dense: the sparse cells must give the same, tableau and verdict.
  const hajsza_eredmeny ritka = hajszol(be.fuggosegek, fejlec, kezdo, nullptr, false, true);
  ASSERT_EQ(teszt::atnevez(ritka.vegso), teszt::atnevez(ref)) << "seed " << mag;
  ASSERT_EQ(ritka.mind_a_sor, motor.mind_a_sor) << "seed " << mag;
  ASSERT_EQ(hajszol_semak(be.fuggosegek, be.semak, fejlec, true, true).mind_a_sor >= 0, ok)
      << "seed " << mag;
}

TEST(ChaseDiff, EngineMatchesReferenceOnRandomInputs) {
  constexpr std::uint64_t kElsoMag = 1;
  constexpr std::uint64_t kEsetek = 8000;
  for (std::uint64_t mag = kElsoMag; mag < kElsoMag + kEsetek; ++mag) {
    ASSERT_NO_FATAL_FAILURE(osszevet(teszt::veletlen_bemenet(mag), mag));
  }
}

TEST(ChaseDiff, EngineMatchesReferenceOnHostileFamilies) {
  for (std::uint64_t mag = 1; mag <= 3000; ++mag) {
    ASSERT_NO_FATAL_FAILURE(osszevet(teszt::csalad(mag), mag));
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
