#include "certificate/bizonyitas.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace lossless {
namespace {

// The root of v in a union-find forest of parent links, halving the path on the way up.
std::int32_t gyokerig(std::vector<std::int32_t>& szulo, std::int32_t v) {
  while (szulo.at(static_cast<std::size_t>(v)) != v) {
    std::int32_t& p = szulo.at(static_cast<std::size_t>(v));
    p = szulo.at(static_cast<std::size_t>(p));
    v = p;
  }
  return v;
}

// The forests of every column in one set of arrays, over the cells that merges touched only: a
// row's cell, or per column the one cell of all those that start with "a" (they hold one symbol
// from the start; it is numbered `sorok`). Columns are independent, so the log is bucketed by
// column and each column's forest built from its merges in the log's order, its touched cells
// sorted to number its nodes: the forests cost the log's length, never rows x columns, and need
// no hashing.
class erdo {
 public:
  erdo(const oszlop_kiosztas& k, std::size_t sorok, const std::vector<osszevonas>& naplo)
      : k_(k), sorok_(sorok), cella_kezdet_(k.oszlopok + 1, 0) {
    std::vector<std::size_t> kezdet(k.oszlopok + 1, 0);
    for (const osszevonas& o : naplo) ++kezdet.at(static_cast<std::size_t>(o.oszlop) + 1);
    for (std::size_t c = 0; c < k.oszlopok; ++c) kezdet.at(c + 1) += kezdet.at(c);
    // The log's merges by column, in the log's order within a column: one sequential pass.
    struct el_adat {
      std::int32_t egyik, masik, lepes;
    };
    std::vector<el_adat> sorrend(naplo.size());
    {
      std::vector<std::size_t> hova(kezdet.begin(), kezdet.end() - 1);
      for (std::size_t i = 0; i < naplo.size(); ++i) {
        const osszevonas& o = naplo[i];
        sorrend[hova[static_cast<std::size_t>(o.oszlop)]++] = {o.egyik, o.masik,
                                                               static_cast<std::int32_t>(i)};
      }
    }
    std::vector<std::int32_t> hely(sorok + 1, -1);  // a cell's node in the current column
    for (std::size_t c = 0; c < k.oszlopok; ++c) {
      const std::size_t eleje = cellak_.size();
      for (std::size_t j = kezdet.at(c); j < kezdet.at(c + 1); ++j) {
        const el_adat& o = sorrend[j];
        for (const std::int32_t sor : {o.egyik, o.masik}) {
          const std::int32_t x = cella(sor, c);
          if (hely.at(static_cast<std::size_t>(x)) < 0) {
            hely.at(static_cast<std::size_t>(x)) = 0;
            cellak_.push_back(x);
          }
        }
      }
      std::sort(cellak_.begin() + static_cast<std::ptrdiff_t>(eleje), cellak_.end());
      for (std::size_t j = eleje; j < cellak_.size(); ++j) {
        hely.at(static_cast<std::size_t>(cellak_.at(j))) = static_cast<std::int32_t>(j);
        szulo_.push_back(-1);
        el_.push_back(-1);
        uf_.push_back(static_cast<std::int32_t>(j));
        meret_.push_back(1);
      }
      for (std::size_t j = kezdet.at(c); j < kezdet.at(c + 1); ++j) {
        const el_adat& o = sorrend[j];
        hozzaad(hely.at(static_cast<std::size_t>(cella(o.egyik, c))),
                hely.at(static_cast<std::size_t>(cella(o.masik, c))), o.lepes);
      }
      for (std::size_t j = eleje; j < cellak_.size(); ++j) {
        hely.at(static_cast<std::size_t>(cellak_.at(j))) = -1;
      }
      cella_kezdet_.at(c + 1) = cellak_.size();
    }
    uf_ = {};
    meret_ = {};
    lezar();
    adott_.resize(szulo_.size());
    for (std::size_t v = 0; v < adott_.size(); ++v) adott_[v] = static_cast<std::int32_t>(v);
  }

  // The merges on the path between the cells of rows `egyik` and `masik` in column c (or between
  // row `egyik`'s cell and the "a" cell when `masik` is -1) that no earlier query gave. An edge
  // once given joins its node to its parent in a second union-find, whose root is the top of the
  // given stretch: a query climbs from the deeper end over given stretches in one step and meets
  // the other end at their common ancestor, so every edge is walked once in all the queries
  // (after Nieuwenhuis and Oliveras).
  void ut(std::size_t c, std::int32_t egyik, std::int32_t masik, std::vector<std::int32_t>& ki) {
    const std::int32_t cx = cella(egyik, c);
    const std::int32_t cy = masik < 0 ? static_cast<std::int32_t>(sorok_) : cella(masik, c);
    if (cx == cy) return;
    const std::int32_t x = csucs(c, cx);
    const std::int32_t y = csucs(c, cy);
    if (x < 0 || y < 0) {
      throw std::logic_error("the chase log does not join two cells it claims agree");
    }
    std::int32_t a = legfelso(x);
    std::int32_t b = legfelso(y);
    while (a != b) {
      if (melyseg_.at(static_cast<std::size_t>(a)) < melyseg_.at(static_cast<std::size_t>(b))) {
        std::swap(a, b);
      }
      const std::int32_t p = szulo_.at(static_cast<std::size_t>(a));
      if (p < 0) throw std::logic_error("the chase log does not join two cells it claims agree");
      ki.push_back(el_.at(static_cast<std::size_t>(a)));
      adott_.at(static_cast<std::size_t>(a)) = p;
      a = legfelso(p);
    }
  }

 private:
  // Row `sor`'s cell in column c: the row, or `sorok_` where its schema puts "a".
  std::int32_t cella(std::int32_t sor, std::size_t c) const {
    if (c < k_.fejlec) {
      const auto& s = k_.semak.at(static_cast<std::size_t>(sor));
      if (std::binary_search(s.begin(), s.end(), static_cast<std::int32_t>(c))) {
        return static_cast<std::int32_t>(sorok_);
      }
    }
    return sor;
  }

  // The node of a cell of column c, or -1 when no merge touched it.
  std::int32_t csucs(std::size_t c, std::int32_t x) const {
    const auto eleje = cellak_.begin() + static_cast<std::ptrdiff_t>(cella_kezdet_.at(c));
    const auto vege = cellak_.begin() + static_cast<std::ptrdiff_t>(cella_kezdet_.at(c + 1));
    const auto hol = std::lower_bound(eleje, vege, x);
    if (hol == vege || *hol != x) return -1;
    return static_cast<std::int32_t>(hol - cellak_.begin());
  }

  void hozzaad(std::int32_t x, std::int32_t y, std::int32_t lepes) {
    std::int32_t rx = gyoker(x);
    std::int32_t ry = gyoker(y);
    if (rx == ry) return;
    // The smaller tree is turned to hang from x, then x from y: each node is turned
    // a logarithmic number of times.
    if (meret_.at(static_cast<std::size_t>(rx)) > meret_.at(static_cast<std::size_t>(ry))) {
      std::swap(x, y);
      std::swap(rx, ry);
    }
    megfordit(x);
    szulo_.at(static_cast<std::size_t>(x)) = y;
    el_.at(static_cast<std::size_t>(x)) = lepes;
    uf_.at(static_cast<std::size_t>(rx)) = ry;
    meret_.at(static_cast<std::size_t>(ry)) += meret_.at(static_cast<std::size_t>(rx));
  }

  // After the last merge: each node's depth, so that a path query climbs from the deeper end
  // and meets at the common ancestor.
  void lezar() {
    melyseg_.assign(szulo_.size(), -1);
    std::vector<std::int32_t> ut;
    for (std::size_t v = 0; v < szulo_.size(); ++v) {
      auto u = static_cast<std::int32_t>(v);
      while (u >= 0 && melyseg_.at(static_cast<std::size_t>(u)) < 0) {
        ut.push_back(u);
        u = szulo_.at(static_cast<std::size_t>(u));
      }
      std::int32_t m = u < 0 ? -1 : melyseg_.at(static_cast<std::size_t>(u));
      while (!ut.empty()) {
        melyseg_.at(static_cast<std::size_t>(ut.back())) = ++m;
        ut.pop_back();
      }
    }
  }

  std::int32_t gyoker(std::int32_t v) { return gyokerig(uf_, v); }

  std::int32_t legfelso(std::int32_t v) { return gyokerig(adott_, v); }

  // Makes v the root of its tree by turning the edges on its path to the root.
  void megfordit(std::int32_t v) {
    std::int32_t elozo = -1;
    std::int32_t elozo_el = -1;
    while (v >= 0) {
      const std::int32_t szulo = szulo_.at(static_cast<std::size_t>(v));
      const std::int32_t el = el_.at(static_cast<std::size_t>(v));
      szulo_.at(static_cast<std::size_t>(v)) = elozo;
      el_.at(static_cast<std::size_t>(v)) = elozo_el;
      elozo = v;
      elozo_el = el;
      v = szulo;
    }
  }

  const oszlop_kiosztas& k_;
  std::size_t sorok_;
  std::vector<std::int32_t> cellak_;       // per column, its touched cells, ascending
  std::vector<std::size_t> cella_kezdet_;  // column c's are [cella_kezdet_[c], [c + 1])
  std::vector<std::int32_t> szulo_;        // per node (an index into cellak_); -1 at a root
  std::vector<std::int32_t> el_;           // the merge on the edge to the parent
  std::vector<std::int32_t> uf_;           // union-find over the nodes while building
  std::vector<std::int32_t> meret_;
  std::vector<std::int32_t> melyseg_;
  std::vector<std::int32_t> adott_;  // per node, towards the top of its stretch of given edges
};

}  // namespace

std::vector<std::size_t> lepesek_kivalaszt(const oszlop_kiosztas& k, std::size_t sorok,
                                           const std::vector<osszevonas>& naplo, std::int32_t sor) {
  erdo f(k, sorok, naplo);
  std::vector<char> kell(naplo.size(), 0);
  std::vector<std::int32_t> varo;
  // A column of the row's schema holds "a" from the start and needs no step: the schema's
  // columns, ascending, are walked beside the header's rather than searched one by one.
  const std::vector<std::int32_t>& sajat = k.semak.at(static_cast<std::size_t>(sor));
  auto kovetkezo = sajat.begin();
  for (std::size_t c = 0; c < k.fejlec; ++c) {
    if (kovetkezo != sajat.end() && static_cast<std::size_t>(*kovetkezo) == c) {
      ++kovetkezo;
      continue;
    }
    f.ut(c, sor, -1, varo);
  }
  std::vector<std::int32_t> ut;
  while (!varo.empty()) {
    const auto i = static_cast<std::size_t>(varo.back());
    varo.pop_back();
    if (kell.at(i)) continue;
    kell.at(i) = 1;
    const osszevonas& o = naplo.at(i);
    for (const std::int32_t c : k.fuggosegek.at(static_cast<std::size_t>(o.fuggoseg)).bal) {
      ut.clear();
      f.ut(static_cast<std::size_t>(c), o.egyik, o.masik, ut);
      varo.insert(varo.end(), ut.begin(), ut.end());
    }
  }
  std::vector<std::size_t> lepesek;
  for (std::size_t i = 0; i < kell.size(); ++i) {
    if (kell.at(i)) lepesek.push_back(i);
  }
  return lepesek;
}

}  // namespace lossless
