// Attribute name -> header position, for headers of millions of names.
//
// Names are hashed with the run's secret key (siphash.h), so no input makes the probes long.
// Open addressing over one flat array of (hash, position) pairs: no allocation per name, and a
// lookup touches one or two cache lines before it compares bytes. The names themselves stay in
// the header, which must outlive the index and only grow while the index is in use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lossless {

class nev_index {
 public:
  static constexpr std::size_t kNincs = static_cast<std::size_t>(-1);

  // Room for `varhato` names is made at once, so that no growing rehashes them.
  explicit nev_index(const std::vector<std::string>& fejlec, std::size_t varhato = 0);

  // The position of `nev` in the header, or kNincs.
  std::size_t keres(std::string_view nev) const;

  // Appends `nev` to the header unless it is there already; true when it was appended.
  bool felvesz(std::string_view nev, std::vector<std::string>& fejlec);

 private:
  // Eight bytes: 32 bits of the hash, and the position (a header has fewer than 2^32
  // names, since its columns are numbered in 32 bits).
  struct rekesz {
    std::uint32_t hash = 0;
    std::uint32_t hely = kUres;
  };
  static constexpr std::uint32_t kUres = static_cast<std::uint32_t>(-1);

  std::size_t rekeszt_keres(std::string_view nev, std::uint64_t hash) const;
  void beir(std::size_t i, std::uint64_t hash, std::size_t hely);
  void novel(std::size_t meret);

  const std::vector<std::string>* fejlec_;
  std::vector<rekesz> rekeszek_;  // a power of two in size, at most half full
  std::size_t db_ = 0;
};

}  // namespace lossless
