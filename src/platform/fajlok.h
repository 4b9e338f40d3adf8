// The two files of a run, opened so that the input can never be destroyed and the output never
// holds a torn line.
//
// Sameness is decided on the opened files (device and inode; volume and file index on Windows),
// not on their paths, so no spelling (/dev/fd/N, links, a link flipped during the run) makes the
// output the input. The output is opened without truncation, locked, compared with the input, and
// only then emptied. Writes go straight to the descriptor; after a failed write the file is cut
// back to the end of its last whole line and nothing more is written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

namespace lossless {

// What identifies a file whatever path leads to it.
struct fajl_azonosito {
  std::uint64_t eszkoz = 0;
  std::uint64_t sorszam = 0;
  friend bool operator==(const fajl_azonosito&, const fajl_azonosito&) = default;
};

// The identity of the file a path names, without opening it (so a FIFO or a device does not
// block); nothing when the path names no file.
std::optional<fajl_azonosito> ut_azonosito(const char* ut);

// Which of the standard descriptors were closed when the process started.
struct zart_leirok {
  bool be = false;
  bool ki = false;
  bool hiba = false;
};

// Makes the process safe to start with descriptors 0-2 closed (a file would take one of them and
// a console message would land in it) and with a reader that may close the output pipe; draws the
// run's hash key. Tells which of 0-2 were closed, for a caller that must fail when its output
// goes nowhere.
zart_leirok folyamat_elokeszit();

// Why an output file could not be written, for the message.
enum class irasi_hiba {
  nincs,
  nincs_mappa,  // the folder does not exist (or a part of the path is not a folder)
  nincs_jog,    // permission denied, or a read-only file system
  mappa,        // the path names a folder
  megtelt,      // no space left (or over quota)
  tul_nagy,     // over the file-size limit
  ugyanaz,      // the path names a file that must not be replaced (the input)
  egyeb,
};

// The memory that one run may use: the physical memory, or less under an address-space limit.
std::size_t memoria_korlat();

// The input file, read through a descriptor of its own. A failed read makes the stream bad.
class bemeneti_fajl : public std::streambuf {
 public:
  bemeneti_fajl() = default;
  bemeneti_fajl(const bemeneti_fajl&) = delete;
  bemeneti_fajl& operator=(const bemeneti_fajl&) = delete;
  ~bemeneti_fajl() override;

  // False when the path cannot be opened for reading or names a folder.
  bool megnyit(const char* ut);
  std::optional<fajl_azonosito> azonosito() const;

 protected:
  int_type underflow() override;

 private:
  int fd_ = -1;
  std::vector<char> puffer_ = std::vector<char>(std::size_t{1} << 16);
};

// The output file: opened without truncation, then locked and emptied by the caller's leave.
class kimeneti_fajl : public std::streambuf {
 public:
  kimeneti_fajl() = default;
  kimeneti_fajl(const kimeneti_fajl&) = delete;
  kimeneti_fajl& operator=(const kimeneti_fajl&) = delete;
  ~kimeneti_fajl() override;

  // Opens or creates the file for writing; its contents stay until `urit`.
  bool megnyit(const char* ut);
  std::optional<fajl_azonosito> azonosito() const;

  // Waits for an exclusive lock, so that two runs on one output never write at once.
  void zarol();
  // Empties the file; false when that fails on a file that can be emptied.
  bool urit();
  // Closes the file; false when the system reports a failure of the last writes.
  bool lezar();

  // For files written whole or not at all. A regular file (a link to one is followed, and its
  // target replaced) or a new one: a temporary file in its folder, which `athelyez` renames
  // over it once complete, keeping the old file's mode and, where allowed, owner; until then
  // `cel` is untouched, and the temporary file is removed however the run ends (SIGTERM,
  // SIGINT and SIGHUP included). The folder is opened once and every step goes through it, so
  // a path that changes during the run cannot make `vedett` (the input) be replaced. Anything
  // else that exists (a device, a FIFO, a terminal) is written in place; a folder is refused.
  bool csere_megnyit(const std::string& cel, const std::vector<fajl_azonosito>& vedett);
  bool athelyez();
  // Why the last failure happened.
  irasi_hiba hiba_oka() const;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  bool kiir(const char* p, std::size_t n);
  void hiba();
  bool cserel(const std::string& ut);

  int fd_ = -1;
  bool hibas_ = false;
  int mappa_fd_ = -1;          // the target's folder, opened once
  std::string ideiglenes_ut_;  // the temporary file (its name in the folder) until it is renamed
  std::string cel_;            // the target's name in the folder
  std::vector<fajl_azonosito> vedett_;
  int hibakod_ = 0;          // the system's error code of the first failure
  std::uint64_t irt_ = 0;    // bytes written to the file so far
  std::uint64_t egesz_ = 0;  // bytes up to the last flush, which ends every whole line
  char puffer_[1 << 14] = {};
};

}  // namespace lossless
