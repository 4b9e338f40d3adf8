// The design section and the proposals' summaries in words. Its texts live here rather than in
// the explanation's message table, beside the only code that uses them.
#include "explain/tervezes_szoveg.h"

#include <array>

#include "explain/szovegek.h"

namespace lossless {
namespace {

// Each enumerator is the index of one row in the table of bejegyzes, in declaration order, and
// szama_ is the row count that sizes that table. A new text therefore needs an enumerator before
// szama_ and a row at the same position. The notes give the order of the values that kitolt puts
// into {1}, {2} and so on.
enum class tsz {
  cim,
  nagy,       // {1} rows, {2} columns, {3} dependencies, {4} {5} the limits
  osszegzes,  // {1} verdict, {2} preservation, {3} the forms
  megorzi,
  elveszit,  // {1} lost, {2} all
  nincs_sema,
  kulcsok,     // {1} how many, {2} the keys
  tobb_kulcs,  // {1} the cap
  prim,        // {1} prime, {2} in every key, {3} in none
  mindben,     // {1} in every key, {2} in none
  fedes,       // {1} how many, {2} the cover
  trivialis,   // {1} number, {2} dependency, {3} attribute
  felesleges,  // {1} number, {2} dependency, {3} attribute, {4} left side, {5} right side,
               // {6} the smaller left side, {7} its closure
  redundans,   // {1} number, {2} dependency, {3} left side, {4} right side, {5} closure, {6} the
               // left side as a set
  komponens,   // {1} number, {2} names, {3} form
  vetulet,     // {1} the cover
  komponens_kulcs,  // {1} the keys
  nem_bcnf,         // {1} X as written, {2} A, {3} X as a set
  nem_3nf,          // {1} X as written, {2} A, {3} X as a set
  nem_2nf,          // {1} X as written, {2} A, {3} X as a set, {4} the key
  vetites_korlat,   // {1} the cap
  kulcs_korlat,     // {1} the cap
  kulcs_korlat_de,  // {1} the cap
  javitas_cim,
  kulcs_hozzaad,  // {1} the component, {2} why it is the one
  legkisebb,
  nem_bizonyitott,
  megorzo_hozzaad,  // {1} the component, {2} dependency, {3} its number
  javitas_vege,
  javaslat_3nf,      // {1} schemas
  javaslat_bcnf,     // {1} schemas
  javaslat_javitas,  // {1} schemas
  kulcs_komponens,
  ellenorzott,  // {1} verdict
  megorzi_mind,
  elveszitett,  // {1} the numbers
  formak,       // {1} the forms
  nem_irhato,
  korlat_felett,  // {1} the limit of schemas and columns, {2} of dependencies
  eldontetlen,
  nincs,
  szama_,
};

// One text in both languages: hu is the Hungarian form and en the English one, each pointing to a
// string literal.
struct par {
  const char* hu;
  const char* en;
};

// Returns the row of sz from a table built once. The table has szama_ rows, and its rows must
// follow the order of the enumerators in tsz.
const par& bejegyzes(tsz sz) {
  static constexpr std::array<par, static_cast<std::size_t>(tsz::szama_)> tabla = {{
      {"Tervezés:", "Design:"},
      {"  Kimarad: {1} séma, {2} oszlop és {3} függőség; a korlát {4} séma és oszlop, {5} "
       "függőség.",
       "  Left out: {1} schemas, {2} columns and {3} dependencies; the limit is {4} schemas and "
       "columns and {5} dependencies."},
      {"  Összegzés: {1}; {2}; normálformák: {3}.", "  Summary: {1}; {2}; normal forms: {3}."},
      {"megőrzi a függőségeket", "preserves the dependencies"},
      {"{1} függőséget elveszít a(z) {2} közül", "loses {1} of {2} dependencies"},
      {"  Nincs séma.", "  There are no schemas."},
      {"  Jelöltkulcsok ({1}): {2}", "  Candidate keys ({1}): {2}"},
      {"  Több kulcs is van: a felsorolás {1} kulcsnál megállt.",
       "  More keys exist: the enumeration stopped at {1} keys."},
      {"  Elsődleges attribútumok: {1}; minden kulcsban: {2}; egyikben sem: {3}.",
       "  Prime attributes: {1}; in every key: {2}; in none: {3}."},
      {"  Minden kulcsban: {1}; egyikben sem: {2}.", "  In every key: {1}; in none: {2}."},
      {"  Kanonikus fedés ({1}): {2}", "  Canonical cover ({1}): {2}"},
      {"    {1}. függőség ({2}): a jobb oldali {3} elhagyva, mert a bal oldalon is ott van.",
       "    Dependency {1} ({2}): {3} dropped from the right side, as it is on the left side."},
      {"    {1}. függőség ({2}): {3} fölösleges a(z) {4}->{5} bal oldalán, mert {6}+ = {7} "
       "tartalmazza {5}-t.",
       "    Dependency {1} ({2}): {3} is extraneous in {4}->{5}, as {6}+ = {7} holds {5}."},
      {"    {1}. függőség ({2}): {3}->{4} redundáns, mert a többiből {6}+ = {5} tartalmazza {4}-t.",
       "    Dependency {1} ({2}): {3}->{4} is redundant, as under the rest {6}+ = {5} holds {4}."},
      {"  {1}. komponens {2}: {3}", "  Component {1} {2}: {3}"},
      {"    Rajta érvényes függőségek (F+ vetületének fedése): {1}",
       "    Dependencies that hold on it (a cover of the projection of F+): {1}"},
      {"    Kulcsai: {1}", "    Its keys: {1}"},
      {"    Nem BCNF: {1}->{2} érvényes rajta ({2} benne van {3}+-ban), és {3} nem szuperkulcsa.",
       "    Not BCNF: {1}->{2} holds on it ({2} is in {3}+) and {3} is not a superkey of it."},
      {"    Nem 3NF: {1}->{2} érvényes rajta, {3} nem szuperkulcsa, és {2} nem elsődleges.",
       "    Not 3NF: {1}->{2} holds on it, {3} is not a superkey of it and {2} is not prime."},
      {"    Nem 2NF: {1}->{2} érvényes rajta, {3} a(z) {4} kulcs valódi része, és {2} nem "
       "elsődleges.",
       "    Not 2NF: {1}->{2} holds on it, {3} is a proper part of the key {4} and {2} is not "
       "prime."},
      {"    A vetület nem készült el a rá jutó munkán belül ({1} rezolvens, majd {1} részhalmaz "
       "lezárása): a forma eldöntetlen.",
       "    The projection did not finish within its share of the work ({1} resolvents, then {1} "
       "subset closures): its form is not decided."},
      {"    Több mint {1} kulcsa van, így az elsődleges attribútumok, a 2NF és a 3NF eldöntetlen.",
       "    It has more than {1} keys, so the prime attributes, 2NF and 3NF are not decided."},
      {"    Több mint {1} kulcsa van; a megtaláltak tartalmazzák minden sértő függőség jobb "
       "oldalát, így a forma eldől.",
       "    It has more than {1} keys; those found hold the right side of every violating "
       "dependency, so the form is decided."},
      {"  Javítás:", "  Repair:"},
      {"    A(z) {1} komponens ({2}) veszteségmentessé teszi (a hajsza ellenőrizte).",
       "    Adding the component {1} ({2}) makes it lossless (checked by the chase)."},
      {"az univerzum egy legkisebb jelöltkulcsa", "a smallest candidate key of the universe"},
      {"az univerzum legkisebb talált kulcsa; kisebb is lehet",
       "the smallest key of the universe found; a smaller one may exist"},
      {"    A(z) {1} komponens megőrzi: {2} ({3}. függőség) (a megőrzési teszt ellenőrizte).",
       "    Adding the component {1} preserves {2} (dependency {3}) (checked by the preservation "
       "test)."},
      {"    A javított felbontást bemeneti fájlként: lossless-explain --propose repair.",
       "    The repaired decomposition as an input file: lossless-explain --propose repair."},
      {"3NF-szintézis (Bernstein): {1} séma.", "3NF synthesis (Bernstein): {1} schemas."},
      {"BCNF-felbontás: {1} séma.", "BCNF decomposition: {1} schemas."},
      {"Javított felbontás: {1} séma.", "Repaired decomposition: {1} schemas."},
      {"Egyik séma sem tartalmazott kulcsot: az univerzum egy kulcsa külön sémát kapott.",
       "No schema held a key: a key of the universe got a schema of its own."},
      {"A hajsza szerint: {1}.", "By the chase: {1}."},
      {"Minden függőséget megőriz.", "It preserves every dependency."},
      {"Elveszített függőségek: {1}.", "Lost dependencies: {1}."},
      {"Normálformák: {1}.", "Normal forms: {1}."},
      {"A javaslat egy neve nem írható vissza a bemenet formátumában (\"->\"-t tartalmaz, "
       "üres sort adna vagy CR-re végződik).",
       "A name of the proposal cannot be written back in the input format (it holds \"->\", "
       "would make an empty line or ends in CR)."},
      {"A bemenet a tervezés korlátja ({1} séma és oszlop, {2} függőség) fölött van.",
       "The input is above the design answers' limit ({1} schemas and columns, {2} "
       "dependencies)."},
      {"a korláton belül eldöntetlen", "not decided within the limit"},
      {"nincs", "none"},
  }};
  // at() throws std::out_of_range for szama_ itself or for any value cast from outside the
  // enumeration, instead of reading past the table.
  return tabla.at(static_cast<std::size_t>(sz));
}

// Chooses the form for the run's language and fills its placeholders from arg in order, through
// sablon_kitolt. The empty default serves the texts that take no values.
std::string kitolt(nyelv ny, tsz sz, const std::vector<std::string>& arg = {}) {
  const par& p = bejegyzes(sz);
  return sablon_kitolt(ny == nyelv::hu ? p.hu : p.en, arg);
}

// Only the undecided form gets a language-dependent word from this table ("not decided within the
// limit"). Every other form keeps the name that the one-argument forma_nev gives.
std::string forma_nev(nyelv ny, normal_forma f) {
  return f == normal_forma::eldontetlen ? kitolt(ny, tsz::eldontetlen) : forma_nev(f);
}

// Numbers the forms from 1 in component order, joined by ", ". For example, two components whose
// second is undecided give "1. <first form's name>, 2. not decided within the limit". An empty
// vector gives an empty string.
std::string formak_listaja(nyelv ny, const std::vector<normal_forma>& f) {
  std::string s;
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (i) s += ", ";
    s += std::to_string(i + 1) + ". " + forma_nev(ny, f.at(i));
  }
  return s;
}

// Collects the design section line by line into ki_. tervezes_sorai builds one as a temporary and
// calls fut once. The object only holds references to its inputs and the two name functions, so it
// must not outlive them.
class sorok_iro {
 public:
  sorok_iro(const magyarazat& m, nyelv ny, const std::function<std::string(std::size_t)>& nev,
            const std::function<std::string(std::size_t)>& fuggoseg)
      : m_(m), ny_(ny), nev_(nev), fuggoseg_(fuggoseg) {}

  // The title is always pushed first. After it comes one of three things: the no-schema line
  // alone, the over-the-limit line alone, or the summary, keys, cover, each component and possibly
  // the repair, in that order. tervezes_html takes the first line as its heading.
  std::vector<std::string> fut() {
    sor(tsz::cim);
    // Without schemas nothing else is computed or shown.
    if (m_.be.semak.empty()) {
      sor(tsz::nincs_sema);
      return ki_;
    }
    terv_adat a;
    // terv_adat_keszit is reached only when m_.kicsi holds. If either check fails, the section
    // ends with the input's counts of schemas, columns and dependencies set against kKorlat and
    // kTervFuggosegek.
    if (!m_.kicsi || !terv_adat_keszit(m_.kiosztas, a)) {
      sor(tsz::nagy, {std::to_string(m_.be.semak.size()), std::to_string(m_.oszlopok.size()),
                      std::to_string(m_.be.fuggosegek.size()), std::to_string(kKorlat),
                      std::to_string(kTervFuggosegek)});
      return ki_;
    }
    const tervezes t = tervez(a);
    std::vector<normal_forma> formak;
    // The summary's forms follow the order of t.komponensek, which is also the order of the
    // component lines below, so the numbers match.
    for (const komponens_elemzes& e : t.komponensek) formak.push_back(e.forma);
    std::size_t elveszett = 0;
    // Counts the dependencies that the decomposition does not preserve. For example, three checks
    // with one unpreserved give "loses 1 of 3 dependencies". With none lost the summary says the
    // dependencies are preserved.
    for (const megorzes& x : m_.megorzesek) elveszett += x.megorzott ? 0 : 1;
    sor(tsz::osszegzes,
        {szoveget(ny_,
                  m_.ok.vesztesegmentes ? szoveg::vesztesegmentes : szoveg::nem_vesztesegmentes),
         elveszett == 0 ? kitolt(ny_, tsz::megorzi)
                        : kitolt(ny_, tsz::elveszit,
                                 {std::to_string(elveszett), std::to_string(m_.megorzesek.size())}),
         formak_listaja(ny_, formak)});
    kulcs_resz(t.kulcsok);
    fedes_resz(t.fedes);
    for (std::size_t i = 0; i < t.komponensek.size(); ++i) komponens_resz(i, t.komponensek.at(i));
    // The repair is shown only when there is something to repair: the chase found the
    // decomposition lossy, or at least one dependency is lost.
    if (!m_.ok.vesztesegmentes || elveszett != 0) javitas_resz(a);
    return ki_;
  }

 private:
  // Appends one finished line in the run's language.
  void sor(tsz sz, const std::vector<std::string>& arg = {}) {
    ki_.push_back(kitolt(ny_, sz, arg));
  }
  // A set in braces, names separated by ", " in the order elemek() returns. For example, {A, B}.
  // An empty set gives "{}".
  std::string h(const halmaz& x) const {
    std::string s = "{";
    const std::vector<std::int32_t> e = x.elemek();
    for (std::size_t i = 0; i < e.size(); ++i) {
      if (i) s += ", ";
      s += nev_(static_cast<std::size_t>(e.at(i)));
    }
    return s + "}";
  }
  // A dependency in the input's own notation.
  std::string oldal(const halmaz& x) const {
    std::string s;
    const std::vector<std::int32_t> e = x.elemek();
    for (std::size_t i = 0; i < e.size(); ++i) {
      if (i) s += ",";
      s += nev_(static_cast<std::size_t>(e.at(i)));
    }
    return s;
  }
  // One column's shown name.
  std::string n(std::int32_t c) const { return nev_(static_cast<std::size_t>(c)); }
  // The dependencies in input notation, separated by "; ", for example "A,B->C; D->E". An empty
  // list gives the word for "none" rather than an empty string.
  std::string fuggosegek(const std::vector<ff>& f) const {
    if (f.empty()) return kitolt(ny_, tsz::nincs);
    std::string s;
    for (std::size_t i = 0; i < f.size(); ++i) {
      if (i) s += "; ";
      s += oldal(f.at(i).bal) + "->" + oldal(f.at(i).jobb);
    }
    return s;
  }
  // Keys as braced sets separated by "; ". An empty key list gives an empty string.
  std::string kulcs_szoveg(const std::vector<halmaz>& k) const {
    std::string s;
    for (std::size_t i = 0; i < k.size(); ++i) {
      if (i) s += "; ";
      s += h(k.at(i));
    }
    return s;
  }

  // The prime attributes are printed only when the enumeration was complete. When it stopped at
  // kKulcsKorlat keys, the line after the cap shows only the sets in every key and in none.
  void kulcs_resz(const kulcs_lista& k) {
    sor(tsz::kulcsok, {std::to_string(k.kulcsok.size()), kulcs_szoveg(k.kulcsok)});
    if (k.tobb_van) {
      sor(tsz::tobb_kulcs, {std::to_string(kKulcsKorlat)});
      sor(tsz::mindben, {h(k.mindben), h(k.egyikben_sem)});
    } else {
      sor(tsz::prim, {h(k.prim()), h(k.mindben), h(k.egyikben_sem)});
    }
  }

  void fedes_resz(const kanonikus& c) {
    sor(tsz::fedes, {std::to_string(c.fedes.size()), fuggosegek(c.fedes)});
    for (const eltavolitas& e : c.lepesek) {
      // e.eredet is the zero-based index of the input dependency; people see it from 1, and
      // fuggoseg_ gets the index itself.
      const std::string szam = std::to_string(e.eredet + 1);
      const std::string d = fuggoseg_(e.eredet);
      halmaz a;
      a.tesz(static_cast<std::size_t>(e.jobb));
      switch (e.ok) {
        case eltavolitas_oka::trivialis:
          sor(tsz::trivialis, {szam, d, n(e.jobb)});
          break;
        // The extraneous attribute is taken off the left side, and the closure of what remains is
        // shown holding the right side. For example, in A,B->C with B extraneous, kisebb is {A},
        // and the line reads "{A}+ = <closure> holds C".
        case eltavolitas_oka::felesleges: {
          halmaz kisebb = e.bal;
          kisebb.vesz(static_cast<std::size_t>(e.attributum));
          sor(tsz::felesleges,
              {szam, d, n(e.attributum), oldal(e.bal), n(e.jobb), h(kisebb), h(e.lezart)});
          break;
        }
        // The template puts {6}, the left side as a set, before {5}, its closure. So here the
        // argument order differs from the order in the sentence, for example "A->C is redundant,
        // as under the rest {A}+ = {A, B, C} holds C".
        case eltavolitas_oka::redundans:
          sor(tsz::redundans, {szam, d, oldal(e.bal), n(e.jobb), h(e.lezart), h(e.bal)});
          break;
      }
    }
  }

  // First the component's 1-based number, its columns and its form. The projected cover and the
  // keys follow only when the projection finished. Then comes the witness sentence if there is
  // one, and last the notes on which limit was reached.
  void komponens_resz(std::size_t i, const komponens_elemzes& e) {
    sor(tsz::komponens, {std::to_string(i + 1), h(e.r), forma_nev(ny_, e.forma)});
    if (e.v.kesz) {
      sor(tsz::vetulet, {fuggosegek(e.v.fedes)});
      sor(tsz::komponens_kulcs, {kulcs_szoveg(e.k.kulcsok)});
    }
    if (e.van_tanu) {
      const forma_tanu& w = e.tanu;
      // A 2NF failure also names the key that the left side is a proper part of. A 3NF failure
      // uses the 3NF text, and every other value of elbukott falls to the BCNF text.
      switch (w.elbukott) {
        case normal_forma::nf2:
          sor(tsz::nem_2nf, {oldal(w.bal), n(w.jobb), h(w.bal), h(w.kulcs)});
          break;
        case normal_forma::nf3:
          sor(tsz::nem_3nf, {oldal(w.bal), n(w.jobb), h(w.bal)});
          break;
        default:
          sor(tsz::nem_bcnf, {oldal(w.bal), n(w.jobb), h(w.bal)});
          break;
      }
    }
    // The text uses {1} twice, so the one value e.v.korlat serves both as the count of resolvents
    // and as the count of subset closures.
    if (!e.v.kesz) sor(tsz::vetites_korlat, {std::to_string(e.v.korlat)});
    // With more keys than the cap, an undecided form gets the line saying prime attributes, 2NF
    // and 3NF are open. A decided form gets the line saying the keys found were enough.
    if (e.k.tobb_van) {
      sor(e.forma == normal_forma::eldontetlen ? tsz::kulcs_korlat : tsz::kulcs_korlat_de,
          {std::to_string(kKulcsKorlat)});
    }
  }

  // Rebuilds the repair here rather than taking it from m_. It lists the components added for lost
  // dependencies first, each with its dependency's text and 1-based number, and then the key
  // component when the chase still needed one.
  void javitas_resz(const terv_adat& a) {
    const javaslat j = javit(a, m_.oszlopok, m_.be.fuggosegek, false);
    sor(tsz::javitas_cim);
    // In the order the repair adds them: a key last, when the chase still needs one.
    for (const auto& [d, r] : j.megorzo_komponensek) {
      sor(tsz::megorzo_hozzaad, {h(r), fuggoseg_(d), std::to_string(d + 1)});
    }
    if (!j.kulcs_komponens.ures()) {
      // kulcs_legkisebb chooses between claiming a smallest candidate key and only the smallest
      // key found, which may not be minimum.
      const std::string miert =
          kitolt(ny_, j.kulcs_legkisebb ? tsz::legkisebb : tsz::nem_bizonyitott);
      sor(tsz::kulcs_hozzaad, {h(j.kulcs_komponens), miert});
    }
    sor(tsz::javitas_vege);
  }

  const magyarazat& m_;
  nyelv ny_;
  // nev_ and fuggoseg_ are references to the caller's std::function objects, not copies. This
  // holds only because the writer never lives past the call that made it.
  const std::function<std::string(std::size_t)>& nev_;
  const std::function<std::string(std::size_t)>& fuggoseg_;
  std::vector<std::string> ki_;
};

}  // namespace

// Runs one writer over m and returns its lines; the name functions decide how names look in the
// output.
std::vector<std::string> tervezes_sorai(const magyarazat& m, nyelv ny,
                                        const std::function<std::string(std::size_t)>& nev,
                                        const std::function<std::string(std::size_t)>& fuggoseg) {
  return sorok_iro(m, ny, nev, fuggoseg).fut();
}

// Terminal form: each line ends in '\n' and keeps its leading indentation. Column names go through
// nev_kiir, and dependencies through fuggoseg_kiir and then nev_kiir.
std::string tervezes_szoveges(const magyarazat& m, nyelv ny) {
  std::string ki;
  for (const std::string& s : tervezes_sorai(
           m, ny, [&](std::size_t c) { return nev_kiir(m.oszlopok.at(c)); },
           [&](std::size_t d) { return nev_kiir(fuggoseg_kiir(m.be.fuggosegek.at(d))); })) {
    ki += s;
    ki += '\n';
  }
  return ki;
}

// Names go in as placeholders so that a sentence is escaped once and each name once.
std::string tervezes_html(const magyarazat& m, nyelv ny,
                          const std::function<std::string(const std::string&)>& esc) {
  // Holds each name already escaped and wrapped in <bdi>. The lines carry only what jelolo returns
  // for them until kitolt_html puts the names back.
  std::vector<std::string> nevek;
  const auto hely = [&](const std::string& s) {
    return jelolo(nevek, "<bdi>" + esc(s) + "</bdi>");  // isolated, as every name on the page
  };
  const std::vector<std::string> sorok = tervezes_sorai(
      m, ny, [&](std::size_t c) { return hely(nev_kiir(m.oszlopok.at(c))); },
      [&](std::size_t d) { return hely(nev_kiir(fuggoseg_kiir(m.be.fuggosegek.at(d)))); });
  const auto kitolt_html = [&](const std::string& s) {
    // Drops the leading spaces that mark nesting in the terminal form, escapes the sentence and
    // then restores the names. For an empty or all-space line, find_first_not_of gives npos, and
    // std::min makes the substring start at the end instead of throwing.
    return jelolok_kitolt(esc(s.substr(std::min(s.size(), s.find_first_not_of(' ')))), nevek);
  };
  // front() is the title line, which fut always pushes first, so sorok is never empty here; every
  // later line becomes one list item.
  std::string ki = "<section id=\"tervezes\">\n<h2>" + kitolt_html(sorok.front()) + "</h2>\n<ul>\n";
  for (std::size_t i = 1; i < sorok.size(); ++i)
    ki += "<li>" + kitolt_html(sorok.at(i)) + "</li>\n";
  return ki + "</ul>\n</section>\n";
}

// Maps the certificate's error code in e.reszlet to a sentence in the run's language and puts
// e.szam in place of {1}. For example, "form" with szam 2 gives "component 2's normal form does
// not match its witness". A code missing from the table is returned as it is.
std::string tervezes_hiba_oka(nyelv ny, const tanusitvany_ellenorzes& e) {
  struct ok {
    const char* kod;
    const char* hu;
    const char* en;
  };
  static constexpr ok okok[] = {
      {"key_not_superkey", "a kulcs lezártja nem a teljes univerzum",
       "the key's closure is not the whole universe"},
      {"too_many_keys", "100-nál több kulcssor", "more than 100 key lines"},
      {"key_repeated", "ugyanaz a kulcs kétszer", "the same key twice"},
      {"key_not_minimal", "a kulcs {1}. oszlopa elhagyható, tehát nem minimális",
       "column {1} of the key can go, so it is not minimal"},
      {"keys_incomplete", "a kulcsok listája nem teljes (Lucchesi–Osborn-próba)",
       "the list of keys is not complete (Lucchesi and Osborn's test)"},
      {"form", "a(z) {1}. komponens normálformája nem illik a tanújához",
       "component {1}'s normal form does not match its witness"},
      {"witness_outside", "a(z) {1}. komponens tanúja kilóg a komponensből vagy triviális",
       "component {1}'s witness lies outside it or is trivial"},
      {"witness_does_not_hold", "a(z) {1}. komponens tanúja nem érvényes: A nincs X+-ban",
       "component {1}'s witness does not hold: A is not in X+"},
      {"witness_superkey", "a(z) {1}. komponens tanújának bal oldala szuperkulcs",
       "the left side of component {1}'s witness is a superkey of it"},
      {"witness_key",
       "a(z) {1}. komponens 2NF-tanújának kulcsa nem kulcs, vagy a bal oldal nem valódi része",
       "the key of component {1}'s 2NF witness is no key of it, or the left side is not a "
       "proper part of it"},
      {"form_false", "a(z) {1}. komponens nem ebben a normálformában van",
       "component {1} is not in the normal form claimed"},
      {"witness_prime", "a(z) {1}. komponens tanújának jobb oldala prím (egy kulcs része)",
       "the right side of component {1}'s witness is prime (part of a key)"},
      {"not_verifiable", "a(z) {1}. komponens normálformája a korláton belül nem ellenőrizhető",
       "component {1}'s normal form is not verifiable within the limit"},
      {"unknown_field", "a sorban a fajtájának nem való mező van",
       "the line holds a field that its kind does not have"},
      {"via_adds_nothing", "a lánc {1}. komponense nem ad hozzá semmit",
       "component {1} of the chain adds nothing"},
  };
  // A linear search of the table; only the first "{1}" is replaced, and no sentence holds more
  // than one.
  for (const ok& o : okok) {
    if (e.reszlet != o.kod) continue;
    std::string s = ny == nyelv::hu ? o.hu : o.en;
    const std::size_t hol = s.find("{1}");
    if (hol != std::string::npos) s.replace(hol, 3, std::to_string(e.szam));
    return s;
  }
  return e.reszlet;
}

// The names are the filled-in header followed by the names that occur only in the dependencies.
// These names are used both to build the proposal and to write it back. The function fails in two
// ways. Over the limit, fajl is left as it was. When a name cannot be written back, fajl is
// cleared. Each summary line ends in '\n'.
bool javaslat_keszit(const bemenet& be, javaslat_fajta fajta, nyelv ny, std::string& fajl,
                     std::string& osszegzes) {
  const std::vector<std::string> fejlec = fejlec_feltolt(be.semak);
  std::vector<std::string> nevek = fejlec;
  for (const std::string& x : kulso_nevek(be.fuggosegek, fejlec)) nevek.push_back(x);
  const oszlop_kiosztas k = oszlopok_kioszt(be.semak, be.fuggosegek, fejlec);
  terv_adat a;
  // korlaton_belul is checked first, so terv_adat_keszit only runs on an input within the limit,
  // and both failures give the same over-the-limit sentence.
  if (!korlaton_belul(k) || !terv_adat_keszit(k, a)) {
    osszegzes =
        kitolt(ny, tsz::korlat_felett, {std::to_string(kKorlat), std::to_string(kTervFuggosegek)}) +
        "\n";
    return false;
  }
  // Any kind other than harmadik and bcnf gets the repair. This call passes three arguments where
  // javitas_resz passes four.
  const javaslat j = fajta == javaslat_fajta::harmadik
                         ? harmadik_normal_szintezis(a, nevek, be.fuggosegek)
                     : fajta == javaslat_fajta::bcnf ? bcnf_felbontas(a, nevek, be.fuggosegek)
                                                     : javit(a, nevek, be.fuggosegek);
  // fajl is emptied on failure, so a half-written file is never handed on.
  if (!bemenetkent(j, nevek, be.fuggosegek, fajl)) {
    fajl.clear();
    osszegzes = kitolt(ny, tsz::nem_irhato) + "\n";
    return false;
  }
  const tsz cim = fajta == javaslat_fajta::harmadik ? tsz::javaslat_3nf
                  : fajta == javaslat_fajta::bcnf   ? tsz::javaslat_bcnf
                                                    : tsz::javaslat_javitas;
  osszegzes = kitolt(ny, cim, {std::to_string(j.semak.size())}) + "\n";
  // Only when the proposal kept a separate key schema is the sentence added that no schema held a
  // key.
  if (j.megtartott_kulcs) osszegzes += kitolt(ny, tsz::kulcs_komponens) + "\n";
  osszegzes += kitolt(ny, tsz::ellenorzott,
                      {szoveget(ny, j.eredmeny.vesztesegmentes ? szoveg::vesztesegmentes
                                                               : szoveg::nem_vesztesegmentes)}) +
               "\n";
  if (j.eredmeny.elvesztett.empty()) {
    osszegzes += kitolt(ny, tsz::megorzi_mind) + "\n";
  } else {
    std::string l;
    // Lost dependencies are given 1-based with their text, separated by ", ". For example, indices
    // {0, 2} give "1 (<first dependency>), 3 (<third dependency>)".
    for (const std::size_t d : j.eredmeny.elvesztett) {
      if (!l.empty()) l += ", ";
      l += std::to_string(d + 1) + " (" + nev_kiir(fuggoseg_kiir(be.fuggosegek.at(d))) + ")";
    }
    osszegzes += kitolt(ny, tsz::elveszitett, {l}) + "\n";
  }
  // The last line numbers the forms of the proposal's schemas from 1, as the design summary does.
  osszegzes += kitolt(ny, tsz::formak, {formak_listaja(ny, j.formak)}) + "\n";
  return true;
}

}  // namespace lossless
