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
#include <string_view>
#include <vector>

#include "certificate/tanusitvany.h"
#include "driver/futtatas.h"
#include "explain/becsles.h"
#include "explain/magyarazat.h"
#include "explain/nevek.h"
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
  bool kimenet_zart = false;  // standard output was closed when the run started
};

// A result line on standard output; a failed write (a closed output, a full disk) fails the
// run, so that a script never takes silence for success.
int eredmeny(const beallitasok& b, const std::string& szoveg) {
  std::cout << szoveg;
  std::cout.flush();
  if (b.kimenet_zart || !std::cout) return hiba(szoveget(b.ny, szoveg::kimenet_nem_irhato));
  return kRendben;
}

std::string iras_oka(nyelv ny, irasi_hiba h) {
  switch (h) {
    case irasi_hiba::nincs_mappa:
      return szoveget(ny, szoveg::nincs_mappa);
    case irasi_hiba::nincs_jog:
      return szoveget(ny, szoveg::nincs_jog);
    case irasi_hiba::mappa:
      return szoveget(ny, szoveg::mappa);
    case irasi_hiba::megtelt:
      return szoveget(ny, szoveg::megtelt);
    case irasi_hiba::tul_nagy:
      return szoveget(ny, szoveg::tul_nagy);
    default:
      return szoveget(ny, szoveg::irasi_hiba);
  }
}

// Why the file at `ut` could not be written, as the message `mi` says it.
int irasi_kudarc(nyelv ny, szoveg mi, const std::string& ut, const kimeneti_fajl& ki) {
  if (ki.hiba_oka() == irasi_hiba::ugyanaz) return hiba(szoveget(ny, szoveg::ugyanaz_a_fajl));
  return hiba(
      szoveget(ny, mi, szoveget(ny, szoveg::iras_oka, nev_kiir(ut), iras_oka(ny, ki.hiba_oka()))));
}

// The files that an output must never replace: the input, by its path and by its descriptor.
std::vector<fajl_azonosito> vedett_fajlok(const bemeneti_fajl& be, const std::string& ut) {
  std::vector<fajl_azonosito> v;
  if (const auto az = be.azonosito()) v.push_back(*az);
  if (const auto az = ut_azonosito(ut.c_str())) v.push_back(*az);
  return v;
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
  return eredmeny(b, fajl);
}

int futtat_parancs(const beallitasok& b) {
  const nyelv ny = b.ny;
  // By path first, without opening, as `lossless` does: a FIFO or a device named as both files
  // would block or never end.
  if (const auto be_ut = ut_azonosito(b.bemenet_ut.c_str())) {
    for (const std::string* ki : {&b.html, &b.tanusitvany_ki}) {
      if (!ki->empty() && ut_azonosito(ki->c_str()) == be_ut) {
        return hiba(szoveget(ny, szoveg::ugyanaz_a_fajl));
      }
    }
    if (!b.tanusitvany_be.empty() && ut_azonosito(b.tanusitvany_be.c_str()) == be_ut) {
      return hiba(szoveget(ny, szoveg::bemenet_a_tanusitvany));
    }
  }
  bemeneti_fajl be;
  if (!be.megnyit(b.bemenet_ut.c_str())) {
    return hiba(szoveget(ny, szoveg::bemenet_nem_nyithato, nev_kiir(b.bemenet_ut)));
  }
  bemenet adat;
  {
    std::istream folyam(&be);
    if (!beolvas(folyam, adat)) return hiba(szoveget(ny, szoveg::bemenet_olvasasi_hiba));
  }
  const magyarazo_mod mod = !b.tanusitvany_be.empty()   ? magyarazo_mod::ellenorzes
                            : !b.tanusitvany_ki.empty() ? magyarazo_mod::tanusitvany
                            : !b.html.empty()           ? magyarazo_mod::oldal
                                                        : magyarazo_mod::terminal;
  if (magyarazo_memoria(adat, mod) > memoria_korlat()) throw std::bad_alloc();
  const auto itelet = [&](bool igen) {
    return szoveget(ny, igen ? szoveg::vesztesegmentes : szoveg::nem_vesztesegmentes);
  };

  if (!b.javaslat.empty()) return javaslat_parancs(adat, b);
  if (b.tanusitvany_ki.empty() && b.tanusitvany_be.empty()) {
    const magyarazat m = magyaraz(adat);
    if (b.html.empty()) return eredmeny(b, szoveges(m, ny, b.szines));
    kimeneti_fajl ki;
    if (!ki.csere_megnyit(b.html, vedett_fajlok(be, b.bemenet_ut))) {
      return irasi_kudarc(ny, szoveg::html_nem_irhato, b.html, ki);
    }
    {
      const std::string oldal = html_oldal(m, ny);
      std::ostream folyam(&ki);
      folyam.write(oldal.data(), static_cast<std::streamsize>(oldal.size()));
      folyam.flush();
    }
    if (!ki.athelyez()) return irasi_kudarc(ny, szoveg::html_nem_irhato, b.html, ki);
    return eredmeny(b, szoveget(ny, szoveg::html_kesz, nev_kiir(b.html)) + '\n');
  }

  if (!b.tanusitvany_ki.empty()) {
    kimeneti_fajl ki;
    if (!ki.csere_megnyit(b.tanusitvany_ki, vedett_fajlok(be, b.bemenet_ut))) {
      return irasi_kudarc(ny, szoveg::tanusitvany_nem_irhato, b.tanusitvany_ki, ki);
    }
    tanusitvany_osszegzes o;
    {
      std::ostream folyam(&ki);
      o = tanusitvany_ir(adat, folyam);
      folyam.flush();
    }
    if (!ki.athelyez()) {
      return irasi_kudarc(ny, szoveg::tanusitvany_nem_irhato, b.tanusitvany_ki, ki);
    }
    return eredmeny(b, szoveget(ny, szoveg::tanusitvany_kesz, nev_kiir(b.tanusitvany_ki),
                                itelet(o.vesztesegmentes)) +
                           '\n');
  }

  bemeneti_fajl tan;
  if (!tan.megnyit(b.tanusitvany_be.c_str())) {
    return hiba(szoveget(ny, szoveg::tanusitvany_nem_nyithato, nev_kiir(b.tanusitvany_be)));
  }
  if (const auto be_az = be.azonosito(); be_az && be_az == tan.azonosito()) {
    return hiba(szoveget(ny, szoveg::bemenet_a_tanusitvany));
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
  return eredmeny(b, szoveget(ny, szoveg::ervenyes, itelet(e.vesztesegmentes)) + '\n');
}

// The language asked for, read before the parser so that even its errors and the help use it;
// the last --lang wins, as with the parser.
nyelv nyelv_elore(int argc, char** argv) {
  nyelv ny = nyelv::hu;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--") break;
    if (a == "--lang" && i + 1 < argc) {
      ny = std::string_view(argv[i + 1]) == "en" ? nyelv::en : nyelv::hu;
    } else if (a.substr(0, 7) == "--lang=") {
      ny = a.substr(7) == "en" ? nyelv::en : nyelv::hu;
    }
  }
  return ny;
}

// A usage error in the run's language; CLI11's own words in English, where they are exact.
int hasznalati_hiba(nyelv ny, const std::string& angol, const std::string& magyar) {
  std::cerr << szoveget(ny, szoveg::hasznalat, ny == nyelv::en ? angol : magyar) << '\n';
  return kHasznalat;
}

int ures_ertek(nyelv ny, const std::string& opcio) {
  return hasznalati_hiba(ny, szoveget(nyelv::en, szoveg::ures_ertek, opcio),
                         szoveget(nyelv::hu, szoveg::ures_ertek, opcio));
}

int fo(int argc, char** argv, const zart_leirok& zart) {
#ifdef _WIN32
  // The texts are UTF-8: the console shows them as such, with the same line ends everywhere.
  SetConsoleOutputCP(CP_UTF8);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  beallitasok b;
  b.ny = nyelv_elore(argc, argv);
  b.kimenet_zart = zart.ki;
  const nyelv ny = b.ny;
  // An empty value or a bare --, as a script with an empty variable makes, is a usage error.
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    for (const std::string_view opcio : {"--html", "--certificate", "--check"}) {
      const bool egyben =
          a.size() == opcio.size() + 1 && a.substr(0, opcio.size()) == opcio && a.back() == '=';
      const bool kulon = a == opcio && i + 1 < argc &&
                         (*argv[i + 1] == '\0' || std::string_view(argv[i + 1]) == "--");
      if (egyben || kulon) return ures_ertek(ny, std::string(opcio));
    }
  }
  CLI::App app{szoveget(ny, szoveg::sugo_leiras), "lossless-explain"};
  if (ny == nyelv::hu) {
    auto formazo = app.get_formatter();
    formazo->label("Usage", "Használat");
    formazo->label("OPTIONS", "KAPCSOLÓK");
    formazo->label("Positionals", "Argumentumok");
    formazo->label("REQUIRED", "KÖTELEZŐ");
    formazo->label("Excludes", "Kizárja");
  }
  app.option_defaults()->group(ny == nyelv::hu ? "Kapcsolók" : "Options");
  app.set_help_flag("-h,--help", szoveget(ny, szoveg::sugo_sugo));
  std::string nyelv_nev = "hu";
  std::string szin = "auto";
  app.add_option("--lang", nyelv_nev, szoveget(ny, szoveg::sugo_nyelv))
      ->check(CLI::IsMember({"hu", "en"}).description(""))
      ->type_name("hu|en");
  auto* szin_opcio = app.add_option("--color", szin, szoveget(ny, szoveg::sugo_szin))
                         ->check(CLI::IsMember({"auto", "always", "never"}).description(""))
                         ->type_name("auto|always|never");
  auto* html = app.add_option("--html", b.html, szoveget(ny, szoveg::sugo_html))->type_name("FILE");
  auto* ir =
      app.add_option("--certificate", b.tanusitvany_ki, szoveget(ny, szoveg::sugo_tanusitvany))
          ->type_name("CERT");
  auto* ell = app.add_option("--check", b.tanusitvany_be, szoveget(ny, szoveg::sugo_ellenorzes))
                  ->type_name("CERT");
  auto* javasol =
      app.add_option("--propose", b.javaslat,
                     ny == nyelv::hu
                         ? "új bemeneti fájlt ír ki: 3NF szintézist, BCNF felbontást vagy a "
                           "kijavított felbontást; hogy mit ér el, a standard hibakimenetre kerül"
                         : "print a new input file: a 3NF synthesis, a BCNF decomposition, or the "
                           "decomposition repaired; what it achieves goes to standard error")
          ->check(CLI::IsMember({"3nf", "bcnf", "repair"}).description(""))
          ->type_name("3nf|bcnf|repair");
  javasol->excludes(ir)->excludes(ell)->excludes(html);
  ir->excludes(ell);
  html->excludes(ir)->excludes(ell);
  szin_opcio->excludes(html)->excludes(ir)->excludes(ell);
  app.add_option("INPUT", b.bemenet_ut, szoveget(ny, szoveg::sugo_bemenet))
      ->required()
      ->type_name("");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    std::cout.flush();
    if (zart.ki || !std::cout) return hiba(szoveget(ny, szoveg::kimenet_nem_irhato));
    return kRendben;
  } catch (const CLI::ParseError& e) {
    const auto fajta = [&](auto* p) { return dynamic_cast<decltype(p)>(&e) != nullptr; };
    const szoveg mi =
        fajta(static_cast<const CLI::ExcludesError*>(nullptr))     ? szoveg::hasznalat_kizaro
        : fajta(static_cast<const CLI::RequiredError*>(nullptr))   ? szoveg::hasznalat_nincs_bemenet
        : fajta(static_cast<const CLI::ValidationError*>(nullptr)) ? szoveg::hasznalat_rossz_ertek
        : fajta(static_cast<const CLI::ExtrasError*>(nullptr))     ? szoveg::hasznalat_folosleges
        : fajta(static_cast<const CLI::ArgumentMismatch*>(nullptr))
            ? szoveg::hasznalat_hianyzo_ertek
            : szoveg::hasznalat_egyeb;
    return hasznalati_hiba(ny, e.what(), szoveget(ny, mi));
  }
  if (b.bemenet_ut.empty()) return ures_ertek(ny, "INPUT");
  // --html=-- and the like, which the scan above leaves to the parser.
  if (b.html == "--") return ures_ertek(ny, "--html");
  if (b.tanusitvany_ki == "--") return ures_ertek(ny, "--certificate");
  if (b.tanusitvany_be == "--") return ures_ertek(ny, "--check");
#ifdef _WIN32
  const bool terminal = _isatty(_fileno(stdout)) != 0;
#else
  const bool terminal = isatty(STDOUT_FILENO) != 0;
#endif
  // An explicit --color always wins over NO_COLOR (no-color.org: a flag of the run overrides
  // the environment); NO_COLOR turns off the automatic choice.
  const char* no_color = std::getenv("NO_COLOR");
  const bool no_color_van = no_color != nullptr && *no_color != '\0';
  b.szines = szin == "always" || (szin == "auto" && terminal && !no_color_van);
  try {
    return futtat_parancs(b);
  } catch (const std::bad_alloc&) {
    return hiba(szoveget(b.ny, szoveg::nincs_memoria));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const zart_leirok zart = folyamat_elokeszit();
  try {
    return fo(argc, argv, zart);
  } catch (const std::exception& e) {
    // Nothing that reaches here is expected; it still ends the run as a failure, with words.
    std::fputs(e.what(), stderr);
    std::fputc('\n', stderr);
    return kHiba;
  } catch (...) {
    return kHiba;
  }
}
