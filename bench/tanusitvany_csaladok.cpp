// Inputs, and for the checker certificates (version 2, which every checker reads), built against
// the certificate's writer and checker:
//
//   lossless_tanusitvany_csaladok FAMILY N INPUT [CERT]
//
//   wide      N schemas Ai,Bi with Ai->Xi: a lossy input of 3N columns, whose dense relation
//             would be rows x columns
//   dup       N schemas K,Ai and the dependency K->X N times: lossy, every dependency the same
//   outer     schema A,B, then N schemas A, and A->X1,...,XN: lossless at once, while the full
//             chase merges N rows in N outside columns
//   chain     N schemas Ai,Ai+1 and the dependencies Ai->Ai+1 backwards: a long chain of merges
//             with deep proof paths
//   fresh     N schemas K,Ai and K->A1,...,AN, with a valid certificate whose N - 1 steps each
//             touch a fresh column (for --check)
//   longlhs   schemas K1..KN and K1..KN,Y1..YN with K1..KN->Y1..YN, with a valid certificate
//             of N steps on the same two rows, each on an N-column left side (for --check)
//   hostile   fresh's input with a certificate that repeats its first step N times
//   pairs     N schemas K1..KN and K1..KN->Y1..YN/2, with a valid certificate of N^2/4 steps on
//             distinct pairs of rows, each on the N-column left side (for --check)
//   shared    N schemas A,Bi and A->Y1,...,YN: lossy, every row shares A, so the relation holds
//             one value in every Y column for all N rows
//   pairlhs   N schemas, the i-th every Cj but Ci, and Ci,Cj->Z for every pair: lossy, Z on a
//             right side only, N^2/2 distinct left sides that most rows share
//   preserve  a chain of 99 schemas with N dependencies along it: the preservation lines
//   names     one schema of N distinct names and A1->A2: lossless at once (its one row is all
//             "a"), where reading and numbering the names is all there is to do
//   buckets   two schemas K1..K110 and R - 2 of one name each, N left sides of three Ki each
//             with its own right side, and a step on rows 1 and 2 for each: R is the bucket count
//             of a standard hash table of 2N numbers, so that keys (left side) x R + row share a
//             bucket under a hash that is the number itself (for --check; its last line fails)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal + std::to_string(i).
std::string nev(const char* elotag, long i) {
  std::string s(elotag);
  s += std::to_string(i);
  return s;
}

void lepes(std::ofstream& c, long d, long egyik, long masik, long oszlop) {
  c << "{\"dependency\":" << d << ",\"rows\":[" << egyik << ',' << masik
    << "],\"column\":" << oszlop << "}\n";
}

void fejlec(std::ofstream& c, long sorok, long fej, long oszlopok, long fuggosegek) {
  c << R"({"format":"lossless-certificate","version":2,"verdict":"lossless","rows":)" << sorok
    << R"(,"header_columns":)" << fej << R"(,"columns":)" << oszlopok << R"(,"dependencies":)"
    << fuggosegek << "}\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: lossless_tanusitvany_csaladok FAMILY N INPUT [CERT]\n", stderr);
    return 2;
  }
  const std::string_view csalad = argv[1];
  const long n = std::atol(argv[2]);
  std::ofstream be(argv[3], std::ios::binary);
  std::ofstream tan;
  if (argc > 4) tan.open(argv[4], std::ios::binary);
  if (csalad == "wide") {
    for (long i = 1; i <= n; ++i) be << nev("A", i) << ',' << nev("B", i) << '\n';
    for (long i = 1; i <= n; ++i) be << nev("A", i) << "->" << nev("X", i) << '\n';
  } else if (csalad == "dup") {
    for (long i = 1; i <= n; ++i) be << "K," << nev("A", i) << '\n';
    for (long i = 1; i <= n; ++i) be << "K->X\n";
  } else if (csalad == "outer") {
    be << "A,B\n";
    for (long i = 1; i <= n; ++i) be << "A\n";
    be << "A->";
    for (long i = 1; i <= n; ++i) be << (i > 1 ? "," : "") << nev("X", i);
    be << '\n';
  } else if (csalad == "chain") {
    for (long i = 1; i <= n; ++i) be << nev("A", i) << ',' << nev("A", i + 1) << '\n';
    for (long i = n; i >= 1; --i) be << nev("A", i) << "->" << nev("A", i + 1) << '\n';
  } else if (csalad == "fresh" || csalad == "hostile") {
    // Columns: K is 1, Ai is i + 1.
    for (long i = 1; i <= n; ++i) be << "K," << nev("A", i) << '\n';
    be << "K->";
    for (long i = 1; i <= n; ++i) be << (i > 1 ? "," : "") << nev("A", i);
    be << '\n';
    fejlec(tan, n, n + 1, n + 1, 1);
    if (csalad == "fresh") {
      for (long i = 2; i <= n; ++i) lepes(tan, 1, 1, i, i + 1);
    } else {
      for (long i = 0; i < n; ++i) lepes(tan, 1, 1, 2, 3);
    }
    tan << "{\"all_a_row\":1}\n";
  } else if (csalad == "longlhs") {
    // Columns: Ki is i, Yi is N + i.
    std::string k;
    for (long i = 1; i <= n; ++i) k += (i > 1 ? "," : "") + nev("K", i);
    std::string y;
    for (long i = 1; i <= n; ++i) y += (i > 1 ? "," : "") + nev("Y", i);
    be << k << '\n' << k << ',' << y << '\n' << k << "->" << y << '\n';
    fejlec(tan, 2, 2 * n, 2 * n, 1);
    for (long i = 1; i <= n; ++i) lepes(tan, 1, 1, 2, n + i);
    tan << "{\"all_a_row\":1}\n";
  } else if (csalad == "pairs") {
    // Columns: Ki is i, Yj is N + j. Column Yj joins row j to each row of the second half.
    std::string k;
    for (long i = 1; i <= n; ++i) k += (i > 1 ? "," : "") + nev("K", i);
    for (long i = 1; i <= n; ++i) be << k << '\n';
    be << k << "->";
    for (long j = 1; j <= n / 2; ++j) be << (j > 1 ? "," : "") << nev("Y", j);
    be << '\n';
    fejlec(tan, n, n, n + n / 2, 1);
    for (long j = 1; j <= n / 2; ++j) {
      for (long i = n / 2 + 1; i <= n; ++i) lepes(tan, 1, j, i, n + j);
    }
    tan << "{\"all_a_row\":1}\n";
  } else if (csalad == "shared") {
    for (long i = 1; i <= n; ++i) be << "A," << nev("B", i) << '\n';
    be << "A->";
    for (long i = 1; i <= n; ++i) be << (i > 1 ? "," : "") << nev("Y", i);
    be << '\n';
  } else if (csalad == "pairlhs") {
    for (long i = 1; i <= n; ++i) {
      bool elso = true;
      for (long j = 1; j <= n; ++j) {
        if (j == i) continue;
        be << (elso ? "" : ",") << nev("C", j);
        elso = false;
      }
      be << '\n';
    }
    for (long i = 1; i <= n; ++i) {
      for (long j = i + 1; j <= n; ++j) be << nev("C", i) << ',' << nev("C", j) << "->Z\n";
    }
  } else if (csalad == "preserve") {
    for (long i = 1; i <= 99; ++i) be << nev("A", i) << ',' << nev("A", i + 1) << '\n';
    std::uint64_t x = 12345;
    for (long k = 0; k < n; ++k) {
      x = x * 6364136223846793005ULL + 1442695040888963407ULL;
      const long i = 1 + static_cast<long>((x >> 33) % 49);
      const long j = 50 + static_cast<long>((x >> 13) % 50);
      be << nev("A", i) << "->" << nev("A", j) << '\n';
    }
  } else if (csalad == "names") {
    for (long i = 1; i <= n; ++i) be << (i > 1 ? "," : "") << nev("A", i);
    be << "\nA1->A2\n";
  } else if (csalad == "buckets") {
    std::unordered_map<std::uint64_t, int> tabla;
    for (long i = 0; i < 2 * n; ++i) tabla.emplace(static_cast<std::uint64_t>(i), 0);
    const auto sorok = static_cast<long>(tabla.bucket_count());
    std::string k;
    for (long i = 1; i <= 110; ++i) k += (i > 1 ? "," : "") + nev("K", i);
    be << k << '\n' << k << '\n';
    for (long r = 3; r <= sorok; ++r) be << nev("Q", r) << '\n';
    long d = 0;
    for (long a = 1; a <= 110 && d < n; ++a) {
      for (long b = a + 1; b <= 110 && d < n; ++b) {
        for (long c = b + 1; c <= 110 && d < n; ++c) {
          be << nev("K", a) << ',' << nev("K", b) << ',' << nev("K", c) << "->" << nev("Z", ++d)
             << '\n';
        }
      }
    }
    const long fej = 110 + sorok - 2;
    fejlec(tan, sorok, fej, fej + d, d);
    for (long i = 1; i <= d; ++i) lepes(tan, i, 1, 2, fej + i);
    tan << "{\"all_a_row\":1}\n";
  } else {
    std::fputs("unknown family\n", stderr);
    return 2;
  }
  return 0;
}
