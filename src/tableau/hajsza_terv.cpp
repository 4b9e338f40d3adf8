#include "tableau/hajsza_terv.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "tableau/nev_index.h"
#include "tableau/siphash.h"
#include "tableau/szamlalo.h"

namespace lossless {
namespace {

// Turns names into columns: header names to their position, other names to a column after the
// header, numbered in order of first appearance.
class oszlop_szamozo {
 public:
  // `index`, when given, is the header's, built by the caller for its own lookups too.
  explicit oszlop_szamozo(const std::vector<std::string>& fejlec, const nev_index* index = nullptr)
      : fejlec_(fejlec), adott_index_(index), kulso_index_(kulso_) {}

  // The distinct columns of `nevek`, ascending, into `poz`.
  void oszlopok(const std::vector<std::string>& nevek, std::vector<std::int32_t>& poz) {
    poz.clear();
    ++kor_;
    // Built at the first name: an input without dependencies never indexes its header again.
    if (adott_index_ == nullptr && !index_) index_.emplace(fejlec_);
    const nev_index& fejlec_index = adott_index_ != nullptr ? *adott_index_ : *index_;
    for (const std::string& nev : nevek) {
      std::size_t j = fejlec_index.keres(nev);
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
  }

  std::size_t oszlopok_szama() const { return fejlec_.size() + kulso_.size(); }

 private:
  const std::vector<std::string>& fejlec_;
  std::optional<nev_index> index_;
  std::vector<std::string> kulso_;
  const nev_index* adott_index_;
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

// The plan from each dependency's columns, which `szamozo` gives: `oszlopok(d, bal, poz)` the
// distinct columns of dependency d's left (or right) side, ascending, and `oszlopok_szama()` the
// columns numbered once every dependency has been read.
template <class Szamozo>
hajsza_terv terv_epit(std::size_t fejlec_oszlopok, std::size_t d_db, Szamozo& szamozo) {
  hajsza_terv terv;
  terv.fejlec_oszlopok = fejlec_oszlopok;

  // Group the dependencies by their left-side columns, the left sides kept one after another
  // and found through a table of their hashes; collect (group, column, dependency).
  std::vector<std::int32_t> balok;
  std::vector<std::uint32_t> bal_kezdet{0};
  std::vector<std::int32_t> tabla(16, -1);  // group numbers, a power of two, at most half full
  const auto bal_hash = [](std::span<const std::int32_t> bal) {
    std::uint64_t h = bal.size();
    for (const std::int32_t c : bal)
      h = kever(h ^ static_cast<std::uint32_t>(c)) + futasi_kulcs().k1;
    return h;
  };
  const auto bal_at = [&](std::size_t g) {
    return std::span<const std::int32_t>(balok).subspan(bal_kezdet[g],
                                                        bal_kezdet[g + 1] - bal_kezdet[g]);
  };
  std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> jobbok;
  std::vector<std::int32_t> bal;
  std::vector<std::int32_t> jobb;
  for (std::size_t d = 0; d < d_db; ++d) {
    szamozo.oszlopok(d, true, bal);
    szamozo.oszlopok(d, false, jobb);
    std::size_t maszk = tabla.size() - 1;
    auto i = static_cast<std::size_t>(bal_hash(bal)) & maszk;
    for (; tabla[i] >= 0; i = (i + 1) & maszk) {
      const std::span<const std::int32_t> x = bal_at(static_cast<std::size_t>(tabla[i]));
      if (std::equal(x.begin(), x.end(), bal.begin(), bal.end())) break;
    }
    std::int32_t g = tabla[i];
    if (g < 0) {
      g = szam32(bal_kezdet.size() - 1);
      balok.insert(balok.end(), bal.begin(), bal.end());
      lista_vege(bal_kezdet, balok.size());
      tabla[i] = g;
      if (2 * bal_kezdet.size() > tabla.size()) {
        std::vector<std::int32_t> regi(2 * tabla.size(), -1);
        std::swap(regi, tabla);
        maszk = tabla.size() - 1;
        for (const std::int32_t h : regi) {
          if (h < 0) continue;
          auto k = static_cast<std::size_t>(bal_hash(bal_at(static_cast<std::size_t>(h)))) & maszk;
          while (tabla[k] >= 0) k = (k + 1) & maszk;
          tabla[k] = h;
        }
      }
    }
    for (const std::int32_t c : jobb) {
      if (!std::binary_search(bal.begin(), bal.end(), c)) jobbok.emplace_back(g, c, szam32(d));
    }
  }
  tabla = {};
  terv.oszlopok = szamozo.oszlopok_szama();
  std::sort(jobbok.begin(), jobbok.end());
  const std::size_t g_db = bal_kezdet.size() - 1;

  // An outside column can change only from a right side and matter only on a left side.
  const auto fejlecben = [&](std::int32_t c) {
    return static_cast<std::size_t>(c) < terv.fejlec_oszlopok;
  };
  std::vector<std::uint8_t> bal_oldalon(terv.oszlopok, 0);
  std::vector<std::uint8_t> jobb_oldalon(terv.oszlopok, 0);
  for (const std::int32_t c : balok) bal_oldalon.at(static_cast<std::size_t>(c)) = 1;
  for (const auto& [g, c, d] : jobbok) jobb_oldalon.at(static_cast<std::size_t>(c)) = 1;
  const auto el = [&](std::int32_t c) {
    return fejlecben(c) || (bal_oldalon.at(static_cast<std::size_t>(c)) != 0 &&
                            jobb_oldalon.at(static_cast<std::size_t>(c)) != 0);
  };

  // Each kept group's sides into the plan's arrays; the views are made once they stop growing.
  struct hatar {
    std::size_t bal_eleje, bal_vege, jobb_eleje, jobb_vege;
  };
  std::vector<hatar> hatarok;
  std::vector<std::pair<std::int32_t, std::int32_t>> rovid;
  std::vector<std::pair<std::int32_t, std::int32_t>> hosszu;
  std::size_t i = 0;
  for (std::size_t g = 0; g < g_db; ++g) {
    const std::size_t jobb_eleje = terv.jobb_elemek.size();
    for (; i < jobbok.size() && static_cast<std::size_t>(std::get<0>(jobbok[i])) == g; ++i) {
      const auto [gg, c, d] = jobbok[i];
      if (i > 0 && std::get<0>(jobbok[i - 1]) == gg && std::get<1>(jobbok[i - 1]) == c) continue;
      if (!el(c)) continue;
      terv.jobb_elemek.push_back(c);
      terv.ok_elemek.push_back(d);
    }
    const std::span<const std::int32_t> x = bal_at(g);
    if (terv.jobb_elemek.size() == jobb_eleje || !std::all_of(x.begin(), x.end(), el)) {
      terv.jobb_elemek.resize(jobb_eleje);
      terv.ok_elemek.resize(jobb_eleje);
      continue;
    }
    const std::int32_t uj = szam32(hatarok.size());
    if (x.size() == 1) {
      if (terv.egyedul_.empty()) terv.egyedul_.assign(terv.oszlopok, -1);
      terv.egyedul_.at(static_cast<std::size_t>(x.front())) = uj;
    } else {
      for (const std::int32_t c : x) (x.size() <= kRovid ? rovid : hosszu).emplace_back(c, uj);
    }
    const std::size_t bal_eleje = terv.bal_elemek.size();
    terv.bal_elemek.insert(terv.bal_elemek.end(), x.begin(), x.end());
    hatarok.push_back({bal_eleje, terv.bal_elemek.size(), jobb_eleje, terv.jobb_elemek.size()});
  }
  terv.csoportok.reserve(hatarok.size());
  const std::span<const std::int32_t> b(terv.bal_elemek);
  const std::span<const std::int32_t> j(terv.jobb_elemek);
  const std::span<const std::int32_t> o(terv.ok_elemek);
  for (const hatar& h : hatarok) {
    terv.csoportok.push_back({b.subspan(h.bal_eleje, h.bal_vege - h.bal_eleje),
                              j.subspan(h.jobb_eleje, h.jobb_vege - h.jobb_eleje),
                              o.subspan(h.jobb_eleje, h.jobb_vege - h.jobb_eleje)});
  }
  terv.rovid_.epit(terv.oszlopok, std::move(rovid));
  terv.hosszu_.epit(terv.oszlopok, std::move(hosszu));
  return terv;
}

}  // namespace

hajsza_terv terv_keszit(const std::vector<fuggoseg>& fuggosegek,
                        const std::vector<std::string>& fejlec, const nev_index* index) {
  struct {
    const std::vector<fuggoseg>& fuggosegek;
    oszlop_szamozo szamozo;
    void oszlopok(std::size_t d, bool bal, std::vector<std::int32_t>& poz) {
      const fuggoseg& f = fuggosegek.at(d);
      szamozo.oszlopok(bal ? f.bal : f.jobb, poz);
    }
    std::size_t oszlopok_szama() const { return szamozo.oszlopok_szama(); }
  } sz{fuggosegek, oszlop_szamozo(fejlec, index)};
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
    void oszlopok(std::size_t d, bool bal, std::vector<std::int32_t>& poz) {
      const std::size_t k = 2 * d + (bal ? 0 : 1);
      poz.clear();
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
    }
    std::size_t oszlopok_szama() const { return db; }
  } sz{be, oszlop, fejlec_oszlopok};
  return terv_epit(fejlec_oszlopok, be.fuggosegek(), sz);
}

}  // namespace lossless
