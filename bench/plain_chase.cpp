// `lossless` with the plain reference chase in place of the engine, for comparing their times:
//
//   lossless_plain INPUT   ->   prints the verdict as "1" (lossless) or "0"
#include <fstream>
#include <iostream>

#include "driver/futtatas.h"
#include "driver/sor_olvaso.h"
#include "reference/referencia.h"

int main(int argc, char** argv) {
  using namespace lossless;
  if (argc != 2) return 2;
  std::ifstream be(argv[1], std::ios::binary);
  sor_olvaso olvaso(be);
  bemenet adat;
  std::string sor;
  for (;;) {
    const auto all = olvaso.olvas(sor);
    if (all == sor_olvaso::allapot::hiba) return 1;
    if (!sor.empty()) sor_besorol(sor, adat);
    if (all == sor_olvaso::allapot::vege) break;
  }
  const auto fejlec = fejlec_feltolt(adat.semak);
  const tablazat t = tablazat_feltolt(adat.semak, fejlec);
  std::cout << vesztesegmentes(referencia::fuggoseg_ellenorzes(adat.fuggosegek, fejlec, t)) << '\n';
  return 0;
}
