// Fuzz target: one whole run on raw bytes in memory. Every byte sequence is a valid input, so
// the run must end with the verdict, and its output must be the input's lines, cut here by a
// deliberately plain reading of the line rules, each with CR LF, then exactly one empty line
// and one of the two verdicts. Every verdict is certified in memory and the certificate checked;
// small inputs also get their verdict checked against the plain chase.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "certificate/tanusitvany.h"
#include "driver/futtatas.h"
#include "reference/referencia.h"

namespace {

void kovetel(bool feltetel) {
  if (!feltetel) std::abort();
}

// The lines of the input: cut at LF, one CR before an LF dropped, nothing read after 0x1A; the
// piece after the last LF is a line too, even when empty.
std::vector<std::string> sorok(const std::string& bajtok) {
  std::vector<std::string> eredmeny(1);
  for (const char b : bajtok) {
    if (b == '\x1A') break;
    if (b == '\n') {
      std::string& sor = eredmeny.back();
      if (!sor.empty() && sor.back() == '\r') sor.pop_back();
      eredmeny.emplace_back();
    } else {
      eredmeny.back().push_back(b);
    }
  }
  return eredmeny;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  using namespace lossless;
  const std::string bajtok(reinterpret_cast<const char*>(adat), meret);
  std::istringstream be(bajtok);
  std::ostringstream ki;
  kovetel(futtat(be, ki) == futtatas_vege::kesz);

  const std::vector<std::string> vart_sorok = sorok(bajtok);
  std::string masolat;
  bemenet beolvasott;
  for (const std::string& s : vart_sorok) {
    masolat += s + "\r\n";
    if (!s.empty()) sor_besorol(s, beolvasott);
  }
  if (!vart_sorok.back().empty()) masolat += "\r\n";
  const std::string kimenet = ki.str();
  kovetel(kimenet.compare(0, masolat.size(), masolat) == 0);
  const std::string itelet = kimenet.substr(masolat.size());
  const std::string igen = "vesztes\xE9gmentes\r\n";
  const std::string nem = "nem vesztes\xE9gmentes\r\n";
  kovetel(itelet == igen || itelet == nem);

  std::stringstream tan;
  const tanusitvany_osszegzes o = tanusitvany_ir(beolvasott, tan);
  kovetel(o.vesztesegmentes == (itelet == igen));
  const tanusitvany_ellenorzes e = tanusitvany_ellenoriz(beolvasott, tan);
  kovetel(e.hiba == tanusitvany_hiba::nincs && e.vesztesegmentes == o.vesztesegmentes);

  if (meret <= 256) {
    const auto fejlec = fejlec_feltolt(beolvasott.semak);
    const tablazat t = tablazat_feltolt(beolvasott.semak, fejlec);
    const bool ref =
        vesztesegmentes(referencia::fuggoseg_ellenorzes(beolvasott.fuggosegek, fejlec, t));
    kovetel(itelet == (ref ? igen : nem));
  }
  return 0;
}
