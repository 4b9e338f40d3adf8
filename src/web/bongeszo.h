// What the browser page asks of the core, on an input held in memory: the verdict with the output
// file's bytes, the explanation as terminal text or as a page, and the certificate.
//
// Pure: the caller hands in the input's bytes and its memory budget, and gets bytes back. Every
// function first estimates the chase's peak memory exactly as `lossless` does and refuses an input
// over the budget before building anything, so that the module needs no exception to recover: in
// WebAssembly a throw is not caught, and the page replaces a module that threw.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "explain/szovegek.h"

namespace lossless {

enum class bongeszo_allapot {
  vesztesegmentes,      // the verdict: lossless
  nem_vesztesegmentes,  // the verdict: not lossless
  tul_nagy,             // refused up front: the chase would need more than the budget
};

struct bongeszo_eredmeny {
  bongeszo_allapot allapot = bongeszo_allapot::tul_nagy;
  std::string tartalom;  // the bytes asked for; empty when refused
};

// The output file exactly as `lossless` writes it: the copy, the empty line and the verdict.
bongeszo_eredmeny dont(std::string_view be, std::size_t memoria);

// The explanation page that `lossless-explain --html` writes.
bongeszo_eredmeny oldalt_ir(std::string_view be, nyelv ny, std::size_t memoria);

// The explanation as `lossless-explain` prints it in a terminal; `szines`: with ANSI colours.
bongeszo_eredmeny szoveget_ir(std::string_view be, nyelv ny, bool szines, std::size_t memoria);

// The certificate that `lossless-explain --certificate` writes.
bongeszo_eredmeny tanusitvanyt_ir(std::string_view be, std::size_t memoria);

}  // namespace lossless
