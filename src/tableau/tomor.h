// The input as `lossless` keeps it: every distinct name once, and each line as a list of name
// numbers, so that a name costs its bytes once and each occurrence four bytes.
//
// The lists of lines that the rest of the system reads (schemas and dependencies as strings)
// cost a std::string per name: 32 bytes for each comma of a line of empty names. The verdict
// needs names only to tell them apart, so `lossless` reads into this instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lossless {

// Distinct names, numbered in order of first appearance; a name's bytes are stored once.
class nev_tar {
 public:
  nev_tar();

  // The number of `nev`, stored now when it is new.
  std::uint32_t felvesz(std::string_view nev);

  // Cuts one side of a line at "," (an empty side has no names) and appends the numbers of its
  // names to `ki`, leaving out a name that repeats the one before it. The numbers are written
  // by `varakozokat_felvesz` at the latest: until then `ki` holds places for them, and `meret`
  // and `nev` do not count the names still waiting. `ki` must outlive that call.
  void oldalt_felvesz(std::string_view oldal, std::vector<std::uint32_t>& ki);

  // Takes the names that `oldalt_felvesz` left waiting.
  void varakozokat_felvesz();

  // Takes the waiting names, then frees the table and the names' bytes, which the chase does not
  // read: it needs only their number, and the reader's peak is then not added to the chase's.
  // After it only `meret` may be called.
  void lezar();

  std::size_t meret() const { return db_; }
  std::string_view nev(std::uint32_t i) const {
    return std::string_view(bajtok_).substr(kezdet_[i], kezdet_[i + 1] - kezdet_[i]);
  }

 private:
  struct rekesz {
    std::uint32_t ujjlenyomat = 0;
    std::uint32_t nev = kUres;
  };
  static constexpr std::uint32_t kUres = ~std::uint32_t{0};

  // A name waiting to be taken: its bytes are already appended to `bajtok_` after the stored
  // names (so that it outlives the line it came from), its slot already fetched, and its number
  // goes to (*cel)[hely]. A batch of them is looked up at once, so that the cache misses of the
  // table overlap instead of following one another.
  struct varo {
    std::uint32_t hash;
    std::size_t hossz;
    std::vector<std::uint32_t>* cel;
    std::size_t hely;
  };

  // The slot of `nev` (u: its hash) when it is stored, else the empty slot where it would go.
  std::size_t rekeszt_keres(std::string_view nev, std::uint32_t u) const;
  // Stores the name bajtok_[kezdet_.back(), +hossz) in the empty slot i.
  std::uint32_t beir(std::size_t i, std::uint32_t u, std::size_t hossz);
  void novel();

  std::string bajtok_;
  std::vector<std::size_t> kezdet_{0};  // name i is bajtok_[kezdet_[i], kezdet_[i + 1])
  std::vector<rekesz> rekeszek_;        // a power of two in size, at most half full
  std::size_t db_ = 0;
  std::vector<varo> varok_;  // their bytes follow the stored names' in `bajtok_`, in this order
};

// Schemas and dependencies as lists of name numbers, one after another. A list may repeat a
// name; the reader leaves out a name that repeats the one before it, which changes nothing.
struct tomor_bemenet {
  nev_tar nevek;
  std::vector<std::uint32_t> sema_nevek;
  std::vector<std::uint32_t> sema_kezdet{0};  // schema i is sema_nevek[kezdet[i], kezdet[i + 1])
  std::vector<std::uint32_t> fugg_nevek;
  // Dependency d: its left side [kezdet[2d], kezdet[2d + 1]), its right [kezdet[2d + 1],
  // kezdet[2d + 2]) of fugg_nevek.
  std::vector<std::uint32_t> fugg_kezdet{0};

  std::size_t semak() const { return sema_kezdet.size() - 1; }
  std::size_t fuggosegek() const { return (fugg_kezdet.size() - 1) / 2; }
};

// Appends a list's end to `kezdet`; more than 2^32 names cannot be kept, nor would fit.
void lista_vege(std::vector<std::uint32_t>& kezdet, std::size_t hossz);

// The verdict of the chase, as `vesztesegmentes_e` gives it for the same lines. An input whose
// chase would take more than `memoria` bytes at its start is refused with std::bad_alloc before
// the chase is built (the estimate of `hajsza_memoria`).
bool vesztesegmentes_e(const tomor_bemenet& be, std::size_t memoria);

}  // namespace lossless
