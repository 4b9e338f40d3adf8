// The column numbering of the certificate's side: a name table of its own (open addressing over
// hashes keyed with the run's secret, so that no input makes the probes long), kept apart from
// the chase engine's tables; only the hash function is shared, and a name table is not the chase.
#include "certificate/oszlopok.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "tableau/siphash.h"

namespace lossless {
namespace {

// Name -> column. The names are views into strings that outlive the table; a slot holds 32 bits
// of the hash and the entry, so a probe compares bytes only when the hashes agree.
class nev_tabla {
 public:
  explicit nev_tabla(std::size_t varhato) {
    std::size_t meret = 16;
    while (meret < 2 * varhato + 2) meret *= 2;
    rekeszek_.assign(meret, rekesz{});
  }

  // The column of `nev`, or -1.
  std::int32_t keres(std::string_view nev) const {
    const std::uint64_t h = nev_hash(nev);
    const std::size_t i = hely(nev, h);
    return rekeszek_[i].bejegyzes == kUres ? -1 : oszlop_[rekeszek_[i].bejegyzes];
  }

  // The column of `nev`, which gets `uj` when it is not there yet.
  std::int32_t felvesz(std::string_view nev, std::int32_t uj) {
    return felvesz(nev, nev_hash(nev), uj);
  }
  // The same with the name's hash `h` given.
  std::int32_t felvesz(std::string_view nev, std::uint64_t h, std::int32_t uj) {
    std::size_t i = hely(nev, h);
    if (rekeszek_[i].bejegyzes != kUres) return oszlop_[rekeszek_[i].bejegyzes];
    if (2 * (nevek_.size() + 1) > rekeszek_.size()) {
      novel();
      i = hely(nev, h);
    }
    rekeszek_[i] = {static_cast<std::uint32_t>(h), static_cast<std::uint32_t>(nevek_.size())};
    nevek_.push_back(nev);
    oszlop_.push_back(uj);
    return uj;
  }

  // Asks for the slot of hash `h` ahead of its probe: on a table of millions of names nearly
  // every probe misses the cache, and a few in flight at once hide most of the wait.
  void elore(std::uint64_t h) const {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(&rekeszek_[static_cast<std::size_t>(h >> 32) & (rekeszek_.size() - 1)]);
#else
    static_cast<void>(h);
#endif
  }

 private:
  struct rekesz {
    std::uint32_t hash = 0;
    std::uint32_t bejegyzes = kUres;
  };
  static constexpr std::uint32_t kUres = static_cast<std::uint32_t>(-1);

  // The slot that holds `nev`, or the empty slot where it would go.
  std::size_t hely(std::string_view nev, std::uint64_t h) const {
    const std::size_t maszk = rekeszek_.size() - 1;
    const auto h32 = static_cast<std::uint32_t>(h);
    for (std::size_t i = static_cast<std::size_t>(h >> 32) & maszk;; i = (i + 1) & maszk) {
      const rekesz& r = rekeszek_[i];
      if (r.bejegyzes == kUres || (r.hash == h32 && nevek_[r.bejegyzes] == nev)) return i;
    }
  }

  void novel() {
    const std::vector<rekesz> regi =
        std::exchange(rekeszek_, std::vector<rekesz>(2 * rekeszek_.size()));
    const std::size_t maszk = rekeszek_.size() - 1;
    for (const rekesz& r : regi) {
      if (r.bejegyzes == kUres) continue;
      const std::uint64_t h = nev_hash(nevek_[r.bejegyzes]);
      std::size_t i = static_cast<std::size_t>(h >> 32) & maszk;
      while (rekeszek_[i].bejegyzes != kUres) i = (i + 1) & maszk;
      rekeszek_[i] = r;
    }
  }

  std::vector<rekesz> rekeszek_;  // a power of two in size, at most half full
  std::vector<std::string_view> nevek_;
  std::vector<std::int32_t> oszlop_;
};

nev_tabla fejlec_tabla(const std::vector<std::string>& fejlec, std::size_t tobb) {
  nev_tabla t(fejlec.size() + tobb);
  for (std::size_t j = 0; j < fejlec.size(); ++j)
    t.felvesz(fejlec[j], static_cast<std::int32_t>(j));
  return t;
}

void rendez(std::vector<std::int32_t>& o) {
  std::sort(o.begin(), o.end());
  o.erase(std::unique(o.begin(), o.end()), o.end());
}

}  // namespace

std::vector<std::string> kulso_nevek(const std::vector<fuggoseg>& fuggosegek,
                                     const std::vector<std::string>& fejlec) {
  // A table of the dependencies' names, which are usually few, and the header looked up in it:
  // a header of millions of names then costs a hash a name, not a table of its own.
  std::size_t db = 0;
  for (const fuggoseg& f : fuggosegek) db += f.bal.size() + f.jobb.size();
  if (db == 0) return {};
  nev_tabla t(db);
  std::vector<const std::string*> nevek;  // in order of first appearance
  for (const fuggoseg& f : fuggosegek) {
    for (const auto* oldal : {&f.bal, &f.jobb}) {
      for (const std::string& n : *oldal) {
        const auto uj = static_cast<std::int32_t>(nevek.size());
        if (t.felvesz(n, uj) == uj) nevek.push_back(&n);
      }
    }
  }
  std::vector<char> fejlecben(nevek.size(), 0);
  for (const std::string& n : fejlec) {
    const std::int32_t i = t.keres(n);
    if (i >= 0) fejlecben[static_cast<std::size_t>(i)] = 1;
  }
  std::vector<std::string> kulso;
  for (std::size_t i = 0; i < nevek.size(); ++i) {
    if (!fejlecben[i]) kulso.push_back(*nevek[i]);
  }
  return kulso;
}

namespace {

// Each dependency's names in one pass: a name not in the table gets the next column, in order of
// first appearance (each line's left side, then its right side).
void fuggosegek_kioszt(const std::vector<fuggoseg>& fuggosegek, nev_tabla& t, oszlop_kiosztas& k) {
  auto c_db = static_cast<std::int32_t>(k.fejlec);
  k.fuggosegek.reserve(fuggosegek.size());
  for (const fuggoseg& f : fuggosegek) {
    fuggoseg_oszlopai fo;
    for (const auto& [oldal, oszlopok] :
         {std::pair{&f.bal, &fo.bal}, std::pair{&f.jobb, &fo.jobb}}) {
      oszlopok->reserve(oldal->size());
      for (const std::string& n : *oldal) {
        const std::int32_t c = t.felvesz(n, c_db);
        if (c == c_db) ++c_db;
        oszlopok->push_back(c);
      }
      rendez(*oszlopok);
    }
    k.fuggosegek.push_back(std::move(fo));
  }
  k.oszlopok = static_cast<std::size_t>(c_db);
}

}  // namespace

oszlop_kiosztas oszlopok_kioszt(const std::vector<sema>& semak,
                                const std::vector<fuggoseg>& fuggosegek,
                                const std::vector<std::string>& fejlec) {
  oszlop_kiosztas k;
  nev_tabla t = fejlec_tabla(fejlec, 0);
  k.fejlec = fejlec.size();
  fuggosegek_kioszt(fuggosegek, t, k);
  k.semak.reserve(semak.size());
  for (const sema& s : semak) {
    std::vector<std::int32_t> o;
    o.reserve(s.size());
    for (const std::string& n : s) {
      const std::int32_t c = t.keres(n);
      if (c >= 0) o.push_back(c);
    }
    rendez(o);
    k.semak.push_back(std::move(o));
  }
  return k;
}

oszlop_kiosztas oszlopok_es_fejlec(const std::vector<sema>& semak,
                                   const std::vector<fuggoseg>& fuggosegek,
                                   std::vector<std::string>& fejlec) {
  std::size_t nevek = 0;
  for (const sema& s : semak) nevek += s.size();
  nev_tabla t(nevek);
  fejlec.clear();
  oszlop_kiosztas k;
  k.semak.reserve(semak.size());
  constexpr std::size_t kElore = 8;  // the names hashed ahead of their probe
  std::array<std::uint64_t, kElore> hashek{};
  for (const sema& s : semak) {
    std::vector<std::int32_t> o;
    o.reserve(s.size());
    for (std::size_t j = 0; j < std::min(kElore, s.size()); ++j) {
      hashek[j] = nev_hash(s[j]);
      t.elore(hashek[j]);
    }
    for (std::size_t j = 0; j < s.size(); ++j) {
      const std::uint64_t h = hashek[j % kElore];
      if (j + kElore < s.size()) {
        hashek[j % kElore] = nev_hash(s[j + kElore]);
        t.elore(hashek[j % kElore]);
      }
      // The table views the schema's own string, which stays where it is.
      const auto uj = static_cast<std::int32_t>(fejlec.size());
      const std::int32_t c = t.felvesz(s[j], h, uj);
      if (c == uj) fejlec.push_back(s[j]);
      o.push_back(c);
    }
    rendez(o);
    k.semak.push_back(std::move(o));
  }
  k.fejlec = fejlec.size();
  fuggosegek_kioszt(fuggosegek, t, k);
  return k;
}

}  // namespace lossless
