// One run in memory: how lines are cut, copied and sorted, the verdict line, and what a failing
// input or output does to the run.
#include "driver/futtatas.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "support/tablak.h"

namespace lossless {
namespace {

const std::string kIgen = "vesztes\xE9gmentes\r\n";
const std::string kNem = "nem vesztes\xE9gmentes\r\n";

std::string futtat_memoriaban(const std::string& bemenet_bajtok) {
  std::istringstream be(bemenet_bajtok);
  std::ostringstream ki;
  EXPECT_EQ(futtat(be, ki), futtatas_vege::kesz);
  return ki.str();
}

struct FutasEset {
  const char* nev;
  std::string be;
  std::string ki;
  friend void PrintTo(const FutasEset& e, std::ostream* os) { *os << e.nev; }
};

class Futas : public ::testing::TestWithParam<FutasEset> {};

TEST_P(Futas, OutputBytes) { EXPECT_EQ(futtat_memoriaban(GetParam().be), GetParam().ki); }

const std::string kHosszu(65535, 'A');  // its CR is the last byte of the first read, LF the next

INSTANTIATE_TEST_SUITE_P(
    Esetek, Futas,
    ::testing::Values(
        FutasEset{"lf", "A,B\nB,C\nB->C\n", "A,B\r\nB,C\r\nB->C\r\n\r\n" + kIgen},
        FutasEset{"nincs_utolso_sorvege", "A,B\nB,C\nB->C", "A,B\r\nB,C\r\nB->C\r\n\r\n" + kIgen},
        FutasEset{"crlf", "A,B\r\nB,C\r\nB->C\r\n", "A,B\r\nB,C\r\nB->C\r\n\r\n" + kIgen},
        FutasEset{"ures_sorok_a_vegen", "A,B\nB,C\nB->C\n\n\n",
                  "A,B\r\nB,C\r\nB->C\r\n\r\n\r\n\r\n" + kIgen},
        FutasEset{"ures", "", "\r\n" + kNem},
        FutasEset{"csak_sorvegek", "\n\r\n", "\r\n\r\n\r\n" + kNem},
        FutasEset{"csak_fuggosegek", "A->B\n\n->\n", "A->B\r\n\r\n->\r\n\r\n" + kNem},
        FutasEset{"1a_sor_elejen",
                  "A,B\nB,C\n\x1A"
                  "B->C\n",
                  "A,B\r\nB,C\r\n\r\n" + kNem},
        FutasEset{"1a_sor_kozepen", "A,B\nB,C\x1A\nB->C\n", "A,B\r\nB,C\r\n\r\n" + kNem},
        // A CR not followed by LF is data: here one schema "A,B\rB,C" with three names.
        FutasEset{"maganyos_cr", "A,B\rB,C\nB->C", "A,B\rB,C\r\nB->C\r\n\r\n" + kIgen},
        FutasEset{"cr_cr_lf", "A\r\r\n", "A\r\r\n\r\n" + kIgen},
        FutasEset{"cr_a_vegen", "A\r", "A\r\r\n\r\n" + kIgen},
        FutasEset{"crlf_olvasasok_hataran", kHosszu + "\r\nB", kHosszu + "\r\nB\r\n\r\n" + kNem},
        FutasEset{"nul_es_magas_bajtok", std::string("A\0\xFF,B\nB,C\n\xFF->C", 14),
                  std::string("A\0\xFF,B\r\nB,C\r\n\xFF->C\r\n\r\n", 20) + kNem}),
    [](const auto& eset) { return std::string(eset.param.nev); });

struct BesorolasEset {
  const char* sor;
  std::vector<sema> semak;
  std::vector<fuggoseg> fuggosegek;
  friend void PrintTo(const BesorolasEset& e, std::ostream* os) { *os << e.sor; }
};

class Besorolas : public ::testing::TestWithParam<BesorolasEset> {};

TEST_P(Besorolas, SchemaOrDependency) {
  const BesorolasEset& e = GetParam();
  const bemenet be = teszt::sorok({e.sor});
  EXPECT_EQ(be.semak, e.semak);
  EXPECT_EQ(be.fuggosegek, e.fuggosegek);
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, Besorolas,
    ::testing::Values(BesorolasEset{"   ", {{"   "}}, {}}, BesorolasEset{"A, B", {{"A", " B"}}, {}},
                      BesorolasEset{",", {{"", ""}}, {}}, BesorolasEset{"A-B", {{"A-B"}}, {}},
                      BesorolasEset{"A>B", {{"A>B"}}, {}}, BesorolasEset{"->", {}, {{{}, {}}}},
                      BesorolasEset{"A->", {}, {{{"A"}, {}}}},
                      BesorolasEset{"->B", {}, {{{}, {"B"}}}},
                      BesorolasEset{"A,B->C,", {}, {{{"A", "B"}, {"C", ""}}}},
                      BesorolasEset{"A->B->C", {}, {{{"A"}, {"B->C"}}}},
                      BesorolasEset{"A-->B", {}, {{{"A-"}, {"B"}}}}));

// Gives `adat`, then fails the way a device error fails a file stream.
class hibas_forras : public std::streambuf {
 public:
  explicit hibas_forras(std::string adat) : adat_(std::move(adat)) {
    setg(adat_.data(), adat_.data(), adat_.data() + adat_.size());
  }

 protected:
  int_type underflow() override { throw std::ios_base::failure("device error"); }

 private:
  std::string adat_;
};

TEST(Futas, ReadErrorStopsWithoutVerdict) {
  for (const std::string adat : {"", "A,B\n", "A,B\nB,C\nB->C"}) {
    hibas_forras forras(adat);
    std::istream be(&forras);
    std::ostringstream ki;
    EXPECT_EQ(futtat(be, ki), futtatas_vege::olvasasi_hiba);
    // Whole lines read before the failure are copied; the unfinished one is not.
    const std::string vart = adat == "" ? "" : adat == "A,B\n" ? "A,B\r\n" : "A,B\r\nB,C\r\n";
    EXPECT_EQ(ki.str(), vart);
  }
}

// Accepts `hely` bytes, then fails every write, as a full disk does.
class teli_lemez : public std::streambuf {
 public:
  explicit teli_lemez(std::size_t hely) : hely_(hely) {}
  std::string irt;

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (irt.size() == hely_) return traits_type::eof();
    irt.push_back(traits_type::to_char_type(c));
    return c;
  }

 private:
  std::size_t hely_;
};

TEST(Futas, WriteErrorAnywhereStopsAtOnce) {
  const std::string bemenet_bajtok = "A,B\nB,C\nB->C\n";
  const std::string teljes = futtat_memoriaban(bemenet_bajtok);
  for (std::size_t hely = 0; hely < teljes.size(); ++hely) {
    teli_lemez lemez(hely);
    std::ostream ki(&lemez);
    std::istringstream be(bemenet_bajtok);
    EXPECT_EQ(futtat(be, ki), futtatas_vege::irasi_hiba) << hely;
    EXPECT_EQ(lemez.irt, teljes.substr(0, hely));
  }
}

}  // namespace
}  // namespace lossless
