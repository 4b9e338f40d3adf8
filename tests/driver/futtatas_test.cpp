// One run in memory: how lines are cut, copied and sorted, the verdict line, and what a failing
// input or output does to the run.
#include "driver/futtatas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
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

// The compact sorting against the lists of strings, on random lines of the bytes that matter
// (commas, arrows and their halves, CR, empty names, repeats, runs and names longer than the
// eight bytes the reader takes a step): the same names in the same order,
// less a name that repeats the one before it.
TEST(Besorolas, CompactMatchesLists) {
  std::mt19937 rng(7);
  const std::string_view betuk[] = {"A",  "B",  ",",  ",",         "-",          ">",
                                    "->", "\r", "AB", ",,,,,,,,,", "ABCDEFGHIJK"};
  std::uniform_int_distribution<std::size_t> betu(0, std::size(betuk) - 1);
  std::uniform_int_distribution<int> hossz(1, 24);
  // The reference: each side's names as strings, less the repeats of the one before.
  const auto ritkit = [](const std::vector<std::string>& nevek) {
    std::vector<std::string> ki;
    for (std::size_t i = 0; i < nevek.size(); ++i) {
      if (i == 0 || nevek[i] != nevek[i - 1]) ki.push_back(nevek[i]);
    }
    return ki;
  };
  for (int eset = 0; eset < 3000; ++eset) {
    std::vector<std::string> sorok;
    for (int k = std::uniform_int_distribution<int>(1, 6)(rng); k > 0; --k) {
      std::string sor;
      for (int i = hossz(rng); i > 0; --i) sor += betuk[betu(rng)];
      sorok.push_back(sor);
    }
    bemenet lista;
    tomor_bemenet tomor;
    for (const std::string& sor : sorok) {
      sor_besorol(sor, lista);
      tomor_besorol(sor, tomor);
    }
    tomor.nevek.varakozokat_felvesz();
    const auto nevei = [&](const std::vector<std::uint32_t>& szamok, std::uint32_t eleje,
                           std::uint32_t vege) {
      std::vector<std::string> ki;
      for (std::uint32_t k = eleje; k < vege; ++k) ki.emplace_back(tomor.nevek.nev(szamok[k]));
      return ki;
    };
    ASSERT_EQ(tomor.semak(), lista.semak.size());
    for (std::size_t i = 0; i < lista.semak.size(); ++i) {
      EXPECT_EQ(nevei(tomor.sema_nevek, tomor.sema_kezdet[i], tomor.sema_kezdet[i + 1]),
                ritkit(lista.semak[i]));
    }
    ASSERT_EQ(tomor.fuggosegek(), lista.fuggosegek.size());
    for (std::size_t d = 0; d < lista.fuggosegek.size(); ++d) {
      EXPECT_EQ(nevei(tomor.fugg_nevek, tomor.fugg_kezdet[2 * d], tomor.fugg_kezdet[2 * d + 1]),
                ritkit(lista.fuggosegek[d].bal));
      EXPECT_EQ(nevei(tomor.fugg_nevek, tomor.fugg_kezdet[2 * d + 1], tomor.fugg_kezdet[2 * d + 2]),
                ritkit(lista.fuggosegek[d].jobb));
    }
    // Every distinct name once, however often it came.
    std::vector<std::string> mind;
    for (std::size_t n = 0; n < tomor.nevek.meret(); ++n) {
      mind.emplace_back(tomor.nevek.nev(static_cast<std::uint32_t>(n)));
    }
    std::sort(mind.begin(), mind.end());
    EXPECT_EQ(std::adjacent_find(mind.begin(), mind.end()), mind.end());
  }
}

// Hands out its bytes a few at a time, as a pipe does, so that lines span many refills.
class csepego_forras : public std::streambuf {
 public:
  csepego_forras(std::string adat, unsigned mag) : adat_(std::move(adat)), rng_(mag) {}

 protected:
  int_type underflow() override {
    if (hol_ == adat_.size()) return traits_type::eof();
    const std::size_t db =
        std::min(adat_.size() - hol_, std::uniform_int_distribution<std::size_t>(1, 5)(rng_));
    setg(adat_.data() + hol_, adat_.data() + hol_, adat_.data() + hol_ + db);
    hol_ += db;
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string adat_;
  std::size_t hol_ = 0;
  std::mt19937 rng_;
};

// A whole run on random bytes fed in small pieces, against a plain copy made here and the
// verdict of the lists of strings: line ends, CR, 0x1A and empty lines as the cases above.
TEST(Futas, RandomInputInPiecesMatchesPlainReading) {
  std::mt19937 rng(11);
  const char bajtok[] = {'A', 'B', ',', '-', '>', '\r', '\n', '\n', '\x1A'};
  std::uniform_int_distribution<std::size_t> bajt(0, std::size(bajtok) - 1);
  for (int eset = 0; eset < 2000; ++eset) {
    std::string adat;
    for (int i = std::uniform_int_distribution<int>(0, 60)(rng); i > 0; --i) {
      // 0x1A rarely, so that most inputs go on past a few lines.
      const char c = bajtok[bajt(rng)];
      if (c != '\x1A' || rng() % 8 == 0) adat += c;
    }
    // The reference: cut at the first 0x1A, then at LF, a CR before LF dropped.
    const std::string olvasott = adat.substr(0, adat.find('\x1A'));
    std::string vart;
    bemenet lista;
    std::size_t eleje = 0;
    bool utolso_ures = false;
    for (;;) {
      const std::size_t lf = olvasott.find('\n', eleje);
      std::string sor = olvasott.substr(eleje, lf == std::string::npos ? lf : lf - eleje);
      if (lf != std::string::npos && !sor.empty() && sor.back() == '\r') sor.pop_back();
      vart += sor + "\r\n";
      utolso_ures = sor.empty();
      if (!sor.empty()) sor_besorol(sor, lista);
      if (lf == std::string::npos) break;
      eleje = lf + 1;
    }
    if (!utolso_ures) vart += "\r\n";
    vart += vesztesegmentes_e(lista.fuggosegek, lista.semak, fejlec_feltolt(lista.semak)) ? kIgen
                                                                                          : kNem;

    csepego_forras forras(adat, static_cast<unsigned>(eset));
    std::istream be(&forras);
    std::ostringstream ki;
    ASSERT_EQ(futtat(be, ki), futtatas_vege::kesz);
    EXPECT_EQ(ki.str(), vart) << eset;
  }
}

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
