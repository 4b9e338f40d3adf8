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
// With `nodeps` the dependency lines are left out: what remains is the cost of reading, copying
// and building the tableau.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// A small fixed generator, so the inputs are the same with every standard library.
struct rng {
  std::uint64_t s;
  std::uint64_t next() {
    s += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = s;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  long between(long lo, long hi) {
    return lo + static_cast<long>(next() % static_cast<std::uint64_t>(hi - lo + 1));
  }
};

// Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal + std::to_string(k).
std::string name(std::string_view prefix, long k) {
  std::string s(prefix);
  s += std::to_string(k);
  return s;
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: lossless_general random|lossy|chain|star|longline|lines N [nodeps]\n",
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
  } else {
    std::fputs("unknown family\n", stderr);
    return 2;
  }
  return 0;
}
