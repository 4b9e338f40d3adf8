// Checking the certificate's design lines by closures of the checker's own: a key's closure is
// the universe and no attribute of it can go; the keys are all of them when Lucchesi and Osborn's
// test passes (for every key K and dependency X -> Y, X u (K \ Y) holds a listed key); a witness
// X -> A holds on its component (A in X+) while X is no superkey of it, and a 2NF witness's X is
// a proper part of a key of the component. That a component satisfies its form, and that A is
// not prime, are universal claims: the checker decides them itself from the closure of every
// subset of the component, within a work limit, and refuses a form claim beyond it.
#include <algorithm>
#include <array>
#include <bit>
#include <set>

#include "certificate/megorzes.h"
#include "certificate/tervezes_tanu.h"

namespace lossless {

using json = nlohmann::json;

bool csak_sajat_mezok(const json& j, std::string_view fajta) {
  for (const terv_sor_fajta& f : kTervSorFajtak) {
    if (fajta != f.nev) continue;
    for (const auto& elem : j.items()) {
      const std::string& nev = elem.key();
      if (std::none_of(f.mezok.begin(), f.mezok.end(),
                       [&](const char* m) { return m != nullptr && nev == m; })) {
        return false;
      }
    }
    return true;
  }
  return false;
}

szavak szavakka(const std::vector<std::int32_t>& oszlopok) {
  szavak w{0, 0};
  for (const std::int32_t c : oszlopok) {
    const auto o = static_cast<std::size_t>(c);
    w.at(o >> 6) |= std::uint64_t{1} << (o & 63);
  }
  return w;
}

lezaro::lezaro(const oszlop_kiosztas& k) : hol_(k.oszlopok) {
  // Only within the limit do column sets fit in two words; beyond it nothing is closed.
  if (!korlaton_belul(k)) return;
  std::set<std::pair<szavak, szavak>> egyszer;
  for (const fuggoseg_oszlopai& f : k.fuggosegek) {
    if (!egyszer.emplace(szavakka(f.bal), szavakka(f.jobb)).second) continue;
    const auto d = static_cast<std::uint32_t>(jobb_.size());
    jobb_.push_back(szavakka(f.jobb));
    bal_db_.push_back(static_cast<std::uint32_t>(f.bal.size()));
    for (const std::int32_t c : f.bal) hol_.at(static_cast<std::size_t>(c)).push_back(d);
    koltseg_ += f.bal.size() + f.jobb.size();
  }
  koltseg_ += k.oszlopok + 1;
}

szavak lezaro::lezar(const szavak& z) {
  szavak ki = z;
  hianyzik_ = bal_db_;
  varo_.clear();
  const auto felvesz = [&](std::uint32_t d) {
    for (std::size_t w = 0; w < 2; ++w) {
      std::uint64_t uj = jobb_.at(d).at(w) & ~ki.at(w);
      ki.at(w) |= uj;
      for (; uj != 0; uj &= uj - 1)
        varo_.push_back(
            static_cast<std::uint32_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(uj))));
    }
  };
  for (std::size_t w = 0; w < 2; ++w) {
    for (std::uint64_t b = z.at(w); b != 0; b &= b - 1)
      varo_.push_back(
          static_cast<std::uint32_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(b))));
  }
  for (std::uint32_t d = 0; d < bal_db_.size(); ++d) {
    if (bal_db_.at(d) == 0) felvesz(d);
  }
  while (!varo_.empty()) {
    const std::uint32_t c = varo_.back();
    varo_.pop_back();
    if (c >= hol_.size()) continue;
    for (const std::uint32_t d : hol_.at(c)) {
      if (--hianyzik_.at(d) == 0) felvesz(d);
    }
  }
  return ki;
}

szavak lezaro::emlekezve(const szavak& z) {
  const auto hol = emlek_.find(z);
  if (hol != emlek_.end()) return hol->second;
  // A bounded memory: past a million sets it starts again.
  if (emlek_.size() >= (std::size_t{1} << 20)) emlek_.clear();
  return emlek_.emplace(z, lezar(z)).first->second;
}

std::vector<char> formak_ellenorizhetok(const oszlop_kiosztas& k) {
  std::vector<char> ki(k.semak.size(), 0);
  std::size_t koltseg = 0;
  for (const fuggoseg_oszlopai& f : k.fuggosegek) koltseg += f.bal.size() + f.jobb.size();
  koltseg += k.oszlopok + 1;
  std::size_t munka = 0;
  for (std::size_t i = 0; i < k.semak.size(); ++i) {
    const std::size_t m = k.semak.at(i).size();
    if (m > kFormaOszlopok) continue;
    const std::size_t ez = (std::size_t{1} << m) * koltseg;
    if (ez > kFormaMunka - munka) continue;
    munka += ez;
    ki.at(i) = 1;
  }
  return ki;
}

std::vector<char> tervezes_ellenorzo::lezar(const std::vector<char>& z) {
  std::vector<std::int32_t> be;
  for (std::size_t c = 0; c < z.size(); ++c) {
    if (z.at(c)) be.push_back(static_cast<std::int32_t>(c));
  }
  const szavak w = lezaro_.lezar(szavakka(be));
  std::vector<char> ki(z.size(), 0);
  for (std::size_t c = 0; c < z.size(); ++c)
    ki.at(c) = static_cast<char>((w.at(c >> 6) >> (c & 63)) & 1);
  return ki;
}

bool tervezes_ellenorzo::forma_szamol(std::size_t i, std::string& forma, std::vector<char>& prim) {
  if (!ellenorizheto_.at(i)) return false;
  const std::vector<std::int32_t>& r = k_.semak.at(i);
  const std::size_t m = r.size();
  // Also said here, where the table's size is computed, so that no compiler sees 2^32 entries.
  if (m > kFormaOszlopok) return false;
  const std::uint32_t teljes = m == 32 ? ~0u : (std::uint32_t{1} << m) - 1;
  // Per subset of the component (bit j for its j-th column), its closure within the component.
  std::vector<std::uint32_t> vetulet(std::size_t{1} << m);
  for (std::size_t s = 0; s < vetulet.size(); ++s) {
    szavak x{0, 0};
    for (std::size_t j = 0; j < m; ++j) {
      const auto c = static_cast<std::size_t>(r.at(j));
      if (s >> j & 1) x.at(c >> 6) |= std::uint64_t{1} << (c & 63);
    }
    const szavak le = lezaro_.lezar(x);
    std::uint32_t v = 0;
    for (std::size_t j = 0; j < m; ++j) {
      const auto c = static_cast<std::size_t>(r.at(j));
      if ((le.at(c >> 6) >> (c & 63)) & 1) v |= std::uint32_t{1} << j;
    }
    vetulet.at(s) = v;
  }
  const auto szuper = [&](std::size_t s) { return vetulet.at(s) == teljes; };
  std::vector<std::uint32_t> kulcsok;
  std::uint32_t primek = 0;
  for (std::size_t s = 0; s < vetulet.size(); ++s) {
    if (!szuper(s)) continue;
    bool minimalis = true;
    for (std::size_t j = 0; minimalis && j < m; ++j) {
      if (s >> j & 1) minimalis = !szuper(s ^ (std::size_t{1} << j));
    }
    if (!minimalis) continue;
    kulcsok.push_back(static_cast<std::uint32_t>(s));
    primek |= static_cast<std::uint32_t>(s);
  }
  bool bcnf = true;
  bool nf3 = true;
  bool nf2 = true;
  for (std::size_t s = 0; s < vetulet.size(); ++s) {
    if (szuper(s)) continue;
    const std::uint32_t uj = vetulet.at(s) & ~static_cast<std::uint32_t>(s);
    bcnf = bcnf && uj == 0;
    nf3 = nf3 && (uj & ~primek) == 0;
  }
  // A partial dependency on a key K: a non-prime column in the closure of K less one column
  // (closures grow with the set, so the largest proper parts suffice).
  for (const std::uint32_t kulcs : kulcsok) {
    for (std::size_t j = 0; j < m; ++j) {
      if (kulcs >> j & 1) nf2 = nf2 && (vetulet.at(kulcs ^ (std::uint32_t{1} << j)) & ~primek) == 0;
    }
  }
  forma = !nf2 ? "1NF" : !nf3 ? "2NF" : !bcnf ? "3NF" : "BCNF";
  prim.assign(k_.oszlopok, 0);
  for (std::size_t j = 0; j < m; ++j)
    prim.at(static_cast<std::size_t>(r.at(j))) = static_cast<char>(primek >> j & 1);
  return true;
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
    if (!csak_sajat_mezok(j, "key")) return baj("unknown_field");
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
    if (!csak_sajat_mezok(j, "keys_complete")) return baj("unknown_field");
    teljes_sor_ = true;
    if (kulcsok_.empty()) return baj("keys_incomplete");
    if (!teljes->get<bool>()) return true;
    // Within the limit every set of columns fits in two words: keys x dependencies x keys word
    // operations.
    const auto jelekbol = [](const std::vector<char>& x) {
      std::vector<std::int32_t> o;
      for (std::size_t c = 0; c < x.size(); ++c) {
        if (x.at(c)) o.push_back(static_cast<std::int32_t>(c));
      }
      return szavakka(o);
    };
    std::vector<szavak> kulcsok;
    for (const std::vector<char>& k : kulcsok_) kulcsok.push_back(jelekbol(k));
    // A dependency repeated in the input asks the same question again: once is enough.
    std::set<std::pair<szavak, szavak>> fuggosegek;
    for (const fuggoseg_oszlopai& f : k_.fuggosegek)
      fuggosegek.emplace(szavakka(f.bal), szavakka(f.jobb));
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
  const std::int64_t hanyadik = i->get<std::int64_t>();
  const bool nf2_tanu = elbukott != j.end() && *elbukott == "2NF";
  if (!csak_sajat_mezok(j, elbukott == j.end() ? "component"
                           : nf2_tanu          ? "witness_2nf"
                                               : "witness")) {
    return baj("unknown_field", hanyadik);
  }
  // The claim that the component satisfies its form is universal, so the checker decides the
  // form itself; "undecided" claims nothing, and a form it cannot decide is not accepted.
  std::string igazi;
  std::vector<char> prim;
  const bool eldontott = forma_szamol(komponens_ - 1, igazi, prim);
  const auto igaz = [&] {
    if (*forma == "undecided") return true;
    if (!eldontott) return baj("not_verifiable", hanyadik);
    return *forma == igazi || baj("form_false", hanyadik);
  };
  if (elbukott == j.end()) {
    // No witness: only BCNF, or a form the writer could not decide, may stand without one.
    if (*forma != "BCNF" && *forma != "undecided") return baj("form", hanyadik);
    return igaz();
  }
  // The form a witness refutes decides the form claimed: failing 2NF leaves 1NF, failing 3NF
  // 2NF, failing BCNF 3NF (or undecided, when the keys were too many to tell primes).
  const bool egyezik =
      elbukott->is_string() &&
      ((*elbukott == "2NF" && *forma == "1NF") || (*elbukott == "3NF" && *forma == "2NF") ||
       (*elbukott == "BCNF" && (*forma == "3NF" || *forma == "undecided")));
  if (!egyezik) return baj("form", i->get<std::int64_t>());
  if (!igaz()) return false;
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
  // Failing 2NF or 3NF needs a right side that no key of the component holds.
  if (*elbukott != "BCNF" && (!eldontott || prim.at(oszlop))) {
    return baj(eldontott ? "witness_prime" : "not_verifiable", hanyadik);
  }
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
