// The certificate's design lines: the candidate keys of the universe, whether they are all of
// them, and each component's normal form with the witness of the first form it fails. The writer
// takes them from the design answers; the checker verifies them by closures of its own.
//
// Private to the certificate library: it speaks JSON, which only that library sees.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "certificate/oszlopok.h"
#include "certificate/tanusitvany.h"

namespace lossless {

// Within the limit and with schemas, the design lines (after the preservation lines).
void tervezes_sorok_ir(std::ostream& ki, const oszlop_kiosztas& k);

// Checks the design lines one at a time, in order: keys, the completeness line, then one line per
// component.
class tervezes_ellenorzo {
 public:
  static constexpr std::size_t kKulcsSorok = 100;

  explicit tervezes_ellenorzo(const oszlop_kiosztas& k) : k_(k) {}

  // False with `hiba`, `reszlet` and `szam` set when the line is wrong.
  bool sor(const nlohmann::json& j, tanusitvany_hiba& hiba, std::string& reszlet,
           std::int64_t& szam);
  // Every component's line has come.
  bool kesz() const { return komponens_ == k_.semak.size(); }

 private:
  std::vector<char> lezar(std::vector<char> z) const;
  bool halmaz(const nlohmann::json& j, const char* mezo, std::vector<char>& ki,
              tanusitvany_hiba& hiba, std::string& reszlet) const;

  const oszlop_kiosztas& k_;
  std::vector<std::vector<char>> kulcsok_;
  bool teljes_sor_ = false;  // the completeness line has come
  std::size_t komponens_ = 0;
};

}  // namespace lossless
