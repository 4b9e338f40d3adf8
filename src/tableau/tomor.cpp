// The name store of the compact input: one string of bytes and one table of numbers.
//
// Names are hashed with the run's secret key (SipHash-1-3, siphash.h): no input can be built to
// put many names on one probe chain, whatever the key, since it is drawn at each start. The
// table is linear probing over 8-byte slots at most half full. On inputs of many distinct names
// its cache misses are the reader's main cost, so the reader's names wait in batches: each
// name's slot is fetched ahead when it is cut from its line, and looked up a batch later.
#include "tableau/tomor.h"

#include <bit>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "tableau/siphash.h"

namespace lossless {
namespace {

// Names per batch: enough misses in flight to hide most of their latency, few enough that the
// slots fetched are still in the cache when they are read.
constexpr std::size_t kKoteg = 32;

constexpr std::uint64_t kVesszok = 0x2C2C2C2C2C2C2C2CULL;  // "," in every byte
constexpr std::uint64_t kEgyesek = 0x0101010101010101ULL;
constexpr std::uint64_t kFelsok = 0x8080808080808080ULL;

// Eight bytes, the first in the lowest place on every platform (one load where that is native).
std::uint64_t nyolc(const char* p) {
  std::uint64_t x = 0;
  for (int i = 7; i >= 0; --i) x = (x << 8) | static_cast<unsigned char>(p[i]);
  return x;
}

// The first "," in [p, vege), or vege: eight bytes a step, since a call to a search per name
// would cost more than the bytes of the short names that most lines hold.
const char* vesszo_keres(const char* p, const char* const vege) {
  while (vege - p >= 8) {
    const std::uint64_t x = nyolc(p) ^ kVesszok;  // a zero byte where p holds ","
    // The lowest bit set marks the first zero byte exactly (bits above it may be false).
    const std::uint64_t nulla = (x - kEgyesek) & ~x & kFelsok;
    if (nulla != 0) return p + std::countr_zero(nulla) / 8;
    p += 8;
  }
  while (p != vege && *p != ',') ++p;
  return p;
}

// The first byte of [p, vege) that is not ",", or vege.
const char* vesszok_utan(const char* p, const char* const vege) {
  while (vege - p >= 8 && nyolc(p) == kVesszok) p += 8;
  while (p != vege && *p == ',') ++p;
  return p;
}

}  // namespace

nev_tar::nev_tar() : rekeszek_(16) { varok_.reserve(kKoteg); }

std::size_t nev_tar::rekeszt_keres(std::string_view keresett, std::uint32_t u) const {
  // The slot comes from the kept 32 bits too, so growing the table hashes no name again.
  const std::size_t maszk = rekeszek_.size() - 1;
  for (auto i = static_cast<std::size_t>(u) & maszk;; i = (i + 1) & maszk) {
    const rekesz& r = rekeszek_[i];
    if (r.nev == kUres || (r.ujjlenyomat == u && nev(r.nev) == keresett)) return i;
  }
}

std::uint32_t nev_tar::beir(std::size_t i, std::uint32_t u, std::size_t hossz) {
  const std::size_t db = meret();
  if (db >= kUres - 1) throw std::bad_alloc();  // numbers are 32 bits
  kezdet_.push_back(kezdet_.back() + hossz);
  ++db_;
  rekeszek_[i] = rekesz{u, static_cast<std::uint32_t>(db)};
  if (2 * (db + 1) > rekeszek_.size()) novel();
  return static_cast<std::uint32_t>(db);
}

std::uint32_t nev_tar::felvesz(std::string_view uj) {
  varakozokat_felvesz();
  const auto u = static_cast<std::uint32_t>(nev_hash(uj));
  const std::size_t i = rekeszt_keres(uj, u);
  if (rekeszek_[i].nev != kUres) return rekeszek_[i].nev;
  bajtok_.append(uj);
  return beir(i, u, uj.size());
}

void nev_tar::varakozokat_felvesz() {
  // A waiting name's bytes are moved down over those of the waiting names before it that were
  // found stored already; the stored names' bytes end before them, so nothing waiting is
  // overwritten before it is read.
  std::size_t olvas = kezdet_.back();
  for (const varo& v : varok_) {
    const std::string_view uj(bajtok_.data() + olvas, v.hossz);
    olvas += v.hossz;
    const std::size_t i = rekeszt_keres(uj, v.hash);
    std::uint32_t szam = rekeszek_[i].nev;
    if (szam == kUres) {
      char* ide = bajtok_.data() + kezdet_.back();
      if (ide != uj.data()) std::memmove(ide, uj.data(), uj.size());
      szam = beir(i, v.hash, uj.size());
    }
    (*v.cel)[v.hely] = szam;
  }
  varok_.clear();
  bajtok_.resize(kezdet_.back());
}

void nev_tar::lezar() {
  varakozokat_felvesz();
  bajtok_ = std::string();
  kezdet_ = std::vector<std::size_t>();
  rekeszek_ = std::vector<rekesz>();
  varok_ = std::vector<varo>();
}

void nev_tar::oldalt_felvesz(std::string_view oldal, std::vector<std::uint32_t>& ki) {
  if (oldal.empty()) return;
  const char* p = oldal.data();
  const char* const vege = p + oldal.size();
  std::string_view elozo;
  bool van = false;
  for (;;) {
    // After an empty name, each "," that follows closes another empty name, a repeat.
    if (van && elozo.empty()) {
      p = vesszok_utan(p, vege);
      if (p == vege) break;  // the empty name after the side's last ","
    }
    const char* q = vesszo_keres(p, vege);
    const std::string_view uj(p, static_cast<std::size_t>(q - p));
    if (!van || uj != elozo) {
      const auto u = static_cast<std::uint32_t>(nev_hash(uj));
#if defined(__GNUC__)
      __builtin_prefetch(&rekeszek_[u & (rekeszek_.size() - 1)]);
#endif
      bajtok_.append(uj);
      varok_.push_back(varo{u, uj.size(), &ki, ki.size()});
      ki.push_back(kUres);
      if (varok_.size() == kKoteg) varakozokat_felvesz();
      elozo = uj;
      van = true;
    }
    if (q == vege) break;
    p = q + 1;
  }
}

void nev_tar::novel() {
  std::vector<rekesz> regi(2 * rekeszek_.size());
  std::swap(regi, rekeszek_);
  const std::size_t maszk = rekeszek_.size() - 1;
  for (const rekesz& r : regi) {
    if (r.nev == kUres) continue;
    auto i = static_cast<std::size_t>(r.ujjlenyomat) & maszk;
    while (rekeszek_[i].nev != kUres) i = (i + 1) & maszk;
    rekeszek_[i] = r;
  }
}

void lista_vege(std::vector<std::uint32_t>& kezdet, std::size_t hossz) {
  if (hossz > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
  kezdet.push_back(static_cast<std::uint32_t>(hossz));
}

}  // namespace lossless
