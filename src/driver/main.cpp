// `lossless INPUT OUTPUT`: the command line, the two files and the console messages around one
// run. Every message goes to standard output; nothing goes to standard error.
#include <cstdio>
#include <istream>
#include <new>
#include <ostream>

#include "driver/futtatas.h"
#include "driver/uzenetek.h"
#include "platform/fajlok.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

// The MinGW-w64 start-up expands arguments holding * or ? into the names of the matching files
// before main counts them, as the Windows C runtime's wildcard option does; an argument that
// matches nothing is passed on unchanged.
extern "C" {
int _dowildcard = -1;
}
#endif

namespace {

int uzen(const char* szoveg, int kod) {
  std::fputs(szoveg, stdout);
  std::fflush(stdout);
  return kod;
}

int fut(const char* be_nev, const char* ki_nev) {
  using namespace lossless;
  // By path first, without opening: opening a FIFO or a device that is both files could block.
  const auto be_ut = ut_azonosito(be_nev);
  const auto ki_ut = ut_azonosito(ki_nev);
  if (be_ut && ki_ut && *be_ut == *ki_ut) return uzen(kUgyanazAFajl, kod_hiba);

  bemeneti_fajl be;
  const bool be_nyitva = be.megnyit(be_nev);
  kimeneti_fajl ki;
  const bool ki_nyitva = ki.megnyit(ki_nev);
  // Then on the opened files, which no later change of the paths can swap.
  if (be_nyitva && ki_nyitva) {
    const auto be_az = be.azonosito();
    const auto ki_az = ki.azonosito();
    if (be_az && ki_az && *be_az == *ki_az) return uzen(kUgyanazAFajl, kod_hiba);
  }
  // The output is emptied even when the input cannot be read, as users of the tool expect; the
  // lock makes a second run on the same output wait for this one.
  if (ki_nyitva) {
    ki.zarol();
    if (!ki.urit()) return uzen(be_nyitva ? kHibasKimenetiFajl : kHibasFajlnev, kod_hiba);
  }
  if (!be_nyitva) return uzen(kHibasFajlnev, kod_hiba);
  if (!ki_nyitva) return uzen(kHibasKimenetiFajl, kod_hiba);

  std::istream be_folyam(&be);
  std::ostream ki_folyam(&ki);
  switch (futtat(be_folyam, ki_folyam, memoria_korlat())) {
    case futtatas_vege::olvasasi_hiba:
      return uzen(kOlvasasiHiba, kod_hiba);
    case futtatas_vege::irasi_hiba:
      return uzen(kHibasKimenetiFajl, kod_hiba);
    case futtatas_vege::kesz:
      break;
  }
  if (!ki.lezar()) return uzen(kHibasKimenetiFajl, kod_hiba);
  return uzen(kKesz, kod_rendben);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lossless;
  folyamat_elokeszit();
#ifdef _WIN32
  // The console gets the same bytes as on every other platform: a message's line end is LF.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  if (argc != 3) return uzen(kHianyzoParameter, kod_hiba);
  try {
    return fut(argv[1], argv[2]);
  } catch (const std::bad_alloc&) {
    // The lines copied so far are already in the output: every line end was flushed.
    return uzen(kNincsElegMemoria, kod_hiba);
  }
}
