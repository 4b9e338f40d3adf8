// The chase, in time near-linear in the input and the merges times the left sides per column.
//
// The symbols of each column form classes that only ever merge (oszlop_osztalyok); a class holds
// "a" when any of its cells does. The tableau is sparse: a row holds its "a" cells and the cells
// that merged; a cell that is a row's own "b" is never stored, agrees with no other row, and so
// keeps the row out of every block of a left side naming its column. Each row counts its columns
// whose class holds "a"; a merge of a class without "a" into one with it adds one to each of its
// rows (every cell gains "a" once), and the verdict is whether some row reaches the header's
// width. `lossless` stops there: the verdict cannot change after it. Dependencies with the same
// left-side columns form one group (hajsza_terv), so duplicated dependencies cost nothing. For a
// group with left side X, the rows that agree on X form blocks; a block's rows are made equal on
// the group's right side. A row counts for a group only when none of its X classes is a single
// cell, since such a row agrees with no other. Two rows of one block share their class in every
// column of X, so when a class merges into another, the blocks that change are exactly those of the
// smaller class's rows.
//
// - X of one column: the blocks are that column's classes. A merge there makes the two rows equal
//   on the right side: one queued item, no state at all.
// - X of two to kRovid columns: each block is one entry of a hash table (csoport_tabla) under its
//   key, a sum over X of a keyed hash of (column, class root). A merge takes the blocks of the
//   smaller class's rows out, and puts them back under keys read in full, O(kRovid) each; a block
//   that meets another of equal key (compared in full, so a collision costs time, never a wrong
//   result) merges with it, and the two leaders are made equal on the right side.
// - Longer X: reading X in full on every merge would cost rows x |X|^2 on a long left side whose
//   classes change one at a time. Instead a leader keeps its block's key, which a merge updates
//   by one term in O(1), and a pair (group, row) whose classes are leaving their single cells
//   keeps how many still are (sor_allapotok). A pair gets that count when a merge first makes one
//   of its cells leave a single cell, read then in O(|X|); a member of a block formed at the
//   start has no state at all (a merge of its classes moves the whole block, through its leader).
//
// The start. Nothing is merged yet, so a row counts for a group exactly when X lies in its
// signature: its "a" columns whose class is not a single cell (and that lie on a left side that
// can apply). Rows of one signature count for the same groups and form one block with every
// other row that counts, so the groups are found per signature, by counting per group the
// signature's columns that it names: the rows never meet the groups one by one. A signature's
// rows are made equal in a right-side column once, whatever number of groups name it; each group
// then equates its leader with the signature's first row. The older engine kept a state per
// (group, row) here, R steps and 12 bytes a row for a group that every row counts for.
//
// Cost, for n input bytes, m merges, R rows and G the most groups that name one column on the
// left. A cell is stored when it holds "a" at the start (n at most) or when a merge touches it
// (two a merge), so O(n + m) cells. Every merge relinks the smaller class, so a cell moves
// O(log R) times; each move costs one step per group naming its column on the left (O(1) for a
// long X, O(kRovid) for a short one, O(|X|) once per pair that gets a count; the short groups
// are at most k^3 lookups instead, for a row with k columns of more than one; a cell leaving its
// single cell visits a watched group only through the pairs waiting on it, O(|X|) a pair in
// all), and a block merge costs its group's right side, paid by the merges it makes or by the one
// equation it finds already true. Each cell gains "a" once. At the start: the signatures' columns
// times G, and per (group, signature) that counts its group's right side; each row is equated once
// per right-side column of its signature's groups, every such equation a merge (m) or a cell
// already stored (n + m). So:
//   time O((n + m) G log R + s G + h),  memory O(n + m + G + P),
// s the signatures' columns beyond the run each shares at its start with the one before it,
// the signatures sorted by their columns (at most n; the columns most rows hold come first, so
// rows that share most of their schema pay for the shared part once, whatever their order), h the
// (group, signature) pairs that count times their right sides (for a signature of one row, the
// groups complete on its shared run count once for the run, and then as their distinct
// (leader, column) pairs: many groups of one right side cost it one equation a row), P the pairs
// that got a count or a watch of their own. The verdict alone (`vesztesegmentes_e`) first drops
// twin rows (ikrek_nelkul), so it costs the distinct schemas. Nothing is rows x columns: an input
// of one-name schemas costs its names.
//
// Groups that can never apply cost nothing: a header column on no right side keeps its classes
// as they start, so a left side naming one where fewer than two rows hold "a" never counts for
// a row, and merges do not visit it (elo_csoportok; bench `lhsscand`, N left sides Ui,D beside
// N rows whose D cells merge, is linear so).
//
// Watched cells. A short left side that names a header column on no right side (its watched
// column) can complete only for the rows holding "a" there, and only by cells that leave their
// single cells. Such a group is not asked on every merge: a pair (group, row) that does not count
// waits on one single cell of its left side and is visited only when that cell leaves its single
// cell; it then scans forward along the left side for the next single cell (so its scans cost its
// left side once in all) and goes into the table of blocks when there is none. The pairs whose
// watched cell is single wait for ever and are never stored; the rows holding "a" there wait per
// signature (one watch per (group, signature), on the first column of the left side that the
// signature lacks, found at the start beside the signatures' groups; none where the signature
// lacks a header column on no right side, whose single cells stay single, so that rows beside
// many left sides over such columns cost no watches: `minden_par` in chase_test), and a pair that
// moved on from there waits alone, keyed by its row's cell (figyelo_tabla). So for these groups a
// cell that leaves a single cell costs the pairs waiting on it, each pair at most |X| visits, and
// nothing for the pairs that never come near counting (bench `lhsscanw`: N left sides Vj,D beside N
// rows whose D cells merge, N^2 before, linear now). Adding the watched groups' columns to the
// signatures keeps "single at the start" readable from them.
//
// Short left sides found by their columns. Many left sides over few columns (`randfew`: 30
// columns, 32,000 left sides) put thousands of groups on each column's list, while a row counts
// only for those whose columns all hold cells of more than one in it. Each row keeps a list of
// such columns (those some short group names, added as its cells leave their single cells), and
// the short groups sit in a table keyed by their columns. A row with k such columns has at most
// k + k(k-1)/2 + k(k-1)(k-2)/6 short left sides through a given one, so a cell that leaves its
// single cell, and a row whose block moves, look those up instead of walking the column's list
// whenever that is fewer; the groups found are taken in the list's order, so the steps and the
// log are what the walk would give. Where no column names at least kHosszuLista short groups,
// neither the table nor the lists are kept.
//
// What remains is the factor G where rows hold many such columns: the walk is then the cheaper
// of the two, and a cell that changes class visits every group that counts for its row, the
// congruence closure's own cost over rows x counting left sides (`randfew` chased to its end,
// for a certificate of a lossy input, holds 18 of its 30 columns in the average row it asks
// about). Watching every group was tried: where every column can change, each pair's first visit
// stores a watch that costs more than the ask it saves, twice the instructions on `randfew` and
// a tenth more on `random`. And h is still rows x left sides where every row counts for groups
// of many leaders or right sides and no two rows share a signature. Equations are never queued: an
// item names two rows of one block, and each of its columns is merged at once or skipped when
// already one class.
//
// The final classes are those of the pass-by-pass chase whatever the order of the steps, since
// both reach the least tableau that satisfies every dependency; so is the verdict. Every returned
// "b" cell is the one made for the lowest row of its class.
#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <new>
#include <span>
#include <stdexcept>

#include "tableau/csoport_tabla.h"
#include "tableau/figyelo_tabla.h"
#include "tableau/hajsza.h"
#include "tableau/hajsza_terv.h"
#include "tableau/nev_index.h"
#include "tableau/oszlop_osztalyok.h"
#include "tableau/siphash.h"
#include "tableau/sor_allapotok.h"
#include "tableau/szamlalo.h"

namespace lossless {
namespace {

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

// Per row, its header columns that hold "a" at the start, ascending and each once: all the
// engine reads of the initial tableau, whose other cells are each row's own "b".
struct kezdo_a {
  std::vector<std::size_t> kezdet{0};  // row r's columns are [kezdet[r], kezdet[r + 1])
  std::vector<std::int32_t> oszlopok;
  std::size_t sorok() const { return kezdet.size() - 1; }
};

// Reads the "a" cells of a tableau made by tablazat_feltolt, and refuses any other tableau.
kezdo_a tablazatbol(const tablazat& t, std::size_t fejlec_oszlopok) {
  kezdo_a k;
  k.kezdet.reserve(t.size() + 1);
  for (std::size_t r = 0; r < t.size(); ++r) {
    const sor_t& sor = t.at(r);
    if (sor.size() < fejlec_oszlopok)
      throw std::out_of_range("tableau row shorter than the header");
    const std::int32_t r32 = szam32(r);
    for (std::size_t c = 0; c < fejlec_oszlopok; ++c) {
      const elem& e = sor.at(c);
      const std::int32_t oszlop = szam32(c + 1);
      if (e == elem{'a', 0, oszlop}) {
        k.oszlopok.push_back(szam32(c));
      } else if (e != elem{'b', r32 + 1, oszlop}) {
        throw std::invalid_argument("the chase takes the initial tableau only");
      }
    }
    k.kezdet.push_back(k.oszlopok.size());
  }
  return k;
}

// The "a" cells straight from the schemas, in time proportional to their names.
kezdo_a semakbol(const std::vector<sema>& semak, const std::vector<std::string>& fejlec,
                 const nev_index& index) {
  kezdo_a k;
  k.kezdet.reserve(semak.size() + 1);
  std::vector<std::size_t> utolso(fejlec.size(), 0);  // the last row (1-based) naming a column
  for (std::size_t i = 0; i < semak.size(); ++i) {
    const std::size_t eleje = k.oszlopok.size();
    const sema& s = semak[i];
    index.keres_sorban(
        s.size(), [&](std::size_t n) -> std::string_view { return s[n]; },
        [&](std::size_t, std::size_t j) {
          if (j == nev_index::kNincs || utolso[j] == i + 1) return;
          utolso[j] = i + 1;
          k.oszlopok.push_back(szam32(j));
        });
    std::sort(k.oszlopok.begin() + static_cast<std::ptrdiff_t>(eleje), k.oszlopok.end());
    k.kezdet.push_back(k.oszlopok.size());
  }
  return k;
}

// The rows of `k` that the verdict needs, twins left out. A header column on no side of a kept
// group (`terv`) is idle: its cells never change and no block looks at them, so the chase of the
// other columns goes the same without it, and a row ends all "a" when those columns end all "a"
// and it held "a" in every idle one. Rows with the same "a" columns outside the idle ones are
// twins: swapping two maps the initial tableau of the other columns onto itself (their "b"
// symbols renamed), and its final tableau is unique, so one twin ends all "a" there exactly when
// the other does. Nor does a twin change the other rows: copied from its row, cell for cell, it
// agrees with every row the row agrees with, so the rest's final tableau with that copy added
// satisfies every dependency, and the chase with the twin makes no merge among the others beyond
// theirs alone. So one row stands for its twins, holding "a" in every idle column when one of
// them did (which changes nothing else) and in none otherwise. Linear in the cells: a keyed hash
// per row, lists compared in full on equal hashes; only the verdict may be read from the result.
kezdo_a ikrek_nelkul(const kezdo_a& k, const hajsza_terv& terv) {
  const std::size_t h = terv.fejlec_oszlopok;
  std::vector<std::uint8_t> el(h, 0);
  for (const fuggoseg_csoport& cs : terv.csoportok) {
    for (const std::span<const std::int32_t> oldal : {cs.bal, cs.jobb}) {
      for (const std::int32_t c : oldal) {
        if (static_cast<std::size_t>(c) < h) el[static_cast<std::size_t>(c)] = 1;
      }
    }
  }
  std::vector<std::int32_t> tetlen;  // the idle columns, ascending
  for (std::size_t c = 0; c < h; ++c) {
    if (el[c] == 0) tetlen.push_back(szam32(c));
  }
  // The rows kept, their columns outside the idle ones, and whether one of their twins held "a"
  // in every idle column.
  kezdo_a ki;
  std::vector<std::uint8_t> teljes;
  std::size_t meret = 16;
  while (meret < 2 * k.sorok()) meret *= 2;
  std::vector<std::int32_t> tabla(meret, -1);  // rows of `ki`, a power of two, at most half full
  std::vector<std::uint64_t> hashek;           // per row of `ki`
  const std::uint64_t mag = futasi_kulcs().k0;
  const auto sor_at = [](const kezdo_a& x, std::size_t r) {
    return std::span<const std::int32_t>(x.oszlopok)
        .subspan(x.kezdet[r], x.kezdet[r + 1] - x.kezdet[r]);
  };
  std::vector<std::int32_t> sor;
  for (std::size_t r = 0; r < k.sorok(); ++r) {
    sor.clear();
    std::size_t tetlen_a = 0;
    for (const std::int32_t c : sor_at(k, r)) {
      if (el[static_cast<std::size_t>(c)] != 0) {
        sor.push_back(c);
      } else {
        ++tetlen_a;
      }
    }
    const std::uint8_t mind = tetlen_a == tetlen.size() ? 1 : 0;
    std::uint64_t x = kever(sor.size() ^ mag);
    for (const std::int32_t c : sor) x = kever(x ^ static_cast<std::uint32_t>(c)) + mag;
    std::size_t i = static_cast<std::size_t>(x) & (meret - 1);
    bool iker = false;
    for (; tabla[i] >= 0; i = (i + 1) & (meret - 1)) {
      const auto j = static_cast<std::size_t>(tabla[i]);
      const std::span<const std::int32_t> masik = sor_at(ki, j);
      if (hashek[j] == x && std::equal(sor.begin(), sor.end(), masik.begin(), masik.end())) {
        iker = true;
        teljes[j] |= mind;
        break;
      }
    }
    if (iker) continue;
    tabla[i] = szam32(ki.sorok());
    hashek.push_back(x);
    teljes.push_back(mind);
    ki.oszlopok.insert(ki.oszlopok.end(), sor.begin(), sor.end());
    ki.kezdet.push_back(ki.oszlopok.size());
  }
  if (tetlen.empty()) return ki;
  // The idle columns back into the rows that stand for a twin holding them all: each such row
  // is paid for by that twin's own cells.
  kezdo_a vegso;
  vegso.kezdet.reserve(ki.kezdet.size());
  for (std::size_t r = 0; r < ki.sorok(); ++r) {
    const std::span<const std::int32_t> s = sor_at(ki, r);
    if (teljes[r] == 0) {
      vegso.oszlopok.insert(vegso.oszlopok.end(), s.begin(), s.end());
    } else {
      std::merge(s.begin(), s.end(), tetlen.begin(), tetlen.end(),
                 std::back_inserter(vegso.oszlopok));
    }
    vegso.kezdet.push_back(vegso.oszlopok.size());
  }
  return vegso;
}

// The header of the compact input: each name's column, -1 for names no schema holds; and the
// "a" cells, each schema's columns.
struct tomor_fejlec {
  std::vector<std::int32_t> oszlop;
  std::size_t oszlopok = 0;
  kezdo_a a;
};

tomor_fejlec tomor_semak(const tomor_bemenet& be) {
  tomor_fejlec f;
  f.oszlop.assign(be.nevek.meret(), -1);
  for (const std::uint32_t n : be.sema_nevek) {
    std::int32_t& c = f.oszlop[n];
    if (c < 0) c = szam32(f.oszlopok++);
  }
  f.a.kezdet.reserve(be.semak() + 1);
  f.a.oszlopok.reserve(be.sema_nevek.size());
  std::vector<std::size_t> utolso(f.oszlopok, 0);
  for (std::size_t i = 0; i < be.semak(); ++i) {
    const std::size_t eleje = f.a.oszlopok.size();
    for (std::size_t k = be.sema_kezdet[i]; k < be.sema_kezdet[i + 1]; ++k) {
      const std::int32_t c = f.oszlop[be.sema_nevek[k]];
      const auto j = static_cast<std::size_t>(c);
      if (utolso[j] == i + 1) continue;
      utolso[j] = i + 1;
      f.a.oszlopok.push_back(c);
    }
    std::sort(f.a.oszlopok.begin() + static_cast<std::ptrdiff_t>(eleje), f.a.oszlopok.end());
    f.a.kezdet.push_back(f.a.oszlopok.size());
  }
  return f;
}

class motor {
 public:
  // With `megall`, the chase stops at the first row that is all "a": the verdict is known, and
  // only the verdict may be read then.
  motor(const hajsza_terv& terv, const kezdo_a& k, std::vector<osszevonas>* naplo, bool megall,
        bool ritka = false)
      : terv_(terv),
        sorok_(k.sorok()),
        osztalyok_(sorok_, terv.fejlec_oszlopok, k.oszlopok.size(), ritka),
        naplo_(naplo),
        mag_(futasi_kulcs().k1),
        megall_(megall) {
    a_osztalyok(k);
    if (!kesz_) {
      elo_csoportok();
      nem_egyedul_kezd(k);
      alairasok(k);
    }
  }

  void hajsza() {
    if (sorok_ < 2 || kesz_) return;  // no pair of rows, or the verdict known at the start
    figyelok();
    kezdo_blokkok();
    feldolgoz();
  }

  // Works the queue off: each item's merges and the items they bring, depth first.
  [[gnu::flatten]] void feldolgoz() {
    while (!teendok_.empty() && !kesz_) {
      const teendo t = teendok_.back();
      teendok_.pop_back();
      if (t.masik == kEgeszOsztaly) {
        // Every row of the class, as it stands now, agrees with `egyik` on the one column.
        const auto c = static_cast<std::size_t>(
            terv_.csoportok.at(static_cast<std::size_t>(t.csoport)).bal.front());
        std::int32_t tag = osztalyok_.kovetkezo(t.egyik, c);
        while (tag != t.egyik && !kesz_) {
          ++lepesek_;
          egyenlove(t.csoport, t.egyik, tag);
          tag = osztalyok_.kovetkezo(tag, c);
        }
        continue;
      }
      egyenlove(t.csoport, t.egyik, t.masik);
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

  // Elementary steps so far: left-side reads, key updates, right-side equations, table probes.
  std::uint64_t osszevonasok() const { return osszevonasok_; }

  std::uint64_t lepesek() const {
    return lepesek_ + tabla_.probak() + allapotok_.probak() + figyelt_.probak();
  }

  // Row by row, each outside column's value: the lowest row of the cell's class, 1-based.
  std::vector<std::int32_t> kulso_ertekek() {
    const std::size_t h = terv_.fejlec_oszlopok;
    const std::size_t k = terv_.oszlopok - h;
    std::vector<std::int32_t> ertek(sorok_ * k);
    std::vector<std::int32_t> kep(sorok_, -1);
    for (std::size_t j = 0; j < k; ++j) {
      std::fill(kep.begin(), kep.end(), -1);
      for (std::size_t r = 0; r < sorok_; ++r) {
        const std::int32_t gy = osztalyok_.gyoker(szam32(r), h + j);
        std::int32_t& x = kep.at(static_cast<std::size_t>(gy));
        if (x < 0) x = szam32(r);  // rows come in order: the first is the lowest
        ertek.at(r * k + j) = x + 1;
      }
    }
    return ertek;
  }

  // The final tableau, sparse: each stored cell whose value is not its row's own "b".
  ritka_tablazat ritka_vegso() {
    std::vector<std::pair<std::int32_t, std::int32_t>> cellak = osztalyok_.tarolt_cellak();
    std::sort(cellak.begin(), cellak.end());
    // The lowest row of every class, at its root's cell.
    std::vector<std::int32_t> legkisebb(osztalyok_.cellak(),
                                        std::numeric_limits<std::int32_t>::max());
    std::vector<std::int32_t> gyokerek(cellak.size());
    for (std::size_t i = 0; i < cellak.size(); ++i) {
      const auto [r, c] = cellak[i];
      const auto oszlop = static_cast<std::size_t>(c);
      gyokerek[i] = osztalyok_.gyoker(r, oszlop);
      auto& m = legkisebb[static_cast<std::size_t>(osztalyok_.szam(gyokerek[i], oszlop))];
      m = std::min(m, r);
    }
    ritka_tablazat t;
    t.kezdet.reserve(sorok_ + 1);
    std::size_t i = 0;
    for (std::size_t r = 0; r < sorok_; ++r) {
      for (; i < cellak.size() && static_cast<std::size_t>(cellak[i].first) == r; ++i) {
        const auto oszlop = static_cast<std::size_t>(cellak[i].second);
        const std::int32_t gy = gyokerek[i];
        const std::int32_t ertek =
            osztalyok_.van_a(gy, oszlop)
                ? 0
                : legkisebb[static_cast<std::size_t>(osztalyok_.szam(gy, oszlop))] + 1;
        if (ertek == szam32(r) + 1) continue;  // the row's own "b"
        t.oszlop.push_back(cellak[i].second);
        t.ertek.push_back(ertek);
      }
      t.kezdet.push_back(t.oszlop.size());
    }
    return t;
  }

  // The lowest row that holds "a" in every header column, or -1.
  std::int32_t mind_a_sor() const {
    for (std::size_t r = 0; r < sorok_; ++r) {
      if (static_cast<std::size_t>(a_db_.at(r)) == terv_.fejlec_oszlopok) return szam32(r);
    }
    return -1;
  }

 private:
  static constexpr std::int32_t kEgeszOsztaly = -2;

  struct teendo {  // rows that agree on the group's left side, to be made equal on its right
    std::int32_t csoport;
    std::int32_t egyik;
    std::int32_t masik;  // or kEgeszOsztaly: every row of `egyik`'s class in the one column
  };
  struct ujra {  // a block to put back into the table after a merge
    std::int32_t csoport;
    std::int32_t sor;
    bool uj;  // the row has just come to count for the group: its key is read in full
  };

  std::uint64_t tag_hash(std::size_t c, std::int32_t gyoker) const {
    return kever(((static_cast<std::uint64_t>(c) << 32) | static_cast<std::uint32_t>(gyoker)) ^
                 mag_);
  }

  std::uint64_t kulcs(std::int32_t g, std::int32_t r) {
    std::uint64_t k = 0;
    for (const std::int32_t c : terv_.csoportok.at(static_cast<std::size_t>(g)).bal) {
      const auto oszlop = static_cast<std::size_t>(c);
      ++lepesek_;
      k += tag_hash(oszlop, osztalyok_.gyoker(r, oszlop));
    }
    return k;
  }

  // The "a" cells of each column form one class; every "b" cell starts alone (and unstored).
  void a_osztalyok(const kezdo_a& k) {
    std::vector<std::int32_t>& elso_a = elso_a_;
    elso_a.assign(terv_.fejlec_oszlopok, -1);
    a_meret_.assign(terv_.fejlec_oszlopok, 0);
    a_db_.assign(sorok_, 0);
    for (std::size_t r = 0; r < sorok_; ++r) {
      const std::int32_t r32 = szam32(r);
      for (std::size_t i = k.kezdet.at(r); i < k.kezdet.at(r + 1); ++i) {
        const auto c = static_cast<std::size_t>(k.oszlopok.at(i));
        ++a_meret_.at(c);
        std::int32_t& elso = elso_a.at(c);
        if (elso < 0) {
          elso = r32;
          osztalyok_.a_jelol(r32, c);
        } else {
          osztalyok_.egyesit(r32, elso, c);
        }
      }
      a_db_.at(r) = szam32(k.kezdet.at(r + 1) - k.kezdet.at(r));
      if (static_cast<std::size_t>(a_db_.at(r)) == terv_.fejlec_oszlopok && megall_) kesz_ = true;
    }
  }

  // Joins two classes of column c. When exactly one holds "a", every row of the other gains an
  // "a" cell: each cell gains it once, so keeping the count per row costs the merges' cells.
  void egyesit(std::int32_t kisebb, std::int32_t nagyobb, std::size_t c) {
    if (c < terv_.fejlec_oszlopok) {
      const bool kisebb_a = osztalyok_.van_a(kisebb, c);
      if (kisebb_a != osztalyok_.van_a(nagyobb, c)) {
        const std::int32_t elso = kisebb_a ? nagyobb : kisebb;
        std::int32_t tag = elso;
        do {
          ++lepesek_;
          std::int32_t& db = a_db_.at(static_cast<std::size_t>(tag));
          if (static_cast<std::size_t>(++db) == terv_.fejlec_oszlopok && megall_) kesz_ = true;
          tag = osztalyok_.kovetkezo(tag, c);
        } while (tag != elso);
      }
    }
    osztalyok_.egyesit(kisebb, nagyobb, c);
  }

  // Per column, the groups of two or more left-side columns that may ever apply. A header column
  // on no right side never changes: its "a" class and single cells stay as they start, so a
  // group naming it where fewer than two rows hold "a" can never count for any row, and is left
  // out of the lists that merges walk (a left side Ui,D with Ui a row's own name costs nothing).
  void elo_csoportok() {
    const std::size_t h = terv_.fejlec_oszlopok;
    std::vector<std::uint8_t> valtozik(h, 0);
    for (const fuggoseg_csoport& cs : terv_.csoportok) {
      for (const std::int32_t c : cs.jobb) {
        if (static_cast<std::size_t>(c) < h) valtozik[static_cast<std::size_t>(c)] = 1;
      }
    }
    const auto el = [&](std::int32_t g) {
      for (const std::int32_t c : terv_.csoportok[static_cast<std::size_t>(g)].bal) {
        const auto oszlop = static_cast<std::size_t>(c);
        if (oszlop < h && valtozik[oszlop] == 0 && a_meret_[oszlop] < 2) return false;
      }
      return true;
    };
    std::vector<std::uint8_t> elo(terv_.csoportok.size(), 0);
    bool mind = true;
    for (std::size_t g = 0; g < elo.size(); ++g) {
      elo[g] = el(szam32(g)) ? 1 : 0;
      if (elo[g] == 0) mind = false;
    }
    figyelt_oszlopok(valtozik, elo);
    valtozik_ = std::move(valtozik);
    rovid_index_epit(elo);
    if (mind) return;  // the plan's own lists serve: no copy of a list per column
    szurt_ = true;
    for (int melyik = 0; melyik < 2; ++melyik) {
      oszlop_lista& l = melyik == 0 ? rovid_ : hosszu_;
      l.kezdet.assign(terv_.oszlopok + 1, 0);
      for (std::size_t c = 0; c < terv_.oszlopok; ++c) {
        for (const std::int32_t g : melyik == 0 ? terv_.rovid_szerint(c) : terv_.bal_szerint(c)) {
          if (elo[static_cast<std::size_t>(g)] != 0) l.elemek.push_back(g);
        }
        l.kezdet[c + 1] = static_cast<std::uint32_t>(l.elemek.size());
      }
    }
  }

  struct oszlop_lista {
    std::vector<std::uint32_t> kezdet;  // column c's groups: elemek[kezdet[c], kezdet[c + 1])
    std::vector<std::int32_t> elemek;
  };
  std::span<const std::int32_t> elo_szerint(const oszlop_lista& l, std::size_t c) const {
    if (!szurt_) return &l == &rovid_ ? terv_.rovid_szerint(c) : terv_.bal_szerint(c);
    return std::span<const std::int32_t>(l.elemek).subspan(l.kezdet[c],
                                                           l.kezdet[c + 1] - l.kezdet[c]);
  }

  // How many of row r's left-side classes for group g are a single cell.
  std::int32_t egyedulik(std::int32_t g, std::int32_t r) {
    std::int32_t db = 0;
    for (const std::int32_t c : terv_.csoportok.at(static_cast<std::size_t>(g)).bal) {
      const auto oszlop = static_cast<std::size_t>(c);
      ++lepesek_;
      if (osztalyok_.meret(osztalyok_.gyoker(r, oszlop), oszlop) < 2) ++db;
    }
    return db;
  }

  // Groups rows by their signature: the "a" columns whose class is not a single cell and that
  // lie on a left side all of whose columns are such, all that decides at the start which
  // blocks a row is in. Linear in the "a" cells and the left sides.
  void alairasok(const kezdo_a& k) {
    std::vector<std::uint8_t> kell(terv_.fejlec_oszlopok, 0);
    for (const fuggoseg_csoport& cs : terv_.csoportok) {
      const auto el = [&](std::int32_t c) {
        return static_cast<std::size_t>(c) < terv_.fejlec_oszlopok &&
               a_meret_[static_cast<std::size_t>(c)] >= 2;
      };
      if (cs.bal.size() < 2 || !std::all_of(cs.bal.begin(), cs.bal.end(), el)) continue;
      for (const std::int32_t c : cs.bal) kell[static_cast<std::size_t>(c)] = 1;
    }
    // A watched group's columns that hold two "a" cells or more: its rows' signatures then say
    // which of its cells are single at the start.
    for (std::size_t g = 0; g < figyelt_oszlop_.size(); ++g) {
      if (figyelt_oszlop_[g] < 0) continue;
      for (const std::int32_t c : terv_.csoportok[g].bal) {
        const auto oszlop = static_cast<std::size_t>(c);
        if (oszlop < terv_.fejlec_oszlopok && a_meret_[oszlop] >= 2) kell[oszlop] = 1;
      }
    }
    std::size_t meret = 16;
    while (meret < 2 * sorok_) meret *= 2;
    std::vector<std::int32_t> tabla(meret, -1);
    std::vector<std::uint64_t> hashek;
    std::vector<std::int32_t>& sor_alairasa = sor_alairasa_;
    sor_alairasa.assign(sorok_, 0);
    std::vector<std::int32_t> sor;
    for (std::size_t r = 0; r < sorok_; ++r) {
      sor.clear();
      for (std::size_t i = k.kezdet.at(r); i < k.kezdet.at(r + 1); ++i) {
        const std::int32_t c = k.oszlopok[i];
        if (kell[static_cast<std::size_t>(c)] != 0) sor.push_back(c);
      }
      // The columns most rows hold "a" in first: signatures then share long runs at their
      // start, whatever the header's order (alairas_csoportok).
      std::sort(sor.begin(), sor.end(), [&](std::int32_t x, std::int32_t y) {
        const std::int32_t mx = a_meret_[static_cast<std::size_t>(x)];
        const std::int32_t my = a_meret_[static_cast<std::size_t>(y)];
        return mx != my ? mx > my : x < y;
      });
      std::uint64_t x = kever(sor.size() ^ mag_);
      for (const std::int32_t c : sor) x = kever(x ^ static_cast<std::uint32_t>(c)) + mag_;
      std::size_t i = static_cast<std::size_t>(x) & (meret - 1);
      for (; tabla[i] >= 0; i = (i + 1) & (meret - 1)) {
        const auto j = static_cast<std::size_t>(tabla[i]);
        const auto eleje = al_oszlopok_.begin() + static_cast<std::ptrdiff_t>(al_oszlop_kezdet_[j]);
        const auto vege =
            al_oszlopok_.begin() + static_cast<std::ptrdiff_t>(al_oszlop_kezdet_[j + 1]);
        if (hashek[j] == x && std::equal(sor.begin(), sor.end(), eleje, vege)) break;
      }
      if (tabla[i] < 0) {
        tabla[i] = szam32(hashek.size());
        hashek.push_back(x);
        al_oszlopok_.insert(al_oszlopok_.end(), sor.begin(), sor.end());
        al_oszlop_kezdet_.push_back(al_oszlopok_.size());
      }
      sor_alairasa[r] = tabla[i];
    }
    // The rows of each signature, ascending, one list after another.
    al_sor_kezdet_.assign(hashek.size() + 1, 0);
    for (const std::int32_t a : sor_alairasa) ++al_sor_kezdet_[static_cast<std::size_t>(a) + 1];
    for (std::size_t a = 0; a < hashek.size(); ++a) al_sor_kezdet_[a + 1] += al_sor_kezdet_[a];
    al_sorok_.resize(sorok_);
    std::vector<std::size_t> hol(al_sor_kezdet_.begin(), al_sor_kezdet_.end() - 1);
    for (std::size_t r = 0; r < sorok_; ++r) {
      al_sorok_[hol[static_cast<std::size_t>(sor_alairasa[r])]++] = szam32(r);
    }
  }

  // The blocks at the start. Nothing is merged yet, so the only classes of more than one cell
  // are the "a" classes: a row counts for a group exactly when the group's left side lies in its
  // signature, and the rows that count all agree, one block. Rows of one signature count for the
  // same groups, so the groups are found per signature, not per row, twice: first each block's
  // leader goes into the table (before any merge, so that a row that comes to count later finds
  // it), then each signature's rows are made equal to the leaders. A block stores its leader
  // alone. A left side of one column needs no block: its rows are that column's "a" class.
  void kezdo_blokkok() {
    const std::size_t g_db = terv_.csoportok.size();
    // In group order, so that the log comes out as it always has on such inputs.
    for (std::size_t g = 0; g < g_db; ++g) {
      const std::span<const std::int32_t> bal = terv_.csoportok[g].bal;
      if (bal.size() != 1) continue;
      const auto c = static_cast<std::size_t>(bal.front());
      if (c < a_meret_.size() && a_meret_[c] >= 2) {
        teendok_.push_back({szam32(g), elso_a_[c], kEgeszOsztaly});
      }
    }
    std::int32_t ures = -1;  // the group with an empty left side: every row agrees on it
    for (std::size_t g = 0; g < g_db; ++g) {
      if (terv_.csoportok[g].bal.empty()) ures = szam32(g);
    }
    if (kesz_oszlop_.size() < terv_.oszlopok) {
      kesz_oszlop_.assign(terv_.oszlopok, -1);
      vezeto_kor_.assign(terv_.oszlopok, -1);
      vezeto_sor_.assign(terv_.oszlopok, -1);
    }
    std::vector<std::int32_t> vezeto(g_db, -1);
    const auto vezetot_tesz = [&](std::int32_t g, std::int32_t v) {
      const auto gi = static_cast<std::size_t>(g);
      if (vezeto[gi] >= 0) return;
      vezeto[gi] = v;
      const std::span<const std::int32_t> bal = terv_.csoportok[gi].bal;
      if (!bal.empty() && bal.size() <= kRovid) {
        std::uint64_t k = 0;
        rovid_kulcs(g, v, k);
        tabla_.beszur(k, g, v);
      } else {
        allapotok_.letrehoz(g, v, v);
        const std::uint64_t k = kulcs(g, v);
        allapotok_.kulcs(g, v) = k;
        tabla_.beszur(k, g, v);
      }
    };
    // The leaders: the groups complete on the run shared with the signature before have theirs.
    alairasonkent([&](std::int32_t a, std::span<const std::int32_t> teljes,
                      std::span<const std::size_t> hatar, std::size_t p) {
      const std::int32_t v = al_sorok_[al_sor_kezdet_[static_cast<std::size_t>(a)]];
      if (ures >= 0) vezetot_tesz(ures, v);
      for (std::size_t i = p == 0 ? 0 : hatar[p - 1]; i < teljes.size(); ++i) {
        vezetot_tesz(teljes[i], v);
      }
    });
    // The equations. A signature of one row is made equal to the leaders on the right sides of
    // its groups, (leader, column) by (leader, column) as the groups name them: those of the
    // groups complete at each column of the shared run are listed once, distinct within the
    // column, and kept while the run lasts.
    std::size_t ervenyes = 0;  // the columns of the run whose lists in `tomor_` hold
    alairasonkent([&](std::int32_t a, std::span<const std::int32_t> teljes,
                      std::span<const std::size_t> hatar, std::size_t p) {
      const auto ai = static_cast<std::size_t>(a);
      // The lists past the shared run were another signature's, whichever way that one went.
      ervenyes = std::min(ervenyes, p);
      tomor_hatar_.resize(ervenyes);
      tomor_.resize(ervenyes == 0 ? 0 : tomor_hatar_[ervenyes - 1]);
      if (ures >= 0) {
        alairas_egyenlove(ures, vezeto[static_cast<std::size_t>(ures)], a);
        feldolgoz();
      }
      if (al_sor_kezdet_[ai + 1] - al_sor_kezdet_[ai] >= 2) {
        for (std::size_t i = 0; i < teljes.size() && !kesz_; ++i) {
          alairas_egyenlove(teljes[i], vezeto[static_cast<std::size_t>(teljes[i])], a);
          feldolgoz();
        }
        return;
      }
      for (; ervenyes < hatar.size(); ++ervenyes) {
        tomor_listaz(teljes.subspan(ervenyes == 0 ? 0 : hatar[ervenyes - 1],
                                    hatar[ervenyes] - (ervenyes == 0 ? 0 : hatar[ervenyes - 1])),
                     vezeto);
        tomor_hatar_.push_back(tomor_.size());
      }
      const std::int32_t elso = al_sorok_[al_sor_kezdet_[ai]];
      for (std::size_t i = 0; i < tomor_.size() && !kesz_; ++i) {
        ++lepesek_;
        const tomor_egyenlet& e = tomor_[i];
        const auto c = static_cast<std::size_t>(e.oszlop);
        if (e.vezeto != elso && (vezeto_kor_[c] != a || vezeto_sor_[c] != e.vezeto)) {
          vezeto_kor_[c] = a;
          vezeto_sor_[c] = e.vezeto;
          egyenlove_tesz(c, e.vezeto, elso, e.ok);
        }
        if (e.csoport_vege) feldolgoz();
      }
    });
  }

  // A leader's equation with a signature's first row in one column, for the groups complete at
  // one column of a signature's run; `csoport_vege` where the group's last one ends, since the
  // queue is worked off after each group.
  struct tomor_egyenlet {
    std::int32_t vezeto;
    std::int32_t oszlop;
    std::int32_t ok;
    bool csoport_vege;
  };

  // Appends to `tomor_` the equations of `csoportok` (with their leaders), in the order of the
  // groups and of their right sides, each (leader, column) once.
  void tomor_listaz(std::span<const std::int32_t> csoportok,
                    const std::vector<std::int32_t>& vezeto) {
    if (tomor_jel_.size() < terv_.oszlopok) {
      tomor_jel_.assign(terv_.oszlopok, -1);
      tomor_vezeto_.assign(terv_.oszlopok, -1);
    }
    ++tomor_kor_;
    for (const std::int32_t g : csoportok) {
      const fuggoseg_csoport& cs = terv_.csoportok[static_cast<std::size_t>(g)];
      const std::int32_t v = vezeto[static_cast<std::size_t>(g)];
      const std::size_t eleje = tomor_.size();
      for (std::size_t i = 0; i < cs.jobb.size(); ++i) {
        ++lepesek_;
        const auto c = static_cast<std::size_t>(cs.jobb[i]);
        if (tomor_jel_[c] == tomor_kor_ && tomor_vezeto_[c] == v) continue;
        tomor_jel_[c] = tomor_kor_;
        tomor_vezeto_[c] = v;
        tomor_.push_back({v, cs.jobb[i], cs.ok[i], false});
      }
      if (tomor_.size() > eleje) tomor_.back().csoport_vege = true;
    }
  }

  // Calls `tesz(a, teljes, hatar, p)` for every signature a: `teljes` the groups of more than
  // one left-side column whose left side lies in it, in the order a count of its columns finds
  // them, `hatar[d]` the end of those complete at its d-th column, and p the columns it shares
  // at its start with the signature before (the lists up to there are that one's). A
  // signature's columns come most-held first and the signatures in the order of their columns;
  // the counts of the shared columns are kept, and only the columns after them are taken back
  // and counted again, so rows that share a long run of names pay for it once.
  template <class Tesz>
  void alairasonkent(Tesz tesz) {
    const std::size_t g_db = terv_.csoportok.size();
    std::vector<std::int32_t> db(g_db, 0);
    std::vector<std::int32_t> teljes;       // the groups complete on the columns counted
    std::vector<std::size_t> teljes_hatar;  // per column counted, `teljes`'s size after it
    std::span<const std::int32_t> elozo;    // the columns counted, the last signature's
    const auto szamol = [&](std::size_t c, std::int32_t d) {
      for (const std::span<const std::int32_t> l :
           {elo_szerint(rovid_, c), elo_szerint(hosszu_, c)}) {
        for (const std::int32_t g : l) {
          ++lepesek_;
          const auto gi = static_cast<std::size_t>(g);
          db[gi] += d;
          if (d > 0 && static_cast<std::size_t>(db[gi]) == terv_.csoportok[gi].bal.size()) {
            teljes.push_back(g);
          }
        }
      }
    };
    const std::size_t al_db = al_sor_kezdet_.size() - 1;
    const auto oszlopai = [&](std::size_t a) {
      return std::span<const std::int32_t>(al_oszlopok_)
          .subspan(al_oszlop_kezdet_[a], al_oszlop_kezdet_[a + 1] - al_oszlop_kezdet_[a]);
    };
    std::vector<std::int32_t> sorrend(al_db);
    for (std::size_t a = 0; a < al_db; ++a) sorrend[a] = szam32(a);
    std::sort(sorrend.begin(), sorrend.end(), [&](std::int32_t x, std::int32_t y) {
      const auto ox = oszlopai(static_cast<std::size_t>(x));
      const auto oy = oszlopai(static_cast<std::size_t>(y));
      return std::lexicographical_compare(ox.begin(), ox.end(), oy.begin(), oy.end());
    });
    for (std::size_t ai = 0; ai < al_db && !kesz_; ++ai) {
      const auto a = static_cast<std::size_t>(sorrend[ai]);
      const std::span<const std::int32_t> oszlopok = oszlopai(a);
      std::size_t p = 0;
      while (p < oszlopok.size() && p < elozo.size() && oszlopok[p] == elozo[p]) ++p;
      for (std::size_t d = elozo.size(); d > p; --d) {
        szamol(static_cast<std::size_t>(elozo[d - 1]), -1);
      }
      teljes_hatar.resize(p);
      teljes.resize(p == 0 ? 0 : teljes_hatar[p - 1]);
      for (std::size_t d = p; d < oszlopok.size(); ++d) {
        szamol(static_cast<std::size_t>(oszlopok[d]), 1);
        teljes_hatar.push_back(teljes.size());
      }
      elozo = oszlopok;
      kesz_oszlop_kor_ = szam32(a);
      tesz(szam32(a), std::span<const std::int32_t>(teljes),
           std::span<const std::size_t>(teljes_hatar), p);
    }
  }

  // Makes every row of signature `a` equal to `vezeto` on group g's right side: its first row
  // with the leader, and its rows with each other once per column for all the groups that name
  // it (they stay equal: classes only merge). They all agree on g's left side from the start.
  // The signatures come one after another, so a column's mark is the signature last done there.
  void alairas_egyenlove(std::int32_t g, std::int32_t vezeto, std::int32_t a) {
    const auto ai = static_cast<std::size_t>(a);
    const std::int32_t elso = al_sorok_[al_sor_kezdet_[ai]];
    const fuggoseg_csoport& cs = terv_.csoportok.at(static_cast<std::size_t>(g));
    if (kesz_oszlop_.size() < terv_.oszlopok) {
      kesz_oszlop_.assign(terv_.oszlopok, -1);
      vezeto_kor_.assign(terv_.oszlopok, -1);
      vezeto_sor_.assign(terv_.oszlopok, -1);
    }
    // The groups a signature counts for often share their leader (the first row that counted)
    // and right side: the leader and the first row are then made equal in a column once.
    for (std::size_t i = 0; i < cs.jobb.size() && elso != vezeto && !kesz_; ++i) {
      ++lepesek_;
      const auto c = static_cast<std::size_t>(cs.jobb[i]);
      if (vezeto_kor_[c] == kesz_oszlop_kor_ && vezeto_sor_[c] == vezeto) continue;
      vezeto_kor_[c] = kesz_oszlop_kor_;
      vezeto_sor_[c] = vezeto;
      egyenlove_tesz(c, vezeto, elso, cs.ok[i]);
    }
    if (al_sor_kezdet_[ai + 1] - al_sor_kezdet_[ai] < 2) return;
    for (std::size_t i = 0; i < cs.jobb.size() && !kesz_; ++i) {
      ++lepesek_;
      std::int32_t& jel = kesz_oszlop_[static_cast<std::size_t>(cs.jobb[i])];
      if (jel == kesz_oszlop_kor_) continue;
      jel = kesz_oszlop_kor_;
      for (std::size_t j = al_sor_kezdet_[ai] + 1; j < al_sor_kezdet_[ai + 1] && !kesz_; ++j) {
        ++lepesek_;
        egyenlove_tesz(static_cast<std::size_t>(cs.jobb[i]), elso, al_sorok_[j], cs.ok[i]);
      }
    }
  }

  // Makes rows `egyik` and `masik`, which agree on group g's left side, equal on its right.
  void egyenlove(std::int32_t g, std::int32_t egyik, std::int32_t masik) {
    if (kesz_) return;
    const fuggoseg_csoport& cs = terv_.csoportok.at(static_cast<std::size_t>(g));
    for (std::size_t i = 0; i < cs.jobb.size(); ++i) {
      ++lepesek_;
      egyenlove_tesz(static_cast<std::size_t>(cs.jobb[i]), egyik, masik, cs.ok[i]);
    }
  }

  // For a short left side, in one pass: whether row r counts for group g, and then its key; its
  // classes stay in `gyokerek_` for `gyokerei`.
  bool rovid_kulcs(std::int32_t g, std::int32_t r, std::uint64_t& k) {
    gyokerek_.clear();
    k = 0;
    for (const std::int32_t c : terv_.csoportok.at(static_cast<std::size_t>(g)).bal) {
      const auto oszlop = static_cast<std::size_t>(c);
      ++lepesek_;
      const std::int32_t gy = osztalyok_.gyoker(r, oszlop);
      if (osztalyok_.meret(gy, oszlop) < 2) return false;
      gyokerek_.push_back(gy);
      k += tag_hash(oszlop, gy);
    }
    return true;
  }

  // Puts row r's block into the table for a group with a short left side, or merges it with the
  // block of the same classes; nothing when r does not count.
  void rovid_blokkba(std::int32_t g, std::int32_t r) {
    ++lepesek_;
    std::uint64_t k = 0;
    if (!rovid_kulcs(g, r, k)) return;
    const std::int32_t vezeto = tabla_.keres(k, g, [&](std::int32_t l) { return gyokerei(g, l); });
    if (vezeto == csoport_tabla::kNincs) {
      tabla_.beszur(k, g, r);
    } else if (vezeto != r) {
      teendok_.push_back({g, vezeto, r});
    }
  }

  // Whether row l's left-side classes for group g are those of the last `rovid_kulcs`.
  bool gyokerei(std::int32_t g, std::int32_t l) {
    const std::span<const std::int32_t> bal = terv_.csoportok.at(static_cast<std::size_t>(g)).bal;
    for (std::size_t i = 0; i < bal.size(); ++i) {
      ++lepesek_;
      if (osztalyok_.gyoker(l, static_cast<std::size_t>(bal[i])) != gyokerek_[i]) return false;
    }
    return true;
  }

  bool egyezik(std::int32_t g, std::int32_t egyik, std::int32_t masik) {
    for (const std::int32_t c : terv_.csoportok.at(static_cast<std::size_t>(g)).bal) {
      const auto oszlop = static_cast<std::size_t>(c);
      ++lepesek_;
      if (osztalyok_.gyoker(egyik, oszlop) != osztalyok_.gyoker(masik, oszlop)) return false;
    }
    return true;
  }

  // Puts the block led by row r into the table, or merges it with the block of equal key.
  void blokkba(std::int32_t g, std::int32_t r) {
    const std::uint64_t k = allapotok_.kulcs(g, r);
    const std::int32_t masik = tabla_.keres(k, g, [&](std::int32_t l) { return egyezik(g, l, r); });
    if (masik == csoport_tabla::kNincs) {
      tabla_.beszur(k, g, r);
    } else {
      allapotok_.letrehoz(g, r, masik) = masik;
      teendok_.push_back({g, masik, r});
    }
  }

  // The watched cells. A pair (group, row) that does not count yet has a single cell on the
  // group's left side; a pair that waits on one such cell is visited only when that cell leaves
  // its single cell, and then looks forward along the left side for the next one. A short left
  // side that names a header column on no right side (`figyelt_oszlop_`) is watched: that
  // column's single cells stay single, so a pair whose cell there is single waits for ever and
  // is never stored nor visited. The other rows hold "a" there, in a class of two or more; their
  // signatures hold the group's columns that have two "a" cells or more, so they say which of
  // their cells are single, and every row of a signature waits on the first column of the left
  // side that its signature lacks: one watch per (group, signature). A pair that moved on from
  // there waits alone, on its own row's cell. Other groups are asked whenever a cell of theirs
  // leaves its single cell, as before: a watch costs more than that ask where every column can
  // change.
  void figyelt_oszlopok(const std::vector<std::uint8_t>& valtozik,
                        const std::vector<std::uint8_t>& elo) {
    const std::size_t h = terv_.fejlec_oszlopok;
    for (std::size_t g = 0; g < terv_.csoportok.size(); ++g) {
      const std::span<const std::int32_t> bal = terv_.csoportok[g].bal;
      if (bal.size() < 2 || bal.size() > kRovid || elo[g] == 0) continue;
      std::int32_t legjobb = -1;
      for (const std::int32_t c32 : bal) {
        const auto c = static_cast<std::size_t>(c32);
        if (c >= h || valtozik[c] != 0) continue;
        if (legjobb < 0 || a_meret_[c] < a_meret_[static_cast<std::size_t>(legjobb)]) legjobb = c32;
      }
      if (legjobb < 0) continue;
      if (figyelt_oszlop_.empty()) figyelt_oszlop_.assign(terv_.csoportok.size(), -1);
      figyelt_oszlop_[g] = legjobb;
    }
  }

  // The watch lists at the start, per (group, signature), and per column the short groups that
  // are not watched.
  void figyelok() {
    if (figyelt_oszlop_.empty()) return;
    const std::size_t g_db = terv_.csoportok.size();
    const std::size_t h = terv_.fejlec_oszlopok;
    varo_ = true;
    rovid_varo_.kezdet.assign(terv_.oszlopok + 1, 0);
    for (std::size_t c = 0; c < terv_.oszlopok; ++c) {
      for (const std::int32_t g : elo_szerint(rovid_, c)) {
        if (figyelt_oszlop_[static_cast<std::size_t>(g)] < 0) rovid_varo_.elemek.push_back(g);
      }
      rovid_varo_.kezdet[c + 1] = static_cast<std::uint32_t>(rovid_varo_.elemek.size());
    }
    std::vector<std::uint32_t> db(h + 1, 0);
    for (std::size_t g = 0; g < g_db; ++g) {
      if (figyelt_oszlop_[g] >= 0) ++db[static_cast<std::size_t>(figyelt_oszlop_[g]) + 1];
    }
    for (std::size_t c = 0; c < h; ++c) db[c + 1] += db[c];
    magatol_.kezdet = db;
    magatol_.elemek.assign(db.back(), 0);
    for (std::size_t g = 0; g < g_db; ++g) {
      if (figyelt_oszlop_[g] < 0) continue;
      magatol_.elemek[db[static_cast<std::size_t>(figyelt_oszlop_[g])]++] = szam32(g);
    }
    // Per signature, the groups watched in one of its columns whose left side it lacks.
    std::vector<std::int32_t> jel(h, -1);
    const std::size_t al_db = al_sor_kezdet_.size() - 1;
    for (std::size_t a = 0; a < al_db; ++a) {
      const std::int32_t a32 = szam32(a);
      for (std::size_t i = al_oszlop_kezdet_[a]; i < al_oszlop_kezdet_[a + 1]; ++i) {
        jel[static_cast<std::size_t>(al_oszlopok_[i])] = a32;
      }
      for (std::size_t i = al_oszlop_kezdet_[a]; i < al_oszlop_kezdet_[a + 1]; ++i) {
        const auto c = static_cast<std::size_t>(al_oszlopok_[i]);
        for (std::uint32_t j = magatol_.kezdet[c]; j < magatol_.kezdet[c + 1]; ++j) {
          const std::int32_t g = magatol_.elemek[j];
          const std::span<const std::int32_t> bal =
              terv_.csoportok[static_cast<std::size_t>(g)].bal;
          // The watch goes on the first column the signature lacks. The whole left side: its
          // rows count from the start (kezdo_blokkok). A lacking cell in a header column on no
          // right side stays single: its rows never count, and get no watch.
          std::size_t p = bal.size();
          bool soha = false;
          for (std::size_t q = 0; q < bal.size() && !soha; ++q) {
            ++lepesek_;
            const auto oszlop = static_cast<std::size_t>(bal[q]);
            if (oszlop < h && jel[oszlop] == a32) continue;
            p = std::min(p, q);
            soha = orokre_egyedul(bal[q]);
          }
          if (p < bal.size() && !soha) figyel(al_kulcs(bal[p], a32), g, szam32(p), -1);
        }
      }
    }
  }

  // Whether a single cell of column c stays single for ever: a header column on no right side
  // keeps its classes as they start.
  bool orokre_egyedul(std::int32_t c) const {
    const auto oszlop = static_cast<std::size_t>(c);
    return oszlop < valtozik_.size() && valtozik_[oszlop] == 0;
  }

  std::span<const std::int32_t> varo_szerint(std::size_t c) const {
    return std::span<const std::int32_t>(rovid_varo_.elemek)
        .subspan(rovid_varo_.kezdet[c], rovid_varo_.kezdet[c + 1] - rovid_varo_.kezdet[c]);
  }

  // The keys of the watch lists: a row's cell, or a signature's column.
  static std::uint64_t sor_kulcs(std::int32_t c, std::int32_t r) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(c)) << 33) |
           static_cast<std::uint32_t>(r);
  }
  static std::uint64_t al_kulcs(std::int32_t c, std::int32_t a) {
    return sor_kulcs(c, a) | (std::uint64_t{1} << 32);
  }

  // Puts the watch (group g, from left-side position p) on the list of key k: node `hely` when
  // the watch moves from a row's list it has left, a new node otherwise.
  void figyel(std::uint64_t k, std::int32_t g, std::int32_t p, std::int32_t hely) {
    ++lepesek_;
    if (hely < 0) {
      hely = szam32(figyelok_.size());
      figyelok_.push_back({g, p, -1});
    }
    std::int32_t& fej = figyelt_.fej(k);
    figyelo& f = figyelok_[static_cast<std::size_t>(hely)];
    f.csoport = g;
    f.hely = p;
    f.kovetkezo = fej;
    fej = hely;
  }

  // Row r's cell in column c has just left its single cell: every pair that waited on it looks
  // for the next single cell of its left side, from where it stood, and goes into the table of
  // blocks when there is none.
  void egyedulbol_ki(std::size_t c, std::int32_t r) {
    if (figyelok_.empty()) return;
    const std::int32_t c32 = szam32(c);
    // A signature's watch may stand on an outside column: its rows' cells there start single.
    if (const std::int32_t* al =
            figyelt_.keres(al_kulcs(c32, sor_alairasa_[static_cast<std::size_t>(r)]))) {
      for (std::int32_t i = *al; i >= 0;) {
        const figyelo f = figyelok_[static_cast<std::size_t>(i)];
        halad(f.csoport, r, f.hely, -1);
        i = f.kovetkezo;
      }
    }
    std::int32_t* fej = figyelt_.keres(sor_kulcs(c32, r));
    if (fej == nullptr) return;
    std::int32_t i = *fej;
    *fej = -1;
    while (i >= 0) {
      const figyelo f = figyelok_[static_cast<std::size_t>(i)];
      halad(f.csoport, r, f.hely, i);
      i = f.kovetkezo;
    }
  }

  // Moves the watch of pair (g, r) forward from left-side position p, past the cells that are
  // no longer single; the scans of one pair cost its left side once in all.
  void halad(std::int32_t g, std::int32_t r, std::int32_t p, std::int32_t hely) {
    const std::span<const std::int32_t> bal = terv_.csoportok[static_cast<std::size_t>(g)].bal;
    auto i = static_cast<std::size_t>(p);
    for (; i < bal.size(); ++i) {
      ++lepesek_;
      const auto oszlop = static_cast<std::size_t>(bal[i]);
      if (osztalyok_.meret(osztalyok_.gyoker(r, oszlop), oszlop) < 2) break;
    }
    if (i < bal.size()) {
      if (!orokre_egyedul(bal[i])) figyel(sor_kulcs(bal[i], r), g, szam32(i), hely);
    } else {
      rovid_vissza_.emplace_back(g, r);
    }
  }

  // The short left sides found by their columns. A row counts for a short group only when every
  // column of its left side holds a cell of more than one there; a row that has few such columns
  // (k beside c) has at most k + k(k-1)/2 + k(k-1)(k-2)/6 left sides of two to four columns
  // through c, each found in a table keyed by its columns, where the column's list may name
  // thousands of groups (many left sides over few columns). So a cell that leaves its single
  // cell, and a row whose block moves, ask the fewer of the two.
  static constexpr std::size_t kHosszuLista = 32;

  std::uint64_t oszlop_hash(std::int32_t c) const {
    return kever(((static_cast<std::uint64_t>(static_cast<std::uint32_t>(c)) << 32) | 0xFFFFFFFFU) ^
                 mag_);
  }

  void rovid_index_epit(const std::vector<std::uint8_t>& elo) {
    std::size_t db = 0;
    const auto rovid = [&](std::size_t g) {
      const std::size_t b = terv_.csoportok[g].bal.size();
      return elo[g] != 0 && b >= 2 && b <= kRovid;
    };
    for (std::size_t g = 0; g < elo.size(); ++g) db += rovid(g) ? 1 : 0;
    // Where no column's list is long, the lists are asked as they are: the table and the rows'
    // lists would cost more than they save.
    std::size_t leghosszabb = 0;
    for (std::size_t c = 0; c < terv_.oszlopok; ++c) {
      leghosszabb = std::max(leghosszabb, terv_.rovid_szerint(c).size());
    }
    if (db == 0 || leghosszabb < kHosszuLista) return;
    std::size_t meret = 16;
    while (meret < 2 * db) meret *= 2;
    rovid_index_.assign(meret, {0, -1});
    for (std::size_t g = 0; g < elo.size(); ++g) {
      if (!rovid(g)) continue;
      std::uint64_t h = 0;
      for (const std::int32_t c : terv_.csoportok[g].bal) h += oszlop_hash(c);
      std::size_t i = static_cast<std::size_t>(h) & (meret - 1);
      while (rovid_index_[i].second >= 0) i = (i + 1) & (meret - 1);
      rovid_index_[i] = {h, szam32(g)};
    }
    nem_egyedul_fej_.assign(sorok_, -1);
    nem_egyedul_db_.assign(sorok_, 0);
  }

  // Row r's cell in column c, a column some short group names, is no longer alone.
  void nem_egyedul_hozzaad(std::int32_t r, std::size_t c) {
    const auto ri = static_cast<std::size_t>(r);
    nem_egyedul_.push_back({szam32(c), nem_egyedul_fej_[ri]});
    nem_egyedul_fej_[ri] = szam32(nem_egyedul_.size() - 1);
    ++nem_egyedul_db_[ri];
  }

  // At the start, the cells of more than one are the "a" cells of columns holding two or more.
  void nem_egyedul_kezd(const kezdo_a& k) {
    if (rovid_index_.empty()) return;
    for (std::size_t r = 0; r < sorok_; ++r) {
      for (std::size_t i = k.kezdet[r]; i < k.kezdet[r + 1]; ++i) {
        const auto c = static_cast<std::size_t>(k.oszlopok[i]);
        if (a_meret_[c] >= 2 && !elo_szerint(rovid_, c).empty()) {
          nem_egyedul_hozzaad(szam32(r), c);
        }
      }
    }
  }

  // The groups of `lista` (short, ascending, naming column c, where row r's cell is of more than
  // one) that may count for row r: `lista` itself, or those whose left side lies in the row's
  // columns of more than one, ascending, in `ki` (without the watched groups when `figyeletlen`:
  // `lista` then holds none).
  [[gnu::noinline]] std::span<const std::int32_t> jeloltek(std::int32_t r, std::size_t c,
                                                           std::span<const std::int32_t> lista,
                                                           std::vector<std::int32_t>& ki,
                                                           bool figyeletlen) {
    if (rovid_index_.empty()) return lista;
    const auto ri = static_cast<std::size_t>(r);
    // k of the row's columns, c among them: k + k^2/2 + k^3/6 bounds the lookups from above.
    const auto k = static_cast<std::uint64_t>(nem_egyedul_db_[ri]);
    if (k > 2000) return lista;
    const std::uint64_t becsles = k + k * k / 2 + k * k * k / 6;
    if (becsles >= lista.size()) return lista;
    tobbiek_.clear();
    for (std::int32_t i = nem_egyedul_fej_[ri]; i >= 0;) {
      const nem_egyedul& n = nem_egyedul_[static_cast<std::size_t>(i)];
      ++lepesek_;
      if (static_cast<std::size_t>(n.oszlop) != c) tobbiek_.push_back(n.oszlop);
      i = n.kovetkezo;
    }
    const std::int32_t* t = tobbiek_.data();
    ki.clear();
    const std::size_t m = tobbiek_.size();
    const auto c32 = szam32(c);
    const std::uint64_t h0 = oszlop_hash(c32);
    std::array<std::int32_t, kRovid> x{};
    x[0] = c32;
    for (std::size_t i = 0; i < m; ++i) {
      x[1] = t[i];
      const std::uint64_t h1 = h0 + oszlop_hash(t[i]);
      rovid_keres(h1, std::span<const std::int32_t>(x.data(), 2), ki);
      for (std::size_t j = i + 1; j < m; ++j) {
        x[2] = t[j];
        const std::uint64_t h2 = h1 + oszlop_hash(t[j]);
        rovid_keres(h2, std::span<const std::int32_t>(x.data(), 3), ki);
        for (std::size_t l = j + 1; l < m; ++l) {
          x[3] = t[l];
          rovid_keres(h2 + oszlop_hash(t[l]), std::span<const std::int32_t>(x.data(), 4), ki);
        }
      }
    }
    // Only the groups of the list: a watched group is reached through its watches instead.
    if (figyeletlen) {
      std::erase_if(
          ki, [&](std::int32_t g) { return figyelt_oszlop_[static_cast<std::size_t>(g)] >= 0; });
    }
    std::sort(ki.begin(), ki.end());
    return ki;
  }

  // Asks the groups of `lista` that rows `egyik` and `masik` (either -1 for none), whose cells in
  // column c have just left their single cells, may count for, in the order of the groups, as
  // the whole list would be asked.
  [[gnu::noinline]] void rovid_kerdez(std::size_t c, std::span<const std::int32_t> lista,
                                      std::int32_t egyik, std::int32_t masik) {
    const std::span<const std::int32_t> ks =
        egyik < 0 ? std::span<const std::int32_t>() : jeloltek(egyik, c, lista, jelolt_[0], varo_);
    const std::span<const std::int32_t> ns =
        masik < 0 ? std::span<const std::int32_t>() : jeloltek(masik, c, lista, jelolt_[1], varo_);
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < ks.size() || j < ns.size()) {
      const std::int32_t g = j == ns.size() || (i < ks.size() && ks[i] < ns[j]) ? ks[i] : ns[j];
      if (i < ks.size() && ks[i] == g) {
        rovid_blokkba(g, egyik);
        ++i;
      }
      if (j < ns.size() && ns[j] == g) {
        rovid_blokkba(g, masik);
        ++j;
      }
    }
  }

  // Appends to `ki` the short group whose left side is the columns `x` (distinct), if any.
  void rovid_keres(std::uint64_t h, std::span<const std::int32_t> x,
                   std::vector<std::int32_t>& ki) {
    ++lepesek_;
    const std::size_t maszk = rovid_index_.size() - 1;
    for (std::size_t i = static_cast<std::size_t>(h) & maszk; rovid_index_[i].second >= 0;
         i = (i + 1) & maszk) {
      if (rovid_index_[i].first != h) continue;
      const std::int32_t g = rovid_index_[i].second;
      const std::span<const std::int32_t> bal = terv_.csoportok[static_cast<std::size_t>(g)].bal;
      if (bal.size() == x.size() && std::all_of(x.begin(), x.end(), [&](std::int32_t c) {
            return std::binary_search(bal.begin(), bal.end(), c);
          })) {
        ki.push_back(g);
        return;
      }
    }
  }

  [[gnu::flatten]] void egyenlove_tesz(std::size_t c, std::int32_t egyik, std::int32_t masik,
                                       std::int32_t ok) {
    std::int32_t kisebb = osztalyok_.gyoker(egyik, c);
    std::int32_t nagyobb = osztalyok_.gyoker(masik, c);
    if (kisebb == nagyobb) return;  // already one symbol: nothing is queued or done
    ++osszevonasok_;
    if (naplo_ != nullptr) naplo_->push_back({ok, egyik, masik, szam32(c)});
    // Each size is a lookup in the sparse cells: read once, they hold until the merge below.
    std::int32_t kisebb_meret = osztalyok_.meret(kisebb, c);
    std::int32_t nagyobb_meret = osztalyok_.meret(nagyobb, c);
    if (kisebb_meret > nagyobb_meret) {
      std::swap(kisebb, nagyobb);
      std::swap(kisebb_meret, nagyobb_meret);
    }
    // The group whose left side is this column alone now has the two rows in one block.
    const std::int32_t egyedul = terv_.egyedul_bal(c);
    if (egyedul >= 0) teendok_.push_back({egyedul, kisebb, nagyobb});
    const std::span<const std::int32_t> csoportok = elo_szerint(hosszu_, c);
    const std::span<const std::int32_t> rovidek = elo_szerint(rovid_, c);
    if (csoportok.empty() && rovidek.empty()) {
      egyesit(kisebb, nagyobb, c);
      return;
    }
    blokkokkal_egyesit(c, kisebb, nagyobb, kisebb_meret, nagyobb_meret, csoportok, rovidek);
  }

  // The merge of two classes of column c (roots `kisebb` and `nagyobb`, the smaller first) that
  // groups of two or more left-side columns name: their blocks move with it. Apart from the
  // merge alone, so that the path of columns no such group names stays short.
  [[gnu::noinline]] void blokkokkal_egyesit(std::size_t c, std::int32_t kisebb,
                                            std::int32_t nagyobb, std::int32_t kisebb_meret,
                                            std::int32_t nagyobb_meret,
                                            std::span<const std::int32_t> csoportok,
                                            std::span<const std::int32_t> rovidek) {
    if (!rovid_index_.empty() && !rovidek.empty()) {
      if (kisebb_meret == 1) nem_egyedul_hozzaad(kisebb, c);
      if (nagyobb_meret == 1) nem_egyedul_hozzaad(nagyobb, c);
    }
    // Groups with a short left side keep no state per row: the blocks of the smaller class's
    // rows leave the table before the merge and come back after it, their keys read in full.
    // A row alone in its class here counted for no group with this column on the left. Every
    // row that counts is in the block of its classes, so the blocks found through the smaller
    // class's rows are all that move; the rows found without a block belong to one found before.
    rovid_vissza_.clear();
    const bool volt_blokk = kisebb_meret > 1;
    const bool nagyobb_uj = nagyobb_meret == 1;
    if (volt_blokk && !rovidek.empty()) {
      std::int32_t tag = kisebb;
      do {
        for (const std::int32_t g :
             rovid_index_.empty() ? rovidek : jeloltek(tag, c, rovidek, jelolt_[0], false)) {
          ++lepesek_;
          std::uint64_t k = 0;
          if (!rovid_kulcs(g, tag, k)) continue;
          const std::int32_t vezeto =
              tabla_.torol(k, g, [&](std::int32_t l) { return gyokerei(g, l); });
          if (vezeto != csoport_tabla::kNincs) rovid_vissza_.emplace_back(g, vezeto);
        }
        tag = osztalyok_.kovetkezo(tag, c);
      } while (tag != kisebb);
    }
    const bool kisebb_egyedul = kisebb_meret == 1;
    const bool nagyobb_egyedul = nagyobb_meret == 1;
    const std::uint64_t kulonbseg = tag_hash(c, nagyobb) - tag_hash(c, kisebb);
    ujrak_.clear();
    std::int32_t tag = kisebb;
    if (!csoportok.empty()) do {
        for (const std::int32_t g : csoportok) {
          ++lepesek_;
          // A pair still at its default has every left-side class alone: it changes only when
          // this row's class was alone too.
          std::int32_t* all = allapotok_.megvan(g, tag);
          if (all == nullptr) {
            // No state: a row of a block from the start (all its classes there hold more than
            // one cell), or one whose classes here have not yet left a single cell. Only the
            // latter changes, when this class is alone: its count is read now, once.
            if (!kisebb_egyedul) continue;
            all = &allapotok_.letrehoz(g, tag, -egyedulik(g, tag));
          }
          if (*all == tag) {
            // A leader: its block leaves the table and comes back under the new key.
            std::uint64_t& k = allapotok_.kulcs(g, tag);
            tabla_.torol(k, g, [&](std::int32_t l) { return l == tag; });
            k += kulonbseg;
            ujrak_.push_back({g, tag, false});
          } else if (*all < 0 && kisebb_egyedul && ++*all == 0) {
            *all = tag;
            ujrak_.push_back({g, tag, true});
          }
        }
        tag = osztalyok_.kovetkezo(tag, c);
      } while (tag != kisebb);
    if (nagyobb_egyedul) {
      for (const std::int32_t g : csoportok) {
        std::int32_t* p = allapotok_.megvan(g, nagyobb);
        if (p == nullptr) p = &allapotok_.letrehoz(g, nagyobb, -egyedulik(g, nagyobb));
        std::int32_t& all = *p;
        if (++all == 0) {
          all = nagyobb;
          ujrak_.push_back({g, nagyobb, true});
        }
      }
    }
    egyesit(kisebb, nagyobb, c);
    // With the blocks that left, the rows of watched groups that count now.
    if (!volt_blokk) egyedulbol_ki(c, kisebb);
    if (nagyobb_uj) egyedulbol_ki(c, nagyobb);
    for (const auto& [g, sor] : rovid_vissza_) rovid_blokkba(g, sor);
    // A row whose class here was alone may count now: every unwatched group that it may count
    // for is asked, in the order of the groups, the watched ones through the pairs that waited
    // on this cell.
    const std::span<const std::int32_t> lista = varo_ ? varo_szerint(c) : rovidek;
    if (!rovid_index_.empty()) {
      rovid_kerdez(c, lista, volt_blokk ? -1 : kisebb, nagyobb_uj ? nagyobb : -1);
    } else {
      for (const std::int32_t g : lista) {
        if (!volt_blokk) rovid_blokkba(g, kisebb);
        if (nagyobb_uj) rovid_blokkba(g, nagyobb);
      }
    }

    for (const ujra& u : ujrak_) {
      if (u.uj) {
        const std::uint64_t k = kulcs(u.csoport, u.sor);
        allapotok_.kulcs(u.csoport, u.sor) = k;
      }
      blokkba(u.csoport, u.sor);
    }
  }

  const hajsza_terv& terv_;
  std::size_t sorok_;
  oszlop_osztalyok osztalyok_;
  std::vector<osszevonas>* naplo_;
  std::uint64_t mag_;
  bool megall_;
  bool kesz_ = false;  // a row became all "a" and the chase is to stop there
  // Per row, its header columns whose class holds "a".
  std::vector<std::int32_t> a_db_;
  // Per (group, row): >= 0, the row counts: a leader links to itself, another member to the
  // leader of the block it joined (kept as it was); < 0, minus the number of its left-side
  // classes that are alone. With the key of the block that a leader leads.
  sor_allapotok allapotok_;
  struct figyelo {  // a pair's watch: its group, its place on the left side, the list's next
    std::int32_t csoport;
    std::int32_t hely;
    std::int32_t kovetkezo;
  };
  figyelo_tabla figyelt_;  // per key, its list's first watch
  std::vector<figyelo> figyelok_;
  std::vector<std::int32_t> figyelt_oszlop_;  // per group, its watched column, or -1; or empty
  std::vector<std::uint8_t> valtozik_;        // per header column, whether a right side names it
  oszlop_lista magatol_;                      // per header column, the groups watched there
  oszlop_lista rovid_varo_;  // per column, the live short groups that are not watched
  bool varo_ = false;        // whether some group is watched, and `rovid_varo_` serves
  std::vector<std::int32_t> sor_alairasa_;  // per row, its signature
  oszlop_lista rovid_;   // per column, the live groups of two to kRovid left-side columns
  oszlop_lista hosszu_;  // and of more
  bool szurt_ = false;   // whether they differ from the plan's, which serve when not
  // Per column, the last signature whose rows were made equal there (kesz_oszlop_kor_: the one
  // being done); made on first use.
  std::vector<std::int32_t> kesz_oszlop_;
  std::int32_t kesz_oszlop_kor_ = -1;
  // Per column, the signature and the leader last made equal there (alairas_egyenlove).
  std::vector<std::int32_t> vezeto_kor_;
  std::vector<std::int32_t> vezeto_sor_;
  // The equations of the groups complete on the current signature's run, per column of it
  // (kezdo_blokkok), and the marks that keep them distinct within a column.
  std::vector<tomor_egyenlet> tomor_;
  std::vector<std::size_t> tomor_hatar_;
  std::vector<std::int32_t> tomor_jel_;
  std::vector<std::int32_t> tomor_vezeto_;
  std::int32_t tomor_kor_ = -1;
  // The signatures: their columns and their rows, each list after another.
  std::vector<std::size_t> al_oszlop_kezdet_{0};
  std::vector<std::int32_t> al_oszlopok_;
  std::vector<std::size_t> al_sor_kezdet_{0};
  std::vector<std::int32_t> al_sorok_;
  std::vector<std::int32_t> a_meret_;  // per header column, the rows holding "a"
  std::vector<std::int32_t> elso_a_;   // per header column, the first row holding "a", or -1
  csoport_tabla tabla_;
  std::vector<teendo> teendok_;
  std::vector<ujra> ujrak_;
  // (group, row): the leaders of the blocks that left, and the rows that came to count
  std::vector<std::pair<std::int32_t, std::int32_t>> rovid_vissza_;
  std::vector<std::int32_t> gyokerek_;
  // The short groups by their columns: (hash of the columns, group), open addressing; and per
  // row, the columns some short group names where its cell is of more than one, as a list.
  std::vector<std::pair<std::uint64_t, std::int32_t>> rovid_index_;
  struct nem_egyedul {
    std::int32_t oszlop;
    std::int32_t kovetkezo;
  };
  std::vector<nem_egyedul> nem_egyedul_;
  std::vector<std::int32_t> nem_egyedul_fej_;
  std::vector<std::int32_t> nem_egyedul_db_;
  std::vector<std::int32_t> tobbiek_;
  std::array<std::vector<std::int32_t>, 2> jelolt_;
  std::uint64_t lepesek_ = 0;
  std::uint64_t osszevonasok_ = 0;
};

// The bytes the chase takes at its start. An "a" cell: 4 bytes of the start list, and its
// stored cell (or every header cell, where they are all stored). A row: its start and its count of
// "a" cells; a column: its first "a" row, its count and the reader's mark. The signatures; a
// group's leader, 48 bytes in the table of pairs (half full) and 16 in the table of blocks. Later
// pairs come from merges, which the estimate cannot see.
std::size_t memoria_becsles(const kezdo_a& k, std::size_t fejlec_oszlopok,
                            const hajsza_terv& terv) {
  const std::size_t sorok = k.sorok();
  std::size_t b = szoroz(k.oszlopok.size(), 4);
  b = osszead(b, oszlop_osztalyok::suru(sorok, fejlec_oszlopok, k.oszlopok.size())
                     ? szoroz(szoroz(sorok, fejlec_oszlopok), oszlop_osztalyok::kCellaBajt)
                     : szoroz(k.oszlopok.size(), oszlop_osztalyok::kRitkaCellaBajt));
  b = osszead(b, szoroz(sorok, 12));
  b = osszead(b, szoroz(fejlec_oszlopok, 16));
  // The signatures (a row, a column and a hash each at most), and a leader's state per group.
  b = osszead(b, szoroz(sorok, 40));
  b = osszead(b, szoroz(k.oszlopok.size(), 4));
  b = osszead(b, szoroz(terv.csoportok.size(), 72));
  // The rows' lists of columns of more than one for the short groups, and their table.
  b = osszead(b, szoroz(k.oszlopok.size(), 8));
  b = osszead(b, szoroz(sorok, 8));
  b = osszead(b, szoroz(terv.csoportok.size(), 32));
  // The watches at the start: a watched group's at most one per row holding "a" in its watched
  // column (one per signature there), each 12 bytes and its share of the half-full table. A
  // watch stands on a column that can change, so a left side of such columns only has none.
  std::vector<std::uint8_t> valtozik(fejlec_oszlopok, 0);
  std::vector<std::size_t> a_db(fejlec_oszlopok, 0);
  for (const fuggoseg_csoport& cs : terv.csoportok) {
    for (const std::int32_t c : cs.jobb) {
      if (static_cast<std::size_t>(c) < fejlec_oszlopok) valtozik[static_cast<std::size_t>(c)] = 1;
    }
  }
  for (const std::int32_t c : k.oszlopok) ++a_db[static_cast<std::size_t>(c)];
  for (const fuggoseg_csoport& cs : terv.csoportok) {
    if (cs.bal.size() < 2 || cs.bal.size() > kRovid) continue;
    std::size_t figyelt = std::numeric_limits<std::size_t>::max();
    bool valtozo = false;
    for (const std::int32_t c : cs.bal) {
      const auto oszlop = static_cast<std::size_t>(c);
      if (oszlop < fejlec_oszlopok && valtozik[oszlop] == 0) {
        figyelt = std::min(figyelt, a_db[oszlop]);
      } else {
        valtozo = true;
      }
    }
    if (valtozo && figyelt != std::numeric_limits<std::size_t>::max() && figyelt >= 2) {
      b = osszead(b, szoroz(figyelt, 40));
    }
  }
  return b;
}

// The plan and the "a" cells, through one index of the header's names, freed before the chase.
struct elokeszites {
  hajsza_terv terv;
  kezdo_a kezdo;
};
elokeszites elokeszit(const std::vector<fuggoseg>& fuggosegek, const std::vector<sema>& semak,
                      const std::vector<std::string>& fejlec) {
  const nev_index index(fejlec);
  elokeszites e;
  e.terv = terv_keszit(fuggosegek, fejlec, &index);
  e.kezdo = semakbol(semak, fejlec, index);
  return e;
}

// What every chase reports: its columns, steps, merges and all-"a" row.
hajsza_eredmeny szamlalok(const motor& m, const hajsza_terv& terv) {
  hajsza_eredmeny e;
  e.oszlopok = terv.oszlopok;
  e.lepesek = m.lepesek();
  e.osszevonasok = m.osszevonasok();
  e.mind_a_sor = m.mind_a_sor();
  return e;
}

}  // namespace

hajsza_eredmeny hajszol(const std::vector<fuggoseg>& fuggosegek,
                        const std::vector<std::string>& fejlec, tablazat t,
                        std::vector<osszevonas>* naplo, bool kulso_ertekek, bool ritka) {
  const hajsza_terv terv = terv_keszit(fuggosegek, fejlec);
  motor m(terv, tablazatbol(t, fejlec.size()), naplo, false, ritka);
  m.hajsza();
  hajsza_eredmeny e = szamlalok(m, terv);
  if (kulso_ertekek) e.kulso_ertekek = m.kulso_ertekek();
  m.kiir(t);
  e.vegso = std::move(t);
  return e;
}

hajsza_eredmeny hajszol_semak(const std::vector<fuggoseg>& fuggosegek,
                              const std::vector<sema>& semak,
                              const std::vector<std::string>& fejlec, bool megall, bool ritka,
                              std::vector<osszevonas>* naplo, bool vegso_kell) {
  const auto [terv, kezdo] = elokeszit(fuggosegek, semak, fejlec);
  motor m(terv, kezdo, naplo, megall, ritka);
  m.hajsza();
  hajsza_eredmeny e = szamlalok(m, terv);
  if (vegso_kell) e.ritka_vegso = m.ritka_vegso();
  return e;
}

bool vesztesegmentes_e(const std::vector<fuggoseg>& fuggosegek, const std::vector<sema>& semak,
                       const std::vector<std::string>& fejlec) {
  const auto [terv, kezdo] = elokeszit(fuggosegek, semak, fejlec);
  motor m(terv, ikrek_nelkul(kezdo, terv), nullptr, true);
  m.hajsza();
  return m.mind_a_sor() >= 0;
}

bool vesztesegmentes_e(const tomor_bemenet& be, std::size_t memoria) {
  tomor_fejlec f = tomor_semak(be);
  const hajsza_terv terv = terv_keszit(be, f.oszlop, f.oszlopok);
  f.oszlop = {};
  f.a = ikrek_nelkul(f.a, terv);
  if (memoria_becsles(f.a, f.oszlopok, terv) > memoria) throw std::bad_alloc();
  motor m(terv, f.a, nullptr, true);
  m.hajsza();
  return m.mind_a_sor() >= 0;
}

tablazat fuggoseg_ellenorzes(const std::vector<fuggoseg>& fuggosegek,
                             const std::vector<std::string>& fejlec, tablazat t) {
  return hajszol(fuggosegek, fejlec, std::move(t), nullptr).vegso;
}

std::size_t hajsza_memoria(const std::vector<sema>& semak, const std::vector<std::string>& fejlec,
                           const std::vector<fuggoseg>& fuggosegek) {
  // Every row, twins too: the explanation and the certificate chase them all, and take this as
  // their engine's share; for the verdict alone it is an upper bound.
  const auto [terv, kezdo] = elokeszit(fuggosegek, semak, fejlec);
  return memoria_becsles(kezdo, fejlec.size(), terv);
}

}  // namespace lossless
