#include "platform/fajlok.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <stdexcept>

#include "tableau/siphash.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#endif

namespace lossless {
namespace {

// The hash key of this run, from the system's random source.
sip_kulcs rendszer_kulcs() {
  std::random_device forras;
  auto szo = [&] { return (std::uint64_t{forras()} << 32) ^ std::uint64_t{forras()}; };
  const std::uint64_t k0 = szo();
  return sip_kulcs{k0, szo()};
}

// Thrown by a failed read; the stream catches it and becomes bad, so that a read error is told
// apart from the end of the input.
struct olvasasi_hiba : std::runtime_error {
  olvasasi_hiba() : std::runtime_error("read failed") {}
};

#ifdef _WIN32

std::optional<fajl_azonosito> leiro_azonosito(HANDLE h) {
  BY_HANDLE_FILE_INFORMATION info;
  if (h == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(h, &info)) return std::nullopt;
  return fajl_azonosito{info.dwVolumeSerialNumber,
                        (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

std::optional<fajl_azonosito> fd_azonosito(int fd) {
  if (fd < 0) return std::nullopt;
  return leiro_azonosito(reinterpret_cast<HANDLE>(_get_osfhandle(fd)));
}

long long olvas(int fd, char* p, std::size_t n) {
  return _read(fd, p, static_cast<unsigned>(std::min<std::size_t>(n, 1u << 30)));
}
long long ir(int fd, const char* p, std::size_t n) {
  return _write(fd, p, static_cast<unsigned>(std::min<std::size_t>(n, 1u << 30)));
}
int lezar_fd(int fd) { return _close(fd); }

#else

std::optional<fajl_azonosito> fd_azonosito(int fd) {
  struct stat st {};
  if (fd < 0 || fstat(fd, &st) != 0) return std::nullopt;
  return fajl_azonosito{static_cast<std::uint64_t>(st.st_dev),
                        static_cast<std::uint64_t>(st.st_ino)};
}

long long olvas(int fd, char* p, std::size_t n) {
  ssize_t k = 0;
  do {
    k = ::read(fd, p, n);
  } while (k < 0 && errno == EINTR);
  return k;
}
long long ir(int fd, const char* p, std::size_t n) {
  ssize_t k = 0;
  do {
    k = ::write(fd, p, n);
  } while (k < 0 && errno == EINTR);
  return k;
}
int lezar_fd(int fd) { return ::close(fd); }

#endif

}  // namespace

#ifdef _WIN32

std::optional<fajl_azonosito> ut_azonosito(const char* ut) {
  // No access asked: a pipe or a device is not opened for reading or writing.
  HANDLE h = CreateFileA(ut, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return std::nullopt;
  const std::optional<fajl_azonosito> az = leiro_azonosito(h);
  CloseHandle(h);
  return az;
}

void folyamat_elokeszit() { futasi_kulcs_beallit(rendszer_kulcs()); }

std::size_t memoria_korlat() {
  MEMORYSTATUSEX m{};
  m.dwLength = sizeof m;
  if (!GlobalMemoryStatusEx(&m)) return std::numeric_limits<std::size_t>::max();
  // On 32-bit Windows the address space, not the memory, is the limit.
  const unsigned long long korlat = std::min(m.ullTotalPhys, m.ullAvailVirtual);
  return static_cast<std::size_t>(
      std::min<unsigned long long>(korlat, std::numeric_limits<std::size_t>::max()));
}

bool bemeneti_fajl::megnyit(const char* ut) {
  fd_ = _open(ut, _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  if (fd_ < 0) return false;
  struct _stat64 st {};
  if (_fstat64(fd_, &st) != 0 || (st.st_mode & _S_IFDIR) != 0) {
    _close(fd_);
    fd_ = -1;
    return false;
  }
  return true;
}

bool kimeneti_fajl::megnyit(const char* ut) {
  fd_ = _open(ut, _O_WRONLY | _O_CREAT | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
  return fd_ >= 0;
}

bool kimeneti_fajl::ideiglenes(const std::string& cel) {
  for (int proba = 0; proba < 100; ++proba) {
    std::string ut = cel + ".tmp-XXXXXX";
    if (_mktemp_s(ut.data(), ut.size() + 1) != 0) return false;
    fd_ = _open(ut.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                _S_IREAD | _S_IWRITE);
    if (fd_ >= 0) {
      ideiglenes_ut_ = ut;
      cel_ = cel;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

void kimeneti_fajl::zarol() {
  OVERLAPPED ov{};
  LockFileEx(reinterpret_cast<HANDLE>(_get_osfhandle(fd_)), LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD,
             MAXDWORD, &ov);
}

bool kimeneti_fajl::urit() {
  // A device or a pipe cannot be emptied and holds nothing of an earlier run.
  if (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(fd_))) != FILE_TYPE_DISK) return true;
  return _chsize_s(fd_, 0) == 0 && _lseeki64(fd_, 0, SEEK_SET) == 0;
}

void kimeneti_fajl::hiba() {
  hibas_ = true;
  if (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(fd_))) == FILE_TYPE_DISK) {
    _chsize_s(fd_, static_cast<long long>(egesz_));
  }
}

#else

std::optional<fajl_azonosito> ut_azonosito(const char* ut) {
  struct stat st {};
  if (::stat(ut, &st) != 0) return std::nullopt;
  return fajl_azonosito{static_cast<std::uint64_t>(st.st_dev),
                        static_cast<std::uint64_t>(st.st_ino)};
}

void folyamat_elokeszit() {
  futasi_kulcs_beallit(rendszer_kulcs());
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
      // open() takes the lowest free descriptor: this one.
      if (::open("/dev/null", O_RDWR) != fd) std::abort();
    }
  }
  // A write to a pipe without a reader then fails with EPIPE and is reported like any failed
  // write, instead of killing the process silently.
  std::signal(SIGPIPE, SIG_IGN);
  // Likewise a write beyond the file-size limit fails with EFBIG instead of killing the process.
  std::signal(SIGXFSZ, SIG_IGN);
}

std::size_t memoria_korlat() {
  const long lapok = sysconf(_SC_PHYS_PAGES);
  const long lap = sysconf(_SC_PAGESIZE);
  std::size_t korlat = std::numeric_limits<std::size_t>::max();
  if (lapok > 0 && lap > 0) {
    const auto fizikai =
        static_cast<unsigned long long>(lapok) * static_cast<unsigned long long>(lap);
    korlat = static_cast<std::size_t>(
        std::min<unsigned long long>(fizikai, std::numeric_limits<std::size_t>::max()));
  }
  struct rlimit rl {};
  if (getrlimit(RLIMIT_AS, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY) {
    // What the process already maps counts against the limit too.
    std::size_t hasznalt = 0;
    std::ifstream statm("/proc/self/statm");
    if (statm >> hasznalt) hasznalt *= static_cast<std::size_t>(lap > 0 ? lap : 4096);
    const auto rlim = static_cast<std::size_t>(
        std::min<unsigned long long>(rl.rlim_cur, std::numeric_limits<std::size_t>::max()));
    korlat = std::min(korlat, rlim > hasznalt ? rlim - hasznalt : 0);
  }
  return korlat;
}

bool bemeneti_fajl::megnyit(const char* ut) {
  do {
    fd_ = ::open(ut, O_RDONLY | O_CLOEXEC | O_NOCTTY);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) return false;
  struct stat st {};
  if (fstat(fd_, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    return false;
  }
  return true;
}

bool kimeneti_fajl::megnyit(const char* ut) {
  do {
    fd_ = ::open(ut, O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
  } while (fd_ < 0 && errno == EINTR);
  return fd_ >= 0;
}

bool kimeneti_fajl::ideiglenes(const std::string& cel) {
  std::string ut = cel + ".tmp-XXXXXX";
  fd_ = mkstemp(ut.data());
  if (fd_ < 0) return false;
  fcntl(fd_, F_SETFD, FD_CLOEXEC);
  // As a file that the user's umask shapes, like any other output of the tool.
  const mode_t maszk = umask(0);
  umask(maszk);
  fchmod(fd_, 0666 & ~maszk);
  ideiglenes_ut_ = ut;
  cel_ = cel;
  return true;
}

void kimeneti_fajl::zarol() {
  // Files that take no lock (some devices, some network file systems) are written unlocked.
  while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
  }
}

bool kimeneti_fajl::urit() {
  struct stat st {};
  if (fstat(fd_, &st) != 0) return false;
  // A device or a pipe cannot be emptied and holds nothing of an earlier run.
  if (!S_ISREG(st.st_mode)) return true;
  return ftruncate(fd_, 0) == 0 && lseek(fd_, 0, SEEK_SET) == 0;
}

void kimeneti_fajl::hiba() {
  hibas_ = true;
  struct stat st {};
  if (fstat(fd_, &st) == 0 && S_ISREG(st.st_mode)) {
    if (ftruncate(fd_, static_cast<off_t>(egesz_)) != 0) {
      // Nothing more can be done: the run reports the failure either way.
    }
  }
}

#endif

bemeneti_fajl::~bemeneti_fajl() {
  if (fd_ >= 0) lezar_fd(fd_);
}

std::optional<fajl_azonosito> bemeneti_fajl::azonosito() const { return fd_azonosito(fd_); }

bemeneti_fajl::int_type bemeneti_fajl::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  const long long k = olvas(fd_, puffer_.data(), puffer_.size());
  if (k < 0) throw olvasasi_hiba();
  if (k == 0) return traits_type::eof();
  setg(puffer_.data(), puffer_.data(), puffer_.data() + k);
  return traits_type::to_int_type(*gptr());
}

kimeneti_fajl::~kimeneti_fajl() {
  // Whatever is still buffered belongs to an unfinished line: it is dropped, never written.
  if (fd_ >= 0) lezar_fd(fd_);
  if (!ideiglenes_ut_.empty()) std::remove(ideiglenes_ut_.c_str());
}

bool kimeneti_fajl::athelyez() {
  if (ideiglenes_ut_.empty()) return false;
  const bool jo = lezar();
  if (!jo) return false;
#ifdef _WIN32
  if (!MoveFileExA(ideiglenes_ut_.c_str(), cel_.c_str(), MOVEFILE_REPLACE_EXISTING)) return false;
#else
  if (std::rename(ideiglenes_ut_.c_str(), cel_.c_str()) != 0) return false;
#endif
  ideiglenes_ut_.clear();
  return true;
}

std::optional<fajl_azonosito> kimeneti_fajl::azonosito() const { return fd_azonosito(fd_); }

bool kimeneti_fajl::lezar() {
  if (fd_ < 0) return false;
  const bool jo = sync() == 0 && !hibas_;
  const int k = lezar_fd(fd_);
  fd_ = -1;
  return jo && k == 0;
}

bool kimeneti_fajl::kiir(const char* p, std::size_t n) {
  if (hibas_) return false;
  while (n > 0) {
    const long long k = ir(fd_, p, n);
    if (k <= 0) {
      hiba();
      return false;
    }
    p += k;
    n -= static_cast<std::size_t>(k);
    irt_ += static_cast<std::uint64_t>(k);
  }
  return true;
}

kimeneti_fajl::int_type kimeneti_fajl::overflow(int_type c) {
  if (hibas_) return traits_type::eof();
  if (pbase() != nullptr && !kiir(pbase(), static_cast<std::size_t>(pptr() - pbase()))) {
    return traits_type::eof();
  }
  setp(puffer_, puffer_ + sizeof puffer_);
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

std::streamsize kimeneti_fajl::xsputn(const char* s, std::streamsize n) {
  if (hibas_) return 0;
  if (n <= 0) return 0;  // an empty line: nothing to copy, and no buffer may exist yet
  const auto db = static_cast<std::size_t>(n);
  const std::size_t hely = pbase() == nullptr ? 0 : static_cast<std::size_t>(epptr() - pptr());
  if (db <= hely) {
    std::memcpy(pptr(), s, db);
    pbump(static_cast<int>(db));
    return n;
  }
  // A long piece goes straight to the file after what is buffered.
  if (pbase() != nullptr && !kiir(pbase(), static_cast<std::size_t>(pptr() - pbase()))) return 0;
  setp(puffer_, puffer_ + sizeof puffer_);
  return kiir(s, db) ? n : 0;
}

int kimeneti_fajl::sync() {
  if (hibas_) return -1;
  if (pbase() != nullptr && !kiir(pbase(), static_cast<std::size_t>(pptr() - pbase()))) return -1;
  setp(puffer_, puffer_ + sizeof puffer_);
  egesz_ = irt_;
  return 0;
}

}  // namespace lossless
