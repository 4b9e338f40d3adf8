// One run of the tool on an open input and output: copy and classify every line, run the tableau
// test, and write the verdict. It works on streams so that tests and fuzzers can run it in memory;
// `main` adds the command line, the files and the console.
#pragma once

#include <cstddef>
#include <istream>
#include <limits>
#include <ostream>
#include <string_view>
#include <vector>

#include "tableau/tableau.h"
#include "tableau/tomor.h"

namespace lossless {

// The schemas and dependencies read from the input.
struct bemenet {
  std::vector<sema> semak;
  std::vector<fuggoseg> fuggosegek;
  // The input line (1-based) of each schema and dependency; kept by `beolvas` only.
  std::vector<std::size_t> sema_sorok;
  std::vector<std::size_t> fuggoseg_sorok;
};

// Sorts one non-empty line into `be`: a dependency when it holds "->", else a schema.
void sor_besorol(std::string_view sor, bemenet& be);

// Sorts one non-empty line into the compact input, as `sor_besorol` sorts it into lists: the
// names straight from the line's bytes into the name store, where they may wait until
// `be.nevek.varakozokat_felvesz()`.
void tomor_besorol(std::string_view sor, tomor_bemenet& be);

// Reads and sorts every line of the input, as a run does, without copying it anywhere; false when
// the input failed before its end.
bool beolvas(std::istream& be, bemenet& adat);

enum class futtatas_vege {
  kesz,           // every line copied and the verdict written
  olvasasi_hiba,  // the input failed before its end; no verdict
  irasi_hiba,     // a write or flush to the output failed; stopped at once, no verdict
};

// Each line end written is flushed at once, so the copy survives an abnormal end.
// Exhausted memory propagates as std::bad_alloc, and so does a tableau test that would need more
// than `memoria` bytes: it is refused before it is built rather than paged for minutes.
futtatas_vege futtat(std::istream& be, std::ostream& ki,
                     std::size_t memoria = std::numeric_limits<std::size_t>::max());

}  // namespace lossless
