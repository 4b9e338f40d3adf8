#include "certificate/bizonyitas.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>
#include <utility>

namespace lossless {
namespace {

// One column's forest over its nodes: a row's cell, or the one node of all the cells that start
// with "a" (index `sorok`), since those hold one symbol from the start.
struct oszlop_erdo {
  std::vector<std::int32_t> szulo;  // -1 at a root
  std::vector<std::int32_t> el;     // the merge on the edge to the parent
  std::vector<std::int32_t> uf;     // union-find over the nodes, for the trees' sizes
  std::vector<std::int32_t> meret;
};

class erdo {
 public:
  erdo(const oszlop_kiosztas& k, std::size_t sorok) : k_(k), sorok_(sorok) {}

  std::int32_t csucs(std::int32_t sor, std::size_t c) const {
    if (c < k_.fejlec) {
      const auto& s = k_.semak.at(static_cast<std::size_t>(sor));
      if (std::binary_search(s.begin(), s.end(), static_cast<std::int32_t>(c))) {
        return static_cast<std::int32_t>(sorok_);
      }
    }
    return sor;
  }

  void hozzaad(std::size_t c, std::int32_t egyik, std::int32_t masik, std::int32_t lepes) {
    oszlop_erdo& e = oszlop(c);
    std::int32_t x = csucs(egyik, c);
    std::int32_t y = csucs(masik, c);
    std::int32_t rx = gyoker(e, x);
    std::int32_t ry = gyoker(e, y);
    if (rx == ry) return;
    // The smaller tree is turned to hang from x, then x from y: each node is turned
    // a logarithmic number of times.
    if (e.meret.at(static_cast<std::size_t>(rx)) > e.meret.at(static_cast<std::size_t>(ry))) {
      std::swap(x, y);
      std::swap(rx, ry);
    }
    megfordit(e, x);
    e.szulo.at(static_cast<std::size_t>(x)) = y;
    e.el.at(static_cast<std::size_t>(x)) = lepes;
    e.uf.at(static_cast<std::size_t>(rx)) = ry;
    e.meret.at(static_cast<std::size_t>(ry)) += e.meret.at(static_cast<std::size_t>(rx));
  }

  // The merges on the path between the cells of rows `egyik` and `masik` in column c (or between
  // row `egyik`'s cell and the "a" node when `masik` is -1).
  void ut(std::size_t c, std::int32_t egyik, std::int32_t masik, std::vector<std::int32_t>& ki) {
    const std::int32_t x = csucs(egyik, c);
    const std::int32_t y = masik < 0 ? static_cast<std::int32_t>(sorok_) : csucs(masik, c);
    if (x == y) return;
    if (c >= erdok_.size() || erdok_.at(c).szulo.empty()) {
      throw std::logic_error("the chase log does not join two cells it claims agree");
    }
    const oszlop_erdo& e = erdok_.at(c);
    std::unordered_set<std::int32_t> ose;
    for (std::int32_t v = x; v >= 0; v = e.szulo.at(static_cast<std::size_t>(v))) ose.insert(v);
    std::int32_t kozos = y;
    while (kozos >= 0 && !ose.contains(kozos)) kozos = e.szulo.at(static_cast<std::size_t>(kozos));
    if (kozos < 0) throw std::logic_error("the chase log does not join two cells it claims agree");
    for (std::int32_t v = x; v != kozos; v = e.szulo.at(static_cast<std::size_t>(v))) {
      ki.push_back(e.el.at(static_cast<std::size_t>(v)));
    }
    for (std::int32_t v = y; v != kozos; v = e.szulo.at(static_cast<std::size_t>(v))) {
      ki.push_back(e.el.at(static_cast<std::size_t>(v)));
    }
  }

 private:
  oszlop_erdo& oszlop(std::size_t c) {
    if (erdok_.size() <= c) erdok_.resize(c + 1);
    oszlop_erdo& e = erdok_.at(c);
    if (e.szulo.empty()) {
      const std::size_t n = sorok_ + 1;
      e.szulo.assign(n, -1);
      e.el.assign(n, -1);
      e.uf.resize(n);
      for (std::size_t i = 0; i < n; ++i) e.uf.at(i) = static_cast<std::int32_t>(i);
      e.meret.assign(n, 1);
    }
    return e;
  }

  static std::int32_t gyoker(oszlop_erdo& e, std::int32_t v) {
    while (e.uf.at(static_cast<std::size_t>(v)) != v) {
      std::int32_t& p = e.uf.at(static_cast<std::size_t>(v));
      p = e.uf.at(static_cast<std::size_t>(p));
      v = p;
    }
    return v;
  }

  // Makes v the root of its tree by turning the edges on its path to the root.
  static void megfordit(oszlop_erdo& e, std::int32_t v) {
    std::int32_t elozo = -1;
    std::int32_t elozo_el = -1;
    while (v >= 0) {
      const std::int32_t szulo = e.szulo.at(static_cast<std::size_t>(v));
      const std::int32_t el = e.el.at(static_cast<std::size_t>(v));
      e.szulo.at(static_cast<std::size_t>(v)) = elozo;
      e.el.at(static_cast<std::size_t>(v)) = elozo_el;
      elozo = v;
      elozo_el = el;
      v = szulo;
    }
  }

  const oszlop_kiosztas& k_;
  std::size_t sorok_;
  std::vector<oszlop_erdo> erdok_;
};

}  // namespace

std::vector<std::size_t> lepesek_kivalaszt(const oszlop_kiosztas& k, std::size_t sorok,
                                           const std::vector<osszevonas>& naplo, std::int32_t sor) {
  erdo f(k, sorok);
  for (std::size_t i = 0; i < naplo.size(); ++i) {
    const osszevonas& o = naplo.at(i);
    f.hozzaad(static_cast<std::size_t>(o.oszlop), o.egyik, o.masik, static_cast<std::int32_t>(i));
  }
  std::vector<char> kell(naplo.size(), 0);
  std::vector<std::int32_t> varo;
  for (std::size_t c = 0; c < k.fejlec; ++c) f.ut(c, sor, -1, varo);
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
