// Fuzz target: the chase engine against the plain reference chase. The bytes are read as an
// input file; inputs beyond a small size are skipped, since the reference is slow. Both must
// give the same verdict and the same final tableau up to the names of "b" symbols, and every
// cell the engine returns must be a proper symbol of its column; the verdict from the schemas
// alone, with the early stop, must be the same too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "driver/futtatas.h"
#include "driver/sor_olvaso.h"
#include "reference/referencia.h"
#include "support/osszevet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  using namespace lossless;
  constexpr std::size_t kLegfeljebb = 24;  // schemas, dependencies and header names each
  std::istringstream be(std::string(reinterpret_cast<const char*>(adat), meret));
  sor_olvaso olvaso(be);
  bemenet adatok;
  std::string sor;
  for (;;) {
    const auto all = olvaso.olvas(sor);
    if (!sor.empty()) sor_besorol(sor, adatok);
    if (all != sor_olvaso::allapot::folytatodik) break;
  }
  if (adatok.semak.size() > kLegfeljebb || adatok.fuggosegek.size() > kLegfeljebb) return 0;
  const auto fejlec = fejlec_feltolt(adatok.semak);
  if (fejlec.size() > kLegfeljebb) return 0;

  const tablazat kezdo = tablazat_feltolt(adatok.semak, fejlec);
  const tablazat motor = fuggoseg_ellenorzes(adatok.fuggosegek, fejlec, kezdo);
  const tablazat ref = referencia::fuggoseg_ellenorzes(adatok.fuggosegek, fejlec, kezdo);
  if (vesztesegmentes(motor) != vesztesegmentes(ref)) std::abort();
  if (teszt::atnevez(motor) != teszt::atnevez(ref)) std::abort();
  if (!teszt::sajat_cellak(kezdo, motor)) std::abort();
  // The verdict that `lossless` reads from the schemas alone, stopping at the first all-"a" row.
  if (vesztesegmentes_e(adatok.fuggosegek, adatok.semak, fejlec) != vesztesegmentes(ref)) {
    std::abort();
  }
  return 0;
}
