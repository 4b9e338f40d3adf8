// `lossless INPUT OUTPUT`: the command line, the two files and the console messages around one
// run. Every message goes to standard output; nothing goes to standard error.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <new>

#include "driver/futtatas.h"
#include "driver/uzenetek.h"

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

// True when both paths name one existing file, however they are spelled.
bool ugyanaz(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code hiba;
  return std::filesystem::equivalent(a, b, hiba);
}

int fut(const char* be_nev, const char* ki_nev) {
  using namespace lossless;
  // Checked before the output is truncated, which would destroy the input.
  if (ugyanaz(be_nev, ki_nev)) return uzen(kUgyanazAFajl, kod_hiba);

  std::ifstream be;
  std::error_code hiba;
  if (!std::filesystem::is_directory(be_nev, hiba)) be.open(be_nev, std::ios::binary);
  // The output is created or emptied before the input is tested, as users of the tool expect.
  std::ofstream ki(ki_nev, std::ios::binary | std::ios::out | std::ios::trunc);
  if (!be.is_open()) return uzen(kHibasFajlnev, kod_hiba);
  if (!ki.is_open()) return uzen(kHibasKimenetiFajl, kod_hiba);

  switch (futtat(be, ki)) {
    case futtatas_vege::olvasasi_hiba:
      return uzen(kOlvasasiHiba, kod_hiba);
    case futtatas_vege::irasi_hiba:
      return uzen(kHibasKimenetiFajl, kod_hiba);
    case futtatas_vege::kesz:
      break;
  }
  be.close();
  ki.close();
  if (ki.fail()) return uzen(kHibasKimenetiFajl, kod_hiba);
  return uzen(kKesz, kod_rendben);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lossless;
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
