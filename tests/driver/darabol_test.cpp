#include "driver/darabol.h"

#include <gtest/gtest.h>

namespace lossless {
namespace {

struct DarabolEset {
  std::string szoveg;
  std::string elvalaszto;
  std::int32_t korlat;
  std::vector<std::string> darabok;
};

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
        DarabolEset{"A,B", "", 0, {"A,B"}}));

}  // namespace
}  // namespace lossless
