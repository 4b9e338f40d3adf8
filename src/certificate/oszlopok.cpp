#include "certificate/oszlopok.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace lossless {
namespace {

// A plain ordered map: the certificate's side does not share the engine's hashing.
using nev_terkep = std::map<std::string, std::int32_t, std::less<>>;

std::vector<std::int32_t> oszlopai(const std::vector<std::string>& nevek, const nev_terkep& t) {
  std::vector<std::int32_t> o;
  for (const std::string& n : nevek) {
    const auto hol = t.find(n);
    if (hol != t.end()) o.push_back(hol->second);
  }
  std::sort(o.begin(), o.end());
  o.erase(std::unique(o.begin(), o.end()), o.end());
  return o;
}

}  // namespace

std::vector<std::string> kulso_nevek(const std::vector<fuggoseg>& fuggosegek,
                                     const std::vector<std::string>& fejlec) {
  std::map<std::string_view, bool, std::less<>> ismert;
  for (const std::string& n : fejlec) ismert.emplace(n, true);
  std::vector<std::string> kulso;
  for (const fuggoseg& f : fuggosegek) {
    for (const auto* oldal : {&f.bal, &f.jobb}) {
      for (const std::string& n : *oldal) {
        if (ismert.emplace(n, true).second) kulso.push_back(n);
      }
    }
  }
  return kulso;
}

oszlop_kiosztas oszlopok_kioszt(const std::vector<sema>& semak,
                                const std::vector<fuggoseg>& fuggosegek,
                                const std::vector<std::string>& fejlec) {
  oszlop_kiosztas k;
  nev_terkep t;
  for (std::size_t j = 0; j < fejlec.size(); ++j) {
    t.emplace(fejlec.at(j), static_cast<std::int32_t>(j));
  }
  const std::vector<std::string> kulso = kulso_nevek(fuggosegek, fejlec);
  for (std::size_t j = 0; j < kulso.size(); ++j) {
    t.emplace(kulso.at(j), static_cast<std::int32_t>(fejlec.size() + j));
  }
  k.fejlec = fejlec.size();
  k.oszlopok = fejlec.size() + kulso.size();
  for (const fuggoseg& f : fuggosegek)
    k.fuggosegek.push_back({oszlopai(f.bal, t), oszlopai(f.jobb, t)});
  for (const sema& s : semak) k.semak.push_back(oszlopai(s, t));
  return k;
}

}  // namespace lossless
