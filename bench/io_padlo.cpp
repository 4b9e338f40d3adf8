// The I/O floor of a run: copies the input's lines to the output, each followed by CR LF and
// flushed, as `lossless` writes them, and does nothing else.
//
//   lossless_io_padlo INPUT OUTPUT
//
// No run of `lossless` can be faster than this on the same input; bench/run.sh prints it beside
// the tool.
#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: lossless_io_padlo INPUT OUTPUT\n", stderr);
    return 2;
  }
  std::FILE* be = std::fopen(argv[1], "rb");
  std::FILE* ki = std::fopen(argv[2], "wb");
  if (be == nullptr || ki == nullptr) return 1;
  std::vector<char> puffer(1 << 16);
  std::vector<char> sor;
  for (;;) {
    const std::size_t n = std::fread(puffer.data(), 1, puffer.size(), be);
    const char* p = puffer.data();
    const char* vege = p + n;
    while (p < vege) {
      const auto* lf =
          static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(vege - p)));
      const char* meddig = lf != nullptr ? lf : vege;
      sor.insert(sor.end(), p, meddig);
      if (lf == nullptr) break;
      sor.push_back('\r');
      sor.push_back('\n');
      std::fwrite(sor.data(), 1, sor.size(), ki);
      std::fflush(ki);
      sor.clear();
      p = lf + 1;
    }
    if (n < puffer.size()) break;
  }
  sor.push_back('\r');
  sor.push_back('\n');
  std::fwrite(sor.data(), 1, sor.size(), ki);
  std::fflush(ki);
  return std::fclose(ki) == 0 && std::fclose(be) == 0 ? 0 : 1;
}
