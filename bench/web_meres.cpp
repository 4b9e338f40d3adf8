// The browser entry's decision timed natively, in the same process: the floor that the module in
// Node and in Chromium is compared with. Prints the best of five in milliseconds.
//
//   lossless_web_meres INPUT
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "web/bongeszo.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: lossless_web_meres INPUT\n", stderr);
    return 2;
  }
  std::ifstream be(argv[1], std::ios::binary);
  const std::string bemenet((std::istreambuf_iterator<char>(be)), std::istreambuf_iterator<char>());
  double legjobb = std::numeric_limits<double>::max();
  for (int i = 0; i < 5; ++i) {
    const auto kezdet = std::chrono::steady_clock::now();
    const auto e = lossless::dont(bemenet, std::numeric_limits<std::size_t>::max());
    const std::chrono::duration<double, std::milli> ido = std::chrono::steady_clock::now() - kezdet;
    if (e.tartalom.empty()) return 1;
    if (ido.count() < legjobb) legjobb = ido.count();
  }
  std::printf("%.1f\n", legjobb);
  return 0;
}
