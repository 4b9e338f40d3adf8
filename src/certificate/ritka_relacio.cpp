#include "certificate/ritka_relacio.h"

#include <algorithm>
#include <map>

namespace lossless {
namespace {

std::uint64_t kulcs(std::int32_t c, std::int32_t v) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(c)) << 32) |
         static_cast<std::uint32_t>(v);
}

}  // namespace

std::ptrdiff_t ritka_relacio::keres(std::size_t r, std::int32_t c) const {
  const auto eleje = oszlop.begin() + static_cast<std::ptrdiff_t>(kezdet[r]);
  const auto vege = oszlop.begin() + static_cast<std::ptrdiff_t>(kezdet[r + 1]);
  const auto hol = std::lower_bound(eleje, vege, c);
  if (hol == vege || *hol != c) return -1;
  return hol - oszlop.begin();
}

void ritka_relacio::surit(std::size_t oszlopok) {
  const std::uint64_t cellak = static_cast<std::uint64_t>(sorok()) * oszlopok;
  if (cellak == 0 || cellak > 4 * static_cast<std::uint64_t>(oszlop.size()) + 1024) return;
  suru.assign(static_cast<std::size_t>(cellak), 0);
  suru_oszlopok = oszlopok;
  for (std::size_t r = 0; r < sorok(); ++r) {
    std::fill_n(suru.begin() + static_cast<std::ptrdiff_t>(r * oszlopok),
                static_cast<std::ptrdiff_t>(oszlopok), static_cast<std::int32_t>(r + 1));
    for (std::size_t i = kezdet[r]; i < kezdet[r + 1]; ++i) {
      suru[r * oszlopok + static_cast<std::size_t>(oszlop[i])] = ertek[i];
    }
  }
}

egyezes_kereso::egyezes_kereso(const ritka_relacio& t) : t_(t) {
  const std::size_t sorok = t.sorok();
  for (std::size_t i = 0; i < t.oszlop.size(); ++i) ++db_[kulcs(t.oszlop[i], t.ertek[i])];
  // A value that names a row which leaves that column out is also that row's own cell.
  std::vector<std::pair<std::int32_t, std::int32_t>> par;  // (column, row)
  for (auto& [k, n] : db_) {
    const auto c = static_cast<std::int32_t>(k >> 32);
    const auto v = static_cast<std::int32_t>(static_cast<std::uint32_t>(k));
    if (v >= 1 && static_cast<std::size_t>(v) <= sorok &&
        t.keres(static_cast<std::size_t>(v - 1), c) < 0) {
      ++n;
      par.emplace_back(c, v - 1);
    }
  }
  for (std::size_t r = 0; r < sorok; ++r) {
    for (std::size_t i = t.kezdet[r]; i < t.kezdet[r + 1]; ++i) {
      if (db_.at(kulcs(t.oszlop[i], t.ertek[i])) >= 2) {
        par.emplace_back(t.oszlop[i], static_cast<std::int32_t>(r));
      }
    }
  }
  std::sort(par.begin(), par.end());
  for (const auto& [c, r] : par) kozos_sorok_[c].push_back(r);
}

bool egyezes_kereso::kozos(std::int32_t c, std::int32_t v) const {
  const auto hol = db_.find(kulcs(c, v));
  // An own value that no other row lists is in no count at all.
  return hol != db_.end() && hol->second >= 2;
}

std::vector<std::vector<std::int32_t>> egyezes_kereso::csoportok(
    const std::vector<std::int32_t>& bal) const {
  std::vector<std::vector<std::int32_t>> ki;
  const std::size_t sorok = t_.sorok();
  if (bal.empty()) {
    if (sorok >= 2) {
      ki.emplace_back(sorok);
      for (std::size_t r = 0; r < sorok; ++r) ki.back()[r] = static_cast<std::int32_t>(r);
    }
    return ki;
  }
  const std::vector<std::int32_t>* legritkabb = nullptr;
  for (const std::int32_t c : bal) {
    const auto hol = kozos_sorok_.find(c);
    if (hol == kozos_sorok_.end()) return ki;  // no row shares a value there
    if (legritkabb == nullptr || hol->second.size() < legritkabb->size()) {
      legritkabb = &hol->second;
    }
  }
  std::map<std::vector<std::int32_t>, std::size_t> hol_van;
  std::vector<std::int32_t> k;
  std::vector<std::vector<std::int32_t>> mind;
  for (const std::int32_t r : *legritkabb) {
    const auto sor = static_cast<std::size_t>(r);
    k.clear();
    bool jo = true;
    for (const std::int32_t c : bal) {
      const std::int32_t v = t_.at(sor, c);
      if (!kozos(c, v)) {
        jo = false;
        break;
      }
      k.push_back(v);
    }
    if (!jo) continue;
    const auto [it, uj] = hol_van.try_emplace(k, mind.size());
    if (uj) mind.emplace_back();
    mind[it->second].push_back(r);
  }
  for (std::vector<std::int32_t>& cs : mind) {
    if (cs.size() >= 2) ki.push_back(std::move(cs));
  }
  return ki;  // rows ascending, so groups come by their first row
}

}  // namespace lossless
