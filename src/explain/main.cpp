// `lossless-explain`: why a decomposition is or is not lossless, for a person and for a checker.
//
//   lossless-explain [--lang hu|en] [--color auto|always|never] INPUT   the chase in the terminal
//   lossless-explain [--lang hu|en] --html FILE INPUT                   the same as a web page
//   lossless-explain [--lang hu|en] --certificate CERT INPUT            a certificate of the
//   verdict lossless-explain [--lang hu|en] --check CERT INPUT                  checks a
//   certificate
//   lossless-explain [--lang hu|en] --propose 3nf|bcnf|repair INPUT    a new input file
//
// Status 0: done, or the certificate is valid; 1: a file, memory or certificate failure; 2: wrong
// usage. Results go to standard output, failures to standard error.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>
#include <string>

#include "certificate/tanusitvany.h"
#include "driver/futtatas.h"
#include "explain/magyarazat.h"
#include "explain/szovegek.h"
#include "explain/tervezes_szoveg.h"
#include "platform/fajlok.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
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
  std::string html;
  std::string bemenet_ut;
  std::string javaslat;  // --propose: 3nf, bcnf or repair
  bool szines = false;
};

// Writes `tartalom` whole or not at all: to a new file beside `cel`, renamed over it at the end.
// False when `cel` is the input or the writing fails; `ugyanaz` tells the first case.
bool egeszben_ir(const std::string& cel, const bemeneti_fajl& be, const std::string& bemenet_ut,
                 const std::string& tartalom, bool& ugyanaz) {
  const auto cel_az = ut_azonosito(cel.c_str());
  const auto forras = be.azonosito();
  ugyanaz =
      cel_az && ((forras && *cel_az == *forras) || cel_az == ut_azonosito(bemenet_ut.c_str()));
  if (ugyanaz) return false;
  kimeneti_fajl ki;
  if (!ki.ideiglenes(cel)) return false;
  std::ostream folyam(&ki);
  folyam.write(tartalom.data(), static_cast<std::streamsize>(tartalom.size()));
  folyam.flush();
  return folyam && ki.athelyez();
}

// The proposal as an input file on standard output, what it achieves on standard error (the
// input format has no comments).
int javaslat_parancs(const bemenet& adat, const beallitasok& b) {
  const javaslat_fajta f = b.javaslat == "3nf"    ? javaslat_fajta::harmadik
                           : b.javaslat == "bcnf" ? javaslat_fajta::bcnf
                                                  : javaslat_fajta::javitas;
  std::string fajl;
  std::string osszegzes;
  const bool kesz = javaslat_keszit(adat, f, b.ny, fajl, osszegzes);
  std::cerr << osszegzes;
  if (!kesz) return kHiba;
  std::cout << fajl;
  std::cout.flush();
  return std::cout ? kRendben : kHiba;
}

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

  if (!b.javaslat.empty()) return javaslat_parancs(adat, b);
  if (b.tanusitvany_ki.empty() && b.tanusitvany_be.empty()) {
    const magyarazat m = magyaraz(adat);
    if (b.html.empty()) {
      std::cout << szoveges(m, ny, b.szines);
      std::cout.flush();
      return std::cout ? kRendben : kHiba;
    }
    bool ugyanaz = false;
    if (!egeszben_ir(b.html, be, b.bemenet_ut, html_oldal(m, ny), ugyanaz)) {
      return hiba(ugyanaz ? szoveget(ny, szoveg::ugyanaz_a_fajl)
                          : szoveget(ny, szoveg::html_nem_irhato, b.html));
    }
    std::cout << szoveget(ny, szoveg::html_kesz, b.html) << '\n';
    return kRendben;
  }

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

int fo(int argc, char** argv) {
#ifdef _WIN32
  // The texts are UTF-8: the console shows them as such, with the same line ends everywhere.
  SetConsoleOutputCP(CP_UTF8);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  beallitasok b;
  CLI::App app{
      "Why a decomposition is or is not lossless: the chase step by step in the terminal "
      "or as a web page, and a certificate of the verdict with its checker.",
      "lossless-explain"};
  std::string nyelv_nev = "hu";
  std::string szin = "auto";
  app.add_option("--lang", nyelv_nev, "language of the texts: hu (default) or en")
      ->check(CLI::IsMember({"hu", "en"}));
  auto* szin_opcio =
      app.add_option("--color", szin,
                     "colours in the terminal: auto (default: on a terminal, unless NO_COLOR is "
                     "set), always or never")
          ->check(CLI::IsMember({"auto", "always", "never"}));
  auto* html = app.add_option("--html", b.html, "write the explanation as a web page to FILE")
                   ->type_name("FILE");
  auto* ir = app.add_option("--certificate", b.tanusitvany_ki,
                            "write the certificate of INPUT's verdict to CERT")
                 ->type_name("CERT");
  auto* ell =
      app.add_option("--check", b.tanusitvany_be, "check CERT against INPUT")->type_name("CERT");
  auto* javasol =
      app.add_option("--propose", b.javaslat,
                     "print a new input file: a 3NF synthesis, a BCNF decomposition, or the "
                     "decomposition repaired; what it achieves goes to standard error")
          ->check(CLI::IsMember({"3nf", "bcnf", "repair"}));
  javasol->excludes(ir)->excludes(ell)->excludes(html);
  ir->excludes(ell);
  html->excludes(ir)->excludes(ell);
  szin_opcio->excludes(html)->excludes(ir)->excludes(ell);
  app.add_option("INPUT", b.bemenet_ut, "the input file of `lossless`")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return kHasznalat;
  }
#ifdef _WIN32
  const bool terminal = _isatty(_fileno(stdout)) != 0;
#else
  const bool terminal = isatty(STDOUT_FILENO) != 0;
#endif
  // NO_COLOR (no-color.org) turns colours off whatever else is asked.
  const char* no_color = std::getenv("NO_COLOR");
  b.szines = (no_color == nullptr || *no_color == '\0') &&
             (szin == "always" || (szin == "auto" && terminal));
  b.ny = nyelv_nev == "en" ? nyelv::en : nyelv::hu;
  try {
    return futtat_parancs(b);
  } catch (const std::bad_alloc&) {
    return hiba(szoveget(b.ny, szoveg::nincs_memoria));
  }
}

}  // namespace

int main(int argc, char** argv) {
  folyamat_elokeszit();
  try {
    return fo(argc, argv);
  } catch (const std::exception& e) {
    // Nothing that reaches here is expected; it still ends the run as a failure, with words.
    std::fputs(e.what(), stderr);
    std::fputc('\n', stderr);
    return kHiba;
  } catch (...) {
    return kHiba;
  }
}
