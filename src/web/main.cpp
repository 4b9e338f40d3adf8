// The browser entry: the pure core compiled to WebAssembly, called from the page's worker (and
// from Node in the tests). The caller copies the input into the module's heap, calls one of the
// functions below, then reads the result's bytes from `lossless_eredmeny`.
//
// Built without catching C++ exceptions: the estimate refuses an input that would not fit before
// anything is built, and a throw that still happens (memory exhausted after all, an internal
// fault) leaves the call as a JavaScript error; the worker then stops using this module and the
// page starts a new one.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
// Needs size_t declared before it.
#include <sys/random.h>

#include "tableau/siphash.h"
#include "web/bongeszo.h"

namespace {

using namespace lossless;

// The heap may grow to 2 GiB (the link's limit); the chase gets half, the rest is for the copy,
// the explanation and the page's strings.
constexpr std::size_t kMemoria = std::size_t{1} << 30;

bongeszo_eredmeny eredmeny;

std::string_view bemenet_nezet(const char* be, std::size_t hossz) { return {be, hossz}; }

int kesz(bongeszo_eredmeny e) {
  eredmeny = std::move(e);
  return static_cast<int>(eredmeny.allapot);
}

nyelv nyelv_kod(int kod) { return kod == 1 ? nyelv::en : nyelv::hu; }

}  // namespace

extern "C" {

// Draws the run's hash key from the browser's random source (crypto.getRandomValues; Node's
// crypto in the tests). Returns 0 when none was available.
EMSCRIPTEN_KEEPALIVE int lossless_kezd() {
  std::uint64_t k[2] = {0, 0};
  if (getentropy(k, sizeof k) != 0) return 0;
  futasi_kulcs_beallit({k[0], k[1]});
  return 1;
}

// Each returns 0 (lossless), 1 (not lossless) or 2 (refused: it would not fit in the budget).
EMSCRIPTEN_KEEPALIVE int lossless_dont(const char* be, std::size_t hossz) {
  return kesz(dont(bemenet_nezet(be, hossz), kMemoria));
}

// `nyelv`: 0 Hungarian, 1 English.
EMSCRIPTEN_KEEPALIVE int lossless_oldal(const char* be, std::size_t hossz, int nyelv) {
  return kesz(oldalt_ir(bemenet_nezet(be, hossz), nyelv_kod(nyelv), kMemoria));
}

EMSCRIPTEN_KEEPALIVE int lossless_szoveg(const char* be, std::size_t hossz, int nyelv, int szines) {
  return kesz(szoveget_ir(bemenet_nezet(be, hossz), nyelv_kod(nyelv), szines != 0, kMemoria));
}

EMSCRIPTEN_KEEPALIVE int lossless_tanusitvany(const char* be, std::size_t hossz) {
  return kesz(tanusitvanyt_ir(bemenet_nezet(be, hossz), kMemoria));
}

EMSCRIPTEN_KEEPALIVE const char* lossless_eredmeny() { return eredmeny.tartalom.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t lossless_eredmeny_hossz() { return eredmeny.tartalom.size(); }

// Releases the last result, so that a big page does not stay in the heap.
EMSCRIPTEN_KEEPALIVE void lossless_elenged() { eredmeny = {}; }
}
