// The checker: replays a lossless certificate's steps, or tests a lossy one's relation, with
// plain structures of its own. It shares the reader, the header, the column numbering and the
// sparse relation (ritka_relacio.h) with the rest of the program, and nothing of the chase
// engine. Its cost is the input's and the certificate's, whatever the certificate claims: the
// union-find holds the cells that steps touch, a step that merges nothing is refused, rows
// found equal on a left side are remembered transitively (so a left side is read at most R - 1
// times), and the relation is its listed cells.
#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "certificate/megorzes.h"
#include "certificate/oszlopok.h"
#include "certificate/ritka_relacio.h"
#include "certificate/tanusitvany.h"
#include "certificate/tervezes_tanu.h"
#include "tableau/siphash.h"

namespace lossless {
namespace {

// The root of v in a union-find forest of parent links, halving the path on the way up.
std::int32_t gyokerig(std::vector<std::int32_t>& szulo, std::int32_t v) {
  while (szulo.at(static_cast<std::size_t>(v)) != v) {
    std::int32_t& p = szulo.at(static_cast<std::size_t>(v));
    p = szulo.at(static_cast<std::size_t>(p));
    v = p;
  }
  return v;
}

using json = nlohmann::json;

// The kinds of line and the keys each has, all required and each once; a key not listed is an
// error, so that no two checkers can read one line differently. A new kind is one more row.
enum class sor_fajta { fejlec, lepes, mind_a_sor, ertekek, cellak, megorzott, nem_megorzott };

struct fajta_kulcsai {
  sor_fajta fajta;
  std::array<std::string_view, 7> kulcsok;  // empty entries unused
};

constexpr std::array<fajta_kulcsai, 7> kSorFajtak = {{
    {sor_fajta::fejlec,
     {"format", "version", "verdict", "rows", "header_columns", "columns", "dependencies"}},
    {sor_fajta::lepes, {"dependency", "rows", "column"}},
    {sor_fajta::mind_a_sor, {"all_a_row"}},
    {sor_fajta::ertekek, {"row", "values"}},            // versions 1 and 2: every column
    {sor_fajta::cellak, {"row", "columns", "values"}},  // versions 3 and 4: the listed cells
    {sor_fajta::megorzott, {"dependency", "preserved", "via"}},
    {sor_fajta::nem_megorzott, {"dependency", "preserved", "closed"}},
}};

// Line lengths: a line holds a few fields of short numbers plus, for some kinds, a list of at
// most one number a row or column, so anything longer is refused before it is read whole.
constexpr std::size_t kAlapHossz = 1024;
constexpr std::size_t kSzamHossz = 24;  // one list element: up to 20 digits, a comma, spaces

// The tables keyed by numbers hash them mixed with the run's key: std::hash of a number is often
// the number itself, and keys of the form left side x rows + row, with a count of rows that is a
// table's size, would otherwise all fall into one bucket (minutes for a certificate of 6 MB).
struct kevert_hash {
  std::size_t operator()(std::uint64_t x) const {
    return static_cast<std::size_t>(kever(x ^ futasi_kulcs().k0));
  }
};

// A union-find over keys met so far, a node a key: its memory is the keys that were joined.
class ritka_unio {
 public:
  bool egyutt(std::uint64_t x, std::uint64_t y) {
    if (x == y) return true;
    const std::int32_t gx = gyoker(x);
    return gx >= 0 && gx == gyoker(y);
  }
  void egyesit(std::uint64_t x, std::uint64_t y) {
    std::int32_t a = csucs(x);
    std::int32_t b = csucs(y);
    if (a == b) return;
    if (meret_.at(static_cast<std::size_t>(a)) > meret_.at(static_cast<std::size_t>(b)))
      std::swap(a, b);
    szulo_.at(static_cast<std::size_t>(a)) = b;
    meret_.at(static_cast<std::size_t>(b)) += meret_.at(static_cast<std::size_t>(a));
  }

 private:
  // The root of key x, or -1 for a key never joined (alone).
  std::int32_t gyoker(std::uint64_t x) {
    const auto hol = csucsok_.find(x);
    if (hol == csucsok_.end()) return -1;
    return gyokerig(szulo_, hol->second);
  }
  std::int32_t csucs(std::uint64_t x) {
    const auto [hol, uj] = csucsok_.try_emplace(x, static_cast<std::int32_t>(szulo_.size()));
    if (!uj) return gyoker(x);
    szulo_.push_back(hol->second);
    meret_.push_back(1);
    return hol->second;
  }

  std::unordered_map<std::uint64_t, std::int32_t, kevert_hash> csucsok_;
  std::vector<std::int32_t> szulo_;
  std::vector<std::int32_t> meret_;
};

class ellenorzo {
 public:
  ellenorzo(const bemenet& be, std::istream& tan)
      : be_(be),
        k_(oszlopok_es_fejlec(be.semak, be.fuggosegek, fejlec_)),
        sorok_(be.semak.size()),
        tan_(tan) {}

  tanusitvany_ellenorzes fut() {
    std::optional<json> elso = kovetkezo();
    if (!elso) return hiba_ha_nincs(tanusitvany_hiba::hianyzik);
    if (!fejlec_ellenoriz(*elso)) return e_;
    return vesztesegmentes_ ? levezetes() : ellenpelda();
  }

 private:
  // The next line as a JSON object; nothing at the end of the certificate. A line longer than
  // `hossz` bytes is refused as soon as that many are read; a line that is not one object (a
  // NUL, a CR, a byte-order mark, trailing bytes, a key twice) is reported, and so is a failed
  // read.
  std::optional<json> kovetkezo(std::size_t hossz = kAlapHossz) {
    if (puffer_.size() < hossz + 1) puffer_.resize(hossz + 1);
    tan_.getline(puffer_.data(), static_cast<std::streamsize>(hossz + 1));
    if (tan_.bad()) throw std::ios_base::failure("the certificate cannot be read");
    const auto db = static_cast<std::size_t>(tan_.gcount());
    if (db == 0 && tan_.eof()) return std::nullopt;
    ++sor_;
    if (tan_.fail() && !tan_.eof()) {
      hiba(tanusitvany_hiba::hosszu_sor, {}, static_cast<std::int64_t>(hossz));
      return json();
    }
    // gcount counts the line end that getline took but did not store.
    const std::string_view sor(puffer_.data(), tan_.eof() ? db : db - 1);
    const char* tiltott = nullptr;
    if (sor.find('\0') != std::string_view::npos) tiltott = "NUL";
    if (sor.find('\r') != std::string_view::npos) tiltott = "CR";
    if (sor.substr(0, 3) == "\xEF\xBB\xBF") tiltott = "BOM";
    if (tiltott != nullptr) {
      hiba(tanusitvany_hiba::tiltott_bajt, tiltott);
      return json();
    }
    // No line nests deeper than a list in an object, and a deeper one is refused before it is
    // parsed: a line of millions of brackets would otherwise cost tens of bytes a byte.
    if (tul_mely(sor)) {
      hiba(tanusitvany_hiba::rossz_json);
      return json();
    }
    // Keys are collected per object while parsing, ordered, so that a line of millions of keys
    // costs a search a key (the parsed value keeps only one of twins).
    std::vector<std::set<std::string>> kulcsok;
    std::string ketszer;
    // The lists' elements are at most the numbers that the line's length allows (a number may
    // take two bytes where it is allowed 24): the elements past them are not kept, so that a
    // line's parse costs what a valid line's would, whatever its elements.
    const std::size_t elem_max = (hossz - kAlapHossz) / kSzamHossz + kAlapHossz / 2;
    std::size_t elemek = 0;
    std::vector<char> listak;             // per open container, whether it is a list
    std::string utolso_kulcs;             // the last key of the line's object
    std::optional<std::string> sok_elem;  // that key when a list held too many elements
    const json::parser_callback_t figyelo = [&](int melyseg, json::parse_event_t esemeny,
                                                json& ertek) {
      using e = json::parse_event_t;
      if (esemeny == e::object_start || esemeny == e::array_start) {
        listak.push_back(esemeny == e::array_start ? 1 : 0);
      }
      if (esemeny == e::object_end || esemeny == e::array_end) {
        if (!listak.empty()) listak.pop_back();
      }
      if (esemeny == e::object_start) kulcsok.emplace_back();
      if (esemeny == e::object_end && !kulcsok.empty()) kulcsok.pop_back();
      if (esemeny == e::key && !kulcsok.empty() && ertek.is_string()) {
        const auto& kulcs = ertek.get_ref<const std::string&>();
        if (!kulcsok.back().insert(kulcs).second && ketszer.empty()) ketszer = kulcs;
        if (melyseg == 1) utolso_kulcs = kulcs;
      }
      if (esemeny == e::value && !listak.empty() && listak.back() != 0 && ++elemek > elem_max) {
        if (!sok_elem) sok_elem = utolso_kulcs;
        return false;
      }
      return true;
    };
    json j = json::parse(sor.begin(), sor.end(), figyelo, false);
    if (j.is_discarded() || !j.is_object()) {
      hiba(tanusitvany_hiba::rossz_json);
      return json();
    }
    if (sok_elem) {
      hiba(tanusitvany_hiba::tartomanyon_kivul, *sok_elem);
      return json();
    }
    if (!ketszer.empty()) {
      hiba(tanusitvany_hiba::ismetelt_mezo, ketszer);
      return json();
    }
    return j;
  }

  // Whether the line opens a list or an object inside a list or an object inside an object
  // (brackets in strings do not count).
  static bool tul_mely(std::string_view sor) {
    int melyseg = 0;
    bool szovegben = false;
    for (std::size_t i = 0; i < sor.size(); ++i) {
      const char b = sor[i];
      if (szovegben) {
        if (b == '\\') {
          ++i;
        } else if (b == '"') {
          szovegben = false;
        }
      } else if (b == '"') {
        szovegben = true;
      } else if (b == '[' || b == '{') {
        if (++melyseg > 2) return true;
      } else if (b == ']' || b == '}') {
        --melyseg;
      }
    }
    return false;
  }

  // False, with the error, when the line holds a key that its kind does not have.
  bool kulcsok_ellenoriz(const json& j, sor_fajta fajta) {
    if (!rendben()) return false;
    const auto hol = std::find_if(kSorFajtak.begin(), kSorFajtak.end(),
                                  [&](const fajta_kulcsai& f) { return f.fajta == fajta; });
    for (const auto& elem : j.items()) {
      if (std::find(hol->kulcsok.begin(), hol->kulcsok.end(), elem.key()) == hol->kulcsok.end()) {
        return hiba(tanusitvany_hiba::idegen_mezo, elem.key());
      }
    }
    return true;
  }

  tanusitvany_ellenorzes hiba_ha_nincs(tanusitvany_hiba h) {
    if (e_.hiba == tanusitvany_hiba::nincs) {
      e_.hiba = h;
      e_.sor = sor_ + 1;
    }
    return e_;
  }

  bool hiba(tanusitvany_hiba h, std::string reszlet = {}, std::int64_t szam = 0) {
    if (e_.hiba == tanusitvany_hiba::nincs) {
      e_.hiba = h;
      e_.sor = sor_;
      e_.reszlet = std::move(reszlet);
      e_.szam = szam;
    }
    return false;
  }
  bool rendben() const { return e_.hiba == tanusitvany_hiba::nincs; }

  // A whole number in [also, felso] in field `mezo`, or an error.
  std::optional<std::int64_t> szam(const json& j, const char* mezo, std::int64_t also,
                                   std::int64_t felso) {
    if (!j.is_number_integer()) {
      hiba(tanusitvany_hiba::hianyzo_mezo, mezo);
      return std::nullopt;
    }
    std::int64_t v = 0;
    if (j.is_number_unsigned()) {
      const auto u = j.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        hiba(tanusitvany_hiba::tartomanyon_kivul, mezo);
        return std::nullopt;
      }
      v = static_cast<std::int64_t>(u);
    } else {
      v = j.get<std::int64_t>();
    }
    if (v < also || v > felso) {
      hiba(tanusitvany_hiba::tartomanyon_kivul, mezo);
      return std::nullopt;
    }
    return v;
  }

  std::optional<std::int64_t> mezo_szam(const json& j, const char* mezo, std::int64_t also,
                                        std::int64_t felso) {
    const auto hol = j.find(mezo);
    if (hol == j.end()) {
      hiba(tanusitvany_hiba::hianyzo_mezo, mezo);
      return std::nullopt;
    }
    return szam(*hol, mezo, also, felso);
  }

  bool fejlec_ellenoriz(const json& j) {
    if (!kulcsok_ellenoriz(j, sor_fajta::fejlec)) return false;
    const auto format = j.find("format");
    const auto verzio = j.find("version");
    if (format == j.end() || !format->is_string()) {
      return hiba(tanusitvany_hiba::hianyzo_mezo, "format");
    }
    if (verzio == j.end() || !verzio->is_number_integer()) {
      return hiba(tanusitvany_hiba::hianyzo_mezo, "version");
    }
    // Version 1 ends after the preservation lines; version 2 adds the design lines; version 3
    // lists a lossy row's cells that are not its own number only; version 4 lists none in a
    // column on right sides only (kozos_oszlop).
    if (*format != "lossless-certificate" || *verzio < 1 || *verzio > 4) {
      return hiba(tanusitvany_hiba::rossz_formatum);
    }
    verzio_ = verzio->get<int>();
    if (verzio_ >= 4) {
      kozos_.assign(k_.oszlopok, 0);
      for (std::size_t c = k_.fejlec; c < k_.oszlopok; ++c) kozos_[c] = 1;
      for (const fuggoseg_oszlopai& f : k_.fuggosegek) {
        for (const std::int32_t c : f.bal) kozos_.at(static_cast<std::size_t>(c)) = 0;
      }
    }
    const auto itelet = j.find("verdict");
    if (itelet == j.end() || !itelet->is_string() ||
        (*itelet != "lossless" && *itelet != "lossy")) {
      return hiba(tanusitvany_hiba::hianyzo_mezo, "verdict");
    }
    vesztesegmentes_ = *itelet == "lossless";
    const std::pair<const char*, std::size_t> meretek[] = {{"rows", sorok_},
                                                           {"header_columns", k_.fejlec},
                                                           {"columns", k_.oszlopok},
                                                           {"dependencies", be_.fuggosegek.size()}};
    for (const auto& [mezo, ertek] : meretek) {
      const auto v = mezo_szam(j, mezo, 0, std::numeric_limits<std::int64_t>::max());
      if (!v) return false;
      if (static_cast<std::size_t>(*v) != ertek) return hiba(tanusitvany_hiba::mas_meret, mezo);
    }
    return true;
  }

  // The symbol classes of the replay: per column a union-find over the cells that steps touched
  // and one node (cell `sorok_`) for the "a" that the schemas holding the column share. Nodes
  // are made on a step's merge only, so the replay costs the certificate's steps, never rows x
  // columns; a cell no step touched is a class of its own.
  std::int32_t csucs(std::size_t sor, std::size_t c) const {
    if (c < k_.fejlec && a_cellak_.contains(cella(sor, c)))
      return static_cast<std::int32_t>(sorok_);
    return static_cast<std::int32_t>(sor);
  }
  std::uint64_t cella(std::size_t sor, std::size_t c) const {
    return static_cast<std::uint64_t>(c) * (static_cast<std::uint64_t>(sorok_) + 1) + sor;
  }
  // The class of cell v of column c: a node index, or -1 for an untouched cell (alone).
  std::int32_t osztaly(std::size_t c, std::int32_t v) {
    const auto hol = csucsok_.find(cella(static_cast<std::size_t>(v), c));
    if (hol == csucsok_.end()) return -1;
    return gyokerig(uf_, hol->second);
  }
  bool egyforma(std::size_t c, std::int32_t x, std::int32_t y) {
    if (x == y) return true;
    const std::int32_t ox = osztaly(c, x);
    return ox >= 0 && ox == osztaly(c, y);
  }
  std::int32_t csucs_keszit(std::size_t c, std::int32_t v) {
    const auto [hol, uj] = csucsok_.try_emplace(cella(static_cast<std::size_t>(v), c),
                                                static_cast<std::int32_t>(uf_.size()));
    if (uj) {
      uf_.push_back(hol->second);
      meret_.push_back(1);
      return hol->second;
    }
    return osztaly(c, v);
  }
  // False when the two cells already hold one symbol: the step would merge nothing.
  bool egyesit(std::size_t c, std::int32_t x, std::int32_t y) {
    if (egyforma(c, x, y)) return false;
    std::int32_t a = csucs_keszit(c, x);
    std::int32_t b = csucs_keszit(c, y);
    if (meret_.at(static_cast<std::size_t>(a)) > meret_.at(static_cast<std::size_t>(b)))
      std::swap(a, b);
    uf_.at(static_cast<std::size_t>(a)) = b;
    meret_.at(static_cast<std::size_t>(b)) += meret_.at(static_cast<std::size_t>(a));
    return true;
  }

  // Every step must merge two classes of its column, and a column of R rows has at most R + 1
  // classes to begin with, so at most R steps a column are valid: a certificate that claims more
  // repeats a merge and is refused at it. The replay costs O(steps log) for the merges, plus the
  // left sides read: each distinct left side at most R - 1 times, what one pass of the chase reads.
  tanusitvany_ellenorzes levezetes() {
    const auto r_max = static_cast<std::int64_t>(sorok_);
    std::map<std::vector<std::int32_t>, std::int32_t> balok;  // a number per distinct left side
    for (const fuggoseg_oszlopai& f : k_.fuggosegek) {
      bal_szam_.push_back(
          balok.try_emplace(f.bal, static_cast<std::int32_t>(balok.size())).first->second);
    }
    for (std::size_t r = 0; r < sorok_; ++r) {
      for (const std::int32_t c : k_.semak.at(r))
        a_cellak_.insert(cella(r, static_cast<std::size_t>(c)));
    }
    for (;;) {
      std::optional<json> j = kovetkezo();
      if (!j) return hiba_ha_nincs(tanusitvany_hiba::hianyzik);
      if (!rendben()) return e_;
      const bool vege = j->contains("all_a_row");
      if (!kulcsok_ellenoriz(*j, vege ? sor_fajta::mind_a_sor : sor_fajta::lepes)) return e_;
      if (vege) {
        const auto r = mezo_szam(*j, "all_a_row", 1, r_max);
        if (!r) return e_;
        const auto sor = static_cast<std::size_t>(*r - 1);
        for (std::size_t c = 0; c < k_.fejlec; ++c) {
          if (!egyforma(c, csucs(sor, c), static_cast<std::int32_t>(sorok_))) {
            hiba(tanusitvany_hiba::nem_mind_a, {}, static_cast<std::int64_t>(c + 1));
            return e_;
          }
        }
        if (!megorzes_ellenoriz()) return e_;
        e_.vesztesegmentes = true;
        return e_;
      }
      const auto d =
          mezo_szam(*j, "dependency", 1, static_cast<std::int64_t>(be_.fuggosegek.size()));
      if (!d) return e_;
      const auto sorok = j->find("rows");
      if (sorok == j->end() || !sorok->is_array() || sorok->size() != 2) {
        hiba(tanusitvany_hiba::hianyzo_mezo, "rows");
        return e_;
      }
      const auto i = szam(sorok->at(0), "rows", 1, r_max);
      if (!i) return e_;
      const auto k = szam(sorok->at(1), "rows", 1, r_max);
      if (!k) return e_;
      const auto c = mezo_szam(*j, "column", 1, static_cast<std::int64_t>(k_.oszlopok));
      if (!c) return e_;
      if (*i == *k) {
        hiba(tanusitvany_hiba::ures_lepes);
        return e_;
      }
      const fuggoseg_oszlopai& f = k_.fuggosegek.at(static_cast<std::size_t>(*d - 1));
      const auto oszlop = static_cast<std::int32_t>(*c - 1);
      if (!std::binary_search(f.jobb.begin(), f.jobb.end(), oszlop)) {
        hiba(tanusitvany_hiba::nem_jobb_oldal);
        return e_;
      }
      const auto si = static_cast<std::size_t>(*i - 1);
      const auto sk = static_cast<std::size_t>(*k - 1);
      // Classes only grow, so rows once equal on a left side stay equal there, and equality is
      // transitive: per left side a union-find of the rows found equal on it, so each left side
      // is read at most R - 1 times in all (no more than one pass of the chase reads it), however
      // many steps name its rows.
      const auto bal = static_cast<std::uint64_t>(bal_szam_.at(static_cast<std::size_t>(*d - 1)));
      const std::uint64_t r_db = sorok_;
      const std::uint64_t kulcs_i = bal * r_db + si;
      const std::uint64_t kulcs_k = bal * r_db + sk;
      if (!egyezo_.egyutt(kulcs_i, kulcs_k)) {
        for (const std::int32_t b : f.bal) {
          const auto bo = static_cast<std::size_t>(b);
          if (!egyforma(bo, csucs(si, bo), csucs(sk, bo))) {
            hiba(tanusitvany_hiba::nem_egyeznek, {}, b + 1);
            return e_;
          }
        }
        egyezo_.egyesit(kulcs_i, kulcs_k);
      }
      const auto co = static_cast<std::size_t>(oszlop);
      if (!egyesit(co, csucs(si, co), csucs(sk, co))) {
        hiba(tanusitvany_hiba::ures_lepes);
        return e_;
      }
    }
  }

  // One row of a lossy certificate into `rel`: every column (the values equal to the row's own
  // number left out) or, from version 3, the listed cells (columns strictly ascending, no cell
  // that holds the row's own number). In version 4 neither form lists a cell in a column on
  // right sides only: its one value is implicit, so a row has one text.
  bool ellenpelda_sor(std::size_t r, ritka_relacio& rel) {
    const std::size_t c_db = k_.oszlopok;
    std::optional<json> j = kovetkezo(kAlapHossz + (verzio_ >= 3 ? 2 : 1) * kSzamHossz * c_db);
    if (!j) return hiba_ha_nincs(tanusitvany_hiba::hianyzik), false;
    if (!rendben()) return false;
    // Version 3 has both kinds, told apart by the "columns" key; each is read one way only.
    const bool v3 = verzio_ >= 3 && j->contains("columns");
    if (!kulcsok_ellenoriz(*j, v3 ? sor_fajta::cellak : sor_fajta::ertekek)) return false;
    const auto sor = mezo_szam(*j, "row", 1, static_cast<std::int64_t>(sorok_));
    if (!sor) return false;
    if (static_cast<std::size_t>(*sor) != r + 1) return hiba(tanusitvany_hiba::rossz_sorszam);
    const auto ertekek = j->find("values");
    if (ertekek == j->end() || !ertekek->is_array()) {
      return hiba(tanusitvany_hiba::hianyzo_mezo, "values");
    }
    const auto sajat = static_cast<std::int32_t>(r + 1);
    if (!v3) {
      if (ertekek->size() != c_db) return hiba(tanusitvany_hiba::tartomanyon_kivul, "values");
      std::int32_t c = 0;
      for (const json& v : *ertekek) {
        const auto x = szam(v, "values", 0, static_cast<std::int64_t>(sorok_));
        if (!x) return false;
        if (*x != sajat) {
          if (kozos_oszlop(static_cast<std::size_t>(c))) {
            return hiba(tanusitvany_hiba::rossz_cella, {}, c + 1);
          }
          rel.oszlop.push_back(c);
          rel.ertek.push_back(static_cast<std::int32_t>(*x));
        }
        ++c;
      }
    } else {
      const auto oszlopok = j->find("columns");
      if (oszlopok == j->end() || !oszlopok->is_array()) {
        return hiba(tanusitvany_hiba::hianyzo_mezo, "columns");
      }
      if (oszlopok->size() != ertekek->size() || oszlopok->size() > c_db) {
        return hiba(tanusitvany_hiba::tartomanyon_kivul, "values");
      }
      std::int64_t elozo = 0;
      for (std::size_t i = 0; i < oszlopok->size(); ++i) {
        const auto c = szam(oszlopok->at(i), "columns", 1, static_cast<std::int64_t>(c_db));
        if (!c) return false;
        const auto x = szam(ertekek->at(i), "values", 0, static_cast<std::int64_t>(sorok_));
        if (!x) return false;
        if (*c <= elozo || *x == sajat || kozos_oszlop(static_cast<std::size_t>(*c - 1))) {
          return hiba(tanusitvany_hiba::rossz_cella, {}, *c);
        }
        elozo = *c;
        rel.oszlop.push_back(static_cast<std::int32_t>(*c - 1));
        rel.ertek.push_back(static_cast<std::int32_t>(*x));
      }
    }
    rel.kezdet.push_back(rel.oszlop.size());
    // The schema's columns hold "a"; the row is not all "a" on the header. Both walk the row's
    // listed cells, which are ascending, beside the schema's columns.
    const std::size_t eleje = rel.kezdet.at(r);
    const std::size_t vege = rel.kezdet.at(r + 1);
    std::size_t i = eleje;
    for (const std::int32_t c : k_.semak.at(r)) {
      while (i < vege && rel.oszlop.at(i) < c) ++i;
      if (i == vege || rel.oszlop.at(i) != c || rel.ertek.at(i) != 0) {
        return hiba(tanusitvany_hiba::nincs_a, {}, c + 1);
      }
    }
    std::size_t a_db = 0;
    for (i = eleje; i < vege; ++i) {
      a_db += static_cast<std::size_t>(rel.oszlop.at(i) < static_cast<std::int32_t>(k_.fejlec) &&
                                       rel.ertek.at(i) == 0);
    }
    if (a_db == k_.fejlec) return hiba(tanusitvany_hiba::van_mind_a_sor, {}, *sor);
    return true;
  }

  // Version 4: column c is in no schema and on no left side. No row can tell its values apart
  // and none holds "a" there, so the relation holds one value in it in every row, which meets
  // every right side; it is neither listed nor tested.
  bool kozos_oszlop(std::size_t c) const { return !kozos_.empty() && kozos_[c] != 0; }

  tanusitvany_ellenorzes ellenpelda() {
    ritka_relacio rel;
    for (std::size_t r = 0; r < sorok_; ++r) {
      if (!ellenpelda_sor(r, rel)) return e_;
    }
    // Every dependency: rows equal on its left side are equal on its right side. Only rows that
    // share a value in every left-side column can be equal there; a dependency that repeats an
    // earlier one's sides is not tested again.
    rel.surit(k_.oszlopok);
    const egyezes_kereso kereso(rel, k_.oszlopok);
    // The dependencies by left side, each pair of sides once (its first line), so that one left
    // side's groups are built once and dropped before the next: the memory stays the relation's.
    std::map<std::vector<std::int32_t>, std::vector<std::size_t>> bal_szerint;
    std::map<std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>>, bool> latott;
    std::vector<std::vector<std::int32_t>> jobbok(k_.fuggosegek.size());  // the sides tested
    for (std::size_t d = 0; d < k_.fuggosegek.size(); ++d) {
      const fuggoseg_oszlopai& f = k_.fuggosegek.at(d);
      for (const std::int32_t c : f.jobb) {
        if (!kozos_oszlop(static_cast<std::size_t>(c))) jobbok[d].push_back(c);
      }
      if (jobbok[d].empty() || !latott.try_emplace({f.bal, jobbok[d]}, true).second) continue;
      bal_szerint[f.bal].push_back(d);
    }
    latott = {};
    std::size_t rossz_d = k_.fuggosegek.size();  // the first violated dependency
    std::size_t rossz_sor = 0;                   // and its earliest row that differs
    for (const auto& [bal, fuggosegek] : bal_szerint) {
      if (fuggosegek.front() >= rossz_d) continue;
      const std::vector<std::vector<std::int32_t>> csoportok = kereso.csoportok(bal);
      for (const std::size_t d : fuggosegek) {
        if (d >= rossz_d) break;
        std::size_t rossz = sorok_;
        for (const std::vector<std::int32_t>& cs : csoportok) {
          const auto elso = static_cast<std::size_t>(cs.front());
          for (std::size_t i = 1; i < cs.size(); ++i) {
            const auto r = static_cast<std::size_t>(cs.at(i));
            if (r >= rossz) break;
            for (const std::int32_t c : jobbok[d]) {
              if (rel.at(r, c) != rel.at(elso, c)) {
                rossz = r;
                break;
              }
            }
          }
        }
        if (rossz < sorok_) {
          rossz_d = d;
          rossz_sor = rossz;
          break;
        }
      }
    }
    if (rossz_d < k_.fuggosegek.size()) {
      e_.hiba = tanusitvany_hiba::megsertett;
      e_.sor = rossz_sor + 2;  // the later row's line
      e_.szam = static_cast<std::int64_t>(rossz_d + 1);
      return e_;
    }
    megorzes_ellenoriz();
    e_.vesztesegmentes = false;
    return e_;
  }

  // (z n Ri)+ n Ri for component i, by the checker's counter closure, remembered.
  szavak komponens_lezaras(const szavak& z, std::size_t i) {
    const szavak& r = sema_szavak_.at(i);
    const szavak le = lezaro_->emlekezve({z[0] & r[0], z[1] & r[1]});
    return {le[0] & r[0], le[1] & r[1]};
  }

  // Within the size limit, one line per dependency on whether the decomposition preserves it;
  // then the end of the certificate.
  bool megorzes_ellenoriz() {
    const bool kicsi = sorok_ >= 1 && korlaton_belul(k_);
    const std::size_t lista = std::max(sorok_, k_.oszlopok);
    if (kicsi) {
      lezaro_.emplace(k_);
      for (const std::vector<std::int32_t>& r : k_.semak) sema_szavak_.push_back(szavakka(r));
    }
    for (std::size_t d = 0; kicsi && d < k_.fuggosegek.size(); ++d) {
      std::optional<json> j = kovetkezo(kAlapHossz + kSzamHossz * lista);
      if (!j) return hiba_ha_nincs(tanusitvany_hiba::hianyzik), false;
      if (!rendben()) return false;
      const auto szam_d =
          mezo_szam(*j, "dependency", 1, static_cast<std::int64_t>(k_.fuggosegek.size()));
      if (!szam_d) return false;
      if (static_cast<std::size_t>(*szam_d) != d + 1) return hiba(tanusitvany_hiba::rossz_sorszam);
      const auto megorzott = j->find("preserved");
      if (megorzott == j->end() || !megorzott->is_boolean()) {
        return hiba(tanusitvany_hiba::hianyzo_mezo, "preserved");
      }
      if (!kulcsok_ellenoriz(
              *j, megorzott->get<bool>() ? sor_fajta::megorzott : sor_fajta::nem_megorzott)) {
        return false;
      }
      const fuggoseg_oszlopai& f = k_.fuggosegek.at(d);
      if (!csak_sajat_mezok(*j, megorzott->get<bool>() ? "preserved" : "lost")) {
        return hiba(tanusitvany_hiba::tervezes_hibas, "unknown_field");
      }
      const char* mezo = megorzott->get<bool>() ? "via" : "closed";
      const auto elemek = j->find(mezo);
      if (elemek == j->end() || !elemek->is_array())
        return hiba(tanusitvany_hiba::hianyzo_mezo, mezo);
      const auto benne = [](const szavak& x, std::size_t c) {
        return ((x.at(c >> 6) >> (c & 63)) & 1) != 0;
      };
      const szavak bal = szavakka(f.bal);
      const szavak jobb = szavakka(f.jobb);
      szavak z{0, 0};
      if (megorzott->get<bool>()) {
        z = bal;
        // Each link of the chain must add a column, as the writer's do: so a chain has at most
        // one link a column, and a list padded with links that add nothing cannot multiply the
        // work.
        for (const json& v : *elemek) {
          const auto i = szam(v, "via", 1, static_cast<std::int64_t>(sorok_));
          if (!i) return false;
          const szavak uj = komponens_lezaras(z, static_cast<std::size_t>(*i - 1));
          if ((uj[0] & ~z[0]) == 0 && (uj[1] & ~z[1]) == 0)
            return hiba(tanusitvany_hiba::tervezes_hibas, "via_adds_nothing", *i);
          z = {z[0] | uj[0], z[1] | uj[1]};
        }
        if ((jobb[0] & ~z[0]) != 0 || (jobb[1] & ~z[1]) != 0)
          return hiba(tanusitvany_hiba::nem_eri_el);
        continue;
      }
      for (const json& v : *elemek) {
        const auto c = szam(v, "closed", 1, static_cast<std::int64_t>(k_.oszlopok));
        if (!c) return false;
        const auto o = static_cast<std::size_t>(*c - 1);
        z.at(o >> 6) |= std::uint64_t{1} << (o & 63);
      }
      for (const std::int32_t c : f.bal) {
        if (!benne(z, static_cast<std::size_t>(c)))
          return hiba(tanusitvany_hiba::bal_nincs_benne, {}, c + 1);
      }
      if ((jobb[0] & ~z[0]) == 0 && (jobb[1] & ~z[1]) == 0) {
        return hiba(tanusitvany_hiba::jobb_benne);
      }
      for (std::size_t i = 0; i < sorok_; ++i) {
        const szavak uj = komponens_lezaras(z, i);
        if ((uj[0] & ~z[0]) != 0 || (uj[1] & ~z[1]) != 0)
          return hiba(tanusitvany_hiba::nem_zart, {}, static_cast<std::int64_t>(i + 1));
      }
    }
    if (kicsi && verzio_ >= 2 && tervezes_sorok_jarnak(k_)) return tervezes_ellenoriz();
    if (kovetkezo()) return hiba(tanusitvany_hiba::folosleges);
    return rendben();
  }

  bool tervezes_ellenoriz() {
    tervezes_ellenorzo t(k_);
    for (std::optional<json> j; (j = kovetkezo());) {
      if (!rendben()) return false;
      if (t.kesz()) return hiba(tanusitvany_hiba::folosleges);
      std::string reszlet;
      std::int64_t sz = 0;
      tanusitvany_hiba h = tanusitvany_hiba::nincs;
      if (!t.sor(*j, h, reszlet, sz)) return hiba(h, reszlet, sz);
    }
    if (!t.kesz()) return hiba_ha_nincs(tanusitvany_hiba::hianyzik), false;
    return rendben();
  }

  const bemenet& be_;
  std::vector<std::string> fejlec_;
  oszlop_kiosztas k_;
  std::size_t sorok_;
  std::istream& tan_;
  std::size_t sor_ = 0;
  bool vesztesegmentes_ = false;
  int verzio_ = 1;
  tanusitvany_ellenorzes e_;
  std::unordered_set<std::uint64_t, kevert_hash> a_cellak_;  // the cells that start with "a"
  std::unordered_map<std::uint64_t, std::int32_t, kevert_hash>
      csucsok_;  // a touched cell -> its node
  std::vector<std::int32_t> uf_;
  std::vector<std::int32_t> meret_;
  std::vector<std::int32_t> bal_szam_;  // per dependency, its left side's number
  std::vector<char> kozos_;             // version 4: per column, whether it is on right sides only
  ritka_unio egyezo_;                   // (left side, row): the rows known equal on the left side
  std::vector<char> puffer_;            // one line, up to its kind's length
  std::optional<lezaro> lezaro_;
  std::vector<szavak> sema_szavak_;
};

}  // namespace

tanusitvany_ellenorzes tanusitvany_ellenoriz(const bemenet& be, std::istream& tan) {
  return ellenorzo(be, tan).fut();
}

}  // namespace lossless
