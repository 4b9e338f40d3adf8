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

#include <climits>
#include <csignal>
#include <cstdlib>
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

// A temporary name that fits any folder whatever the target's name: short, fixed length, hidden.
std::string ideiglenes_nev() {
  static std::random_device forras;
  static const char jegyek[] = "0123456789abcdef";
  std::string nev = ".lossless-";
  for (int i = 0; i < 4; ++i) {
    std::uint32_t x = forras();
    for (int j = 0; j < 4; ++j, x >>= 4) nev += jegyek[x & 15U];
  }
  return nev + ".tmp";
}

bool vedett_e(const std::vector<fajl_azonosito>& vedett, const std::optional<fajl_azonosito>& az) {
  return az && std::find(vedett.begin(), vedett.end(), *az) != vedett.end();
}

// Stands for "the input" among the system's error codes, which are all positive.
constexpr int kUgyanaz = -1;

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

zart_leirok folyamat_elokeszit() {
  futasi_kulcs_beallit(rendszer_kulcs());
  // A console program started without a console or a redirection has no standard handles.
  auto zart = [](DWORD melyik) {
    const HANDLE h = GetStdHandle(melyik);
    return h == nullptr || h == INVALID_HANDLE_VALUE;
  };
  return zart_leirok{zart(STD_INPUT_HANDLE), zart(STD_OUTPUT_HANDLE), zart(STD_ERROR_HANDLE)};
}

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

bool kimeneti_fajl::csere_megnyit(const std::string& cel,
                                  const std::vector<fajl_azonosito>& vedett) {
  vedett_ = vedett;
  const DWORD tul = GetFileAttributesA(cel.c_str());
  if (tul != INVALID_FILE_ATTRIBUTES && (tul & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    hibakod_ = EISDIR;
    return false;
  }
  if (vedett_e(vedett_, ut_azonosito(cel.c_str()))) {
    hibakod_ = kUgyanaz;
    return false;
  }
  // A device (NUL, CON) or a pipe is written in place.
  const int meglevo = _open(cel.c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT);
  if (meglevo >= 0) {
    if (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(meglevo))) != FILE_TYPE_DISK) {
      fd_ = meglevo;
      return true;
    }
    _close(meglevo);
  }
  const std::size_t per = cel.find_last_of("/\\");
  const std::string mappa = per == std::string::npos ? std::string() : cel.substr(0, per + 1);
  for (int proba = 0; proba < 100; ++proba) {
    const std::string ut = mappa + ideiglenes_nev();
    fd_ = _open(ut.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                _S_IREAD | _S_IWRITE);
    if (fd_ >= 0) {
      ideiglenes_ut_ = ut;
      cel_ = cel;
      return true;
    }
    if (errno != EEXIST) break;
  }
  hibakod_ = errno;
  return false;
}

bool kimeneti_fajl::athelyez() {
  if (!lezar()) return false;
  if (ideiglenes_ut_.empty()) return true;  // written in place
  if (vedett_e(vedett_, ut_azonosito(cel_.c_str()))) {
    hibakod_ = kUgyanaz;
    return false;
  }
  if (!MoveFileExA(ideiglenes_ut_.c_str(), cel_.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    hibakod_ = GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
    return false;
  }
  ideiglenes_ut_.clear();
  return true;
}

kimeneti_fajl::~kimeneti_fajl() {
  // Whatever is still buffered belongs to an unfinished line: it is dropped, never written.
  if (fd_ >= 0) lezar_fd(fd_);
  if (!ideiglenes_ut_.empty()) std::remove(ideiglenes_ut_.c_str());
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

zart_leirok folyamat_elokeszit() {
  futasi_kulcs_beallit(rendszer_kulcs());
  bool zart[3] = {};
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
      zart[fd] = true;
      // open() takes the lowest free descriptor: this one.
      if (::open("/dev/null", O_RDWR) != fd) std::abort();
    }
  }
  // A write to a pipe without a reader then fails with EPIPE and is reported like any failed
  // write, instead of killing the process silently.
  std::signal(SIGPIPE, SIG_IGN);
  // Likewise a write beyond the file-size limit fails with EFBIG instead of killing the process.
  std::signal(SIGXFSZ, SIG_IGN);
  return zart_leirok{zart[0], zart[1], zart[2]};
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

namespace {

// The temporary file that a signal must remove, set only while it exists: the handler may use
// nothing but these and async-signal-safe calls.
volatile std::sig_atomic_t g_torlendo = 0;
int g_torlendo_mappa = -1;
char g_torlendo_nev[64] = {};

extern "C" void takarit_es_leall(int jel) {
  if (g_torlendo != 0) unlinkat(g_torlendo_mappa, g_torlendo_nev, 0);
  // Then the signal's own action, so that the caller sees how the run ended.
  struct sigaction alap {};
  alap.sa_handler = SIG_DFL;
  sigemptyset(&alap.sa_mask);
  sigaction(jel, &alap, nullptr);
  raise(jel);
}

sigset_t leallito_jelek() {
  sigset_t jelek;
  sigemptyset(&jelek);
  for (const int jel : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&jelek, jel);
  return jelek;
}

void takarito_telepit() {
  static bool telepitve = false;
  if (telepitve) return;
  telepitve = true;
  for (const int jel : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction regi {};
    // A signal ignored by the caller (nohup) stays ignored.
    if (sigaction(jel, nullptr, &regi) != 0 || regi.sa_handler == SIG_IGN) continue;
    struct sigaction uj {};
    uj.sa_handler = takarit_es_leall;
    sigemptyset(&uj.sa_mask);
    sigaction(jel, &uj, nullptr);
  }
}

std::optional<fajl_azonosito> stat_azonosito(const struct stat& st) {
  return fajl_azonosito{static_cast<std::uint64_t>(st.st_dev),
                        static_cast<std::uint64_t>(st.st_ino)};
}

}  // namespace

bool kimeneti_fajl::csere_megnyit(const std::string& cel,
                                  const std::vector<fajl_azonosito>& vedett) {
  vedett_ = vedett;
  std::string ut = cel;
  // Links are followed to the file they name; a link to nothing makes its target.
  for (int lepes = 0; lepes < 40; ++lepes) {
    struct stat st {};
    if (::stat(ut.c_str(), &st) == 0) {
      if (S_ISDIR(st.st_mode)) {
        hibakod_ = EISDIR;
        return false;
      }
      if (vedett_e(vedett_, stat_azonosito(st))) {
        hibakod_ = kUgyanaz;
        return false;
      }
      if (S_ISREG(st.st_mode)) {
        // /dev/stdout, /dev/fd/1 and the like name this run's own output: written through it.
        struct stat lst {};
        for (int sajat = 1; sajat <= 2; ++sajat) {
          struct stat sst {};
          if (::lstat(ut.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode) && fstat(sajat, &sst) == 0 &&
              stat_azonosito(sst) == stat_azonosito(st)) {
            fd_ = fcntl(sajat, F_DUPFD_CLOEXEC, 3);
            if (fd_ < 0) hibakod_ = errno;
            return fd_ >= 0;
          }
        }
        char* valodi = realpath(ut.c_str(), nullptr);
        if (valodi == nullptr) {
          hibakod_ = errno;
          return false;
        }
        ut = valodi;
        std::free(valodi);
        return cserel(ut);
      }
      // A device, a FIFO, a terminal, /dev/stdout: written in place, never replaced.
      do {
        fd_ = ::open(ut.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
      } while (fd_ < 0 && errno == EINTR);
      if (fd_ < 0) {
        hibakod_ = errno;
        return false;
      }
      struct stat nyitott {};
      if (fstat(fd_, &nyitott) != 0 || vedett_e(vedett_, stat_azonosito(nyitott)) ||
          S_ISREG(nyitott.st_mode)) {
        // Swapped for the input or a regular file since: not written in place.
        hibakod_ = kUgyanaz;
        lezar_fd(fd_);
        fd_ = -1;
        return false;
      }
      return true;
    }
    if (errno != ENOENT) {
      hibakod_ = errno;
      return false;
    }
    struct stat lst {};
    if (::lstat(ut.c_str(), &lst) != 0 || !S_ISLNK(lst.st_mode)) return cserel(ut);
    std::string hova(static_cast<std::size_t>(PATH_MAX), '\0');
    const ssize_t n = readlink(ut.c_str(), hova.data(), hova.size());
    if (n <= 0) {
      hibakod_ = errno;
      return false;
    }
    hova.resize(static_cast<std::size_t>(n));
    const std::size_t per = ut.rfind('/');
    if (hova.front() == '/' || per == std::string::npos) {
      ut = hova;
    } else {
      ut.resize(per + 1);  // the link's folder, where a relative target starts
      ut += hova;
    }
  }
  hibakod_ = ELOOP;
  return false;
}

bool kimeneti_fajl::cserel(const std::string& ut) {
  const std::size_t per = ut.rfind('/');
  const std::string mappa = per == std::string::npos
                                ? std::string(".")
                                : (per == 0 ? std::string("/") : ut.substr(0, per));
  const std::string nev = per == std::string::npos ? ut : ut.substr(per + 1);
  if (nev.empty() || nev == "." || nev == "..") {
    hibakod_ = EISDIR;
    return false;
  }
  do {
    mappa_fd_ = ::open(mappa.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  } while (mappa_fd_ < 0 && errno == EINTR);
  if (mappa_fd_ < 0) {
    hibakod_ = errno;
    return false;
  }
  // From here on the folder is this descriptor, whatever its path comes to name.
  struct stat st {};
  const bool van = fstatat(mappa_fd_, nev.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  if (!van && errno != ENOENT) {
    hibakod_ = errno;
    return false;
  }
  if (van && (!S_ISREG(st.st_mode) || vedett_e(vedett_, stat_azonosito(st)))) {
    // Changed since the path was looked at: a link, a folder or the input now.
    hibakod_ = S_ISDIR(st.st_mode) ? EISDIR : kUgyanaz;
    return false;
  }
  mode_t mod = st.st_mode & 07777;
  if (!van) {
    // As a file that the user's umask shapes, like any other output of the tool.
    const mode_t maszk = umask(0);
    umask(maszk);
    mod = 0666 & ~maszk;
  }
  const sigset_t jelek = leallito_jelek();
  takarito_telepit();
  for (int proba = 0; proba < 100 && fd_ < 0; ++proba) {
    const std::string ideiglenes = ideiglenes_nev();
    // No signal between creating the file and noting it for the handler.
    sigset_t regi;
    sigprocmask(SIG_BLOCK, &jelek, &regi);
    fd_ = openat(mappa_fd_, ideiglenes.c_str(),
                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    const int kod = errno;
    if (fd_ >= 0) {
      std::memcpy(g_torlendo_nev, ideiglenes.c_str(), ideiglenes.size() + 1);
      g_torlendo_mappa = mappa_fd_;
      g_torlendo = 1;
      ideiglenes_ut_ = ideiglenes;
    }
    sigprocmask(SIG_SETMASK, &regi, nullptr);
    if (fd_ < 0 && kod != EEXIST) {
      hibakod_ = kod;
      return false;
    }
  }
  if (fd_ < 0) {
    hibakod_ = EEXIST;
    return false;
  }
  // The owner first: a change of owner clears the set-id bits that the mode then restores.
  if (van && fchown(fd_, st.st_uid, st.st_gid) != 0) {
    // Only root may give a file away; the mode is kept either way.
  }
  fchmod(fd_, mod);
  cel_ = nev;
  return true;
}

bool kimeneti_fajl::athelyez() {
  if (!lezar()) return false;
  if (ideiglenes_ut_.empty()) return true;  // written in place
  // Once more just before: the name may have been made a link to the input meanwhile.
  struct stat st {};
  if (fstatat(mappa_fd_, cel_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
      (vedett_e(vedett_, stat_azonosito(st)) || !S_ISREG(st.st_mode))) {
    hibakod_ = S_ISDIR(st.st_mode) ? EISDIR : kUgyanaz;
    return false;
  }
  if (renameat(mappa_fd_, ideiglenes_ut_.c_str(), mappa_fd_, cel_.c_str()) != 0) {
    hibakod_ = errno;
    return false;
  }
  g_torlendo = 0;
  ideiglenes_ut_.clear();
  return true;
}

kimeneti_fajl::~kimeneti_fajl() {
  // Whatever is still buffered belongs to an unfinished line: it is dropped, never written.
  if (fd_ >= 0) lezar_fd(fd_);
  if (!ideiglenes_ut_.empty()) {
    unlinkat(mappa_fd_, ideiglenes_ut_.c_str(), 0);
    g_torlendo = 0;
  }
  if (mappa_fd_ >= 0) lezar_fd(mappa_fd_);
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

irasi_hiba kimeneti_fajl::hiba_oka() const {
  switch (hibakod_) {
    case kUgyanaz:
      return irasi_hiba::ugyanaz;
    case ENOENT:
    case ENOTDIR:
      return irasi_hiba::nincs_mappa;
    case EACCES:
    case EPERM:
    case EROFS:
      return irasi_hiba::nincs_jog;
    case EISDIR:
      return irasi_hiba::mappa;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return irasi_hiba::megtelt;
    case EFBIG:
      return irasi_hiba::tul_nagy;
    default:
      return irasi_hiba::egyeb;
  }
}

std::optional<fajl_azonosito> kimeneti_fajl::azonosito() const { return fd_azonosito(fd_); }

bool kimeneti_fajl::lezar() {
  if (fd_ < 0) return false;
  const bool jo = sync() == 0 && !hibas_;
  const int k = lezar_fd(fd_);
  if (k != 0 && hibakod_ == 0) hibakod_ = errno;
  fd_ = -1;
  return jo && k == 0;
}

bool kimeneti_fajl::kiir(const char* p, std::size_t n) {
  if (hibas_) return false;
  while (n > 0) {
    const long long k = ir(fd_, p, n);
    if (k <= 0) {
      if (hibakod_ == 0) hibakod_ = k < 0 ? errno : ENOSPC;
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
