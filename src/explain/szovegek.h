// Every console text of `lossless-explain`, in Hungarian (the default, UTF-8 with its accents)
// and English, in one table.
#pragma once

#include <string>
#include <string_view>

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
};

// The text with {1}, {2} replaced by the arguments.
std::string szoveget(nyelv ny, szoveg sz, std::string_view a1 = {}, std::string_view a2 = {});

// Why a certificate is invalid, in words.
std::string hiba_oka(nyelv ny, const tanusitvany_ellenorzes& e);

}  // namespace lossless
