// Writes a deterministic input for the design answers of `lossless-explain`, built against their
// caps, to standard output. Every family stays within the explanation's limit (100 schemas, 100
// columns), where the whole report must take well under a second.
//
//   lossless_tervezes FAMILY          the input
//   lossless_tervezes FAMILY time     the processor time of the design answers alone: the
//                                     report's (keys, cover, every component, the repair), then
//                                     3NF synthesis and the BCNF decomposition, and how many
//                                     components the report leaves undecided
//
// random:  100 schemas of 3 to 60 of 100 attributes, 100 dependencies of 1 to 3 names a side
//          (resolution blows up on many components: the work budget decides);
// wide:    100 schemas of all 100 attributes, A1->B ... A99->B (2^99 subsets of left-side
//          attributes, one key of 99 attributes);
// pairs:   one schema of A1,B1 ... A50,B50 with Ai->Bi and Bi->Ai (2^50 keys: the key cap);
// pairs100: 100 such schemas (the key cap in every component);
// chain:   99 schemas Ai,Ai+1 with the chain Ai->Ai+1 and its way back Ai+1->Ai (every pair of
//          attributes equivalent: many resolvents);
// split:   one schema of 100 attributes whose dependencies make 3NF synthesis and the BCNF
//          decomposition split it many times (Ai,Ai+1->Ci for i < 50).
#include "design/tervezes.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "certificate/megorzes.h"
#include "certificate/tanusitvany.h"
#include "driver/futtatas.h"
#include "veletlen.h"

namespace {

std::string kimenet;

void sor_ki(const std::string& s) {
  kimenet += s;
  kimenet += '\n';
}

std::string nev(char betu, std::size_t i) {
  std::string s(1, betu);
  s += std::to_string(i);
  return s;
}

void sor(const std::vector<std::string>& l, std::string_view kozott = ",") {
  std::string s;
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (i) s += kozott;
    s += l.at(i);
  }
  sor_ki(s);
}

std::vector<std::string> minta(rng& g, std::size_t db) {
  std::vector<std::string> l;
  std::vector<char> volt(100, 0);
  while (l.size() < db) {
    const auto k = static_cast<std::size_t>(g.between(0, 99));
    if (volt.at(k)) continue;
    volt.at(k) = 1;
    l.push_back(nev('N', k));
  }
  return l;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fputs("usage: lossless_tervezes random|wide|pairs|pairs100|chain|split [time]\n", stderr);
    return 2;
  }
  const std::string_view f = argv[1];
  rng g;
  if (f == "random") {
    for (int r = 0; r < 100; ++r) sor(minta(g, static_cast<std::size_t>(g.between(3, 60))));
    for (int d = 0; d < 100; ++d) {
      std::vector<std::string> l = minta(g, static_cast<std::size_t>(g.between(1, 3)));
      l.back() += "->" + minta(g, 1).front();
      for (auto i = static_cast<std::size_t>(g.between(0, 2)); i > 0; --i)
        l.back() += "," + minta(g, 1).front();
      sor(l);
    }
  } else if (f == "wide") {
    std::vector<std::string> l;
    for (std::size_t i = 1; i < 100; ++i) l.push_back(nev('A', i));
    l.emplace_back("B");
    for (int r = 0; r < 100; ++r) sor(l);
    for (std::size_t i = 1; i < 100; ++i) sor_ki(nev('A', i) + "->B");
  } else if (f == "pairs" || f == "pairs100") {
    std::vector<std::string> l;
    for (std::size_t i = 1; i <= 50; ++i) {
      l.push_back(nev('A', i));
      l.push_back(nev('B', i));
    }
    for (int r = 0; r < (f == "pairs" ? 1 : 100); ++r) sor(l);
    for (std::size_t i = 1; i <= 50; ++i) {
      sor_ki(nev('A', i) + "->" + nev('B', i));
      sor_ki(nev('B', i) + "->" + nev('A', i));
    }
  } else if (f == "chain") {
    for (std::size_t i = 1; i < 100; ++i) sor({nev('A', i), nev('A', i + 1)});
    for (std::size_t i = 1; i < 100; ++i) {
      sor_ki(nev('A', i) + "->" + nev('A', i + 1));
      sor_ki(nev('A', i + 1) + "->" + nev('A', i));
    }
  } else if (f == "split") {
    std::vector<std::string> l;
    for (std::size_t i = 1; i <= 50; ++i) l.push_back(nev('A', i));
    for (std::size_t i = 1; i < 50; ++i) l.push_back(nev('C', i));
    sor(l);
    for (std::size_t i = 1; i < 50; ++i) {
      sor_ki(nev('A', i) + "," + nev('A', i + 1) + "->" + nev('C', i));
    }
  } else {
    std::fputs("unknown family\n", stderr);
    return 2;
  }
  if (argc == 2) {
    std::fputs(kimenet.c_str(), stdout);
    return 0;
  }
  std::istringstream be(kimenet);
  lossless::bemenet adat;
  lossless::beolvas(be, adat);
  const std::vector<std::string> fejlec = lossless::fejlec_feltolt(adat.semak);
  std::vector<std::string> nevek = fejlec;
  for (const std::string& n : lossless::kulso_nevek(adat.fuggosegek, fejlec)) nevek.push_back(n);
  lossless::terv_adat a;
  lossless::terv_adat_keszit(lossless::oszlopok_kioszt(adat.semak, adat.fuggosegek, fejlec), a);
  // Processor time, not wall time: the figures then hold on a busy machine too.
  const auto most = [] { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; };
  const double t0 = most();
  const lossless::tervezes t = lossless::tervez(a);
  lossless::javit(a, nevek, adat.fuggosegek, false);
  const double t1 = most();
  lossless::harmadik_normal_szintezis(a, nevek, adat.fuggosegek);
  const double t2 = most();
  lossless::bcnf_felbontas(a, nevek, adat.fuggosegek);
  const double t3 = most();
  std::size_t eldontetlen = 0;
  for (const auto& k : t.komponensek) eldontetlen += k.forma == lossless::normal_forma::eldontetlen;
  std::printf("%.3f %.3f %.3f %zu\n", t1 - t0, t2 - t1, t3 - t2, eldontetlen);
  return 0;
}
