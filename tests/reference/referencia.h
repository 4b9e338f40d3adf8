// The plain chase: pass after pass over every dependency and every pair of rows, replacing a
// symbol in its whole column. Slow on large inputs, and kept only as the reference that the
// engine's results are checked against.
#pragma once

#include "tableau/tableau.h"

namespace lossless::referencia {

tablazat fuggoseg_ellenorzes(const std::vector<fuggoseg>& fuggosegek,
                             const std::vector<std::string>& fejlec, tablazat t);

}  // namespace lossless::referencia
