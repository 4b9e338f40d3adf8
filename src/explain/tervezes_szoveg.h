// The design section of the explanation (summary, keys, canonical cover, each component's form
// with its witness, the repair) and the summary of a proposal, in words, in both languages.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "design/tervezes.h"
#include "explain/magyarazat.h"

namespace lossless {

// The design section, one text a line, the first its title; `nev` turns a column into its shown
// name (escaped as the output needs), `fuggoseg` an input dependency.
std::vector<std::string> tervezes_sorai(const magyarazat& m, nyelv ny,
                                        const std::function<std::string(std::size_t)>& nev,
                                        const std::function<std::string(std::size_t)>& fuggoseg);

// The same section as terminal text.
std::string tervezes_szoveges(const magyarazat& m, nyelv ny);

// The same section for the page; `esc` escapes a text for HTML.
std::string tervezes_html(const magyarazat& m, nyelv ny,
                          const std::function<std::string(const std::string&)>& esc);

// Why a design line of a certificate is wrong, in words.
std::string tervezes_hiba_oka(nyelv ny, const tanusitvany_ellenorzes& e);

enum class javaslat_fajta { harmadik, bcnf, javitas };

// A proposal (`--propose 3nf|bcnf|repair`): `fajl` gets the new input file, `osszegzes` what it
// achieves. False, with the reason in `osszegzes`, when it cannot be given.
bool javaslat_keszit(const bemenet& be, javaslat_fajta fajta, nyelv ny, std::string& fajl,
                     std::string& osszegzes);

}  // namespace lossless
