// The plain design answers: every subset, every closure, nothing pruned.
#include "reference/tervezes_referencia.h"

namespace lossless::referencia {
namespace {

// True when every bit of `a` is also set in `b`, so `a` is a subset of `b`.
bool resze(maszk a, maszk b) { return (a & ~b) == 0; }

// The subsets of `r`, the empty one included.
std::vector<maszk> reszhalmazai(maszk r) {
  std::vector<maszk> ki;
  // Steps down through the submasks of `r` in falling numeric order; for r = 0b101 it yields 5, 4,
  // 1, 0.
  for (maszk s = r;; s = (s - 1) & r) {
    ki.push_back(s);
    if (s == 0) break;
  }
  return ki;
}

}  // namespace

maszk lezar(const ff_lista& f, maszk x) {
  // Passes repeat until one adds nothing; each change sets at least one new bit.
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const auto& [bal, jobb] : f) {
      if (resze(bal, x) && !resze(jobb, x)) {
        x |= jobb;
        valtozott = true;
      }
    }
  }
  return x;
}

std::vector<maszk> kulcsai(const ff_lista& f, maszk r) {
  std::vector<maszk> szuper;
  for (const maszk s : reszhalmazai(r)) {
    if (resze(r, lezar(f, s))) szuper.push_back(s);
  }
  std::vector<maszk> ki;
  for (const maszk s : szuper) {
    bool minimalis = true;
    for (const maszk t : szuper) minimalis = minimalis && (t == s || !resze(t, s));
    if (minimalis) ki.push_back(s);
  }
  // The submasks came in falling order, so reversing gives keys ascending as numbers.
  std::vector<maszk> rendezett(ki.rbegin(), ki.rend());
  return rendezett;
}

ff_lista vetulete(const ff_lista& f, maszk r) {
  ff_lista g;
  for (const maszk s : reszhalmazai(r)) g.emplace_back(s, lezar(f, s) & r);
  return g;
}

forma formaja(const ff_lista& f, maszk r) {
  const std::vector<maszk> k = kulcsai(f, r);
  maszk prim = 0;
  for (const maszk x : k) prim |= x;
  bool bcnf = true;
  bool harmadik = true;
  bool masodik = true;
  for (const maszk s : reszhalmazai(r)) {
    const maszk ad = (lezar(f, s) & r) & ~s;
    // Trivial dependencies and superkey left sides break no normal form.
    if (ad == 0 || resze(r, lezar(f, s))) continue;
    bcnf = false;
    // A non-prime attribute depending on a non-superkey breaks 3NF.
    if ((ad & ~prim) != 0) harmadik = false;
    for (const maszk x : k) {
      // A proper subset of a key determining a non-prime attribute breaks 2NF.
      if (resze(s, x) && s != x && (ad & ~prim) != 0) masodik = false;
    }
  }
  return bcnf ? forma::bcnf : harmadik ? forma::nf3 : masodik ? forma::nf2 : forma::nf1;
}

bool megorzi(const ff_lista& f, const std::vector<maszk>& semak) {
  ff_lista g;
  for (const maszk r : semak) {
    for (const auto& d : vetulete(f, r)) g.push_back(d);
  }
  for (const auto& [bal, jobb] : f) {
    if (!resze(jobb, lezar(g, bal))) return false;
  }
  return true;
}

}  // namespace lossless::referencia
