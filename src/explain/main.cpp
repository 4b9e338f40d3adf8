// `lossless-explain`: certificates of the verdict and their checker.
//
//   lossless-explain [--lang hu|en] --certificate CERT INPUT
//   lossless-explain [--lang hu|en] --check CERT INPUT
//
// Status 0: done, or the certificate is valid; 1: a file, memory or certificate failure; 2: wrong
// usage. Results go to standard output, failures to standard error.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <new>
#include <string>

#include "certificate/tanusitvany.h"
#include "driver/fajlok.h"
#include "driver/futtatas.h"
#include "explain/szovegek.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace {

using namespace lossless;

constexpr int kRendben = 0;
constexpr int kHiba = 1;
constexpr int kHasznalat = 2;

int hiba(const std::string& szoveg) {
  std::cerr << szoveg << '\n';
  return kHiba;
}

struct beallitasok {
  nyelv ny = nyelv::hu;
  std::string tanusitvany_ki;
  std::string tanusitvany_be;
  std::string bemenet_ut;
};

int futtat_parancs(const beallitasok& b) {
  const nyelv ny = b.ny;
  bemeneti_fajl be;
  if (!be.megnyit(b.bemenet_ut.c_str())) {
    return hiba(szoveget(ny, szoveg::bemenet_nem_nyithato, b.bemenet_ut));
  }
  bemenet adat;
  {
    std::istream folyam(&be);
    if (!beolvas(folyam, adat)) return hiba(szoveget(ny, szoveg::bemenet_olvasasi_hiba));
  }
  const auto itelet = [&](bool igen) {
    return szoveget(ny, igen ? szoveg::vesztesegmentes : szoveg::nem_vesztesegmentes);
  };

  if (!b.tanusitvany_ki.empty()) {
    // Renaming over the input would replace it: refused, however the paths spell it.
    const auto cel = ut_azonosito(b.tanusitvany_ki.c_str());
    const auto forras = be.azonosito();
    if (cel && ((forras && *cel == *forras) || cel == ut_azonosito(b.bemenet_ut.c_str()))) {
      return hiba(szoveget(ny, szoveg::ugyanaz_a_fajl));
    }
    kimeneti_fajl ki;
    if (!ki.ideiglenes(b.tanusitvany_ki)) {
      return hiba(szoveget(ny, szoveg::tanusitvany_nem_irhato, b.tanusitvany_ki));
    }
    std::ostream folyam(&ki);
    const tanusitvany_osszegzes o = tanusitvany_ir(adat, folyam);
    folyam.flush();
    if (!folyam || !ki.athelyez()) {
      return hiba(szoveget(ny, szoveg::tanusitvany_nem_irhato, b.tanusitvany_ki));
    }
    std::cout << szoveget(ny, szoveg::tanusitvany_kesz, b.tanusitvany_ki, itelet(o.vesztesegmentes))
              << '\n';
    return kRendben;
  }

  bemeneti_fajl tan;
  if (!tan.megnyit(b.tanusitvany_be.c_str())) {
    return hiba(szoveget(ny, szoveg::tanusitvany_nem_nyithato, b.tanusitvany_be));
  }
  std::istream folyam(&tan);
  tanusitvany_ellenorzes e;
  try {
    e = tanusitvany_ellenoriz(adat, folyam);
  } catch (const std::ios_base::failure&) {
    return hiba(szoveget(ny, szoveg::tanusitvany_olvasasi_hiba));
  }
  if (folyam.bad()) return hiba(szoveget(ny, szoveg::tanusitvany_olvasasi_hiba));
  if (e.hiba != tanusitvany_hiba::nincs) {
    return hiba(szoveget(ny, szoveg::ervenytelen, std::to_string(e.sor), hiba_oka(ny, e)));
  }
  std::cout << szoveget(ny, szoveg::ervenyes, itelet(e.vesztesegmentes)) << '\n';
  return kRendben;
}

}  // namespace

int main(int argc, char** argv) {
  folyamat_elokeszit();
#ifdef _WIN32
  // The texts are UTF-8: the console shows them as such, with the same line ends everywhere.
  SetConsoleOutputCP(CP_UTF8);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  beallitasok b;
  CLI::App app{"Certificates of the lossless-join verdict of `lossless`, and their checker.",
               "lossless-explain"};
  std::string nyelv_nev = "hu";
  app.add_option("--lang", nyelv_nev, "language of the messages: hu (default) or en")
      ->check(CLI::IsMember({"hu", "en"}));
  auto* ir = app.add_option("--certificate", b.tanusitvany_ki,
                            "write the certificate of INPUT's verdict to CERT")
                 ->type_name("CERT");
  auto* ell =
      app.add_option("--check", b.tanusitvany_be, "check CERT against INPUT")->type_name("CERT");
  ir->excludes(ell);
  app.add_option("INPUT", b.bemenet_ut, "the input file of `lossless`")->required();
  try {
    app.parse(argc, argv);
    if (ir->count() + ell->count() != 1) {
      throw CLI::RequiredError("--certificate or --check");
    }
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return kHasznalat;
  }
  b.ny = nyelv_nev == "en" ? nyelv::en : nyelv::hu;
  try {
    return futtat_parancs(b);
  } catch (const std::bad_alloc&) {
    return hiba(szoveget(b.ny, szoveg::nincs_memoria));
  }
}
