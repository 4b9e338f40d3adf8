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

// The sparse final tableau, spread out over every chase column: a cell not listed is its row's own
// "b"; values as in the certificate (0 for "a", else the lowest row of the class, 1-based).
std::vector<std::int32_t> kiterit(const ritka_tablazat& t, std::size_t oszlopok) {
  std::vector<std::int32_t> ki(t.sorok() * oszlopok);
  for (std::size_t r = 0; r < t.sorok(); ++r) {
    for (std::size_t c = 0; c < oszlopok; ++c)
      ki[r * oszlopok + c] = static_cast<std::int32_t>(r + 1);
    for (std::size_t i = t.kezdet[r]; i < t.kezdet[r + 1]; ++i) {
      ki[r * oszlopok + static_cast<std::size_t>(t.oszlop[i])] = t.ertek[i];
    }
  }
  return ki;
}

// The same from the dense final tableau and the outside columns' values.
std::vector<std::int32_t> suru_ertekek(const hajsza_eredmeny& e, std::size_t fejlec) {
  const std::size_t sorok = e.vegso.size();
  const std::size_t kulso = e.oszlopok - fejlec;
  std::vector<std::int32_t> ki(sorok * e.oszlopok);
  for (std::size_t r = 0; r < sorok; ++r) {
    for (std::size_t c = 0; c < fejlec; ++c) {
      const elem& x = e.vegso[r][c];
      ki[r * e.oszlopok + c] = x.betu == 'a' ? 0 : x.sor;
    }
    for (std::size_t j = 0; j < kulso; ++j) {
      ki[r * e.oszlopok + fejlec + j] = e.kulso_ertekek[r * kulso + j];
    }
  }
  return ki;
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
  // The sparse final tableau, from either storage form, is the dense one cell for cell.
  const hajsza_eredmeny teljes = hajszol(be.fuggosegek, fejlec, kezdo, nullptr, true);
  const std::vector<std::int32_t> vart = suru_ertekek(teljes, fejlec.size());
  for (const bool ritkan : {false, true}) {
    std::vector<osszevonas> naplo;
    const hajsza_eredmeny e =
        hajszol_semak(be.fuggosegek, be.semak, fejlec, false, ritkan, &naplo, true);
    ASSERT_EQ(kiterit(e.ritka_vegso, e.oszlopok), vart) << "seed " << mag;
    ASSERT_EQ(naplo.size(), e.osszevonasok) << "seed " << mag;
  }
}

TEST(ChaseDiff, EngineMatchesReferenceOnRandomInputs) {
  constexpr std::uint64_t kElsoMag = 1;
  constexpr std::uint64_t kEsetek = 8000;
  for (std::uint64_t mag = kElsoMag; mag < kElsoMag + kEsetek; ++mag) {
    ASSERT_NO_FATAL_FAILURE(osszevet(teszt::veletlen_bemenet(mag), mag));
  }
}

TEST(ChaseDiff, EngineMatchesReferenceOnHostileFamilies) {
  for (std::uint64_t mag = 1; mag <= 4125; ++mag) {
    ASSERT_NO_FATAL_FAILURE(osszevet(teszt::csalad(mag), mag));
  }
}

TEST(ChaseDiff, EngineMatchesReferenceOnManyShortLeftSides) {
  for (std::uint64_t mag = 1; mag <= 1000; ++mag) {
    ASSERT_NO_FATAL_FAILURE(osszevet(teszt::rovid_bemenet(mag), mag));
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
