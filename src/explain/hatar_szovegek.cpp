// The texts of the explanation's bounds: what was left out, and why.
#include "explain/hatar_szovegek.h"

#include <array>
#include <string_view>

#include "explain/magyarazat.h"
#include "explain/szovegek.h"

namespace lossless {
namespace {

struct par {
  const char* hu;
  const char* en;
};

constexpr std::array<par, static_cast<std::size_t>(hatar_szoveg::szama_)> kTabla = {{
    {"  … {1} lépés kimaradt ({2}–{3}. menet) …", "  … {1} steps left out (passes {2} to {3}) …"},
    {"  … {1} lépés kimaradt …", "  … {1} steps left out …"},
    {"(A táblázat minden menet után csak legfeljebb {3} menetes hajszánál látszik, amelynek minden "
     "lépése ki van írva; ez {1} menet és {2} lépés, ezért csak a kezdő és a végső táblázat "
     "látszik.)",
     "(The tableau after each pass is shown only for a chase of at most {3} passes whose steps "
     "are all listed; this one has {1} passes and {2} steps, so only the initial and the final "
     "tableau are shown.)"},
    {"Kimaradt: a kezdő táblázat, a menetek és a táblázatok. A táblázat {1} sor × {2} oszlop, de "
     "a lépésenkénti hajsza több mint {3} millió cellát olvasna, a lépésenkénti magyarázat pedig "
     "ennyiig készül, hogy jóval egy másodperc alatt elkészüljön.",
     "Left out: the initial tableau, the passes and the tableaux. The tableau has {1} rows x {2} "
     "columns, but its pass-by-pass chase would read more than {3} million cells, and the "
     "step-by-step explanation is given up to that, so that it takes well under a second."},
    {"… itt {1} lépés szövege kimaradt; a fenti nézegető mindegyiket mutatja.",
     "… the text of {1} steps is left out here; the viewer above shows each of them."},
    {"Kimaradt: a kezdő táblázat, a menetek és a táblázatok. A bemenetnek {1} függősége van, a "
     "lépésenkénti magyarázat legfeljebb {2} függőségig készül.",
     "Left out: the initial tableau, the passes and the tableaux. The input has {1} "
     "dependencies; the step-by-step explanation is given up to {2}."},
    {"A függőségmegőrzés vizsgálata kimaradt: a bemenetnek {1} függősége van, a vizsgálat "
     "legfeljebb {2} függőségig fut, mert mindegyik egy sort kap.",
     "Dependency preservation was left out: the input has {1} dependencies, and the test, a "
     "line for each, runs up to {2}."},
}};

}  // namespace

std::string hatar_szoveget(nyelv ny, hatar_szoveg sz, const std::vector<std::string>& arg) {
  // Throws std::out_of_range for `szama_` or any value past the table, rather than reading outside
  // it.
  const par& p = kTabla.at(static_cast<std::size_t>(sz));
  // Only `nyelv::hu` picks the Hungarian text; any other language gets the English one.
  return sablon_kitolt(ny == nyelv::hu ? p.hu : p.en, arg);
}

std::string kimaradt(const magyarazat& m, nyelv ny) {
  const std::string sorok = std::to_string(m.be.semak.size());
  const std::string oszlopok = std::to_string(m.oszlopok.size());
  // Checked first: a tableau within kKorlat with too many dependencies also has `kicsi` false, so
  // the `!m.kicsi` branch below would otherwise give it the large-tableau text.
  if (m.sok_fuggoseg) {
    return hatar_szoveget(
        ny, hatar_szoveg::sok_fuggoseg,
        {std::to_string(m.be.fuggosegek.size()), std::to_string(kFuggosegKorlat)});
  }
  // The large-tableau text comes from the main message table (`szoveg::nagy`), not from `kTabla`,
  // but takes the same rows, columns and limit.
  if (!m.kicsi) return szoveget(ny, szoveg::nagy, {sorok, oszlopok, std::to_string(kKorlat)});
  if (m.sok_munka) {
    // The work limit is shown in millions: 20'000'000 / 1'000'000 gives "20"; integer division
    // drops any remainder.
    return hatar_szoveget(ny, hatar_szoveg::sok_munka,
                          {sorok, oszlopok, std::to_string(kMunkaKorlat / 1'000'000)});
  }
  // Empty exactly when `lepesenkent(m)` holds: the steps are given and nothing needs saying.
  return {};
}

}  // namespace lossless
