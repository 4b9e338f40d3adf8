// The hostile families of bench/general.cpp at test sizes, for the randomized test against the
// reference and for the step-count test: many left sides over few columns, left sides that
// merging keeps touching, dense long left sides, blocks that hold every row at once, and
// schemas of one or two distinct names (a tableau of rows x columns, nearly all "b"), and rows
// with the same names where the dependencies look, or apart only on a name of their own.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "driver/futtatas.h"

namespace lossless::teszt {

inline std::string csalad_nev(const char* elotag, std::size_t k) {
  std::string s = elotag;
  s += std::to_string(k);
  return s;
}

// Every subset of `tol` to `ig` of elotag1..elotag`db`, with the number of its first name.
template <class Tesz>
void reszhalmazok(std::size_t db, std::size_t tol, std::size_t ig, const char* elotag, Tesz tesz) {
  for (std::uint32_t maszk = 1; maszk < (1U << db); ++maszk) {
    const auto meret = static_cast<std::size_t>(__builtin_popcount(maszk));
    if (meret < tol || meret > ig) continue;
    std::vector<std::string> l;
    std::size_t elso = 0;
    for (std::size_t j = 0; j < db; ++j) {
      if ((maszk >> j & 1U) == 0) continue;
      if (elso == 0) elso = j + 1;
      l.push_back(csalad_nev(elotag, j + 1));
    }
    tesz(l, elso);
  }
}

// Small schemas over `nevek` attributes and 4n dependencies of two to four names on the left.
inline bemenet randfew(std::size_t n, std::size_t nevek, std::mt19937_64& gen) {
  const auto szam = [&](std::size_t a, std::size_t b) {
    return std::uniform_int_distribution<std::size_t>(a, b)(gen);
  };
  const auto lista = [&](std::size_t a, std::size_t b) {
    std::vector<std::string> l;
    for (std::size_t i = szam(a, b); i > 0; --i) l.push_back(csalad_nev("A", szam(1, nevek)));
    return l;
  };
  bemenet be;
  for (std::size_t i = 0; i < n; ++i) be.semak.push_back(lista(2, 4));
  for (std::size_t i = 0; i < 4 * n; ++i) be.fuggosegek.push_back({lista(2, 4), lista(1, 1)});
  return be;
}

// n small schemas over `nevek` attributes and every left side of two to four of them, each with
// one name on the right: every column is on dozens of short left sides, so the engine looks the
// left sides of a row's columns up by their columns rather than walking the column's list.
inline bemenet randfew_mind(std::size_t n, std::size_t nevek, std::mt19937_64& gen) {
  const auto szam = [&](std::size_t a, std::size_t b) {
    return std::uniform_int_distribution<std::size_t>(a, b)(gen);
  };
  // Half the time A1 is on no right side and in half the rows, so that its left sides are
  // watched beside the others.
  const std::size_t jobb_tol = gen() % 2 + 1;
  bemenet be;
  for (std::size_t i = 0; i < n; ++i) {
    std::vector<std::string> s;
    for (std::size_t j = szam(2, 4); j > 0; --j) s.push_back(csalad_nev("A", szam(1, nevek)));
    if (jobb_tol == 2 && i % 2 == 0) s.emplace_back("A1");
    be.semak.push_back(s);
  }
  reszhalmazok(nevek, 2, 4, "A", [&](const std::vector<std::string>& bal, std::size_t) {
    be.fuggosegek.push_back({bal, {csalad_nev("A", szam(jobb_tol, nevek))}});
  });
  return be;
}

// n schemas K,Bj,Cj over `b` columns Bj, every `k` of them on a left side, then K->B1..Bb; X
// keeps the chase from stopping early.
inline bemenet lhsmerge(std::size_t n, std::size_t b, std::size_t k) {
  bemenet be;
  for (std::size_t i = 0; i < n; ++i) {
    be.semak.push_back({"K", csalad_nev("B", i % b + 1), csalad_nev("C", i % b + 1)});
  }
  be.semak.push_back({"X"});
  reszhalmazok(b, k, k, "B", [&](const std::vector<std::string>& l, std::size_t elso) {
    be.fuggosegek.push_back({l, {csalad_nev("C", elso)}});
  });
  std::vector<std::string> bk;
  for (std::size_t j = 1; j <= b; ++j) bk.push_back(csalad_nev("B", j));
  be.fuggosegek.push_back({{"K"}, bk});
  return be;
}

// n schemas each lacking one of A1..A`db`, every five of the others -> A`db`, and X.
inline bemenet lhsdense(std::size_t n, std::size_t db, std::mt19937_64& gen) {
  bemenet be;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t hiany = std::uniform_int_distribution<std::size_t>(1, db)(gen);
    sema s;
    for (std::size_t a = 1; a <= db; ++a) {
      if (a != hiany) s.push_back(csalad_nev("A", a));
    }
    be.semak.push_back(s);
  }
  be.semak.push_back({"X"});
  reszhalmazok(db - 1, 5, 5, "A", [&](const std::vector<std::string>& l, std::size_t) {
    be.fuggosegek.push_back({l, {csalad_nev("A", db)}});
  });
  return be;
}

// n schemas A1..A`db` and one C,D; every left side of five or more of the A's -> C.
inline bemenet lhsscan(std::size_t n, std::size_t db) {
  bemenet be;
  sema as;
  for (std::size_t a = 1; a <= db; ++a) as.push_back(csalad_nev("A", a));
  for (std::size_t i = 0; i < n; ++i) be.semak.push_back(as);
  be.semak.push_back({"C", "D"});
  reszhalmazok(db, 5, db, "A", [&](const std::vector<std::string>& l, std::size_t) {
    be.fuggosegek.push_back({l, {"C"}});
  });
  return be;
}

// lhsscan whose rows differ: each also holds each of I1, I2 (on no dependency) at random, and
// with `sajat` a name Ui of its own, on a left side Ui,D->C that never applies; C->A1..A`db`
// and C->D let a row become all "a".
inline bemenet lhsscan_ikrek(std::size_t n, std::size_t db, bool sajat, std::mt19937_64& gen) {
  bemenet be = lhsscan(n, db);
  for (std::size_t i = 0; i < n; ++i) {
    for (const char* nev : {"I1", "I2"}) {
      if (gen() % 2 == 0) be.semak[i].push_back(nev);
    }
    if (sajat) {
      be.semak[i].push_back(csalad_nev("U", i));
      be.fuggosegek.push_back({{csalad_nev("U", i), "D"}, {"C"}});
    }
  }
  sema as;
  for (std::size_t a = 1; a <= db; ++a) as.push_back(csalad_nev("A", a));
  be.fuggosegek.push_back({{"C"}, as});
  be.fuggosegek.push_back({{"C"}, {"D"}});
  return be;
}

// lhsscan whose row i also holds Vi and Vi+1, with Vj,D->C, and rows C,D and C,D,V0: every left
// side applies from the start, and no two rows hold the same columns of the left sides.
inline bemenet lhsscan_parok(std::size_t n, std::size_t db) {
  bemenet be = lhsscan(n, db);
  for (std::size_t i = 0; i < n; ++i) {
    be.semak[i].push_back(csalad_nev("V", i));
    be.semak[i].push_back(csalad_nev("V", i + 1));
  }
  be.semak.push_back({"C", "D", "V0"});
  for (std::size_t i = 0; i <= n; ++i) be.fuggosegek.push_back({{csalad_nev("V", i), "D"}, {"C"}});
  return be;
}

// n schemas of one distinct name each, with A_i->A_i+1.
inline bemenet egy_nev(std::size_t n) {
  bemenet be;
  for (std::size_t i = 1; i <= n; ++i) be.semak.push_back({csalad_nev("A", i)});
  for (std::size_t i = 1; i < n; ++i) {
    be.fuggosegek.push_back({{csalad_nev("A", i)}, {csalad_nev("A", i + 1)}});
  }
  return be;
}

// n schemas Ai,Bi of distinct names, with Ai->Bi and Bi->A(i+1).
inline bemenet ket_nev(std::size_t n) {
  bemenet be;
  for (std::size_t i = 1; i <= n; ++i) be.semak.push_back({csalad_nev("A", i), csalad_nev("B", i)});
  for (std::size_t i = 1; i <= n; ++i) {
    be.fuggosegek.push_back({{csalad_nev("A", i)}, {csalad_nev("B", i)}});
    be.fuggosegek.push_back({{csalad_nev("B", i)}, {csalad_nev("A", i + 1)}});
  }
  return be;
}

// A chain of n two-name schemas, its dependencies from the far end: few "a" cells at the start
// and many merges, so the sparse cells turn dense halfway.
inline bemenet lanc(std::size_t n) {
  bemenet be;
  for (std::size_t i = 1; i <= n; ++i)
    be.semak.push_back({csalad_nev("A", i), csalad_nev("A", i + 1)});
  for (std::size_t i = n; i >= 1; --i) {
    be.fuggosegek.push_back({{csalad_nev("A", i)}, {csalad_nev("A", i + 1)}});
  }
  return be;
}

// One of the families at a small, seeded size, its rows and dependencies shuffled and some
// dependencies dropped, so that the randomized test sees many shapes of each.
inline bemenet csalad(std::uint64_t mag) {
  std::mt19937_64 gen(mag);
  const auto szam = [&](std::size_t a, std::size_t b) {
    return std::uniform_int_distribution<std::size_t>(a, b)(gen);
  };
  bemenet be;
  switch (mag % 12) {
    case 0:
      be = randfew(szam(2, 12), szam(3, 8), gen);
      break;
    case 1:
      be = lhsmerge(szam(2, 16), szam(2, 6), 2);
      break;
    case 2:
      be = lhsmerge(szam(2, 16), szam(5, 7), 5);
      break;
    case 3:
      be = lhsdense(szam(2, 12), szam(7, 8), gen);
      break;
    case 4:
      be = lhsscan(szam(1, 8), szam(5, 6));
      break;
    case 5:
      be = egy_nev(szam(1, 12));
      break;
    case 6:
      be = ket_nev(szam(1, 10));
      break;
    case 7:
      be = lhsscan_ikrek(szam(1, 10), szam(5, 6), false, gen);
      break;
    case 8:
      be = lhsscan_ikrek(szam(1, 10), szam(5, 6), true, gen);
      break;
    case 9:
      be = lhsscan_parok(szam(1, 10), szam(5, 6));
      // With C->D every row's D cell leaves its single cell beside the watched left sides Vj,D.
      if (gen() % 2 == 0) be.fuggosegek.push_back({{"C"}, {"D"}});
      break;
    case 10:
      be = randfew_mind(szam(2, 14), szam(8, 9), gen);
      break;
    default:
      be = lanc(szam(20, 60));
      break;
  }
  std::shuffle(be.semak.begin(), be.semak.end(), gen);
  std::shuffle(be.fuggosegek.begin(), be.fuggosegek.end(), gen);
  be.fuggosegek.resize(szam(be.fuggosegek.size() / 2, be.fuggosegek.size()));
  return be;
}

}  // namespace lossless::teszt
