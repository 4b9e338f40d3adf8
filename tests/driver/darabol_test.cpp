/*
 * Checks darabol, which cuts a text at a separator, against a table of expected pieces, with each
 * case run as its own parameterized test. The table fixes the edge rules: an empty text gives no
 * pieces, and an empty separator leaves the text whole. A limit above zero caps the count, with
 * the rest kept in the last piece; zero means no cap, and a negative limit leaves the text whole.
 */
#include "driver/darabol.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace lossless {
namespace {

struct DarabolEset {
  std::string szoveg;
  std::string elvalaszto;
  std::int32_t korlat;
  std::vector<std::string> darabok;
  // Lets gtest print a failing case as its text, separator and limit rather than as raw bytes.
  friend void PrintTo(const DarabolEset& e, std::ostream* os) {
    *os << '"' << e.szoveg << "\" at \"" << e.elvalaszto << "\" limit " << e.korlat;
  }
};

// A test name from the case's text: letters and digits kept, other bytes spelled out.
std::string nev(const ::testing::TestParamInfo<DarabolEset>& info) {
  std::string n;
  std::string szoveg = info.param.szoveg;
  szoveg += '_';
  szoveg += info.param.elvalaszto;
  for (const char c : szoveg) {
    // Only letters, digits and underscores may form a gtest name, so other bytes become words:
    // text "A,B" with separator "," gives "AvesszoB_vesszo".
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') {
      n.push_back(c);
    } else {
      n.append(c == ','   ? "vesszo"
               : c == ' ' ? "szokoz"
               : c == '-' ? "kotojel"
               : c == '>' ? "nyil"
                          : "x");
    }
  }
  // The index keeps names unique: the six "A,B,C" cases with separator "," differ only in limit
  // and would otherwise share one name.
  n.push_back('_');
  n.append(std::to_string(info.index));
  return n;
}

class Darabol : public ::testing::TestWithParam<DarabolEset> {};

TEST_P(Darabol, Pieces) {
  const DarabolEset& e = GetParam();
  EXPECT_EQ(darabol(e.szoveg, e.elvalaszto, e.korlat), e.darabok)
      << "'" << e.szoveg << "' limit " << e.korlat;
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, Darabol,
    ::testing::Values(
        DarabolEset{"", ",", 0, {}}, DarabolEset{"", ",", 2, {}}, DarabolEset{"", "", -1, {}},
        DarabolEset{"A", ",", 0, {"A"}}, DarabolEset{"A,B,C", ",", 0, {"A", "B", "C"}},
        DarabolEset{"A,B,C", ",", 1, {"A,B,C"}}, DarabolEset{"A,B,C", ",", 2, {"A", "B,C"}},
        DarabolEset{"A,B,C", ",", 3, {"A", "B", "C"}},
        DarabolEset{"A,B,C", ",", 9, {"A", "B", "C"}}, DarabolEset{"A,B,C", ",", -5, {"A,B,C"}},
        DarabolEset{"A,,B", ",", 0, {"A", "", "B"}}, DarabolEset{",", ",", 0, {"", ""}},
        DarabolEset{"A,", ",", 0, {"A", ""}}, DarabolEset{",A", ",", 2, {"", "A"}},
        DarabolEset{" A , B", ",", 0, {" A ", " B"}},
        // Longer separators: found left to right, never overlapping.
        DarabolEset{"a->b->c", "->", 0, {"a", "b", "c"}}, DarabolEset{"xxx", "xx", 0, {"", "x"}},
        DarabolEset{"A,B", "", 0, {"A,B"}}),
    nev);

}  // namespace
}  // namespace lossless
