// Certificates of the verdict, and their checker.
//
// A certificate is JSON Lines (one object a line, LF, UTF-8). Line 1 names the format and the
// input's sizes; a lossless one then gives the steps of the chase that make one row all "a" and
// that row; a lossy one gives the final tableau as a relation that satisfies every dependency
// yet lacks the all-"a" tuple. The writer runs the chase engine; the checker shares only the
// reader and the header with it and replays or tests the certificate with plain structures of
// its own, so a fault of the engine cannot make the checker accept a wrong verdict.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "certificate/oszlopok.h"
#include "driver/futtatas.h"
#include "tableau/hajsza.h"
#include "tableau/tableau.h"

namespace lossless {

// What the writer found, for the caller's message.
struct tanusitvany_osszegzes {
  bool vesztesegmentes = false;
  std::size_t osszevonasok = 0;  // the chase's merges
  std::size_t lepesek = 0;       // the steps of the derivation (lossless only)
};

// Writes the certificate of the input's verdict. Streams: nothing is held as a JSON document.
tanusitvany_osszegzes tanusitvany_ir(const bemenet& be, std::ostream& ki);

// The verdict with its reason, for the explanation: on a lossless input the lowest all-"a" row
// and the steps it needs (as in the certificate), on a lossy one where the final tableau holds
// "a", sparse: a dense tableau is rows x columns, gigabytes for a few thousand one-name schemas.
struct levezetes {
  bool vesztesegmentes = false;
  std::int32_t mind_a_sor = -1;     // 0-based
  std::vector<osszevonas> lepesek;  // in the chase's order; rows and columns 0-based
  std::size_t osszevonasok = 0;     // all merges of the chase
  std::size_t fejlec = 0;           // the header's columns, the first of the tableau's
  // Lossy only: per row, its header cells that hold "a" at the end (value 0), in column order:
  // the part of the sparse final tableau (hajsza.h) that the explanation reads.
  ritka_tablazat vegso;
};

levezetes levezet(const bemenet& be);

// What is wrong with a certificate; the companion's message table words each kind.
enum class tanusitvany_hiba {
  nincs,              // valid
  rossz_json,         // the line is not one JSON object
  hianyzo_mezo,       // a field is missing or of the wrong type (reszlet: the field)
  rossz_formatum,     // line 1 names another format or version
  mas_meret,          // line 1's sizes differ from the input's (reszlet: the field)
  tartomanyon_kivul,  // a number is out of range (reszlet: the field)
  nem_egyeznek,       // a step's rows differ on a left-side column (szam: the column)
  nem_jobb_oldal,     // a step's column is not on its dependency's right side
  nem_mind_a,         // the claimed row lacks "a" in a header column (szam: the column)
  nincs_a,            // a lossy row lacks 0 on its schema's column (szam: the column)
  megsertett,         // the relation violates a dependency (szam: the dependency)
  van_mind_a_sor,     // a lossy relation holds an all-"a" row (szam: the row)
  rossz_sorszam,      // a lossy line is not the next row
  hianyzik,           // the certificate ends too early
  folosleges,         // a line follows the last one
  nem_eri_el,         // a preservation chain does not reach the right side
  bal_nincs_benne,    // a closed set lacks a left-side column (szam: the column)
  jobb_benne,         // a closed set holds the whole right side
  nem_zart,           // a component adds to a closed set (szam: the component)
  hosszu_sor,         // a line is longer than its kind may be (szam: the limit in bytes)
  tiltott_bajt,       // a NUL, a CR or a byte-order mark (reszlet: which)
  ismetelt_mezo,      // a key appears twice in one object (reszlet: the key)
  idegen_mezo,        // a key that this kind of line does not have (reszlet: the key)
  tervezes_hibas,     // a key or normal-form line is wrong (reszlet: what, szam: where)
  ures_lepes,         // a step joins a row with itself or two cells already one
  rossz_cella,        // a lossy row's cells not ascending, one holds the row's own number, or
                      // (version 4) one lies in a column on right sides only (szam: the column)
};

struct tanusitvany_ellenorzes {
  tanusitvany_hiba hiba = tanusitvany_hiba::nincs;
  std::size_t sor = 0;           // the certificate's line (1-based) that is wrong
  std::string reszlet;           // a field name, where one is meant
  std::int64_t szam = 0;         // a column, dependency or row (1-based), where one is meant
  bool vesztesegmentes = false;  // the verdict, when valid
};

// Checks the certificate read from `tan` against the input, one line at a time.
tanusitvany_ellenorzes tanusitvany_ellenoriz(const bemenet& be, std::istream& tan);

}  // namespace lossless
