/*
 * Echoes the input and decides whether it is lossless. `futtat` reads line by line, writes each
 * line back at once with CR LF, and files every nonempty line into a `tomor_bemenet` as a schema
 * or a dependency. After the last line it closes the name store, runs the test and writes the
 * verdict. `beolvas` instead builds a `bemenet` of split name lists and records each kept line's
 * number.
 */
#include "driver/futtatas.h"

#include <new>
#include <string>
#include <utility>

#include "driver/darabol.h"
#include "driver/sor_olvaso.h"
#include "driver/uzenetek.h"
#include "tableau/tomor.h"

namespace lossless {
namespace {

// Every written line ends in CR LF, echoed lines included.
constexpr std::string_view kSorvege = "\r\n";

// Writes `szoveg` and a CR LF and flushes; false when the output failed.
bool sort_ir(std::ostream& ki, std::string_view szoveg) {
  if (!szoveg.empty()) ki.write(szoveg.data(), static_cast<std::streamsize>(szoveg.size()));
  ki.write(kSorvege.data(), static_cast<std::streamsize>(kSorvege.size()));
  ki.flush();
  return !ki.fail();
}

}  // namespace

void tomor_besorol(std::string_view sor, tomor_bemenet& be) {
  // The line splits at its first "->"; a line without one is a schema.
  const std::size_t nyil = sor.find("->");
  if (nyil == std::string_view::npos) {
    be.nevek.oldalt_felvesz(sor, be.sema_nevek);
    lista_vege(be.sema_kezdet, be.sema_nevek.size());
  } else {
    be.nevek.oldalt_felvesz(sor.substr(0, nyil), be.fugg_nevek);
    lista_vege(be.fugg_kezdet, be.fugg_nevek.size());
    be.nevek.oldalt_felvesz(sor.substr(nyil + 2), be.fugg_nevek);
    lista_vege(be.fugg_kezdet, be.fugg_nevek.size());
  }
  // The names may still wait in the store's batch; the run takes them after its last line.
}

void sor_besorol(std::string_view sor, bemenet& be) {
  const std::size_t nyil = sor.find("->");
  if (nyil == std::string_view::npos) {
    be.semak.push_back(darabol(sor, ",", 0));
  } else {
    be.fuggosegek.push_back(
        fuggoseg{darabol(sor.substr(0, nyil), ",", 0), darabol(sor.substr(nyil + 2), ",", 0)});
  }
}

bool beolvas(std::istream& be, bemenet& adat) {
  sor_olvaso olvaso(be);
  std::string_view sor;
  for (std::size_t sorszam = 1;; ++sorszam) {
    const sor_olvaso::allapot all = olvaso.olvas(sor);
    if (all == sor_olvaso::allapot::hiba) return false;
    // Empty lines are skipped but still counted, so the recorded numbers are the input's own line
    // numbers.
    if (!sor.empty()) {
      const std::size_t fuggosegek = adat.fuggosegek.size();
      sor_besorol(sor, adat);
      (adat.fuggosegek.size() > fuggosegek ? adat.fuggoseg_sorok : adat.sema_sorok)
          .push_back(sorszam);
    }
    if (all == sor_olvaso::allapot::vege) return true;
  }
}

futtatas_vege futtat(std::istream& be, std::ostream& ki, std::size_t memoria) {
  tomor_bemenet adat;
  bool utolso_ures = false;
  sor_olvaso olvaso(be);
  std::string_view sor_szoveg;  // into the read buffer: no line is copied before it is written
  for (;;) {
    const sor_olvaso::allapot all = olvaso.olvas(sor_szoveg);
    if (all == sor_olvaso::allapot::hiba) return futtatas_vege::olvasasi_hiba;
    // Each line is echoed before it is parsed, so a failed write stops the run before any further
    // work.
    if (!sort_ir(ki, sor_szoveg)) return futtatas_vege::irasi_hiba;
    utolso_ures = sor_szoveg.empty();
    if (!utolso_ures) tomor_besorol(sor_szoveg, adat);
    if (all == sor_olvaso::allapot::vege) break;
  }
  adat.nevek.lezar();

  const bool ok = vesztesegmentes_e(adat, memoria);

  // A blank line separates the echo from the verdict, unless the input's last line was already
  // empty.
  if (!utolso_ures && !sort_ir(ki, "")) return futtatas_vege::irasi_hiba;
  if (!sort_ir(ki, ok ? kVesztesegmentes : kNemVesztesegmentes)) {
    return futtatas_vege::irasi_hiba;
  }
  return futtatas_vege::kesz;
}

}  // namespace lossless
