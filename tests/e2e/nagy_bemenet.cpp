// Writes a large end-to-end input and the output it must give, both known by construction:
//
//   lossless_nagy_bemenet KIND FOLDER   ->   FOLDER/in.txt and FOLDER/expected.txt
//
// long_line:     one line of 50 MB without a line end: a schema of distinct names;
// million_lines: two schemas, then a million short lines: dependencies and empty lines;
// line_ends:     nothing but 200,000 line ends, LF and CR LF mixed.
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace {

const std::string kIgen = "vesztes\xE9gmentes\r\n";
const std::string kNem = "nem vesztes\xE9gmentes\r\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::string_view fajta = argv[1];
  const std::string mappa = argv[2];
  std::ofstream be(mappa + "/in.txt", std::ios::binary);
  std::ofstream vart(mappa + "/expected.txt", std::ios::binary);
  if (fajta == "long_line") {
    std::string sor;
    for (long i = 0; sor.size() < 50'000'000; ++i) {
      if (i) sor += ',';
      sor += 'N';
      sor += std::to_string(i);
    }
    be << sor;
    vart << sor << "\r\n\r\n" << kIgen;  // one schema: its row is all "a"
  } else if (fajta == "million_lines") {
    be << "A,B\nB,C\n";
    vart << "A,B\r\nB,C\r\n";
    for (long i = 0; i < 1'000'000; ++i) {
      const char* sor = i % 3 == 0 ? "" : i % 3 == 1 ? "B->C" : "C->B";
      be << sor << '\n';
      vart << sor << "\r\n";
    }
    vart << "\r\n" << kIgen;  // the empty read after the last line end, then the verdict
  } else if (fajta == "line_ends") {
    for (long i = 0; i < 200'000; ++i) {
      be << (i % 2 ? "\r\n" : "\n");
      vart << "\r\n";
    }
    vart << "\r\n" << kNem;
  } else {
    return 2;
  }
  return be && vart ? 0 : 1;
}
