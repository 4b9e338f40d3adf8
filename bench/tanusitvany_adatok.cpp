// Prints the chase's merges and the steps that the certificate keeps of them, for the
// benchmark's table:
//
//   lossless_tanusitvany_adatok INPUT   ->   "<merges> <steps>"
#include <cstdio>
#include <fstream>
#include <ostream>
#include <streambuf>

#include "certificate/tanusitvany.h"

namespace {

// Swallows what is written: only the counts are wanted.
class semmi : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

}  // namespace

int main(int argc, char** argv) {
  using namespace lossless;
  if (argc != 2) return 2;
  std::ifstream be(argv[1], std::ios::binary);
  bemenet adat;
  if (!beolvas(be, adat)) return 1;
  semmi puffer;
  std::ostream ki(&puffer);
  const tanusitvany_osszegzes o = tanusitvany_ir(adat, ki);
  std::printf("%zu %zu\n", o.osszevonasok, o.lepesek);
  return 0;
}
