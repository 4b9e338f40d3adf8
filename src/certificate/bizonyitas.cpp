#include "certificate/bizonyitas.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace lossless {
namespace {

// The forests of every column in one set of arrays, over the nodes that merges touched only: a
// row's cell, or per column the one node of all the cells that start with "a" (those hold one
// symbol from the start). A node is made on its first merge, so the forests cost the log's
// length, never rows x columns.
class erdo {
 public:
  erdo(const oszlop_kiosztas& k, std::size_t sorok) : k_(k), sorok_(sorok) {}

  void hozzaad(std::size_t c, std::int32_t egyik, std::int32_t masik, std::int32_t lepes) {
    std::int32_t x = csucs(egyik, c, true);
    std::int32_t y = csucs(masik, c, true);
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
  // and meets at the common ancestor, touching the path's nodes only.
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

  // The merges on the path between the cells of rows `egyik` and `masik` in column c (or between
  // row `egyik`'s cell and the "a" node when `masik` is -1).
  void ut(std::size_t c, std::int32_t egyik, std::int32_t masik, std::vector<std::int32_t>& ki) {
    const bool a_x = a_cella(egyik, c);
    const bool a_y = masik < 0 || a_cella(masik, c);
    if (a_x && a_y) return;
    if (masik == egyik) return;
    std::int32_t x = csucs(egyik, c, false);
    std::int32_t y = masik < 0 ? a_csucs(c) : csucs(masik, c, false);
    if (x < 0 || y < 0) {
      throw std::logic_error("the chase log does not join two cells it claims agree");
    }
    const auto melyseg = [&](std::int32_t v) { return melyseg_.at(static_cast<std::size_t>(v)); };
    const auto fel = [&](std::int32_t& v) {
      ki.push_back(el_.at(static_cast<std::size_t>(v)));
      v = szulo_.at(static_cast<std::size_t>(v));
    };
    while (melyseg(x) > melyseg(y)) fel(x);
    while (melyseg(y) > melyseg(x)) fel(y);
    while (x != y) {
      if (x < 0 || y < 0 || szulo_.at(static_cast<std::size_t>(x)) < 0) {
        throw std::logic_error("the chase log does not join two cells it claims agree");
      }
      fel(x);
      fel(y);
    }
  }

 private:
  bool a_cella(std::int32_t sor, std::size_t c) const {
    if (c >= k_.fejlec) return false;
    const auto& s = k_.semak.at(static_cast<std::size_t>(sor));
    return std::binary_search(s.begin(), s.end(), static_cast<std::int32_t>(c));
  }

  std::int32_t a_csucs(std::size_t c) {
    const auto hol = csucsok_.find(kulcs(c, static_cast<std::int32_t>(sorok_)));
    return hol == csucsok_.end() ? -1 : hol->second;
  }

  std::uint64_t kulcs(std::size_t c, std::int32_t v) const {
    return static_cast<std::uint64_t>(c) * (static_cast<std::uint64_t>(sorok_) + 1) +
           static_cast<std::uint64_t>(v);
  }

  // The node of row `sor`'s cell in column c; made when `uj` is set, else -1 if never merged.
  std::int32_t csucs(std::int32_t sor, std::size_t c, bool uj) {
    const std::int32_t v = a_cella(sor, c) ? static_cast<std::int32_t>(sorok_) : sor;
    if (!uj) {
      const auto hol = csucsok_.find(kulcs(c, v));
      return hol == csucsok_.end() ? -1 : hol->second;
    }
    const auto [hol, friss] =
        csucsok_.try_emplace(kulcs(c, v), static_cast<std::int32_t>(szulo_.size()));
    if (friss) {
      szulo_.push_back(-1);
      el_.push_back(-1);
      uf_.push_back(hol->second);
      meret_.push_back(1);
    }
    return hol->second;
  }

  std::int32_t gyoker(std::int32_t v) {
    while (uf_.at(static_cast<std::size_t>(v)) != v) {
      std::int32_t& p = uf_.at(static_cast<std::size_t>(v));
      p = uf_.at(static_cast<std::size_t>(p));
      v = p;
    }
    return v;
  }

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
  std::unordered_map<std::uint64_t, std::int32_t> csucsok_;  // (column, cell) -> node
  std::vector<std::int32_t> szulo_;                          // -1 at a root
  std::vector<std::int32_t> el_;                             // the merge on the edge to the parent
  std::vector<std::int32_t> uf_;  // union-find over the nodes, for the trees' sizes
  std::vector<std::int32_t> meret_;
  std::vector<std::int32_t> melyseg_;
};

}  // namespace

std::vector<std::size_t> lepesek_kivalaszt(const oszlop_kiosztas& k, std::size_t sorok,
                                           const std::vector<osszevonas>& naplo, std::int32_t sor) {
  erdo f(k, sorok);
  for (std::size_t i = 0; i < naplo.size(); ++i) {
    const osszevonas& o = naplo.at(i);
    f.hozzaad(static_cast<std::size_t>(o.oszlop), o.egyik, o.masik, static_cast<std::int32_t>(i));
  }
  f.lezar();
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
