// Attribute name -> header position, for headers of millions of names.
//
// Names are hashed with the run's secret key (siphash.h), so no input makes the probes long.
// Open addressing over one flat array of (hash, position) pairs: no allocation per name, and a
// lookup touches one or two cache lines before it compares bytes. The names themselves stay in
// the header, which must outlive the index and only grow while the index is in use.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tableau/siphash.h"

namespace lossless {

class nev_index {
 public:
  static constexpr std::size_t kNincs = static_cast<std::size_t>(-1);

  // Room for `varhato` names is made at once, so that no growing rehashes them.
  explicit nev_index(const std::vector<std::string>& fejlec, std::size_t varhato = 0);

  // The position of `nev` in the header, or kNincs.
  std::size_t keres(std::string_view nev) const;

  // Calls `talalt(i, keres(nev(i)))` for i = 0..n-1 in order, hashing a few names ahead and
  // fetching their slots, so that the cache misses of a table larger than the cache overlap.
  template <class Nev, class Talalt>
  void keres_sorban(std::size_t n, Nev nev, Talalt talalt) const {
    elore_hashelve(n, nev, [&](std::size_t i, std::string_view x, std::uint64_t h) {
      const rekesz& r = rekeszek_[rekeszt_keres(x, h)];
      talalt(i, r.hely == kUres ? kNincs : static_cast<std::size_t>(r.hely));
    });
  }

  // Appends `nev` to the header unless it is there already; true when it was appended.
  bool felvesz(std::string_view nev, std::vector<std::string>& fejlec);

  // felvesz for nev(0), ..., nev(n-1) in order, hashed ahead as in keres_sorban.
  template <class Nev>
  void felvesz_sorban(std::size_t n, Nev nev, std::vector<std::string>& fejlec) {
    // Room for them all first: no slot fetched ahead moves.
    std::size_t meret = rekeszek_.size();
    while (meret < 2 * (db_ + n)) meret *= 2;
    if (meret > rekeszek_.size()) novel(meret);
    elore_hashelve(n, nev, [&](std::size_t, std::string_view x, std::uint64_t h) {
      const std::size_t j = rekeszt_keres(x, h);
      if (rekeszek_[j].hely != kUres) return;
      fejlec.emplace_back(x);
      beir(j, h, fejlec.size() - 1);
    });
  }

 private:
  // Eight bytes: 32 bits of the hash, and the position (a header has fewer than 2^32
  // names, since its columns are numbered in 32 bits).
  struct rekesz {
    std::uint32_t hash = 0;
    std::uint32_t hely = kUres;
  };
  static constexpr std::uint32_t kUres = static_cast<std::uint32_t>(-1);
  static constexpr std::size_t kElore = 8;  // names hashed ahead of their lookup

  std::size_t rekeszt_keres(std::string_view nev, std::uint64_t hash) const;

  // Calls `tesz(i, nev(i), its hash)` in order, each name hashed kElore names ahead and its slot
  // fetched then; the table must not grow meanwhile.
  template <class Nev, class Tesz>
  void elore_hashelve(std::size_t n, Nev nev, Tesz tesz) const {
    std::array<std::uint64_t, kElore> hashek{};
    const std::size_t maszk = rekeszek_.size() - 1;
    const auto elore = [&](std::size_t i) {
      const std::uint64_t h = nev_hash(nev(i));
      hashek[i % kElore] = h;
      __builtin_prefetch(&rekeszek_[static_cast<std::size_t>(h) & maszk]);
    };
    for (std::size_t i = 0; i < n && i < kElore; ++i) elore(i);
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint64_t h = hashek[i % kElore];
      if (i + kElore < n) elore(i + kElore);
      tesz(i, std::string_view(nev(i)), h);
    }
  }
  void beir(std::size_t i, std::uint64_t hash, std::size_t hely);
  void novel(std::size_t meret);

  const std::vector<std::string>* fejlec_;
  std::vector<rekesz> rekeszek_;  // a power of two in size, at most half full
  std::size_t db_ = 0;
};

}  // namespace lossless
