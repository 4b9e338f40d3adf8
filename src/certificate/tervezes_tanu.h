// The certificate's design lines: the candidate keys of the universe, whether they are all of
// them, and each component's normal form with the witness of the first form it fails. The writer
// takes them from the design answers; the checker verifies them by closures of its own.
//
// Private to the certificate library: it speaks JSON, which only that library sees.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "certificate/megorzes.h"
#include "certificate/oszlopok.h"
#include "certificate/tanusitvany.h"
#include "design/tervezes.h"

namespace lossless {

// Whether a version-2 certificate carries design lines: with schemas, within the limit and with
// at most kTervFuggosegek dependencies, where the design answers are given. The writer and the
// checker decide it by this one rule, so that they never disagree on where the file ends.
inline bool tervezes_sorok_jarnak(const oszlop_kiosztas& k) {
  return !k.semak.empty() && korlaton_belul(k) && k.fuggosegek.size() <= kTervFuggosegek;
}

// Where `tervezes_sorok_jarnak`, the design lines (after the preservation lines).
void tervezes_sorok_ir(std::ostream& ki, const oszlop_kiosztas& k);

// The fields each kind of line may hold, and no other: a field the checker does not read could
// carry anything, so it is refused.
struct terv_sor_fajta {
  const char* nev;
  std::array<const char*, 6> mezok;  // unused places are null
};
inline constexpr terv_sor_fajta kTervSorFajtak[] = {
    {"preserved", {"dependency", "preserved", "via"}},
    {"lost", {"dependency", "preserved", "closed"}},
    {"key", {"key"}},
    {"keys_complete", {"keys_complete"}},
    {"component", {"component", "form"}},
    {"witness", {"component", "form", "fails", "lhs", "rhs"}},
    {"witness_2nf", {"component", "form", "fails", "lhs", "rhs", "key"}},
};
// True when every field of `j` is one that the line kind `fajta` allows.
bool csak_sajat_mezok(const nlohmann::json& j, std::string_view fajta);

// The checker's closures: a column set within the limit fits in two words, and the dependencies
// are taken once each however often the input repeats them. Each closure is the counter
// algorithm (each dependency fires once); `emlekezve` keeps the answers, since the preservation
// lines ask the same sets again and again.
using szavak = std::array<std::uint64_t, 2>;
class lezaro {
 public:
  explicit lezaro(const oszlop_kiosztas& k);
  szavak lezar(const szavak& z);
  szavak emlekezve(const szavak& z);
  // The cost of one closure: the dependencies' columns plus the universe's.
  std::size_t koltseg() const { return koltseg_; }

 private:
  std::vector<szavak> jobb_;
  std::vector<std::uint32_t> bal_db_;
  std::vector<std::vector<std::uint32_t>> hol_;  // per column, the dependencies it starts
  std::vector<std::uint32_t> hianyzik_;
  std::vector<std::uint32_t> varo_;
  std::size_t koltseg_ = 0;
  std::map<szavak, szavak> emlek_;
};

szavak szavakka(const std::vector<std::int32_t>& oszlopok);

// Per component, whether the checker can decide its normal form within its work limit: every
// subset of the component gets a closure, at most 20 columns and, over all components in order,
// at most kFormaMunka closure costs. The writer claims no form where this is false.
inline constexpr std::size_t kFormaOszlopok = 20;
inline constexpr std::size_t kFormaMunka = std::size_t{1} << 26;
std::vector<char> formak_ellenorizhetok(const oszlop_kiosztas& k);

// Checks the design lines one at a time, in order: keys, the completeness line, then one line per
// component.
class tervezes_ellenorzo {
 public:
  static constexpr std::size_t kKulcsSorok = 100;

  explicit tervezes_ellenorzo(const oszlop_kiosztas& k)
      : k_(k), lezaro_(k), ellenorizheto_(formak_ellenorizhetok(k)) {}

  // False with `hiba`, `reszlet` and `szam` set when the line is wrong.
  bool sor(const nlohmann::json& j, tanusitvany_hiba& hiba, std::string& reszlet,
           std::int64_t& szam);
  // Every component's line has come.
  bool kesz() const { return komponens_ == k_.semak.size(); }

 private:
  std::vector<char> lezar(const std::vector<char>& z);
  bool halmaz(const nlohmann::json& j, const char* mezo, std::vector<char>& ki,
              tanusitvany_hiba& hiba, std::string& reszlet) const;

  // The component's true normal form by the closure of every subset of it, and its prime
  // columns as marks; false when it is beyond the work limit.
  bool forma_szamol(std::size_t i, std::string& forma, std::vector<char>& prim);

  const oszlop_kiosztas& k_;
  lezaro lezaro_;
  std::vector<char> ellenorizheto_;
  std::vector<std::vector<char>> kulcsok_;
  bool teljes_sor_ = false;  // the completeness line has come
  std::size_t komponens_ = 0;
};

}  // namespace lossless
