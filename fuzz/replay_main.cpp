// Runs a fuzz target once on every file of the folders (or files) named on the command line, so
// that the normal test run replays the checked-in corpus without libFuzzer.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret);

namespace {

void futtat(const std::filesystem::path& fajl) {
  std::ifstream be(fajl, std::ios::binary);
  const std::string bajtok((std::istreambuf_iterator<char>(be)), std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bajtok.data()), bajtok.size());
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t db = 0;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path ut(argv[i]);
    if (std::filesystem::is_directory(ut)) {
      std::vector<std::filesystem::path> fajlok;
      for (const auto& e : std::filesystem::directory_iterator(ut)) fajlok.push_back(e.path());
      std::sort(fajlok.begin(), fajlok.end());
      for (const auto& f : fajlok) {
        futtat(f);
        ++db;
      }
    } else {
      futtat(ut);
      ++db;
    }
  }
  std::printf("replayed %zu inputs\n", db);
  return db > 0 ? 0 : 1;
}
