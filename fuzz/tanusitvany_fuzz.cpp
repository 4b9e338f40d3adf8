// Fuzz target: the certificate checker on hostile certificates. The bytes before the first NUL
// are an input file, the rest a certificate; without a NUL, the certificate is checked against
// the worked example. The checker must never crash or hang, and whenever it accepts, the verdict
// it accepts must be the plain reference chase's.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "certificate/tanusitvany.h"
#include "driver/futtatas.h"
#include "reference/referencia.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  using namespace lossless;
  const std::string bajtok(reinterpret_cast<const char*>(adat), meret);
  const std::size_t nul = bajtok.find('\0');
  const std::string bemenet_szoveg =
      nul == std::string::npos ? std::string("A,B\nB,C\nA\nA->C\nB->C\n") : bajtok.substr(0, nul);
  const std::string tan_szoveg = nul == std::string::npos ? bajtok : bajtok.substr(nul + 1);

  std::istringstream be(bemenet_szoveg);
  bemenet adatok;
  if (!beolvas(be, adatok)) std::abort();
  if (adatok.semak.size() > 24 || adatok.fuggosegek.size() > 24) return 0;
  std::istringstream tan(tan_szoveg);
  const tanusitvany_ellenorzes e = tanusitvany_ellenoriz(adatok, tan);
  if (e.hiba != tanusitvany_hiba::nincs) return 0;
  const auto fejlec = fejlec_feltolt(adatok.semak);
  if (fejlec.size() > 24) return 0;
  const bool ref = vesztesegmentes(referencia::fuggoseg_ellenorzes(
      adatok.fuggosegek, fejlec, tablazat_feltolt(adatok.semak, fejlec)));
  if (e.vesztesegmentes != ref) std::abort();
  return 0;
}
