/*
 * Holds every console text as a Hungarian and English pair in one table indexed by `szoveg`, and
 * fills the `{1}`…`{9}` placeholders of those texts. `szoveget` looks up the pair by the enum's
 * value, picks the string for the language and hands it to `sablon_kitolt`. `jelolo` and
 * `jelolok_kitolt` swap markup out for numbered control-byte markers and back, so a page sentence
 * can be escaped whole. `hiba_oka` turns a certificate check's result into a reason, with its own
 * inline pairs. The table's rows are linked to the enum only by position, so both must keep the
 * same order.
 */
#include "explain/szovegek.h"

#include <array>
#include <utility>

#include "explain/tervezes_szoveg.h"

namespace lossless {
namespace {

// One text in both languages. The two pointers point at string literals, so they stay valid for
// the whole program.
struct par {
  const char* hu;
  const char* en;
};

// Returns the row at the enum's position. The table is built once, at compile time.
const par& bejegyzes(szoveg sz) {
  static constexpr std::array<par, static_cast<std::size_t>(szoveg::szama_)> tabla = {{
      {"A tanúsítvány elkészült: {1} ({2})", "Certificate written: {1} ({2})"},
      {"A tanúsítvány érvényes: {1}", "The certificate is valid: {1}"},
      {"A tanúsítvány érvénytelen, {1}. sor: {2}", "The certificate is invalid, line {1}: {2}"},
      {"A bemeneti fájl nem nyitható meg: {1}", "Cannot open the input file: {1}"},
      {"A bemeneti fájl olvasása nem sikerült", "Reading the input file failed"},
      {"A tanúsítvány nem nyitható meg: {1}", "Cannot open the certificate: {1}"},
      {"A tanúsítvány olvasása nem sikerült", "Reading the certificate failed"},
      {"A tanúsítvány nem írható: {1}", "Cannot write the certificate: {1}"},
      {"A bemenet és a kimenet ugyanaz a fájl", "The input and the output are the same file"},
      {"Nincs elég memória", "Out of memory"},
      {"veszteségmentes", "lossless"},
      {"nem veszteségmentes", "not lossless"},
      {"A magyarázat elkészült: {1}", "Explanation written: {1}"},
      {"A magyarázat nem írható: {1}", "Cannot write the explanation: {1}"},
      {"Sémák (a táblázat sorai):", "Schemas (the tableau's rows):"},
      {"Függőségek:", "Dependencies:"},
      {"({1}. sor)", "(line {1})"},
      {"Egyik séma sem tartalmazza, saját oszlopuk van, ahol minden sor a saját „b”-jével indul: "
       "{1}",
       "In no schema, each with a column of its own where every row starts with its own \"b\": "
       "{1}"},
      {"Kezdő táblázat:", "Initial tableau:"},
      {"{1}. menet", "Pass {1}"},
      {"  {1} ({2}. függőség): a(z) {3}. és {4}. sor egyezik a bal oldalán; {5} oszlop: {6} "
       "helyére {7} kerül, itt: {8}. sor",
       "  {1} (dependency {2}): rows {3} and {4} agree on its left side; column {5}: {6} gives way "
       "to {7} in rows {8}"},
      {"  Ez a menet semmit sem változtatott: a hajsza véget ér.",
       "  This pass changed nothing: the chase ends."},
      {"A táblázat a(z) {1}. menet után:", "Tableau after pass {1}:"},
      {"Ítélet: {1}", "Verdict: {1}"},
      {"A(z) {1}. sor csupa „a”. Ehhez a hajsza {3} összevonásából {2} kell:",
       "Row {1} holds only \"a\". It needs {2} of the chase's {3} merges:"},
      {"  {1}. A(z) {2}. és {3}. sor egyezik a(z) {4} ({5}. függőség) bal oldalán, így {6} "
       "oszlopukban a jel egy lesz.",
       "  {1}. Rows {2} and {3} agree on the left side of {4} (dependency {5}), so their symbols "
       "in column {6} become one."},
      {"  Egy lépés sem kell: ez a sor kezdettől csupa „a”.",
       "  No step is needed: the row holds only \"a\" from the start."},
      {"A végső táblázat relációként olvasva (minden jel egy érték) kielégíti az összes "
       "függőséget, mégsem tartalmazza a csupa „a” sort, amelyet a sémákra vett vetületeinek "
       "összekapcsolása tartalmaz. Ahol az egyes sorokból hiányzik az „a”:",
       "Read as a relation (each symbol a value), the final tableau satisfies every dependency, "
       "yet it lacks the all-\"a\" tuple that the join of its projections onto the schemas holds. "
       "Where each row lacks \"a\":"},
      {"  {1}. sor: {2}", "  row {1}: {2}"},
      {"Nincs séma: a táblázatnak nincs sora, így egyik sora sem lehet csupa „a”.",
       "No schemas: the tableau has no rows, so none can be all \"a\"."},
      {"Kimaradt: a kezdő táblázat, a menetek és a táblázatok. A táblázat {1} sor × {2} oszlop, a "
       "lépésenkénti magyarázat legfeljebb {3} sorig és {3} oszlopig készül, mert nagyobb táblázat "
       "képernyőn már nem követhető.",
       "Left out: the initial tableau, the passes and the tableaux. The tableau has {1} rows x {2} "
       "columns; the step-by-step explanation is given up to {3} rows and {3} columns, since a "
       "larger tableau cannot be followed on a screen."},
      {"Az első {1}:", "The first {1}:"},
      {"{1} sorból összesen {2} cellában hiányzik az „a”.",
       "{1} rows lack \"a\" in {2} cells in all."},
      {"sor", "row"},
      {"Miért ez az ítélet?", "Why this verdict?"},
      {"Lépések", "Steps"},
      {"◀ Előző", "◀ Previous"},
      {"Következő ▶", "Next ▶"},
      {"{1}. lépés / {2}", "Step {1} of {2}"},
      {"Kezdő táblázat", "Initial tableau"},
      {"Végső táblázat", "Final tableau"},
      {"Bemenet", "Input"},
      {"Függőségmegőrzés:", "Dependency preservation:"},
      {"  {1}. {2}: megőrzött. Z = {3}; {4}.", "  {1}. {2}: preserved. Z = {3}; {4}."},
      {"a(z) {1}. komponens ({2}) hozzáadja: {3}", "component {1} ({2}) adds {3}"},
      {"a jobb oldal a bal oldal része", "the right side is part of the left side"},
      {"  {1}. {2}: elveszett. A lánc itt áll meg: Z = {3}. Két sor, amely pontosan Z-n egyezik "
       "(az egyik csupa 0, a másik Z-n 0, máshol 1), minden komponensen kielégíti az ott érvényes "
       "összes függőséget, mégis különbözik itt: {4}; a komponensek külön-külön ellenőrzése ezt a "
       "sérülést nem veszi észre.",
       "  {1}. {2}: lost. The chain stops at Z = {3}. Two tuples that agree exactly on Z (one all "
       "0, the other 0 on Z and 1 elsewhere) satisfy on every component every dependency that "
       "holds there, yet differ on {4}: checking each component's dependencies separately cannot "
       "catch this violation."},
      {"A felbontás megőrzi a függőségeket.", "The decomposition preserves the dependencies."},
      {"Elveszett függőségek: {1}.", "Lost dependencies: {1}."},
      {"A függőségmegőrzés vizsgálata kimaradt: a táblázat {1} sor × {2} oszlop, a vizsgálat pedig "
       "négyzetes vagy lassabb, ezért legfeljebb {3} sorig és {3} oszlopig fut.",
       "Dependency preservation was left out: the tableau has {1} rows x {2} columns, and the "
       "test, quadratic or worse, runs up to {3} rows and {3} columns."},
      {"Nincs komponens, így egyik függőség sem őrizhető meg.",
       "No components, so no dependency can be preserved."},
      {"{1} ({2})", "{1} ({2})"},
      {"a mappa nem létezik", "no such folder"},
      {"nincs jogosultság", "permission denied"},
      {"ez egy mappa", "is a folder"},
      {"megtelt a lemez", "disk full"},
      {"a fájl túl nagy", "file too large"},
      {"írási hiba", "write error"},
      {"A standard kimenet nem írható", "Cannot write to standard output"},
      {"A bemenet és a tanúsítvány ugyanaz a fájl",
       "The input and the certificate are the same file"},
      {"Hibás használat: {1}.\nSegítség: lossless-explain --help",
       "{1}\nRun with --help for more information."},
      {"a(z) {1} értéke nem lehet üres és nem lehet --", "{1}: the value may not be empty or --"},
      {"ezek a kapcsolók együtt nem adhatók meg", "these options exclude each other"},
      {"hiányzik a bemeneti fájl (INPUT)", "INPUT is required"},
      {"érvénytelen érték", "invalid value"},
      {"fölösleges vagy ismeretlen argumentum", "unexpected or unknown argument"},
      {"egy kapcsoló értéke hiányzik", "an option lacks its value"},
      {"hibás parancssor", "invalid command line"},
      {"Miért veszteségmentes vagy nem egy felbontás: a hajsza lépésről lépésre a terminálban "
       "vagy weboldalként, és az ítélet tanúsítványa az ellenőrzőjével.",
       "Why a decomposition is or is not lossless: the chase step by step in the terminal or as a "
       "web page, and a certificate of the verdict with its checker."},
      {"a szövegek nyelve: hu (alapértelmezett) vagy en",
       "language of the texts: hu (default) or en"},
      {"színek a terminálban: auto (alapértelmezett: terminálon, ha a NO_COLOR nincs megadva), "
       "always vagy never",
       "colours in the terminal: auto (default: on a terminal, unless NO_COLOR is set), always or "
       "never"},
      {"a magyarázat weboldalként a FILE fájlba", "write the explanation as a web page to FILE"},
      {"az INPUT ítéletének tanúsítványa a CERT fájlba",
       "write the certificate of INPUT's verdict to CERT"},
      {"a CERT tanúsítvány ellenőrzése az INPUT ellen", "check CERT against INPUT"},
      {"a `lossless` bemeneti fájlja", "the input file of `lossless`"},
      {"ez a súgó", "print this help message and exit"},
  }};
  // A table with fewer rows than `szama_` leaves its trailing pairs zero-initialized. The last
  // `hu` is then null and this check fails at compile time. A table with more rows than `szama_`
  // does not compile at all. Rows in the wrong order pass both checks unnoticed.
  static_assert(tabla.back().hu != nullptr, "a text without its words");
  // `at` throws `std::out_of_range` for `szama_` itself or for any value cast beyond it.
  return tabla.at(static_cast<std::size_t>(sz));
}

// Two-argument form used by `szoveget` and `hiba_oka`. Both views are copied into strings, so an
// empty `a2` simply makes `{2}` vanish.
std::string kitolt(std::string_view minta, std::string_view a1, std::string_view a2) {
  return sablon_kitolt(minta, std::vector<std::string>{std::string(a1), std::string(a2)});
}

}  // namespace

// Scans byte by byte. Only a brace, one digit from 1 to 9 and a closing brace make a placeholder;
// `{0}`, `{10}` and a lone brace are copied as they are. For example, "Pass {1}" with {"3"} gives
// "Pass 3". "{3}" with two arguments gives nothing. A placeholder may repeat, as `{3}` does in the
// `nagy` text, and may come in any order. Arguments are inserted as they are and never rescanned,
// so an argument holding "{1}" stays literal.
std::string sablon_kitolt(std::string_view minta, const std::vector<std::string>& arg) {
  std::string ki;
  for (std::size_t i = 0; i < minta.size(); ++i) {
    // `i + 2 < size` makes sure the closing brace exists before it is read. Multibyte UTF-8 text
    // never matches, since all three bytes here are ASCII.
    if (minta.at(i) == '{' && i + 2 < minta.size() && minta.at(i + 2) == '}' &&
        minta.at(i + 1) >= '1' && minta.at(i + 1) <= '9') {
      const auto n = static_cast<std::size_t>(minta.at(i + 1) - '1');
      if (n < arg.size()) ki += arg.at(n);
      // Moves onto the closing brace. The loop's `++i` then steps past it.
      i += 2;
    } else {
      ki += minta.at(i);
    }
  }
  return ki;
}

// Stores the markup at the next index and returns byte 1, that index in decimal, and byte 2. For
// example, the third name gives "\x01" "2" "\x02". The caller must pass the same `nevek` to
// `jelolok_kitolt`. The escaping done in between must leave bytes 1 and 2 and the digits as they
// are.
std::string jelolo(std::vector<std::string>& nevek, std::string markup) {
  nevek.push_back(std::move(markup));
  std::string jel(1, '\x01');
  jel += std::to_string(nevek.size() - 1);
  jel += '\x02';
  return jel;
}

// Replaces each marker, in order of appearance, with the markup stored under its number. Expects
// every byte 1 in `ki` to open a marker made by `jelolo` with this `nevek`.
std::string jelolok_kitolt(std::string ki, const std::vector<std::string>& nevek) {
  for (std::size_t i = ki.find('\x01'); i != std::string::npos; i = ki.find('\x01', i)) {
    const std::size_t j = ki.find('\x02', i);
    const std::string& mire = nevek.at(std::stoul(ki.substr(i + 1, j - i - 1)));
    ki.replace(i, j - i + 1, mire);
    // Continues the search after the inserted markup, so a byte 1 inside that markup is never
    // taken for a marker.
    i += mire.size();
  }
  return ki;
}

// Any language other than `hu` gets the English text. Placeholders without a given argument come
// out empty.
std::string szoveget(nyelv ny, szoveg sz, std::string_view a1, std::string_view a2) {
  const par& p = bejegyzes(sz);
  return kitolt(ny == nyelv::hu ? p.hu : p.en, a1, a2);
}

// Vector form for templates with more than two placeholders, such as `valtozas`, which takes
// eight.
std::string szoveget(nyelv ny, szoveg sz, const std::vector<std::string>& arg) {
  const par& p = bejegyzes(sz);
  return sablon_kitolt(ny == nyelv::hu ? p.hu : p.en, arg);
}

// Each error kind has its own inline sentence rather than a table row. `e.szam` appears in
// decimal, as a column, dependency, row or byte limit depending on the kind. `e.reszlet` appears
// as a field name or a byte description. `nincs` means no error and gives an empty string. The
// planning-related kind is left to `tervezes_hiba_oka`.
std::string hiba_oka(nyelv ny, const tanusitvany_ellenorzes& e) {
  const std::string szam = std::to_string(e.szam);
  // A view into `e`, valid only while `e` lives. It is used before returning.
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
      return hu ? "nem lossless-certificate, 1., 2. vagy 3. változat"
                : "not a lossless-certificate, version 1, 2 or 3";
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
    case tanusitvany_hiba::nem_eri_el:
      return hu ? "a komponensek lánca nem jut el a jobb oldalig"
                : "the chain of components does not reach the right side";
    case tanusitvany_hiba::bal_nincs_benne:
      return kitolt(hu ? "a zárt halmazból hiányzik a bal oldal {1}. oszlopa"
                       : "the closed set lacks column {1} of the left side",
                    szam, {});
    case tanusitvany_hiba::jobb_benne:
      return hu ? "a zárt halmaz tartalmazza az egész jobb oldalt"
                : "the closed set holds the whole right side";
    case tanusitvany_hiba::nem_zart:
      return kitolt(hu ? "a(z) {1}. komponens bővíti a halmazt, tehát az nem zárt"
                       : "component {1} adds to the set, so it is not closed",
                    szam, {});
    case tanusitvany_hiba::hosszu_sor:
      return kitolt(hu ? "a sor hosszabb {1} bájtnál, amennyi ilyen sorban lehet"
                       : "the line is longer than the {1} bytes such a line may hold",
                    szam, {});
    case tanusitvany_hiba::tiltott_bajt:
      return kitolt(hu ? "a sorban {1} áll (sorvég csak LF, BOM és NUL nélkül)"
                       : "the line holds a {1} (lines end in LF alone, without BOM or NUL)",
                    mezo, {});
    case tanusitvany_hiba::ismetelt_mezo:
      return kitolt(hu ? "a(z) \"{1}\" mező kétszer szerepel" : "field \"{1}\" appears twice", mezo,
                    {});
    case tanusitvany_hiba::idegen_mezo:
      return kitolt(hu ? "a(z) \"{1}\" mező nem tartozik ehhez a sorhoz"
                       : "field \"{1}\" does not belong on this line",
                    mezo, {});
    case tanusitvany_hiba::tervezes_hibas:
      return tervezes_hiba_oka(ny, e);
    case tanusitvany_hiba::ures_lepes:
      return hu ? "a lépés nem von össze semmit: egy sort önmagával, vagy már egyező cellákat"
                : "the step merges nothing: a row with itself, or cells that already agree";
    case tanusitvany_hiba::rossz_cella:
      return kitolt(hu ? "a(z) {1}. oszlop cellája nem növekvő oszloprendben áll, a sor saját "
                         "számát tartalmazza, vagy csak jobb oldalon szereplő oszlopban áll "
                         "(ott a tanúsítvány nem sorol fel cellát)"
                       : "the cell of column {1} is out of ascending column order, holds the "
                         "row's own number, or lies in a column named on right sides only "
                         "(where the certificate lists no cell)",
                    szam, {});
  }
  // Reached only for a value that no case matches. Such a value gives an empty reason, the same as
  // `nincs`.
  return {};
}

}  // namespace lossless
