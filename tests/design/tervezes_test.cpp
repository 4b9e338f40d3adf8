// The design answers against a deliberately plain reference (every subset, every closure) on
// thousands of small random inputs: keys, canonical covers, projected covers, normal forms and
// their witnesses, proposals and repairs; and the textbook cases whose answers are known.
#include "design/tervezes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "certificate/tanusitvany.h"
#include "driver/futtatas.h"
#include "reference/referencia.h"
#include "reference/tervezes_referencia.h"
#include "support/veletlen.h"

namespace lossless {
namespace {

using referencia::ff_lista;
using referencia::maszk;

maszk m(const halmaz& h) { return static_cast<maszk>(h.w[0]); }

std::vector<maszk> rendezve(const std::vector<halmaz>& l) {
  std::vector<maszk> v;
  v.reserve(l.size());
  for (const halmaz& h : l) v.push_back(m(h));
  std::sort(v.begin(), v.end());
  return v;
}

ff_lista ff_maszkok(const std::vector<ff>& f) {
  ff_lista l;
  for (const ff& d : f) l.emplace_back(m(d.bal), m(d.jobb));
  return l;
}

referencia::forma ref_forma(normal_forma f) {
  switch (f) {
    case normal_forma::nf1:
      return referencia::forma::nf1;
    case normal_forma::nf2:
      return referencia::forma::nf2;
    case normal_forma::nf3:
      return referencia::forma::nf3;
    default:
      return referencia::forma::bcnf;
  }
}

struct eset {
  bemenet be;
  oszlop_kiosztas k;
  std::vector<std::string> nevek;
  terv_adat a;
};

eset keszit(const bemenet& be) {
  eset e;
  e.be = be;
  const std::vector<std::string> fejlec = fejlec_feltolt(be.semak);
  e.nevek = fejlec;
  for (const std::string& n : kulso_nevek(be.fuggosegek, fejlec)) e.nevek.push_back(n);
  e.k = oszlopok_kioszt(be.semak, be.fuggosegek, fejlec);
  EXPECT_TRUE(terv_adat_keszit(e.k, e.a));
  return e;
}

eset olvas(const std::string& szoveg) {
  std::istringstream be(szoveg);
  bemenet adat;
  EXPECT_TRUE(beolvas(be, adat));
  return keszit(adat);
}

// Small inputs dense in dependencies, so that every normal form and every kind of removal occurs:
// up to 8 names in schemas, one more that only dependencies name, empty left sides now and then.
bemenet veletlen(std::uint64_t mag) {
  std::mt19937_64 gen(mag);
  const auto szam = [&](std::size_t a, std::size_t b) {
    return std::uniform_int_distribution<std::size_t>(a, b)(gen);
  };
  const std::size_t n = szam(2, 8);
  const auto nev = [&](std::size_t i) { return std::string(1, static_cast<char>('A' + i)); };
  bemenet be;
  for (std::size_t s = szam(1, 4); s > 0; --s) {
    sema x;
    for (std::size_t i = szam(1, n); i > 0; --i) x.push_back(nev(szam(0, n - 1)));
    be.semak.push_back(x);
  }
  for (std::size_t d = szam(0, 7); d > 0; --d) {
    fuggoseg f;
    for (std::size_t i = szam(0, 9) == 0 ? 0 : szam(1, 3); i > 0; --i)
      f.bal.push_back(nev(szam(0, n)));
    for (std::size_t i = szam(1, 3); i > 0; --i) f.jobb.push_back(nev(szam(0, n)));
    be.fuggosegek.push_back(f);
  }
  return be;
}

bool ref_vesztesegmentes(const std::vector<halmaz>& semak, const std::vector<std::string>& nevek,
                         const std::vector<fuggoseg>& f) {
  std::vector<sema> s;
  for (const halmaz& r : semak) {
    sema x;
    for (const std::int32_t c : r.elemek()) x.push_back(nevek.at(static_cast<std::size_t>(c)));
    s.push_back(x);
  }
  const std::vector<std::string> fejlec = fejlec_feltolt(s);
  return vesztesegmentes(referencia::fuggoseg_ellenorzes(f, fejlec, tablazat_feltolt(s, fejlec)));
}

// A witness as the checker sees it: it holds, its left side is no superkey, and the conditions of
// the form it refutes.
void tanut_ellenoriz(const ff_lista& f, const komponens_elemzes& e, maszk prim) {
  const maszk r = m(e.r);
  const maszk x = m(e.tanu.bal);
  const maszk a = maszk{1} << e.tanu.jobb;
  const maszk le = referencia::lezar(f, x);
  EXPECT_EQ(x & ~r, 0u);
  EXPECT_NE(a & r & ~x & le, 0u);
  EXPECT_NE(r & ~le, 0u);
  if (e.tanu.elbukott != normal_forma::bcnf) {
    EXPECT_EQ(a & prim, 0u);
  }
  if (e.tanu.elbukott == normal_forma::nf2) {
    const std::vector<maszk> k = referencia::kulcsai(f, r);
    EXPECT_NE(std::find(k.begin(), k.end(), m(e.tanu.kulcs)), k.end());
    EXPECT_EQ(x & ~m(e.tanu.kulcs), 0u);
    EXPECT_NE(x, m(e.tanu.kulcs));
  }
}

void javaslatot_ellenoriz(const eset& e, const javaslat& j, const ff_lista& f, bool harmadik) {
  maszk unio = 0;
  for (const halmaz& r : j.semak) unio |= m(r);
  EXPECT_EQ(unio, m(e.a.univerzum));
  EXPECT_TRUE(j.eredmeny.vesztesegmentes);
  EXPECT_TRUE(ref_vesztesegmentes(j.semak, e.nevek, e.be.fuggosegek));
  std::vector<maszk> semak;
  for (const halmaz& r : j.semak) semak.push_back(m(r));
  EXPECT_EQ(referencia::megorzi(f, semak), j.eredmeny.elvesztett.empty());
  if (harmadik) {
    EXPECT_TRUE(j.eredmeny.elvesztett.empty());
  }
  ASSERT_EQ(j.formak.size(), j.semak.size());
  for (std::size_t i = 0; i < j.semak.size(); ++i) {
    const referencia::forma v = referencia::formaja(f, semak.at(i));
    EXPECT_EQ(ref_forma(j.formak.at(i)), v);
    EXPECT_TRUE(harmadik ? v >= referencia::forma::nf3 : v == referencia::forma::bcnf);
  }
}

void osszevet(const eset& e) {
  const ff_lista f = ff_maszkok(e.a.f);
  const maszk u = m(e.a.univerzum);
  const tervezes t = tervez(e.a);

  // Keys of the universe.
  const std::vector<maszk> kulcsok = referencia::kulcsai(f, u);
  if (t.kulcsok.tobb_van) {
    EXPECT_GT(kulcsok.size(), kKulcsKorlat);
  } else {
    EXPECT_EQ(rendezve(t.kulcsok.kulcsok), kulcsok);
  }

  // The canonical cover: equivalent to F, single right sides, nothing extraneous or redundant.
  const ff_lista c = ff_maszkok(t.fedes.fedes);
  for (const auto& [x, y] : f) EXPECT_EQ(y & ~referencia::lezar(c, x), 0u);
  for (std::size_t i = 0; i < c.size(); ++i) {
    const auto [x, y] = c.at(i);
    ASSERT_EQ(std::popcount(y), 1);
    EXPECT_EQ(x & y, 0u);
    EXPECT_NE(referencia::lezar(f, x) & y, 0u);
    ff_lista tobbi = c;
    tobbi.erase(tobbi.begin() + static_cast<std::ptrdiff_t>(i));
    EXPECT_EQ(referencia::lezar(tobbi, x) & y, 0u);
    for (maszk b = x; b != 0; b &= b - 1) {
      EXPECT_EQ(referencia::lezar(c, x & ~(b & -b)) & y, 0u);
    }
  }

  // Each component: its projected cover, keys, form and witness.
  for (const komponens_elemzes& k : t.komponensek) {
    const maszk r = m(k.r);
    ASSERT_TRUE(k.v.kesz);
    const ff_lista g = ff_maszkok(k.v.fedes);
    for (const auto& [x, y] : g) EXPECT_EQ((x | y) & ~r, 0u);
    for (maszk s = r;; s = (s - 1) & r) {
      EXPECT_EQ(referencia::lezar(g, s), referencia::lezar(f, s) & r);
      if (s == 0) break;
    }
    // The subset method, which the explanation uses only past resolution's cap, gives a cover of
    // the same projection.
    const vetites masik = vetit_reszhalmazokkal(t.fedes.fedes, k.r, kVetitesKorlat);
    ASSERT_TRUE(masik.kesz);
    const ff_lista g2 = ff_maszkok(masik.fedes);
    for (maszk s = r;; s = (s - 1) & r) {
      EXPECT_EQ(referencia::lezar(g2, s), referencia::lezar(f, s) & r);
      if (s == 0) break;
    }
    const std::vector<maszk> rk = referencia::kulcsai(f, r);
    if (k.k.tobb_van) continue;
    EXPECT_EQ(rendezve(k.k.kulcsok), rk);
    maszk prim = 0;
    for (const maszk x : rk) prim |= x;
    ASSERT_NE(k.forma, normal_forma::eldontetlen);
    EXPECT_EQ(ref_forma(k.forma), referencia::formaja(f, r));
    EXPECT_EQ(k.van_tanu, k.forma != normal_forma::bcnf);
    if (k.van_tanu) tanut_ellenoriz(f, k, prim);
  }

  // Proposals from scratch and the repair, checked again with the plain chase.
  javaslatot_ellenoriz(e, harmadik_normal_szintezis(e.a, e.nevek, e.be.fuggosegek), f, true);
  javaslatot_ellenoriz(e, bcnf_felbontas(e.a, e.nevek, e.be.fuggosegek), f, false);
  const javaslat j = javit(e.a, e.nevek, e.be.fuggosegek);
  EXPECT_TRUE(ref_vesztesegmentes(j.semak, e.nevek, e.be.fuggosegek));
  std::vector<maszk> semak;
  for (const halmaz& r : j.semak) semak.push_back(m(r));
  EXPECT_TRUE(referencia::megorzi(f, semak));
  EXPECT_TRUE(j.eredmeny.vesztesegmentes && j.eredmeny.elvesztett.empty());
}

TEST(Tervezes, MatchesPlainReference) {
  std::size_t vizsgalt = 0;
  for (std::uint64_t mag = 1; mag <= 3000; ++mag) {
    const eset e = keszit(veletlen(mag));
    if (e.a.oszlopok > 10) continue;
    ++vizsgalt;
    SCOPED_TRACE("seed " + std::to_string(mag));
    osszevet(e);
    if (HasFailure()) return;
  }
  EXPECT_GT(vizsgalt, 2500u);
  // The chase tests' inputs too: repeated names, the empty name, names outside the header.
  vizsgalt = 0;
  for (std::uint64_t mag = 1; mag <= 3000; ++mag) {
    const eset e = keszit(teszt::veletlen_bemenet(mag));
    if (e.a.oszlopok > 10) continue;
    ++vizsgalt;
    SCOPED_TRACE("mixed seed " + std::to_string(mag));
    osszevet(e);
    if (HasFailure()) return;
  }
  EXPECT_GT(vizsgalt, 500u);
}

std::vector<std::string> kulcs_nevek(const eset& e, const std::vector<halmaz>& k) {
  std::vector<std::string> ki;
  for (const halmaz& x : k) {
    std::string s;
    for (const std::int32_t c : x.elemek()) s += e.nevek.at(static_cast<std::size_t>(c));
    std::sort(s.begin(), s.end());
    ki.push_back(s);
  }
  std::sort(ki.begin(), ki.end());
  return ki;
}

TEST(Tervezes, TextbookCases) {
  struct sor {
    const char* bemenet;
    std::vector<std::string> kulcsok;
    std::vector<normal_forma> formak;
  };
  const std::vector<sor> tabla = {
      // CSZ: both keys; each component of the split is BCNF, yet it loses C,S->Z.
      {"S,Z\nC,Z\nC,S->Z\nZ->C\n", {"CS", "SZ"}, {normal_forma::bcnf, normal_forma::bcnf}},
      // CSZ whole: 3NF (C is prime) but not BCNF.
      {"C,S,Z\nC,S->Z\nZ->C\n", {"CS", "SZ"}, {normal_forma::nf3}},
      // Names that only fit: A->B, B->C projected onto A,C holds A->C, so A,C is BCNF with key A,
      // and A,B,C is 2NF (B->C transitive).
      {"A,C\nA,B,C\nA->B\nB->C\n", {"A"}, {normal_forma::bcnf, normal_forma::nf2}},
      // Elmasri's EMP_PROJ (S=Ssn, P=Pnumber, H=Hours, E=Ename, N=Pname, L=Plocation): 1NF.
      {"S,P,H,E,N,L\nS,P->H\nS->E\nP->N,L\n", {"PS"}, {normal_forma::nf1}},
  };
  for (const sor& s : tabla) {
    SCOPED_TRACE(s.bemenet);
    const eset e = olvas(s.bemenet);
    const tervezes t = tervez(e.a);
    EXPECT_EQ(kulcs_nevek(e, t.kulcsok.kulcsok), s.kulcsok);
    std::vector<normal_forma> formak;
    for (const komponens_elemzes& k : t.komponensek) formak.push_back(k.forma);
    EXPECT_EQ(formak, s.formak);
  }
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal + std::to_string(k).
std::string nev(char betu, int i) {
  std::string s(1, betu);
  s += std::to_string(i);
  return s;
}

TEST(Tervezes, KeyCapIsHonest) {
  // A1<->B1, ..., A7<->B7 in one schema: 2^7 keys, above the cap of 100.
  std::string be;
  for (int i = 1; i <= 7; ++i) {
    if (i > 1) be += ',';
    be += nev('A', i);
    be += ',';
    be += nev('B', i);
  }
  be += '\n';
  for (int i = 1; i <= 7; ++i) {
    be += nev('A', i) + "->" + nev('B', i) + '\n';
    be += nev('B', i) + "->" + nev('A', i) + '\n';
  }
  const eset e = olvas(be);
  const tervezes t = tervez(e.a);
  EXPECT_TRUE(t.kulcsok.tobb_van);
  EXPECT_EQ(t.kulcsok.kulcsok.size(), kKulcsKorlat);
  // Not BCNF (A1->B1), and 3NF proved by the keys found, which hold every attribute.
  EXPECT_EQ(t.komponensek.at(0).forma, normal_forma::nf3);
  // X depends on A1 alone and lies in no key, but only the whole enumeration could show that
  // every key was seen: 2NF and 3NF stay undecided rather than guessed.
  std::string mas = be;
  mas.insert(mas.find('\n'), ",X");
  const eset f = olvas(mas + "A1->X\n");
  const tervezes u = tervez(f.a);
  EXPECT_TRUE(u.komponensek.at(0).k.tobb_van);
  EXPECT_EQ(u.komponensek.at(0).forma, normal_forma::eldontetlen);
}

TEST(Tervezes, ProjectionCapIsHonest) {
  // A->B, B->C onto A,C needs one resolvent (A->C): with no work allowed the form is not decided,
  // and with a little it is BCNF.
  const eset e = olvas("A,C\nA->B\nB->C\n");
  const kanonikus c = kanonikus_fedes(e.a.f);
  const komponens_elemzes nincs = komponens_elemez(c.fedes, e.a.semak.at(0), 0);
  EXPECT_FALSE(nincs.v.kesz);
  EXPECT_EQ(nincs.forma, normal_forma::eldontetlen);
  EXPECT_EQ(komponens_elemez(c.fedes, e.a.semak.at(0), 1).forma, normal_forma::bcnf);
}

TEST(Tervezes, ProposalAsInputFile) {
  const eset e = olvas("C,S,Z\nC,S->Z\nZ->C\n");
  std::string ki;
  ASSERT_TRUE(
      bemenetkent(bcnf_felbontas(e.a, e.nevek, e.be.fuggosegek), e.nevek, e.be.fuggosegek, ki));
  EXPECT_EQ(ki, "C,Z\nS,Z\nC,S->Z\nZ->C\n");
  // Names the input format cannot write back: one holding "->", and a dependency line whose last
  // name ends in CR, which a CR LF line end would swallow.
  for (const char* rossz : {"A,B\nA->B->C\n", "A,B\nA->B\r\r\n"}) {
    const eset r = olvas(rossz);
    EXPECT_FALSE(bemenetkent(javit(r.a, r.nevek, r.be.fuggosegek), r.nevek, r.be.fuggosegek, ki))
        << rossz;
  }
}

}  // namespace
}  // namespace lossless
