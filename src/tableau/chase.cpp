// The chase, in time near-linear in the size of the tableau, whatever the input.
//
// The symbols of each column form classes that only ever merge (oszlop_osztalyok); a class holds
// "a" when any of its cells does. Dependencies with the same left-side columns form one group
// (hajsza_terv). For a group with left side X, the rows that agree on X form blocks; each block
// is one entry of a hash table (csoport_tabla) under its key, the sum over X of a keyed hash of
// (column, class root). A row counts for a group only when none of its X classes is a single
// cell, since such a row agrees with no other; a counter per (row, group) says how many are.
//
// Two rows of one block share their class in every column of X, so when a class merges into
// another, the blocks whose key names it are exactly the blocks led by a row of that class: their
// keys change by one term, in O(1), and no left side is read again. A block that then meets
// another of equal key (compared in full, so a hash collision costs time, never a wrong result)
// merges with it, and the two leaders are made equal on the group's right side. Every class
// merge relinks the smaller class, so a cell moves O(log R) times.
//
// Cost, for R rows, H header columns, G groups and the total L of their left-side columns: time
// O(n + R (H + L) + M log R + s) where n is the input's size, M the merges and s the key updates:
// each relinked cell updates one key per group naming its column on the left; memory
// O(n + R (H + G) + M'), M' the merges in columns outside the header. The groups make duplicated
// dependencies free, and the counters keep a long left side from being read once per merge.
//
// The final classes are those of the pass-by-pass chase whatever the order of the steps, since
// both reach the least tableau that satisfies every dependency; so is the verdict. Every returned
// "b" cell is the one made for the lowest row of its class.
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "tableau/csoport_tabla.h"
#include "tableau/hajsza.h"
#include "tableau/hajsza_terv.h"
#include "tableau/oszlop_osztalyok.h"
#include "tableau/siphash.h"
#include "tableau/szamlalo.h"

namespace lossless {
namespace {

std::uint64_t kever(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// Saturating arithmetic for the memory estimate.
std::size_t szoroz(std::size_t a, std::size_t b) {
  if (a != 0 && b > std::numeric_limits<std::size_t>::max() / a) {
    return std::numeric_limits<std::size_t>::max();
  }
  return a * b;
}
std::size_t osszead(std::size_t a, std::size_t b) {
  return b > std::numeric_limits<std::size_t>::max() - a ? std::numeric_limits<std::size_t>::max()
                                                         : a + b;
}

class motor {
 public:
  motor(const hajsza_terv& terv, const tablazat& t, std::vector<osszevonas>* naplo)
      : terv_(terv),
        sorok_(t.size()),
        osztalyok_(sorok_, terv.fejlec_oszlopok),
        naplo_(naplo),
        mag_(futasi_kulcs().k1) {
    a_osztalyok(t);
  }

  void hajsza() {
    if (sorok_ < 2) return;  // no pair of rows, nothing to chase
    const std::size_t g_db = terv_.csoportok.size();
    allapot_.assign(szoroz(g_db, sorok_), 0);
    kulcs_.assign(allapot_.size(), 0);
    for (std::size_t g = 0; g < g_db; ++g) {
      const std::vector<std::int32_t>& bal = terv_.csoportok.at(g).bal;
      const std::int32_t g32 = szam32(g);
      for (std::size_t r = 0; r < sorok_; ++r) {
        const std::int32_t r32 = szam32(r);
        std::int32_t egyedul = 0;
        for (const std::int32_t c : bal) {
          const auto oszlop = static_cast<std::size_t>(c);
          if (osztalyok_.meret(osztalyok_.gyoker(r32, oszlop), oszlop) < 2) ++egyedul;
        }
        if (egyedul > 0) {
          allapot_.at(hely(g32, r32)) = -egyedul;
        } else {
          allapot_.at(hely(g32, r32)) = r32;
          kulcs_.at(hely(g32, r32)) = kulcs(g32, r32);
          blokkba(g32, r32);
        }
      }
    }
    while (!teendok_.empty()) {
      const teendo t = teendok_.back();
      teendok_.pop_back();
      const fuggoseg_csoport& cs = terv_.csoportok.at(static_cast<std::size_t>(t.csoport));
      for (std::size_t i = 0; i < cs.jobb.size(); ++i) {
        egyenlove_tesz(static_cast<std::size_t>(cs.jobb.at(i)), t.egyik, t.masik, cs.ok.at(i));
      }
    }
  }

  // Writes every header cell's final symbol over the tableau it was built from.
  void kiir(tablazat& t) {
    for (std::size_t r = 0; r < sorok_; ++r) {
      sor_t& sor = t.at(r);
      const std::int32_t r32 = szam32(r);
      for (std::size_t c = 0; c < terv_.fejlec_oszlopok; ++c) {
        const std::int32_t gy = osztalyok_.gyoker(r32, c);
        const std::int32_t oszlop = szam32(c + 1);
        if (osztalyok_.van_a(gy, c)) {
          sor.at(c) = elem{'a', 0, oszlop};
        } else {
          // Rows come in order, so the first row to ask is the lowest of the class.
          sor.at(c) = elem{'b', osztalyok_.kepviselo(gy, c, r32) + 1, oszlop};
        }
      }
    }
  }

  bool mind_a_sor(std::int32_t r) {
    for (std::size_t c = 0; c < terv_.fejlec_oszlopok; ++c) {
      if (!osztalyok_.van_a(osztalyok_.gyoker(r, c), c)) return false;
    }
    return true;
  }

 private:
  struct teendo {  // rows that agree on the group's left side, to be made equal on its right
    std::int32_t csoport;
    std::int32_t egyik;
    std::int32_t masik;
  };
  struct ujra {  // a block to put back into the table after a merge
    std::int32_t csoport;
    std::int32_t sor;
    bool uj;  // the row has just come to count for the group: its key is read in full
  };

  std::size_t hely(std::int32_t g, std::int32_t r) const {
    return static_cast<std::size_t>(g) * sorok_ + static_cast<std::size_t>(r);
  }

  std::uint64_t tag_hash(std::size_t c, std::int32_t gyoker) const {
    return kever(((static_cast<std::uint64_t>(c) << 32) | static_cast<std::uint32_t>(gyoker)) ^
                 mag_);
  }

  std::uint64_t kulcs(std::int32_t g, std::int32_t r) {
    std::uint64_t k = 0;
    for (const std::int32_t c : terv_.csoportok.at(static_cast<std::size_t>(g)).bal) {
      const auto oszlop = static_cast<std::size_t>(c);
      k += tag_hash(oszlop, osztalyok_.gyoker(r, oszlop));
    }
    return k;
  }

  // The "a" cells of each column form one class; every "b" cell starts alone.
  void a_osztalyok(const tablazat& t) {
    std::vector<std::int32_t> elso_a(terv_.fejlec_oszlopok, -1);
    for (std::size_t r = 0; r < sorok_; ++r) {
      const sor_t& sor = t.at(r);
      if (sor.size() < terv_.fejlec_oszlopok) {
        throw std::out_of_range("tableau row shorter than the header");
      }
      const std::int32_t r32 = szam32(r);
      for (std::size_t c = 0; c < terv_.fejlec_oszlopok; ++c) {
        const elem& e = sor.at(c);
        const std::int32_t oszlop = szam32(c + 1);
        if (e == elem{'a', 0, oszlop}) {
          std::int32_t& elso = elso_a.at(c);
          if (elso < 0) {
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

  // The leader of the block that row r belongs to for group g.
  std::int32_t vezeto(std::int32_t g, std::int32_t r) {
    for (;;) {
      std::int32_t& szulo = allapot_.at(hely(g, r));
      if (szulo == r) return r;
      const std::int32_t nagyszulo = allapot_.at(hely(g, szulo));
      szulo = nagyszulo;
      r = nagyszulo;
    }
  }

  bool egyezik(std::int32_t g, std::int32_t egyik, std::int32_t masik) {
    for (const std::int32_t c : terv_.csoportok.at(static_cast<std::size_t>(g)).bal) {
      const auto oszlop = static_cast<std::size_t>(c);
      if (osztalyok_.gyoker(egyik, oszlop) != osztalyok_.gyoker(masik, oszlop)) return false;
    }
    return true;
  }

  // Puts the block led by row r into the table, or merges it with the block of equal key.
  void blokkba(std::int32_t g, std::int32_t r) {
    const std::uint64_t k = kulcs_.at(hely(g, r));
    const std::int32_t masik = tabla_.keres(k, g, [&](std::int32_t l) { return egyezik(g, l, r); });
    if (masik == csoport_tabla::kNincs) {
      tabla_.beszur(k, g, r);
    } else {
      allapot_.at(hely(g, r)) = masik;
      teendok_.push_back({g, masik, r});
    }
  }

  void egyenlove_tesz(std::size_t c, std::int32_t egyik, std::int32_t masik, std::int32_t ok) {
    std::int32_t kisebb = osztalyok_.gyoker(egyik, c);
    std::int32_t nagyobb = osztalyok_.gyoker(masik, c);
    if (kisebb == nagyobb) return;  // already one symbol: nothing is queued or done
    if (naplo_ != nullptr) naplo_->push_back({ok, egyik, masik, szam32(c)});
    if (osztalyok_.meret(kisebb, c) > osztalyok_.meret(nagyobb, c)) std::swap(kisebb, nagyobb);
    const std::vector<std::int32_t>& csoportok = terv_.bal_szerint.at(c);
    if (csoportok.empty()) {
      osztalyok_.egyesit(kisebb, nagyobb, c);
      return;
    }
    const bool kisebb_egyedul = osztalyok_.meret(kisebb, c) == 1;
    const bool nagyobb_egyedul = osztalyok_.meret(nagyobb, c) == 1;
    const std::uint64_t kulonbseg = tag_hash(c, nagyobb) - tag_hash(c, kisebb);
    ujrak_.clear();
    std::int32_t tag = kisebb;
    do {
      for (const std::int32_t g : csoportok) {
        std::int32_t& all = allapot_.at(hely(g, tag));
        if (all == tag) {
          // A leader: its block leaves the table and comes back under the new key.
          tabla_.torol(kulcs_.at(hely(g, tag)), g, [&](std::int32_t l) { return l == tag; });
          kulcs_.at(hely(g, tag)) += kulonbseg;
          ujrak_.push_back({g, tag, false});
        } else if (all < 0 && kisebb_egyedul && ++all == 0) {
          all = tag;
          ujrak_.push_back({g, tag, true});
        }
      }
      tag = osztalyok_.kovetkezo(tag, c);
    } while (tag != kisebb);
    if (nagyobb_egyedul) {
      for (const std::int32_t g : csoportok) {
        std::int32_t& all = allapot_.at(hely(g, nagyobb));
        if (++all == 0) {
          all = nagyobb;
          ujrak_.push_back({g, nagyobb, true});
        }
      }
    }
    osztalyok_.egyesit(kisebb, nagyobb, c);
    for (const ujra& u : ujrak_) {
      if (u.uj) kulcs_.at(hely(u.csoport, u.sor)) = kulcs(u.csoport, u.sor);
      blokkba(u.csoport, u.sor);
    }
  }

  const hajsza_terv& terv_;
  std::size_t sorok_;
  oszlop_osztalyok osztalyok_;
  std::vector<osszevonas>* naplo_;
  std::uint64_t mag_;
  // Per (group, row): >= 0, the row counts and this links it towards its block's leader (a
  // leader links to itself); < 0, minus the number of its left-side classes that are alone.
  std::vector<std::int32_t> allapot_;
  std::vector<std::uint64_t> kulcs_;  // per (group, row), the key of the block it leads
  csoport_tabla tabla_;
  std::vector<teendo> teendok_;
  std::vector<ujra> ujrak_;
};

}  // namespace

hajsza_eredmeny hajszol(const std::vector<fuggoseg>& fuggosegek,
                        const std::vector<std::string>& fejlec, tablazat t,
                        std::vector<osszevonas>* naplo) {
  const hajsza_terv terv = terv_keszit(fuggosegek, fejlec);
  motor m(terv, t, naplo);
  m.hajsza();
  hajsza_eredmeny e;
  e.oszlopok = terv.oszlopok;
  for (std::size_t r = 0; r < t.size() && e.mind_a_sor < 0; ++r) {
    if (m.mind_a_sor(szam32(r))) e.mind_a_sor = szam32(r);
  }
  m.kiir(t);
  e.vegso = std::move(t);
  return e;
}

tablazat fuggoseg_ellenorzes(const std::vector<fuggoseg>& fuggosegek,
                             const std::vector<std::string>& fejlec, tablazat t) {
  return hajszol(fuggosegek, fejlec, std::move(t), nullptr).vegso;
}

std::size_t hajsza_memoria(std::size_t sorok, const std::vector<std::string>& fejlec,
                           const std::vector<fuggoseg>& fuggosegek) {
  const hajsza_terv terv = terv_keszit(fuggosegek, fejlec);
  // The tableau (12 bytes a cell and a row's own vector), the classes (13 bytes a cell) and the
  // key and state of every (group, row).
  std::size_t b = szoroz(szoroz(sorok, fejlec.size()), sizeof(elem) + 13);
  b = osszead(b, szoroz(sorok, sizeof(sor_t)));
  b = osszead(b, szoroz(szoroz(sorok, terv.csoportok.size()), 12));
  return b;
}

}  // namespace lossless
