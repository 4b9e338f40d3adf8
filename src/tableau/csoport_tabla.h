// The groups of rows that agree on a dependency's left side, one entry per group.
//
// An entry holds the dependency, one row of the group (its leader) and the hash of the group's
// key, the left-side symbol classes. The key itself is not stored: it is read from the leader's
// current classes, so an entry must be taken out before a class on its key changes and put back
// after. Open addressing with linear probing and backward-shift deletion keeps an entry at
// sixteen bytes and needs no tombstones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lossless {

class csoport_tabla {
 public:
  static constexpr std::int32_t kNincs = -1;

  csoport_tabla() : tabla_(16) {}

  // The leader of dependency `fuggoseg`'s group whose key hashes to `hash` and for which
  // `egyezik(leader)` holds, or kNincs.
  template <class Egyezik>
  std::int32_t keres(std::uint64_t hash, std::int32_t fuggoseg, Egyezik egyezik) const {
    for (auto i = hely(hash, fuggoseg); !ures(i); i = (i + 1) & maszk()) {
      ++probak_;
      const bejegyzes& b = tabla_.at(i);
      if (b.hash == hash && b.fuggoseg == fuggoseg && egyezik(b.sor)) return b.sor;
    }
    return kNincs;
  }

  // Adds a group that the table does not hold yet.
  void beszur(std::uint64_t hash, std::int32_t fuggoseg, std::int32_t sor);

  // Takes out the group that `keres` would find and returns its leader, or kNincs.
  template <class Egyezik>
  std::int32_t torol(std::uint64_t hash, std::int32_t fuggoseg, Egyezik egyezik) {
    for (auto i = hely(hash, fuggoseg); !ures(i); i = (i + 1) & maszk()) {
      ++probak_;
      const bejegyzes& b = tabla_.at(i);
      if (b.hash == hash && b.fuggoseg == fuggoseg && egyezik(b.sor)) {
        const std::int32_t sor = b.sor;
        kivesz(i);
        return sor;
      }
    }
    return kNincs;
  }

  std::size_t meret() const { return db_; }
  // Slots looked at so far, for tests that check the engine's cost.
  std::uint64_t probak() const { return probak_; }

 private:
  struct bejegyzes {
    std::uint64_t hash = 0;
    std::int32_t fuggoseg = kNincs;
    std::int32_t sor = kNincs;
  };

  std::size_t maszk() const { return tabla_.size() - 1; }
  // Blocks of different groups with the same key sum must not share a home slot.
  std::size_t hely(std::uint64_t hash, std::int32_t fuggoseg) const {
    return static_cast<std::size_t>(
               (hash + static_cast<std::uint64_t>(fuggoseg) * 0x9E3779B97F4A7C15ULL) >> 16) &
           maszk();
  }
  bool ures(std::size_t i) const { return tabla_.at(i).fuggoseg == kNincs; }
  void kivesz(std::size_t i);
  void novel();

  std::vector<bejegyzes> tabla_;  // its size is a power of two, at most half full
  std::size_t db_ = 0;
  mutable std::uint64_t probak_ = 0;
};

}  // namespace lossless
