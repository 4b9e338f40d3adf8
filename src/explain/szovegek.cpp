#include "explain/szovegek.h"

#include <array>
#include <utility>

namespace lossless {
namespace {

struct par {
  const char* hu;
  const char* en;
};

const par& bejegyzes(szoveg sz) {
  static const std::array<par, 12> tabla = {{
      {"A tanúsítvány elkészült: {1} ({2})", "Certificate written: {1} ({2})"},
      {"A tanúsítvány érvényes: {1}", "The certificate is valid: {1}"},
      {"A tanúsítvány érvénytelen, {1}. sor: {2}", "The certificate is invalid, line {1}: {2}"},
      {"A bemeneti fájl nem nyitható meg: {1}", "Cannot open the input file: {1}"},
      {"A bemeneti fájl olvasása nem sikerült", "Reading the input file failed"},
      {"A tanúsítvány nem nyitható meg: {1}", "Cannot open the certificate: {1}"},
      {"A tanúsítvány olvasása nem sikerült", "Reading the certificate failed"},
      {"A tanúsítvány nem írható: {1}", "Cannot write the certificate: {1}"},
      {"A bemeneti fájl és a tanúsítvány ugyanaz a fájl",
       "The input file and the certificate are the same file"},
      {"Nincs elég memória", "Out of memory"},
      {"veszteségmentes", "lossless"},
      {"nem veszteségmentes", "not lossless"},
  }};
  return tabla.at(static_cast<std::size_t>(sz));
}

std::string kitolt(std::string_view minta, std::string_view a1, std::string_view a2) {
  std::string ki;
  for (std::size_t i = 0; i < minta.size(); ++i) {
    if (minta.substr(i, 3) == "{1}") {
      ki += a1;
      i += 2;
    } else if (minta.substr(i, 3) == "{2}") {
      ki += a2;
      i += 2;
    } else {
      ki += minta.at(i);
    }
  }
  return ki;
}

}  // namespace

std::string szoveget(nyelv ny, szoveg sz, std::string_view a1, std::string_view a2) {
  const par& p = bejegyzes(sz);
  return kitolt(ny == nyelv::hu ? p.hu : p.en, a1, a2);
}

std::string hiba_oka(nyelv ny, const tanusitvany_ellenorzes& e) {
  const std::string szam = std::to_string(e.szam);
  const std::string_view mezo = e.reszlet;
  const bool hu = ny == nyelv::hu;
  switch (e.hiba) {
    case tanusitvany_hiba::nincs:
      return {};
    case tanusitvany_hiba::rossz_json:
      return hu ? "nem egyetlen JSON-objektum" : "not one JSON object";
    case tanusitvany_hiba::hianyzo_mezo:
      return kitolt(hu ? "a(z) \"{1}\" mező hiányzik vagy rossz típusú"
                       : "field \"{1}\" is missing or of the wrong type",
                    mezo, {});
    case tanusitvany_hiba::rossz_formatum:
      return hu ? "nem lossless-certificate, 1. változat" : "not a lossless-certificate, version 1";
    case tanusitvany_hiba::mas_meret:
      return kitolt(
          hu ? "a(z) \"{1}\" nem egyezik a bemenettel" : "\"{1}\" does not match the input", mezo,
          {});
    case tanusitvany_hiba::tartomanyon_kivul:
      return kitolt(hu ? "a(z) \"{1}\" értéke a megengedett tartományon kívül esik"
                       : "\"{1}\" is out of range",
                    mezo, {});
    case tanusitvany_hiba::nem_egyeznek:
      return kitolt(
          hu ? "a két sor nem egyezik a(z) {1}. oszlopban, amely a függőség bal oldalán áll"
             : "the two rows differ in column {1}, which is on the dependency's left side",
          szam, {});
    case tanusitvany_hiba::nem_jobb_oldal:
      return hu ? "az oszlop nem áll a függőség jobb oldalán"
                : "the column is not on the dependency's right side";
    case tanusitvany_hiba::nem_mind_a:
      return kitolt(
          hu ? "a sorban a(z) {1}. oszlop nem \"a\"" : "the row lacks \"a\" in column {1}", szam,
          {});
    case tanusitvany_hiba::nincs_a:
      return kitolt(hu ? "a sor sémájának {1}. oszlopában nem 0 áll"
                       : "the row holds no 0 in column {1} of its schema",
                    szam, {});
    case tanusitvany_hiba::megsertett:
      return kitolt(
          hu ? "a reláció megsérti a(z) {1}. függőséget" : "the relation violates dependency {1}",
          szam, {});
    case tanusitvany_hiba::van_mind_a_sor:
      return kitolt(hu ? "a(z) {1}. sor csupa 0, pedig az ítélet nem veszteségmentes"
                       : "row {1} is all 0, yet the verdict is lossy",
                    szam, {});
    case tanusitvany_hiba::rossz_sorszam:
      return hu ? "nem a következő sor" : "not the next row";
    case tanusitvany_hiba::hianyzik:
      return hu ? "a tanúsítvány itt véget ér, de folytatódnia kellene"
                : "the certificate ends here, but more is needed";
    case tanusitvany_hiba::folosleges:
      return hu ? "fölösleges sor a tanúsítvány vége után" : "an extra line after the end";
  }
  return {};
}

}  // namespace lossless
