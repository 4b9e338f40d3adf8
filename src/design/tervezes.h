// The design answers about a decomposition: the candidate keys of the universe, a canonical cover
// with the reason for every removal, each component's projected dependencies, keys and highest
// normal form with a witness for the first form it fails, a repair of a lossy or non-preserving
// decomposition, and proposals from scratch (3NF synthesis, BCNF decomposition).
//
// Attributes are the chase's columns (the header's, then the names outside it); the dependencies
// are the input's. The exponential steps (keys, projection) have caps on their work; past a cap
// an answer says so and never guesses. Every proposal and repair is checked with the chase and
// the preservation test before it is handed out.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "certificate/oszlopok.h"

namespace lossless {

// Attribute sets as fixed bit sets: the design answers run within the explanation's limit of 100
// columns, so two words hold any of them, and closures cost a few word operations a dependency.
inline constexpr std::size_t kTervOszlopok = 128;
// The design answers cost a closure per dependency and pair of dependencies: past this many
// dependencies they are left out, as the explanation's steps are, rather than run for minutes.
inline constexpr std::size_t kTervFuggosegek = 500;

struct halmaz {
  std::uint64_t w[2] = {0, 0};

  void tesz(std::size_t c) { w[c >> 6] |= std::uint64_t{1} << (c & 63); }
  void vesz(std::size_t c) { w[c >> 6] &= ~(std::uint64_t{1} << (c & 63)); }
  bool van(std::size_t c) const { return (w[c >> 6] >> (c & 63) & 1) != 0; }
  bool ures() const { return (w[0] | w[1]) == 0; }
  std::size_t db() const {
    return static_cast<std::size_t>(std::popcount(w[0])) +
           static_cast<std::size_t>(std::popcount(w[1]));
  }
  bool resze(const halmaz& m) const { return (w[0] & ~m.w[0]) == 0 && (w[1] & ~m.w[1]) == 0; }
  halmaz operator|(const halmaz& m) const { return {{w[0] | m.w[0], w[1] | m.w[1]}}; }
  halmaz operator&(const halmaz& m) const { return {{w[0] & m.w[0], w[1] & m.w[1]}}; }
  halmaz kiveve(const halmaz& m) const { return {{w[0] & ~m.w[0], w[1] & ~m.w[1]}}; }
  // The members, ascending.
  std::vector<std::int32_t> elemek() const;
  friend bool operator==(const halmaz&, const halmaz&) = default;
  // Any fixed order will do: it only groups equal sets when sorting.
  friend bool operator<(const halmaz& a, const halmaz& b) {
    return a.w[1] != b.w[1] ? a.w[1] < b.w[1] : a.w[0] < b.w[0];
  }
};

// X -> Y over columns; `eredet` is the input dependency it came from (0-based).
struct ff {
  halmaz bal;
  halmaz jobb;
  std::size_t eredet = 0;
};

// The closure of `x` under `f`.
halmaz lezaras(const std::vector<ff>& f, halmaz x);
// The same under the dependencies `varo` points to; the list is used up.
halmaz lezaras_mutatokkal(std::vector<const ff*>& varo, halmaz x);

// The input's dependencies and schemas as sets; `univerzum` is every chase column.
struct terv_adat {
  std::size_t oszlopok = 0;
  halmaz univerzum;
  std::vector<ff> f;
  std::vector<halmaz> semak;
};

// False when the input has more columns than kTervOszlopok or more dependencies than
// kTervFuggosegek.
bool terv_adat_keszit(const oszlop_kiosztas& k, terv_adat& ki);

// Candidate keys, Lucchesi and Osborn: each new key comes from an old key K and a dependency
// X -> Y as a minimal superkey inside X u (K \ Y); the enumeration is complete when no pair gives
// a set without a known key in it. Output-polynomial; capped, since there can be 2^(n/2) keys.
inline constexpr std::size_t kKulcsKorlat = 100;

struct kulcs_lista {
  std::vector<halmaz> kulcsok;  // in the order found; the first from shrinking the universe
  bool tobb_van = false;        // the cap was hit and another key exists
  halmaz mindben;               // on no right side: in every key
  halmaz egyikben_sem;          // on a right side and no left side: in no key
  halmaz prim() const;          // the union of the keys (meaningful when !tobb_van)
};

kulcs_lista kulcsok_keres(const std::vector<ff>& f, halmaz u, std::size_t korlat = kKulcsKorlat);

// A minimal subset of `s` whose closure holds `u`; `s`'s closure must hold it.
halmaz kulcsra_szukit(const std::vector<ff>& f, halmaz s, halmaz u);

// A canonical cover: single right sides, no extraneous left-side attribute, no redundant
// dependency. Every removal is recorded with the closure that justifies it.
enum class eltavolitas_oka {
  trivialis,   // the right side's attribute is on the left side
  felesleges,  // `attributum` is extraneous in X: (X \ {attributum})+ = `lezart` holds A
  redundans,   // X -> A follows from the rest: X+ under the rest = `lezart` holds A
};

struct eltavolitas {
  eltavolitas_oka ok = eltavolitas_oka::trivialis;
  std::size_t eredet = 0;
  halmaz bal;             // the left side at the time of the removal
  std::int32_t jobb = 0;  // A
  std::int32_t attributum = -1;
  halmaz lezart;
};

struct kanonikus {
  std::vector<ff> fedes;  // single right sides, in input order
  std::vector<eltavolitas> lepesek;
};

kanonikus kanonikus_fedes(const std::vector<ff>& f);

// The projection of F+ onto a component R, first by resolution: each attribute outside R is
// eliminated, every X -> C with every Y -> A where Y holds C giving X u (Y \ {C}) -> A (Gottlob
// 1987); then, should that outgrow its cap, for the subsets X of R that can matter (only
// attributes of some left side; supersets of a superkey of R skipped; smallest first),
// X -> (X+ n R) \ X, each kept only when the earlier ones do not imply it. Both are capped, the
// resolvents and the subsets' closures; past both caps the projection is unfinished. Deciding
// BCNF for a projection is coNP-complete, so no method is fast on every input.
inline constexpr std::size_t kVetitesKorlat = 20000;
// The work of all components' projections in one report, split evenly among them, so that the
// explanation at its size limit stays well under a second.
inline constexpr std::size_t kVetitesKeret = 200000;

struct vetites {
  std::vector<ff> fedes;
  bool kesz = true;
  std::size_t lezarasok = 0;
  std::size_t korlat = 0;  // the cap it had
};

vetites vetit(const std::vector<ff>& f, halmaz r, std::size_t korlat = kVetitesKorlat);
// The second method alone.
vetites vetit_reszhalmazokkal(const std::vector<ff>& f, halmaz r, std::size_t korlat);

enum class normal_forma { nf1, nf2, nf3, bcnf, eldontetlen };

// "1NF", "2NF", "3NF", "BCNF", and the certificate's "undecided": the names that every language
// and the certificate share.
const char* forma_nev(normal_forma f);

// The first form a component fails: X -> A holds on R (A in X+), X is not a superkey of R; for
// 3NF also A not prime; for 2NF also X a proper subset of `kulcs` and A not prime.
struct forma_tanu {
  normal_forma elbukott = normal_forma::bcnf;
  halmaz bal;
  std::int32_t jobb = -1;
  halmaz kulcs;  // the 2NF witness's key
};

struct komponens_elemzes {
  halmaz r;
  vetites v;
  kulcs_lista k;
  normal_forma forma = normal_forma::nf1;
  bool van_tanu = false;
  forma_tanu tanu;
};

komponens_elemzes komponens_elemez(const std::vector<ff>& f, halmaz r,
                                   std::size_t korlat = kVetitesKorlat);

// A decomposition checked by the chase and the preservation test.
struct felbontas_ellenorzes {
  bool vesztesegmentes = false;
  std::vector<std::size_t> elvesztett;  // input dependencies not preserved, 0-based
};

felbontas_ellenorzes felbontas_ellenoriz(const std::vector<halmaz>& semak,
                                         const std::vector<std::string>& nevek,
                                         const std::vector<fuggoseg>& fuggosegek);

// A proposal or a repair: the schemas, what the chase and the preservation test found, and each
// schema's form.
struct javaslat {
  std::vector<halmaz> semak;
  felbontas_ellenorzes eredmeny;
  std::vector<normal_forma> formak;
  bool megtartott_kulcs = false;  // 3NF: a key component had to be added
  // A repair: the component added for losslessness (empty when none), and per lost dependency
  // the component added for it.
  halmaz kulcs_komponens;
  bool kulcs_legkisebb = false;
  std::vector<std::pair<std::size_t, halmaz>> megorzo_komponensek;
};

// Bernstein's synthesis from the canonical cover: one schema per group of equivalent left sides
// (X <-> Y), holding them and their right sides; a key of the universe added when no schema holds
// one; schemas inside another dropped. Lossless, preserving and in 3NF.
javaslat harmadik_normal_szintezis(const terv_adat& a, const std::vector<std::string>& nevek,
                                   const std::vector<fuggoseg>& fuggosegek);

// BCNF by splitting on witnesses: R with X -> A violating splits into X+ n R and R \ (X+ \ X),
// the first witness in a fixed order. Lossless; it may lose dependencies, which it names.
javaslat bcnf_felbontas(const terv_adat& a, const std::vector<std::string>& nevek,
                        const std::vector<fuggoseg>& fuggosegek);

// The user's decomposition repaired: a key of the universe added when it is lossy (the smallest
// key found), and for each lost dependency X -> Y the component X u Y. Without `formakkal` the
// schemas' forms are left out (the explanation does not show them).
javaslat javit(const terv_adat& a, const std::vector<std::string>& nevek,
               const std::vector<fuggoseg>& fuggosegek, bool formakkal = true);

// Everything the explanation shows.
struct tervezes {
  bool szamolt = false;  // false above the limit
  kulcs_lista kulcsok;
  kanonikus fedes;
  std::vector<komponens_elemzes> komponensek;
};

tervezes tervez(const terv_adat& a);

// A proposal as an input file of `lossless`: its schemas, then the input's dependency lines; false
// when a name cannot be written so that it reads back the same (a name holding "->", a schema of
// the empty name alone, a name ending in CR at the line's end).
bool bemenetkent(const javaslat& j, const std::vector<std::string>& nevek,
                 const std::vector<fuggoseg>& fuggosegek, std::string& ki);

}  // namespace lossless
