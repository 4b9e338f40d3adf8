#include "tableau/hajsza_terv.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "tableau/nev_index.h"
#include "tableau/szamlalo.h"

namespace lossless {
namespace {

// Turns names into columns: header names to their position, other names to a column after the
// header, numbered in order of first appearance.
class oszlop_szamozo {
 public:
  explicit oszlop_szamozo(const std::vector<std::string>& fejlec)
      : fejlec_(fejlec), kulso_index_(kulso_) {}

  // The distinct columns of `nevek`, ascending.
  std::vector<std::int32_t> oszlopok(const std::vector<std::string>& nevek) {
    std::vector<std::int32_t> poz;
    ++kor_;
    // Built at the first name: an input without dependencies never indexes its header again.
    if (!index_) index_.emplace(fejlec_);
    for (const std::string& nev : nevek) {
      std::size_t j = index_->keres(nev);
      if (j == nev_index::kNincs) {
        kulso_index_.felvesz(nev, kulso_);
        j = fejlec_.size() + kulso_index_.keres(nev);
      }
      if (jel_.size() <= j) jel_.resize(j + 1, 0);
      if (jel_.at(j) == kor_) continue;  // a repeat, dropped in constant time
      jel_.at(j) = kor_;
      poz.push_back(szam32(j));
    }
    std::sort(poz.begin(), poz.end());
    return poz;
  }

  std::size_t oszlopok_szama() const { return fejlec_.size() + kulso_.size(); }

 private:
  const std::vector<std::string>& fejlec_;
  std::optional<nev_index> index_;
  std::vector<std::string> kulso_;
  nev_index kulso_index_;
  std::vector<std::uint64_t> jel_;
  std::uint64_t kor_ = 0;
};

}  // namespace

void hajsza_terv::oszloponkent::epit(std::size_t oszlop_db,
                                     std::vector<std::pair<std::int32_t, std::int32_t>> parok) {
  if (parok.empty()) return;
  std::stable_sort(parok.begin(), parok.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  kezdet_.assign(oszlop_db + 1, 0);
  for (const auto& [c, g] : parok) ++kezdet_.at(static_cast<std::size_t>(c) + 1);
  for (std::size_t c = 0; c < oszlop_db; ++c) kezdet_.at(c + 1) += kezdet_.at(c);
  elemek_.reserve(parok.size());
  for (const auto& [c, g] : parok) elemek_.push_back(g);
}

std::span<const std::int32_t> hajsza_terv::oszloponkent::at(std::size_t c) const {
  if (kezdet_.empty()) return {};
  return {elemek_.data() + kezdet_.at(c), elemek_.data() + kezdet_.at(c + 1)};
}

namespace {

// The plan from each dependency's columns, which `szamozo` gives: `oszlopok(d, bal)` the distinct
// columns of dependency d's left (or right) side, ascending, and `oszlopok_szama()` the columns
// numbered once every dependency has been read.
template <class Szamozo>
hajsza_terv terv_epit(std::size_t fejlec_oszlopok, std::size_t d_db, Szamozo& szamozo) {
  hajsza_terv terv;
  terv.fejlec_oszlopok = fejlec_oszlopok;

  // Group the dependencies by their left-side columns; collect (group, column, dependency).
  std::map<std::vector<std::int32_t>, std::int32_t> bal_csoport;
  std::vector<std::vector<std::int32_t>> balok;
  std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> jobbok;
  for (std::size_t d = 0; d < d_db; ++d) {
    std::vector<std::int32_t> bal = szamozo.oszlopok(d, true);
    const std::vector<std::int32_t> jobb = szamozo.oszlopok(d, false);
    const auto [hol, uj] = bal_csoport.try_emplace(std::move(bal), szam32(balok.size()));
    if (uj) balok.push_back(hol->first);
    const std::vector<std::int32_t>& x = hol->first;
    for (const std::int32_t c : jobb) {
      if (!std::binary_search(x.begin(), x.end(), c))
        jobbok.emplace_back(hol->second, c, szam32(d));
    }
  }
  terv.oszlopok = szamozo.oszlopok_szama();
  std::sort(jobbok.begin(), jobbok.end());

  // An outside column can change only from a right side and matter only on a left side.
  const auto fejlecben = [&](std::int32_t c) {
    return static_cast<std::size_t>(c) < terv.fejlec_oszlopok;
  };
  std::vector<std::uint8_t> bal_oldalon(terv.oszlopok, 0);
  std::vector<std::uint8_t> jobb_oldalon(terv.oszlopok, 0);
  for (const auto& bal : balok) {
    for (const std::int32_t c : bal) bal_oldalon.at(static_cast<std::size_t>(c)) = 1;
  }
  for (const auto& [g, c, d] : jobbok) jobb_oldalon.at(static_cast<std::size_t>(c)) = 1;
  const auto el = [&](std::int32_t c) {
    return fejlecben(c) || (bal_oldalon.at(static_cast<std::size_t>(c)) != 0 &&
                            jobb_oldalon.at(static_cast<std::size_t>(c)) != 0);
  };

  std::vector<fuggoseg_csoport> csoportok(balok.size());
  for (std::size_t g = 0; g < balok.size(); ++g) csoportok.at(g).bal = std::move(balok.at(g));
  for (std::size_t i = 0; i < jobbok.size(); ++i) {
    const auto [g, c, d] = jobbok.at(i);
    if (i > 0 && std::get<0>(jobbok.at(i - 1)) == g && std::get<1>(jobbok.at(i - 1)) == c) continue;
    if (!el(c)) continue;
    fuggoseg_csoport& cs = csoportok.at(static_cast<std::size_t>(g));
    cs.jobb.push_back(c);
    cs.ok.push_back(d);
  }
  std::vector<std::pair<std::int32_t, std::int32_t>> rovid;
  std::vector<std::pair<std::int32_t, std::int32_t>> hosszu;
  for (fuggoseg_csoport& cs : csoportok) {
    if (cs.jobb.empty() || !std::all_of(cs.bal.begin(), cs.bal.end(), el)) continue;
    const std::int32_t g = szam32(terv.csoportok.size());
    if (cs.bal.size() == 1) {
      if (terv.egyedul_.empty()) terv.egyedul_.assign(terv.oszlopok, -1);
      terv.egyedul_.at(static_cast<std::size_t>(cs.bal.front())) = g;
    } else {
      for (const std::int32_t c : cs.bal) {
        (cs.bal.size() <= kRovid ? rovid : hosszu).emplace_back(c, g);
      }
    }
    terv.csoportok.push_back(std::move(cs));
  }
  terv.rovid_.epit(terv.oszlopok, std::move(rovid));
  terv.hosszu_.epit(terv.oszlopok, std::move(hosszu));
  return terv;
}

}  // namespace

hajsza_terv terv_keszit(const std::vector<fuggoseg>& fuggosegek,
                        const std::vector<std::string>& fejlec) {
  struct {
    const std::vector<fuggoseg>& fuggosegek;
    oszlop_szamozo szamozo;
    std::vector<std::int32_t> oszlopok(std::size_t d, bool bal) {
      const fuggoseg& f = fuggosegek.at(d);
      return szamozo.oszlopok(bal ? f.bal : f.jobb);
    }
    std::size_t oszlopok_szama() const { return szamozo.oszlopok_szama(); }
  } sz{fuggosegek, oszlop_szamozo(fejlec)};
  return terv_epit(fejlec.size(), fuggosegek.size(), sz);
}

hajsza_terv terv_keszit(const tomor_bemenet& be, std::vector<std::int32_t>& oszlop,
                        std::size_t fejlec_oszlopok) {
  struct {
    const tomor_bemenet& be;
    std::vector<std::int32_t>& oszlop;
    std::size_t db;
    std::vector<std::uint32_t> jel = std::vector<std::uint32_t>(db, 0);
    std::uint32_t kor = 0;
    std::vector<std::int32_t> oszlopok(std::size_t d, bool bal) {
      const std::size_t k = 2 * d + (bal ? 0 : 1);
      std::vector<std::int32_t> poz;
      ++kor;
      for (std::size_t i = be.fugg_kezdet[k]; i < be.fugg_kezdet[k + 1]; ++i) {
        std::int32_t& c = oszlop[be.fugg_nevek[i]];
        if (c < 0) c = szam32(db++);  // a name outside the header, in order of appearance
        const auto j = static_cast<std::size_t>(c);
        if (jel.size() <= j) jel.resize(j + 1, 0);
        if (jel[j] == kor) continue;
        jel[j] = kor;
        poz.push_back(c);
      }
      std::sort(poz.begin(), poz.end());
      return poz;
    }
    std::size_t oszlopok_szama() const { return db; }
  } sz{be, oszlop, fejlec_oszlopok};
  return terv_epit(fejlec_oszlopok, be.fuggosegek(), sz);
}

}  // namespace lossless
