// The chase, in time near-linear in the size of the tableau.
//
// The symbols of each column form classes that only ever merge (oszlop_osztalyok); a class holds
// "a" when any of its cells does. For every dependency, the rows that agree on its left side form
// a group, kept as one entry of a hash table keyed by the group's left-side classes
// (csoport_tabla). A row that joins a group is equated with the group's leader on the right side;
// the equations wait on a stack. Merging two classes changes the key of the rows of one class
// only, so just those rows are looked at again, and the smaller class is the one relinked: each
// cell is relinked a logarithmic number of times at most.
//
// The final classes are those of the pass-by-pass chase whatever the order of the steps, since
// both reach the least tableau that satisfies every dependency; so is the verdict. Every
// returned cell is (a, 0, j), or a "b" cell of its column: the one made for the class's root row.
#include <algorithm>
#include <stdexcept>

#include "tableau/csoport_tabla.h"
#include "tableau/nev_index.h"
#include "tableau/oszlop_osztalyok.h"
#include "tableau/szamlalo.h"
#include "tableau/tableau.h"

namespace lossless {
namespace {

// The distinct header positions of `nevek`: unknown names add nothing and repeats change nothing.
std::vector<std::size_t> oszlopok(const std::vector<std::string>& nevek, const nev_index& index) {
  std::vector<std::size_t> poz;
  for (const std::string& nev : nevek) {
    const std::size_t j = index.keres(nev);
    if (j != nev_index::kNincs && std::find(poz.begin(), poz.end(), j) == poz.end()) {
      poz.push_back(j);
    }
  }
  return poz;
}

std::uint64_t kever(std::uint64_t h, std::uint64_t x) {
  // splitmix64's finaliser over the running hash and the next value.
  std::uint64_t z = h ^ (x + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2));
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

class motor {
 public:
  motor(const std::vector<fuggoseg>& fuggosegek, const std::vector<std::string>& fejlec,
        const tablazat& t)
      : sorok_(t.size()),
        oszlopok_(fejlec.size()),
        osztalyok_(sorok_, oszlopok_),
        bal_szerint_(oszlopok_) {
    const nev_index index(fejlec);
    for (const fuggoseg& f : fuggosegek) {
      bal_.push_back(oszlopok(f.bal, index));
      jobb_.push_back(oszlopok(f.jobb, index));
      for (const std::size_t c : bal_.back()) bal_szerint_.at(c).push_back(szam32(bal_.size() - 1));
    }
    a_osztalyok(t);
  }

  void hajsza() {
    // At the start only the "a" class of a column can hold two rows, so a dependency's groups
    // come from the rows with "a" in its first left-side column; an empty left side takes all.
    for (std::size_t d = 0; d < bal_.size(); ++d) {
      const std::int32_t d32 = szam32(d);
      const std::vector<std::size_t>& bal = bal_.at(d);
      if (bal.empty()) {
        for (std::size_t r = 0; r < sorok_; ++r) csoportba(d32, szam32(r));
        continue;
      }
      const std::size_t c = bal.front();
      const std::int32_t elso = elso_a_.at(c);
      if (elso == csoport_tabla::kNincs) continue;
      std::int32_t sor = elso;
      do {
        csoportba(d32, sor);
        sor = osztalyok_.kovetkezo(sor, c);
      } while (sor != elso);
    }
    while (!egyenletek_.empty()) {
      const egyenlet e = egyenletek_.back();
      egyenletek_.pop_back();
      egyenlove_tesz(static_cast<std::size_t>(e.oszlop), e.egyik, e.masik);
    }
  }

  // Writes every cell's final symbol over the tableau it was built from.
  void kiir(tablazat& t) {
    for (std::size_t r = 0; r < sorok_; ++r) {
      sor_t& sor = t.at(r);
      for (std::size_t c = 0; c < oszlopok_; ++c) {
        const std::int32_t gy = osztalyok_.gyoker(szam32(r), c);
        const std::int32_t oszlop = szam32(c + 1);
        sor.at(c) = osztalyok_.van_a(gy, c) ? elem{'a', 0, oszlop} : elem{'b', gy + 1, oszlop};
      }
    }
  }

 private:
  struct egyenlet {  // twelve bytes: a star of thousands of rows queues millions of them
    std::int32_t oszlop;
    std::int32_t egyik;
    std::int32_t masik;
  };

  // The "a" cells of each column form one class; every "b" cell starts alone.
  void a_osztalyok(const tablazat& t) {
    elso_a_.assign(oszlopok_, csoport_tabla::kNincs);
    for (std::size_t r = 0; r < sorok_; ++r) {
      const sor_t& sor = t.at(r);
      if (sor.size() < oszlopok_) throw std::out_of_range("tableau row shorter than the header");
      const std::int32_t r32 = szam32(r);
      for (std::size_t c = 0; c < oszlopok_; ++c) {
        const elem& e = sor.at(c);
        const std::int32_t oszlop = szam32(c + 1);
        if (e == elem{'a', 0, oszlop}) {
          std::int32_t& elso = elso_a_.at(c);
          if (elso == csoport_tabla::kNincs) {
            elso = r32;
            osztalyok_.a_jelol(r32, c);
          } else {
            osztalyok_.egyesit(r32, elso, c);
          }
        } else if (e != elem{'b', r32 + 1, oszlop}) {
          throw std::invalid_argument("the chase takes the initial tableau only");
        }
      }
    }
  }

  // Reads row `sor`'s left-side classes for dependency d into `kulcs_` and returns their hash;
  // false when one of them holds no other row, since such a row can agree with no other and is
  // looked at again when that class grows.
  bool kulcs(std::int32_t d, std::int32_t sor, std::uint64_t& hash) {
    kulcs_.clear();
    hash = kever(0, static_cast<std::uint64_t>(d));
    for (const std::size_t c : bal_.at(static_cast<std::size_t>(d))) {
      const std::int32_t gy = osztalyok_.gyoker(sor, c);
      if (osztalyok_.meret(gy, c) < 2) return false;
      kulcs_.push_back(gy);
      hash = kever(hash, static_cast<std::uint64_t>(gy));
    }
    return true;
  }

  // Whether the leader's left-side classes are those in `kulcs_`.
  bool kulcsa(std::int32_t d, std::int32_t vezeto) {
    const std::vector<std::size_t>& bal = bal_.at(static_cast<std::size_t>(d));
    for (std::size_t i = 0; i < bal.size(); ++i) {
      if (osztalyok_.gyoker(vezeto, bal.at(i)) != kulcs_.at(i)) return false;
    }
    return true;
  }

  // Puts the row into its group for dependency d, equating it with the leader on the right side.
  void csoportba(std::int32_t d, std::int32_t sor) {
    std::uint64_t h = 0;
    if (!kulcs(d, sor, h)) return;
    const std::int32_t vezeto =
        csoportok_.keres(h, d, [&](std::int32_t l) { return kulcsa(d, l); });
    if (vezeto == csoport_tabla::kNincs) {
      csoportok_.beszur(h, d, sor);
    } else if (vezeto != sor) {
      for (const std::size_t c : jobb_.at(static_cast<std::size_t>(d))) {
        egyenletek_.push_back({static_cast<std::int32_t>(c), sor, vezeto});
      }
    }
  }

  void csoportbol_ki(std::int32_t d, std::int32_t sor) {
    std::uint64_t h = 0;
    if (!kulcs(d, sor, h)) return;  // such a row is in no group
    csoportok_.torol(h, d, [&](std::int32_t l) { return kulcsa(d, l); });
  }

  void egyenlove_tesz(std::size_t c, std::int32_t egyik, std::int32_t masik) {
    std::int32_t kisebb = osztalyok_.gyoker(egyik, c);
    std::int32_t nagyobb = osztalyok_.gyoker(masik, c);
    if (kisebb == nagyobb) return;
    if (osztalyok_.meret(kisebb, c) > osztalyok_.meret(nagyobb, c)) std::swap(kisebb, nagyobb);
    const std::vector<std::int32_t>& fuggok = bal_szerint_.at(c);
    if (fuggok.empty()) {
      osztalyok_.egyesit(kisebb, nagyobb, c);
      return;
    }
    // The rows of the smaller class get a new key: out of their groups before the merge, back in
    // after it. A class of one that absorbs another of one keeps its key, but may now be grouped.
    tagok_.clear();
    std::int32_t tag = kisebb;
    do {
      tagok_.push_back(tag);
      tag = osztalyok_.kovetkezo(tag, c);
    } while (tag != kisebb);
    if (osztalyok_.meret(nagyobb, c) == 1) tagok_.push_back(nagyobb);
    // A class of one kept its row out of every group keyed on this column.
    if (osztalyok_.meret(kisebb, c) > 1) {
      for (const std::int32_t sor : tagok_) {
        for (const std::int32_t d : fuggok) csoportbol_ki(d, sor);
      }
    }
    osztalyok_.egyesit(kisebb, nagyobb, c);
    for (const std::int32_t sor : tagok_) {
      for (const std::int32_t d : fuggok) csoportba(d, sor);
    }
  }

  std::size_t sorok_;
  std::size_t oszlopok_;
  oszlop_osztalyok osztalyok_;
  std::vector<std::vector<std::size_t>> bal_;           // left-side columns per dependency
  std::vector<std::vector<std::size_t>> jobb_;          // right-side columns per dependency
  std::vector<std::vector<std::int32_t>> bal_szerint_;  // dependencies per left-side column
  csoport_tabla csoportok_;
  std::vector<egyenlet> egyenletek_;
  std::vector<std::int32_t> tagok_;
  std::vector<std::int32_t> kulcs_;   // the left-side classes of the row being grouped
  std::vector<std::int32_t> elso_a_;  // per column, the first row with "a", or kNincs
};

}  // namespace

tablazat fuggoseg_ellenorzes(const std::vector<fuggoseg>& fuggosegek,
                             const std::vector<std::string>& fejlec, tablazat t) {
  motor m(fuggosegek, fejlec, t);
  m.hajsza();
  m.kiir(t);
  return t;
}

}  // namespace lossless
