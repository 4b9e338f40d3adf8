// Checking the certificate's design lines by closures of the checker's own: a key's closure is
// the universe and no attribute of it can go; the keys are all of them when Lucchesi and Osborn's
// test passes (for every key K and dependency X -> Y, X u (K \ Y) holds a listed key); a witness
// X -> A holds on its component (A in X+) while X is no superkey of it, and a 2NF witness's X is
// a proper part of a key of the component. That A is not prime is not checked: deciding it is
// NP-complete, and the certificate does not claim more than the checker can verify.
#include <algorithm>
#include <array>

#include "certificate/tervezes_tanu.h"

namespace lossless {

using json = nlohmann::json;

std::vector<char> tervezes_ellenorzo::lezar(std::vector<char> z) const {
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const fuggoseg_oszlopai& f : k_.fuggosegek) {
      const bool bal = std::all_of(f.bal.begin(), f.bal.end(), [&](std::int32_t c) {
        return z.at(static_cast<std::size_t>(c)) != 0;
      });
      if (!bal) continue;
      for (const std::int32_t c : f.jobb) {
        if (!z.at(static_cast<std::size_t>(c))) {
          z.at(static_cast<std::size_t>(c)) = 1;
          valtozott = true;
        }
      }
    }
  }
  return z;
}

// A list of distinct columns, ascending, as a mark per column.
bool tervezes_ellenorzo::halmaz(const json& j, const char* mezo, std::vector<char>& ki,
                                tanusitvany_hiba& hiba, std::string& reszlet) const {
  const auto hol = j.find(mezo);
  reszlet = mezo;
  if (hol == j.end() || !hol->is_array()) {
    hiba = tanusitvany_hiba::hianyzo_mezo;
    return false;
  }
  ki.assign(k_.oszlopok, 0);
  std::int64_t elozo = 0;
  for (const json& v : *hol) {
    if (!v.is_number_integer()) {
      hiba = tanusitvany_hiba::hianyzo_mezo;
      return false;
    }
    const std::int64_t c =
        v.is_number_unsigned() && v.get<std::uint64_t>() > k_.oszlopok ? -1 : v.get<std::int64_t>();
    if (c <= elozo || c > static_cast<std::int64_t>(k_.oszlopok)) {
      hiba = tanusitvany_hiba::tartomanyon_kivul;
      return false;
    }
    ki.at(static_cast<std::size_t>(c - 1)) = 1;
    elozo = c;
  }
  return true;
}

bool tervezes_ellenorzo::sor(const json& j, tanusitvany_hiba& hiba, std::string& reszlet,
                             std::int64_t& szam) {
  const auto baj = [&](const char* mi, std::int64_t sz = 0) {
    hiba = tanusitvany_hiba::tervezes_hibas;
    reszlet = mi;
    szam = sz;
    return false;
  };
  const auto resze = [](const std::vector<char>& a, const std::vector<char>& b) {
    for (std::size_t c = 0; c < a.size(); ++c) {
      if (a.at(c) && !b.at(c)) return false;
    }
    return true;
  };
  const std::vector<char> mind(k_.oszlopok, 1);
  if (!teljes_sor_ && j.contains("key")) {
    // The writer lists at most 100 keys; more would only make a hostile certificate slow.
    if (kulcsok_.size() == kKulcsSorok) return baj("too_many_keys");
    std::vector<char> x;
    if (!halmaz(j, "key", x, hiba, reszlet)) return false;
    if (std::find(kulcsok_.begin(), kulcsok_.end(), x) != kulcsok_.end()) {
      return baj("key_repeated");
    }
    if (!resze(mind, lezar(x))) return baj("key_not_superkey");
    for (std::size_t c = 0; c < x.size(); ++c) {
      if (!x.at(c)) continue;
      x.at(c) = 0;
      if (resze(mind, lezar(x))) return baj("key_not_minimal", static_cast<std::int64_t>(c + 1));
      x.at(c) = 1;
    }
    kulcsok_.push_back(std::move(x));
    return true;
  }
  if (!teljes_sor_) {
    const auto teljes = j.find("keys_complete");
    if (teljes == j.end() || !teljes->is_boolean()) {
      hiba = tanusitvany_hiba::hianyzo_mezo;
      reszlet = "keys_complete";
      return false;
    }
    teljes_sor_ = true;
    if (kulcsok_.empty()) return baj("keys_incomplete");
    if (!teljes->get<bool>()) return true;
    // Within the limit every set of columns fits in two words: keys x dependencies x keys word
    // operations.
    using szavak = std::array<std::uint64_t, 2>;
    const auto szavakka = [](const std::vector<char>& x) {
      szavak w{0, 0};
      for (std::size_t c = 0; c < x.size(); ++c) {
        if (x.at(c)) w.at(c >> 6) |= std::uint64_t{1} << (c & 63);
      }
      return w;
    };
    std::vector<szavak> kulcsok;
    for (const std::vector<char>& k : kulcsok_) kulcsok.push_back(szavakka(k));
    std::vector<std::pair<szavak, szavak>> fuggosegek;
    for (const fuggoseg_oszlopai& f : k_.fuggosegek) {
      std::vector<char> bal(k_.oszlopok, 0);
      std::vector<char> jobb(k_.oszlopok, 0);
      for (const std::int32_t c : f.bal) bal.at(static_cast<std::size_t>(c)) = 1;
      for (const std::int32_t c : f.jobb) jobb.at(static_cast<std::size_t>(c)) = 1;
      fuggosegek.emplace_back(szavakka(bal), szavakka(jobb));
    }
    for (const szavak& k : kulcsok) {
      for (const auto& [bal, jobb] : fuggosegek) {
        const szavak s{(k[0] & ~jobb[0]) | bal[0], (k[1] & ~jobb[1]) | bal[1]};
        if (std::none_of(kulcsok.begin(), kulcsok.end(), [&](const szavak& m) {
              return (m[0] & ~s[0]) == 0 && (m[1] & ~s[1]) == 0;
            })) {
          return baj("keys_incomplete");
        }
      }
    }
    return true;
  }
  const auto i = j.find("component");
  // The first line after the keys' must name component 1, and so on.
  if (i == j.end() || !i->is_number_integer()) {
    hiba = tanusitvany_hiba::hianyzo_mezo;
    reszlet = "component";
    return false;
  }
  if (komponens_ >= k_.semak.size() || *i != komponens_ + 1) {
    hiba = tanusitvany_hiba::rossz_sorszam;
    return false;
  }
  const std::vector<std::int32_t>& oszlopai = k_.semak.at(komponens_++);
  std::vector<char> r(k_.oszlopok, 0);
  for (const std::int32_t c : oszlopai) r.at(static_cast<std::size_t>(c)) = 1;
  const auto forma = j.find("form");
  const char* formak[] = {"1NF", "2NF", "3NF", "BCNF", "undecided"};
  if (forma == j.end() || !forma->is_string() ||
      std::none_of(std::begin(formak), std::end(formak),
                   [&](const char* f) { return *forma == f; })) {
    hiba = tanusitvany_hiba::hianyzo_mezo;
    reszlet = "form";
    return false;
  }
  const auto elbukott = j.find("fails");
  if (elbukott == j.end()) {
    // No witness: only BCNF, or a form the writer could not decide, may stand without one.
    if (*forma != "BCNF" && *forma != "undecided") return baj("form", i->get<std::int64_t>());
    return true;
  }
  // The form a witness refutes decides the form claimed: failing 2NF leaves 1NF, failing 3NF
  // 2NF, failing BCNF 3NF (or undecided, when the keys were too many to tell primes).
  const bool egyezik =
      elbukott->is_string() &&
      ((*elbukott == "2NF" && *forma == "1NF") || (*elbukott == "3NF" && *forma == "2NF") ||
       (*elbukott == "BCNF" && (*forma == "3NF" || *forma == "undecided")));
  if (!egyezik) return baj("form", i->get<std::int64_t>());
  std::vector<char> x;
  if (!halmaz(j, "lhs", x, hiba, reszlet)) return false;
  const auto a = j.find("rhs");
  if (a == j.end() || !a->is_number_integer()) {
    hiba = tanusitvany_hiba::hianyzo_mezo;
    reszlet = "rhs";
    return false;
  }
  if (*a < 1 || *a > static_cast<std::int64_t>(k_.oszlopok)) {
    hiba = tanusitvany_hiba::tartomanyon_kivul;
    reszlet = "rhs";
    return false;
  }
  const auto oszlop = static_cast<std::size_t>(a->get<std::int64_t>() - 1);
  if (!resze(x, r) || !r.at(oszlop) || x.at(oszlop))
    return baj("witness_outside", i->get<std::int64_t>());
  const std::vector<char> le = lezar(x);
  if (!le.at(oszlop)) return baj("witness_does_not_hold", i->get<std::int64_t>());
  if (resze(r, le)) return baj("witness_superkey", i->get<std::int64_t>());
  if (*elbukott != "2NF") return true;
  std::vector<char> kulcs;
  if (!halmaz(j, "key", kulcs, hiba, reszlet)) return false;
  // A key of the component: inside it, its closure holds it, and no attribute of it can go.
  bool kulcs_e = resze(kulcs, r) && resze(r, lezar(kulcs)) && resze(x, kulcs) && x != kulcs;
  for (std::size_t c = 0; kulcs_e && c < kulcs.size(); ++c) {
    if (!kulcs.at(c)) continue;
    kulcs.at(c) = 0;
    kulcs_e = !resze(r, lezar(kulcs));
    kulcs.at(c) = 1;
  }
  if (!kulcs_e) return baj("witness_key", i->get<std::int64_t>());
  return true;
}

}  // namespace lossless
