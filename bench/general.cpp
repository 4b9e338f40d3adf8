// Writes a deterministic benchmark input for `lossless` to standard output.
//
//   lossless_general FAMILY N [nodeps]
//
// random: N schemas of 3 to 12 attributes over N/2 attributes, 2N dependencies with 1 to 3
//         names a side;
// lossy:  random, plus two attributes that each stand in one schema only and on no right side;
// chain:  schemas A1,A2 ... AN,AN+1 with the dependencies AN->AN+1 down to A1->A2;
// star:   schemas K,Si and Si,Ti, the dependencies Si->Ti first, then K->Si.
// longline: one line of N MB without a line end, a schema of distinct names;
// lines:  N short lines after two schemas: dependencies and empty lines.
//
// Inputs built against the engine's cost model:
// reversed:  N schemas P and one K1,...,KN, then P->KN,...,K1 and K1,...,KN-> (long left
//            sides whose classes change one at a time, in the worst order);
// widerhs:   25N schemas K, then 64 copies of K->A1,...,A100 (names outside the header);
// duplhs:    7.5N schemas P and one K, then P->K and 7.5N copies of K->;
// collide:   one schema of 8N 16-byte names that all share one std::hash value, then A,B and
//            A->B;
// repeat:    schemas A1,...,A10N and B,A1, then one dependency naming A1..A10N twice;
// groups:    N schemas over 24 attributes, each lacking one, and a dependency for every pair
//            and triple of the first 23 attributes: as many left sides as the rows allow.
//
// Inputs inside lossless-explain's limit (100 rows, 100 columns), built against the cost of the
// explanation:
// xchain:    chain with N rows (N passes, each changing many cells);
// xladder:   one schema X1..XN+1 and N schemas Xi, with Xi->Xi+1 in reverse order: row i takes
//            "a" one column a pass, N^2/2 steps over N passes;
// xdeps:     xchain with 99 rows and its dependencies repeated to N lines;
// xlong:     xchain with every name 1,000 bytes long (about 390 KB of input);
// xparts:    N/2 components of 50 names each over 100 names, a dependency per name;
// xwork:     xladder with 99 rows and N copies of X1,...,X100-> (a left side of every column,
//            scanned again after every pass): 15 stay within the explanation's work budget, 18
//            go past it;
// xpreserve: xchain with N-1 rows and 200 dependencies Ai->Aj (j > i), listed in reverse, so
//            that the preservation test walks the whole chain for each.
// xcert:     100 schemas of 2 to 5 of 100 names and N dependencies with three names on the left:
//            many distinct left sides for the certificate's preservation lines.
// Families built against the engine's older cost model (rows x columns, rows x left sides) and
// against the reader:
// randfew:   N schemas of 2 to 4 names over 30 attributes, 8N dependencies with 2 to 4 names on
//            the left and one on the right over the same attributes (many left sides, few columns);
// lhsmerge:  N schemas K,Bj,Cj (j cycling over 30), a dependency Bi,Bj->Ci for every pair, then
//            K->B1..B30, and one schema X that no row can complete (every merge is made);
// lhsmerge5: the same with every five of 12 columns Bj on the left (long left sides);
// lhsdense:  N schemas each lacking one of A1..A16, every five of A1..A15 -> A16, and X;
// lhsscan:   N schemas A1..A10 and one C,D, a dependency ->C for every left side of five or more
//            of A1..A10 (every row is in every block at once);
// lhsscanu:  lhsscan whose rows each hold a name Ui of their own, on a left side Ui,D->C that
//            never applies, so that no two rows share their names where a dependency looks;
// lhsdenseu: lhsdense the same way (rows with the same names chase as one, these do not);
// lhsscand:  lhsscanu with C->D as well: every row's D cell leaves a single cell, beside N left
//            sides Ui,D that can never apply (Ui is one row's and never changes);
// lhsscanv:  lhsscan whose row i also holds Vi and Vi+1 (each Vj is shared by two rows), on
//            left sides Vj,D->C, and rows C,D and C,D,V0: every left side can apply from the start,
//            and no two rows hold the same columns of those left sides;
// lhsscanw:  lhsscanv with C->D: every row's D cell leaves a single cell and meets the N left
//            sides Vj,D, each of which can apply (what the engine still pays per row and group);
// onename:   N schemas of one distinct name each, and A_i->A_i+1 (the dense tableau's floor);
// twoname:   N schemas Ai,Bi of distinct names, and Ai->Bi;
// depcommas: N MB of dependency lines of commas (every name empty), after one schema;
// schemacommas: N MB of schema lines of commas;
// twodeps:   one schema A1,B1, then N dependency lines Ai->Bi of distinct names.
// With `nodeps` the dependency lines are left out: what remains is the cost of reading, copying
// and building the tableau.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "veletlen.h"

namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal + std::to_string(k).
std::string name(std::string_view prefix, long k) {
  std::string s(prefix);
  s += std::to_string(k);
  return s;
}

// Appends `item` to a comma-separated list.
void add(std::string& list, const std::string& item) {
  if (!list.empty()) list += ',';
  list += item;
}

void line(const std::string& s) {
  std::fwrite(s.data(), 1, s.size(), stdout);
  std::fputc('\n', stdout);
}

std::string names(rng& r, long count, long pool, std::string_view prefix) {
  std::string s;
  for (long i = 0; i < count; ++i) {
    if (i) s += ',';
    s += prefix;
    s += std::to_string(r.between(1, pool));
  }
  return s;
}

void random_family(long n, bool deps, bool lossy) {
  rng r{12345};
  const long pool = n / 2 > 0 ? n / 2 : 1;
  for (long i = 0; i < n; ++i) {
    std::string s = names(r, r.between(3, 12), pool, "A");
    if (lossy && i == 0) s += ",X1";
    if (lossy && i == 1) s += ",X2";
    line(s);
  }
  if (!deps) return;
  for (long i = 0; i < 2 * n; ++i) {
    const std::string left = names(r, r.between(1, 3), pool, "A");
    line(left + "->" + names(r, r.between(1, 3), pool, "A"));
  }
}

// libstdc++'s std::hash for byte strings on 64-bit platforms (MurmurHash64A with its seed). A
// 16-byte name is two blocks; each block's mixing is invertible, so for any first block there is
// a second one that brings the state back to a fixed value: as many full collisions as wanted.
constexpr std::uint64_t kMul = (std::uint64_t{0xc6a4a793} << 32) + 0x5bd1e995;
std::uint64_t shift_mix(std::uint64_t v) { return v ^ (v >> 47); }
std::uint64_t inverse(std::uint64_t a) {  // of an odd number, modulo 2^64 (Newton's iteration)
  std::uint64_t x = a;
  for (int i = 0; i < 6; ++i) x *= 2 - a * x;
  return x;
}
std::uint64_t block(std::uint64_t k) { return shift_mix(k * kMul) * kMul; }
std::uint64_t unblock(std::uint64_t y) { return shift_mix(y * inverse(kMul)) * inverse(kMul); }

void colliding_names(long count) {
  rng r{777};
  const std::uint64_t start = 0xc70f6907ULL ^ (16 * kMul);
  const std::uint64_t target = 0x0123456789abcdefULL;  // the state after both blocks
  const auto usable = [](std::uint64_t k) {
    for (int i = 0; i < 8; ++i) {
      const auto c = static_cast<unsigned char>(k >> (8 * i));
      if (c == '\n' || c == '\r' || c == ',' || c == 0x1A || c == '-' || c == '>') return false;
    }
    return true;
  };
  long made = 0;
  while (made < count) {
    const std::uint64_t k1 = r.next();
    if (!usable(k1)) continue;
    const std::uint64_t h1 = (start ^ block(k1)) * kMul;
    const std::uint64_t k2 = unblock((target * inverse(kMul)) ^ h1);
    if (!usable(k2)) continue;
    char bytes[16];  // one name of the schema line that the caller ends
    for (int i = 0; i < 8; ++i) {
      bytes[i] = static_cast<char>(k1 >> (8 * i));
      bytes[8 + i] = static_cast<char>(k2 >> (8 * i));
    }
    if (made > 0) std::fputc(',', stdout);
    std::fwrite(bytes, 1, 16, stdout);
    ++made;
  }
}

// Calls `emit` with every subset of `lo` to `hi` of the names prefix1..prefix`count`, as a
// comma-separated list, and the number of its first name.
template <class Emit>
void subsets(long count, long lo, long hi, std::string_view prefix, Emit emit) {
  for (unsigned long mask = 1; mask < (1UL << count); ++mask) {
    const auto size = static_cast<long>(__builtin_popcountl(mask));
    if (size < lo || size > hi) continue;
    std::string l;
    long first = 0;
    for (long j = 0; j < count; ++j) {
      if ((mask >> j & 1UL) == 0) continue;
      if (first == 0) first = j + 1;
      add(l, name(prefix, j + 1));
    }
    emit(l, first);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: lossless_general FAMILY N [nodeps] (families: see the top of general.cpp)\n",
               stderr);
    return 2;
  }
  const std::string_view family = argv[1];
  const long n = std::atol(argv[2]);
  const bool deps = argc < 4 || std::string_view(argv[3]) != "nodeps";
  if (family == "random" || family == "lossy") {
    random_family(n, deps, family == "lossy");
  } else if (family == "chain") {
    for (long i = 1; i <= n; ++i) line(name("A", i) + "," + name("A", i + 1));
    for (long i = n; deps && i >= 1; --i) {
      line(name("A", i) + "->" + name("A", i + 1));
    }
  } else if (family == "star") {
    for (long i = 1; i <= n; ++i) {
      line(name("K,S", i));
      line(name("S", i) + "," + name("T", i));
    }
    for (long i = 1; deps && i <= n; ++i) line(name("S", i) + "->" + name("T", i));
    for (long i = 1; deps && i <= n; ++i) line(name("K->S", i));
  } else if (family == "longline") {
    std::string s;
    for (long i = 0; s.size() < static_cast<std::size_t>(n) * 1'000'000; ++i) {
      if (i) s += ',';
      s += name("N", i);
    }
    std::fwrite(s.data(), 1, s.size(), stdout);
  } else if (family == "lines") {
    line("A,B");
    line("B,C");
    for (long i = 0; i < n; ++i) line(i % 3 == 0 ? "" : i % 3 == 1 ? "B->C" : "C->B");
  } else if (family == "reversed") {
    for (long i = 0; i < n; ++i) line("P");
    std::string ks;
    for (long i = 1; i <= n; ++i) add(ks, name("K", i));
    line(ks);
    std::string rev;
    for (long i = n; i >= 1; --i) add(rev, name("K", i));
    if (deps) line("P->" + rev);
    if (deps) line(ks + "->");
  } else if (family == "widerhs") {
    for (long i = 0; i < 25 * n; ++i) line("K");
    std::string as;
    for (long i = 1; i <= 100; ++i) add(as, name("A", i));
    for (long i = 0; deps && i < 64; ++i) line("K->" + as);
  } else if (family == "duplhs") {
    for (long i = 0; i < n * 15 / 2; ++i) line("P");
    line("K");
    if (deps) line("P->K");
    for (long i = 0; deps && i < n * 15 / 2; ++i) line("K->");
  } else if (family == "collide") {
    colliding_names(8 * n);
    std::fputc('\n', stdout);
    line("A,B");
    if (deps) line("A->B");
  } else if (family == "repeat") {
    std::string as;
    for (long i = 1; i <= 10 * n; ++i) add(as, name("A", i));
    line(as);
    line("B,A1");
    if (deps) line(as + "," + as + "->B");
  } else if (family == "groups") {
    rng r{99};
    for (long i = 0; i < n; ++i) {
      const long missing = r.between(1, 24);
      std::string s;
      for (long a = 1; a <= 24; ++a) {
        if (a != missing) add(s, name("A", a));
      }
      line(s);
    }
    for (long a = 1; deps && a <= 23; ++a) {
      for (long b = a + 1; b <= 23; ++b) {
        line(name("A", a) + "," + name("A", b) + "->A24");
        for (long c = b + 1; c <= 23; ++c) {
          line(name("A", a) + "," + name("A", b) + "," + name("A", c) + "->A24");
        }
      }
    }
  } else if (family == "xchain" || family == "xdeps" || family == "xlong") {
    // 1,000-byte names in xlong: a long common stem, the number at the end.
    const std::string stem = family == "xlong" ? std::string(990, 'N') : std::string("A");
    // xdeps: N dependency lines on 99 rows.
    const long sorok = family == "xdeps" ? 99 : n;
    for (long i = 1; i <= sorok; ++i) line(name(stem, i) + "," + name(stem, i + 1));
    const long fuggosegek = family == "xdeps" ? n : sorok;
    for (long k = 0; deps && k < fuggosegek; ++k) {
      const long i = sorok - k % sorok;
      line(name(stem, i) + "->" + name(stem, i + 1));
    }
  } else if (family == "xladder" || family == "xwork") {
    const long sorok = family == "xwork" ? 99 : n;
    std::string all;
    for (long i = 1; i <= sorok + 1; ++i) add(all, name("X", i));
    line(all);
    for (long i = 1; i <= sorok; ++i) line(name("X", i));
    for (long i = sorok; deps && i >= 1; --i) line(name("X", i) + "->" + name("X", i + 1));
    for (long k = 0; deps && family == "xwork" && k < n; ++k) line(all + "->");
  } else if (family == "xparts") {
    rng r{4242};
    for (long i = 0; i < n / 2; ++i) line(names(r, 50, 100, "A"));
    for (long i = 1; deps && i <= 100; ++i) {
      line(name("A", i) + "->" + name("A", r.between(1, 100)));
    }
  } else if (family == "xcert") {
    rng r{5};
    for (long i = 0; i < 100; ++i) line(names(r, r.between(2, 5), 100, "A"));
    for (long i = 0; deps && i < n; ++i) line(names(r, 3, 100, "A") + "->" + names(r, 1, 100, "A"));
  } else if (family == "xpreserve") {
    for (long i = 1; i < n; ++i) line(name("A", i) + "," + name("A", i + 1));
    rng r{31};
    for (long k = 0; deps && k < 200; ++k) {
      const long i = r.between(1, (n - 1) / 2);
      line(name("A", i) + "->" + name("A", r.between(n / 2, n)));
    }
    for (long i = n - 1; deps && i >= 1; --i) line(name("A", i) + "->" + name("A", i + 1));
  } else if (family == "randfew") {
    rng r{4242};
    for (long i = 0; i < n; ++i) line(names(r, r.between(2, 4), 30, "A"));
    for (long i = 0; deps && i < 8 * n; ++i) {
      line(names(r, r.between(2, 4), 30, "A") + "->" + names(r, 1, 30, "A"));
    }
  } else if (family == "lhsmerge" || family == "lhsmerge5") {
    const bool five = family == "lhsmerge5";
    const long b = five ? 12 : 30;
    for (long i = 0; i < n; ++i) {
      const long j = i % b + 1;
      line("K," + name("B", j) + "," + name("C", j));
    }
    line("X");
    if (deps)
      subsets(b, five ? 5 : 2, five ? 5 : 2, "B",
              [&](const std::string& l, long first) { line(l + "->" + name("C", first)); });
    std::string bs;
    for (long j = 1; j <= b; ++j) add(bs, name("B", j));
    if (deps) line("K->" + bs);
  } else if (family == "lhsdense" || family == "lhsdenseu") {
    const bool own = family == "lhsdenseu";
    rng r{31};
    for (long i = 0; i < n; ++i) {
      const long missing = r.between(1, 16);
      std::string s;
      for (long a = 1; a <= 16; ++a) {
        if (a != missing) add(s, name("A", a));
      }
      if (own) add(s, name("U", i));
      line(s);
    }
    line(own ? "X,D" : "X");
    if (deps) subsets(15, 5, 5, "A", [&](const std::string& l, long) { line(l + "->A16"); });
    for (long i = 0; deps && own && i < n; ++i) line(name("U", i) + ",D->A16");
  } else if (family == "lhsscan" || family == "lhsscanu" || family == "lhsscand" ||
             family == "lhsscanv" || family == "lhsscanw") {
    const bool own = family == "lhsscanu" || family == "lhsscand";
    const bool pairs = family == "lhsscanv" || family == "lhsscanw";
    std::string as;
    for (long a = 1; a <= 10; ++a) add(as, name("A", a));
    for (long i = 0; i < n; ++i) {
      line(own     ? as + "," + name("U", i)
           : pairs ? as + "," + name("V", i) + "," + name("V", i + 1)
                   : as);
    }
    line("C,D");
    if (pairs) line("C,D,V0");
    if (deps) subsets(10, 5, 10, "A", [&](const std::string& l, long) { line(l + "->C"); });
    for (long i = 0; deps && own && i < n; ++i) line(name("U", i) + ",D->C");
    if (deps && (family == "lhsscand" || family == "lhsscanw")) line("C->D");
    for (long i = 0; deps && pairs && i <= n; ++i) line(name("V", i) + ",D->C");
  } else if (family == "onename") {
    for (long i = 1; i <= n; ++i) line(name("A", i));
    for (long i = 1; deps && i < n; ++i) line(name("A", i) + "->" + name("A", i + 1));
  } else if (family == "twoname") {
    for (long i = 1; i <= n; ++i) line(name("A", i) + "," + name("B", i));
    for (long i = 1; deps && i <= n; ++i) line(name("A", i) + "->" + name("B", i));
  } else if (family == "depcommas" || family == "schemacommas") {
    const bool dep = family == "depcommas";
    line("A,B");
    const std::string half(499, ',');
    const std::string l = dep ? half + "->" + half : half + half + ",,";
    for (long total = 0; total < n * 1'000'000; total += static_cast<long>(l.size()) + 1) {
      if (deps || !dep) line(l);
    }
  } else if (family == "twodeps") {
    line("A1,B1");
    for (long i = 1; deps && i <= n; ++i) line(name("A", i) + "->" + name("B", i));
  } else {
    std::fputs("unknown family\n", stderr);
    return 2;
  }
  return 0;
}
