// Seeded random inputs for the randomized tests: mixed small inputs, many rows over few
// attributes, shuffled chains, long left sides with reversed and duplicated right sides, repeated
// names and names outside the header, and names that collide in the name index.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "driver/futtatas.h"
#include "tableau/siphash.h"

namespace lossless::teszt {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal + std::to_string(k).
inline std::string nev(std::size_t k) {
  std::string s = "N";
  s += std::to_string(k);
  return s;
}

struct generalo {
  std::mt19937_64 gen;

  std::size_t szam(std::size_t min, std::size_t max) {
    return std::uniform_int_distribution<std::size_t>(min, max)(gen);
  }
  // Names from a pool of `nevek` header candidates plus two that may stay outside the header.
  std::vector<std::string> lista(std::size_t min, std::size_t max, std::size_t nevek) {
    std::vector<std::string> l;
    for (std::size_t i = szam(min, max); i > 0; --i) {
      const std::size_t k = szam(0, nevek + 1);
      l.push_back(k < nevek ? nev(k) : k == nevek ? "kint" : "");
    }
    return l;
  }
};

// Names whose hashes under the test's fixed key share their low 12 bits: they all land in one
// slot of the name index and probe past each other.
inline const std::vector<std::string>& utkozo_nevek() {
  static const std::vector<std::string> nevek = [] {
    futasi_kulcs_beallit(sip_kulcs{0x0706050403020100ULL, 0x0f0e0d0c0b0a0908ULL});
    std::vector<std::string> l;
    std::uint64_t elso = 0;
    for (std::size_t k = 0; l.size() < 12; ++k) {
      const std::string n = nev(k);
      const std::uint64_t h = nev_hash(n) & 0xFFF;
      if (l.empty()) elso = h;
      if (h == elso) l.push_back(n);
    }
    return l;
  }();
  return nevek;
}

inline bemenet veletlen_bemenet(std::uint64_t mag) {
  generalo g{std::mt19937_64(mag)};
  bemenet be;
  switch (mag % 9) {
    case 4: {  // long left sides, right sides in reverse order, duplicated dependencies
      const std::size_t n = g.szam(2, 9);
      for (std::size_t i = g.szam(1, 6); i > 0; --i) be.semak.push_back({"P"});
      std::vector<std::string> k;
      for (std::size_t i = 0; i < n; ++i) k.push_back(nev(i));
      be.semak.push_back(k);
      be.semak.push_back(g.lista(1, 3, n));
      std::vector<std::string> vissza(k.rbegin(), k.rend());
      const fuggoseg f{{"P"}, vissza};
      for (std::size_t i = g.szam(1, 3); i > 0; --i) be.fuggosegek.push_back(f);
      be.fuggosegek.push_back({k, g.lista(1, 2, n)});
      be.fuggosegek.push_back({g.lista(1, 3, n), {"P"}});
      std::shuffle(be.fuggosegek.begin(), be.fuggosegek.end(), g.gen);
      break;
    }
    case 5: {  // names repeated on every side, and names that no schema holds
      const std::size_t nevek = g.szam(2, 6);
      for (std::size_t i = g.szam(2, 8); i > 0; --i) {
        std::vector<std::string> s = g.lista(1, 3, nevek);
        s.push_back(s.front());
        be.semak.push_back(s);
      }
      for (std::size_t i = g.szam(1, 8); i > 0; --i) {
        std::vector<std::string> bal = g.lista(0, 2, nevek + 3);
        std::vector<std::string> jobb = g.lista(1, 2, nevek + 3);
        bal.insert(bal.end(), bal.begin(), bal.end());
        jobb.insert(jobb.end(), jobb.begin(), jobb.end());
        be.fuggosegek.push_back({bal, jobb});
      }
      break;
    }
    case 7: {  // left sides of more than four names, whose classes short ones keep merging
      const std::size_t nevek = g.szam(6, 8);
      for (std::size_t i = g.szam(6, 16); i > 0; --i) be.semak.push_back(g.lista(2, 6, nevek));
      for (std::size_t i = g.szam(1, 3); i > 0; --i) {
        be.fuggosegek.push_back({g.lista(5, nevek, nevek), g.lista(1, 2, nevek)});
      }
      for (std::size_t i = g.szam(2, 6); i > 0; --i) {
        be.fuggosegek.push_back({g.lista(0, 2, nevek), g.lista(1, 3, nevek)});
      }
      std::shuffle(be.fuggosegek.begin(), be.fuggosegek.end(), g.gen);
      break;
    }
    case 6: {  // names that collide in the index
      const std::vector<std::string>& u = utkozo_nevek();
      const auto valaszt = [&](std::size_t min, std::size_t max) {
        std::vector<std::string> l;
        for (std::size_t i = g.szam(min, max); i > 0; --i)
          l.push_back(u.at(g.szam(0, u.size() - 1)));
        return l;
      };
      for (std::size_t i = g.szam(2, 8); i > 0; --i) be.semak.push_back(valaszt(1, 4));
      for (std::size_t i = g.szam(1, 8); i > 0; --i) {
        be.fuggosegek.push_back({valaszt(0, 2), valaszt(1, 2)});
      }
      break;
    }
    case 0:
    case 1: {  // mixed: few rows, any names, any dependencies
      const std::size_t nevek = g.szam(1, 8);
      for (std::size_t i = g.szam(0, 8); i > 0; --i) be.semak.push_back(g.lista(1, 4, nevek));
      for (std::size_t i = g.szam(0, 10); i > 0; --i) {
        be.fuggosegek.push_back({g.lista(0, 3, nevek), g.lista(0, 3, nevek)});
      }
      break;
    }
    case 2: {  // many rows over few attributes
      const std::size_t nevek = g.szam(2, 4);
      for (std::size_t i = g.szam(8, 30); i > 0; --i) be.semak.push_back(g.lista(1, 2, nevek));
      for (std::size_t i = g.szam(1, 6); i > 0; --i) {
        be.fuggosegek.push_back({g.lista(0, 2, nevek), g.lista(1, 2, nevek)});
      }
      break;
    }
    default: {  // a shuffled chain with a few extra dependencies: long cascades
      const std::size_t n = g.szam(2, 14);
      for (std::size_t i = 0; i < n; ++i) {
        be.semak.push_back({nev(i), nev(i + 1)});
        be.fuggosegek.push_back({{nev(i)}, {nev(i + 1)}});
      }
      for (std::size_t i = g.szam(0, 3); i > 0; --i) {
        be.fuggosegek.push_back({g.lista(1, 2, n + 1), g.lista(1, 2, n + 1)});
      }
      std::shuffle(be.fuggosegek.begin(), be.fuggosegek.end(), g.gen);
      std::shuffle(be.semak.begin(), be.semak.end(), g.gen);
      break;
    }
  }
  return be;
}

// Inputs aimed at the start and the lookups: many short left sides over few columns (so that a
// column's list of short groups is long), schemas repeated beside schemas of one row, schemas
// that share runs of different lengths, left sides naming a header column on no right side
// (watched), empty left sides and names outside the header on either side.
inline bemenet rovid_bemenet(std::uint64_t mag) {
  generalo g{std::mt19937_64(mag)};
  bemenet be;
  const std::size_t n = g.szam(4, 16);
  const auto nevet = [&](std::size_t k) {
    if (k < n) return nev(k);
    std::string s = "K";
    s += std::to_string(k - n);
    return s;
  };
  const std::size_t kulso = g.szam(0, 3);
  std::vector<std::vector<std::string>> alapok;
  for (std::size_t i = g.szam(1, 4); i > 0; --i) {
    std::vector<std::string> s;
    for (std::size_t k = 0; k < n; ++k)
      if (g.szam(0, n / 3) == 0) s.push_back(nevet(k));
    alapok.push_back(s);
  }
  for (std::size_t i = g.szam(2, 40); i > 0; --i) {
    std::vector<std::string> s = alapok[g.szam(0, alapok.size() - 1)];
    switch (g.szam(0, 3)) {
      case 0:
        break;  // the same signature again
      case 1:
        s.resize(g.szam(0, s.size()));
        break;  // a shared run, shorter
      case 2:
        s.push_back(nevet(g.szam(0, n - 1)));
        break;
      default:
        s.clear();
        for (std::size_t k = g.szam(1, 3); k > 0; --k) s.push_back(nevet(g.szam(0, n - 1)));
    }
    if (s.empty()) s.push_back(nevet(g.szam(0, n - 1)));
    std::shuffle(s.begin(), s.end(), g.gen);
    be.semak.push_back(s);
  }
  const std::size_t figyelt = g.szam(0, n);  // a header column kept off every right side
  const std::size_t ossz = n + kulso;
  const auto jobb_nev = [&]() {
    std::size_t k = g.szam(0, ossz - 1);
    if (k == figyelt) k = (k + 1) % ossz;
    return nevet(k);
  };
  const std::size_t forro = g.szam(0, n - 1);  // a column that most left sides name
  for (std::size_t i = g.szam(1, 300); i > 0; --i) {
    fuggoseg f;
    const std::size_t b = g.szam(0, 20) == 0 ? 0 : g.szam(1, 20) < 18 ? g.szam(2, 4) : g.szam(1, 6);
    for (std::size_t k = 0; k < b; ++k)
      f.bal.push_back(nevet(k == 0 && g.szam(0, 3) != 0 ? forro : g.szam(0, ossz - 1)));
    for (std::size_t k = g.szam(0, 10) == 0 ? 0 : g.szam(1, 2); k > 0; --k)
      f.jobb.push_back(jobb_nev());
    be.fuggosegek.push_back(f);
  }
  return be;
}

}  // namespace lossless::teszt
