// Every console text of `lossless-explain`, in Hungarian (the default, UTF-8 with its accents)
// and English, in one table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "certificate/tanusitvany.h"

namespace lossless {

enum class nyelv { hu, en };

enum class szoveg {
  tanusitvany_kesz,      // {1}: the certificate's path, {2}: the verdict
  ervenyes,              // {1}: the verdict
  ervenytelen,           // {1}: the line, {2}: the reason
  bemenet_nem_nyithato,  // {1}: the path
  bemenet_olvasasi_hiba,
  tanusitvany_nem_nyithato,  // {1}: the path
  tanusitvany_olvasasi_hiba,
  tanusitvany_nem_irhato,  // {1}: the path
  ugyanaz_a_fajl,
  nincs_memoria,
  vesztesegmentes,
  nem_vesztesegmentes,
  html_kesz,        // {1}: the page's path
  html_nem_irhato,  // {1}: the path
  // The explanation.
  semak_cim,
  fuggosegek_cim,
  sor_hivatkozas,  // {1}: the input line
  kulso_oszlopok,  // {1}: the names
  kezdo_tablazat,
  menet,     // {1}
  valtozas,  // {1} dependency as written, {2} its number, {3} {4} rows, {5} column, {6} old, {7}
             // new, {8} rows
  nincs_valtozas,
  menet_utan,    // {1}
  itelet,        // {1}
  mind_a,        // {1} row, {2} steps kept, {3} merges
  lepes_szoval,  // {1} number, {2} {3} rows, {4} dependency as written, {5} its number, {6} column
  nincs_lepes,
  ellenpelda,
  sor_hianyzik,  // {1} row, {2} columns
  nincs_sema,
  nagy,            // {1} rows, {2} columns, {3} the limit
  elso_lepesek,    // {1}
  hianyzo_osszeg,  // {1} rows, {2} cells
  sor_fejlec,      // the label of the row numbers' column
  oldal_cim,
  lepesek_cim,
  elozo,
  kovetkezo,
  lepes_n,  // {1} step, {2} of
  kezdo_lepes,
  vegso_tablazat,
  bemenet_cim,
  megorzes_cim,
  megorzott,  // {1} number, {2} dependency, {3} Z at the start, {4} the chain
  lanc_elem,  // {1} component, {2} its names, {3} what it added
  trivialis,
  elveszett,  // {1} number, {2} dependency, {3} Z, {4} the right side outside Z
  megorzi,
  elveszettek,    // {1} the numbers
  megorzes_nagy,  // {1} rows, {2} columns, {3} the limit
  nincs_komponens,
  // Files, options and help.
  iras_oka,  // {1}: the path, {2}: the reason
  nincs_mappa,
  nincs_jog,
  mappa,
  megtelt,
  tul_nagy,
  irasi_hiba,
  kimenet_nem_irhato,
  bemenet_a_tanusitvany,
  hasznalat,   // {1}: what is wrong
  ures_ertek,  // {1}: the option
  hasznalat_kizaro,
  hasznalat_nincs_bemenet,
  hasznalat_rossz_ertek,
  hasznalat_folosleges,
  hasznalat_hianyzo_ertek,
  hasznalat_egyeb,
  sugo_leiras,
  sugo_nyelv,
  sugo_szin,
  sugo_html,
  sugo_tanusitvany,
  sugo_ellenorzes,
  sugo_bemenet,
  sugo_sugo,
  szama_,  // the number of texts
};

// A template with {1} ... {9} replaced by the arguments (a missing one by nothing); every table
// of texts fills its templates with this.
std::string sablon_kitolt(std::string_view minta, const std::vector<std::string>& arg);

// Names in a sentence that is escaped whole for a page: `jelolo` keeps a name's markup in
// `nevek` and returns the marker that stands for it; `jelolok_kitolt` puts the markup back into
// the escaped sentence, so that the sentence is escaped once and each name once.
std::string jelolo(std::vector<std::string>& nevek, std::string markup);
std::string jelolok_kitolt(std::string ki, const std::vector<std::string>& nevek);

// The text with {1}, {2}, ... replaced by the arguments.
std::string szoveget(nyelv ny, szoveg sz, std::string_view a1 = {}, std::string_view a2 = {});
std::string szoveget(nyelv ny, szoveg sz, const std::vector<std::string>& arg);

// Why a certificate is invalid, in words.
std::string hiba_oka(nyelv ny, const tanusitvany_ellenorzes& e);

}  // namespace lossless
