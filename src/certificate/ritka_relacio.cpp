/*
 * Implements cell lookup on the sparse relation and an index of shared cells over it.
 * `ritka_relacio` finds a cell by binary search within its row and can add a dense table once all
 * rows are in. `egyezes_kereso` is built from a finished relation and lists, per column, the rows
 * whose value there some other row also holds; its group queries use only those lists. The finder
 * keeps a reference to the relation, so the relation must outlive it unchanged. Call `surit`
 * before building the finder, because the constructor copies the dense layout only if it already
 * exists.
 */
#include "certificate/ritka_relacio.h"

#include <algorithm>
#include <map>

namespace lossless {

// The result is an index into `oszlop`/`ertek` for the whole relation, not an offset within the
// row.
std::ptrdiff_t ritka_relacio::keres(std::size_t r, std::int32_t c) const {
  const auto eleje = oszlop.begin() + static_cast<std::ptrdiff_t>(kezdet[r]);
  const auto vege = oszlop.begin() + static_cast<std::ptrdiff_t>(kezdet[r + 1]);
  const auto hol = std::lower_bound(eleje, vege, c);
  if (hol == vege || *hol != c) return -1;
  return hol - oszlop.begin();
}

void ritka_relacio::surit(std::size_t oszlopok) {
  const std::uint64_t cellak = static_cast<std::uint64_t>(sorok()) * oszlopok;
  // The table is built only when rows x columns is at most four times the listed cells plus 1024;
  // otherwise `suru` stays empty and `at` keeps searching.
  if (cellak == 0 || cellak > 4 * static_cast<std::uint64_t>(oszlop.size()) + 1024) return;
  suru.assign(static_cast<std::size_t>(cellak), 0);
  suru_oszlopok = oszlopok;
  for (std::size_t r = 0; r < sorok(); ++r) {
    // Each row is first filled with its own number r + 1, which is what unlisted cells hold, and
    // then its listed cells overwrite their columns.
    std::fill_n(suru.begin() + static_cast<std::ptrdiff_t>(r * oszlopok),
                static_cast<std::ptrdiff_t>(oszlopok), static_cast<std::int32_t>(r + 1));
    for (std::size_t i = kezdet[r]; i < kezdet[r + 1]; ++i) {
      suru[r * oszlopok + static_cast<std::size_t>(oszlop[i])] = ertek[i];
    }
  }
}

egyezes_kereso::egyezes_kereso(const ritka_relacio& t, std::size_t oszlopok)
    : t_(t), kezdet_(oszlopok + 1, 0) {
  const std::size_t r_db = t.sorok();
  // The listed cells column by column, rows ascending within a column (a counting sort).
  std::vector<std::size_t> k(oszlopok + 1, 0);
  // The counts go in at c + 1, so after the prefix sum k[c] is where column c begins. For example,
  // counts {2,1} give k = {0,2,3}.
  for (const std::int32_t c : t.oszlop) ++k[static_cast<std::size_t>(c) + 1];
  for (std::size_t c = 0; c < oszlopok; ++c) k[c + 1] += k[c];
  std::vector<std::int32_t> sor(t.oszlop.size());
  std::vector<std::int32_t> ertek(t.oszlop.size());
  {
    // Rows are visited in ascending order, so each column's segment ends up sorted by row.
    std::vector<std::size_t> hova(k.begin(), k.end() - 1);
    for (std::size_t r = 0; r < r_db; ++r) {
      for (std::size_t i = t.kezdet[r]; i < t.kezdet[r + 1]; ++i) {
        const std::size_t p = hova[static_cast<std::size_t>(t.oszlop[i])]++;
        sor[p] = static_cast<std::int32_t>(r);
        ertek[p] = t.ertek[i];
      }
    }
  }
  // Per column: how many listed cells hold each value, and which rows list the column; a value
  // v is also the own cell of row v - 1 when that row leaves the column out.
  std::vector<std::int32_t> db(r_db + 1, 0);
  // Rows are indexed by number, so `jel` is reset implicitly: a stale column number never equals
  // the current one.
  std::vector<std::int32_t> jel(r_db, -1);  // the column that the row was last seen listing
  std::vector<std::int32_t> itt;
  for (std::size_t c = 0; c < oszlopok; ++c) {
    const auto cj = static_cast<std::int32_t>(c);
    itt.clear();
    for (std::size_t p = k[c]; p < k[c + 1]; ++p) {
      jel[static_cast<std::size_t>(sor[p])] = cj;
      ++db[static_cast<std::size_t>(ertek[p])];
    }
    // Value 0 is "a" and belongs to no row. A value v ≥ 1 also sits unlisted in row v − 1 when
    // that row does not list this column.
    const auto sajat_kimarad = [&](std::int32_t v) {
      return v >= 1 && jel[static_cast<std::size_t>(v - 1)] != cj;
    };
    for (std::size_t p = k[c]; p < k[c + 1]; ++p) {
      const std::int32_t v = ertek[p];
      // For example, row 0 lists 3 here and row 2 leaves the column out. Then db[3] = 1, the own
      // cell adds 1, and the total of 2 makes row 0 shared.
      if (db[static_cast<std::size_t>(v)] + (sajat_kimarad(v) ? 1 : 0) >= 2) itt.push_back(sor[p]);
    }
    for (std::size_t p = k[c]; p < k[c + 1]; ++p) {
      const std::int32_t v = ertek[p];
      // Setting `jel` stops a second listed cell with the same v from pushing row v − 1 again.
      if (sajat_kimarad(v)) {
        itt.push_back(v - 1);
        jel[static_cast<std::size_t>(v - 1)] = cj;  // once
      }
    }
    // Only the counters this column touched are cleared, so each column costs its own cells rather
    // than R.
    for (std::size_t p = k[c]; p < k[c + 1]; ++p) db[static_cast<std::size_t>(ertek[p])] = 0;
    std::sort(itt.begin(), itt.end());
    sorok_.insert(sorok_.end(), itt.begin(), itt.end());
    kezdet_[c + 1] = sorok_.size();
  }
  if (!t.suru.empty()) {
    suru_.assign(t.suru.size(), 0);
    for (std::size_t c = 0; c < oszlopok; ++c) {
      for (std::size_t i = kezdet_[c]; i < kezdet_[c + 1]; ++i) {
        suru_[static_cast<std::size_t>(sorok_[i]) * t.suru_oszlopok + c] = 1;
      }
    }
  }
}

// The dense flags use the relation's `suru_oszlopok` as their row stride.
bool egyezes_kereso::kozos(std::int32_t r, std::int32_t c) const {
  if (!suru_.empty()) {
    return suru_[static_cast<std::size_t>(r) * t_.suru_oszlopok + static_cast<std::size_t>(c)] != 0;
  }
  const auto eleje =
      sorok_.begin() + static_cast<std::ptrdiff_t>(kezdet_[static_cast<std::size_t>(c)]);
  const auto vege =
      sorok_.begin() + static_cast<std::ptrdiff_t>(kezdet_[static_cast<std::size_t>(c) + 1]);
  return std::binary_search(eleje, vege, r);
}

std::vector<std::vector<std::int32_t>> egyezes_kereso::csoportok(
    const std::vector<std::int32_t>& bal) const {
  std::vector<std::vector<std::int32_t>> ki;
  const std::size_t sorok = t_.sorok();
  // With no columns, every row agrees with every other, so all rows form one group if there are at
  // least two.
  if (bal.empty()) {
    if (sorok >= 2) {
      ki.emplace_back(sorok);
      for (std::size_t r = 0; r < sorok; ++r) ki.back()[r] = static_cast<std::int32_t>(r);
    }
    return ki;
  }
  std::size_t legritkabb = 0;  // the column of `bal` with the fewest shared cells
  for (const std::int32_t c : bal) {
    const auto o = static_cast<std::size_t>(c);
    // If any column of `bal` has no shared cells, no two rows can agree on all of `bal`.
    if (kezdet_[o] == kezdet_[o + 1]) return ki;  // no row shares a value there
    const std::size_t l = legritkabb;
    // The test on `bal.front()` comes first, so the initial 0 in `legritkabb` is never compared.
    if (c == bal.front() || kezdet_[o + 1] - kezdet_[o] < kezdet_[l + 1] - kezdet_[l]) {
      legritkabb = o;
    }
  }
  std::map<std::vector<std::int32_t>, std::size_t> hol_van;
  std::vector<std::int32_t> k;
  std::vector<std::vector<std::int32_t>> mind;
  for (std::size_t i = kezdet_[legritkabb]; i < kezdet_[legritkabb + 1]; ++i) {
    const std::int32_t r = sorok_[i];
    k.clear();
    bool jo = true;
    for (const std::int32_t c : bal) {
      // A row whose cell is unshared in any column of `bal` cannot equal another row there.
      if (!kozos(r, c)) {
        jo = false;
        break;
      }
      k.push_back(t_.at(static_cast<std::size_t>(r), c));
    }
    if (!jo) continue;
    // Rows are keyed by their values on `bal`. `mind` keeps the groups in order of each key's
    // first row.
    const auto [it, uj] = hol_van.try_emplace(k, mind.size());
    if (uj) mind.emplace_back();
    mind[it->second].push_back(r);
  }
  for (std::vector<std::int32_t>& cs : mind) {
    if (cs.size() >= 2) ki.push_back(std::move(cs));
  }
  return ki;  // rows ascending, so groups come by their first row
}

}  // namespace lossless
