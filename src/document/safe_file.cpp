#include "document/safe_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tekra {

namespace {

// As many links in a row as the kernel follows before it gives up.
constexpr int kMaxLinks = 40;

// The temporary file's name takes at most this much of the target's name, so
// that a target with a name near the longest allowed can still be written.
constexpr std::size_t kTempNameStem = 200;

// What a file is when it is not a regular file.
std::string NotRegularText(mode_t mode) {
  if (S_ISDIR(mode)) return ErrnoText(EISDIR);
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "je to zařízení, ne obyčejný soubor";
  if (S_ISFIFO(mode)) return "je to roura (FIFO), ne obyčejný soubor";
  if (S_ISSOCK(mode)) return "je to soket, ne obyčejný soubor";
  return "není to obyčejný soubor";
}

// Nobody may write it, or this user may not (root may write anything, but
// a file made read-only by its mode is read-only to it as well).
bool ReadOnly(const std::string& target, const struct stat& info) {
  if ((info.st_mode & 0222) == 0) return true;
  return ::access(target.c_str(), W_OK) != 0 && errno == EACCES;
}

ssize_t RealWrite(int fd, const void* data, std::size_t size) {
  return ::write(fd, data, size);
}

// A fresh file next to target, open for writing; its name goes to tempName.
// The result is the descriptor, or -1 with errno set.
int CreateTempFile(const std::filesystem::path& target, std::string& tempName) {
  std::random_device random;
  const std::string stem = "." + target.filename().string().substr(0, kTempNameStem) + ".~";
  for (int attempt = 0; attempt < 20; ++attempt) {
    tempName = (target.parent_path() / (stem + std::to_string(random() % 1000000000u))).string();
    const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Writes the temporary file and renames it over target, which is no link.
std::optional<std::string> ReplaceFile(const std::string& target, std::string_view bytes,
                                       const FileCalls& calls) {
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (!replacing && errno != ENOENT) return ErrnoText(errno);
  // A device, a FIFO or a folder is never written into nor replaced.
  if (replacing && !S_ISREG(old.st_mode)) return NotRegularText(old.st_mode);
  // Replacing a read-only file would make it writable behind the owner's back.
  if (replacing && ReadOnly(target, old)) return "soubor je jen pro čtení";

  std::string tempName;
  const int fd = CreateTempFile(target, tempName);
  if (fd < 0) return ErrnoText(errno);
  const auto abandon = [&](int err, bool open) {
    if (open) ::close(fd);
    ::unlink(tempName.c_str());
    return ErrnoText(err);
  };
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = calls.write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return abandon(errno, true);
    if (n == 0) return abandon(EIO, true);  // no progress and no reason
    written += static_cast<std::size_t>(n);
  }
  if (calls.fsync(fd) != 0) return abandon(errno, true);
  // Keep the permissions of the file being replaced.
  if (replacing) ::fchmod(fd, old.st_mode & 07777);
  // A network disk may report a failed write only here; the descriptor is
  // gone either way.
  if (calls.close(fd) != 0) return abandon(errno, false);
  if (calls.rename(tempName.c_str(), target.c_str()) != 0) return abandon(errno, false);
  return std::nullopt;
}

}  // namespace

std::string ErrnoText(int err) {
  switch (err) {
    case ENOENT:
      return "soubor nebo složka neexistuje";
    case EACCES:
    case EPERM:
      return "přístup odepřen";
    case ENOSPC:
      return "na disku není místo";
    case EDQUOT:
      return "je vyčerpána kvóta na disku";
    case EFBIG:
      return "soubor by byl příliš velký";
    case EISDIR:
      return "je to složka, ne soubor";
    case EROFS:
      return "disk je jen pro čtení";
    case ENOTDIR:
      return "cesta vede přes něco, co není složka";
    case ENAMETOOLONG:
      return "jméno souboru je příliš dlouhé";
    case ELOOP:
      return "symbolické odkazy vedou v kruhu nebo je jich příliš mnoho za sebou";
    default:
      return "chyba vstupu/výstupu (" + std::to_string(err) + ")";
  }
}

const FileCalls& RealFileCalls() {
  static constexpr FileCalls calls{RealWrite, ::fsync, ::close, ::rename};
  return calls;
}

std::optional<std::string> ResolveLinks(const std::string& fileName, std::string& target) {
  namespace fs = std::filesystem;
  if (fileName.empty()) return ErrnoText(ENOENT);
  fs::path path(fileName);
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
      // Nothing there yet: the write creates it (a missing folder shows when
      // the temporary file is created).
      if (errno != ENOENT) return ErrnoText(errno);
      target = path.string();
      return std::nullopt;
    }
    if (!S_ISLNK(info.st_mode)) {
      target = path.string();
      return std::nullopt;
    }
    std::error_code error;
    const fs::path next = fs::read_symlink(path, error);
    if (error) return ErrnoText(error.value());
    // Not normalised: ".." in a link is taken by the kernel from the real
    // folder the link stands in, and so it is here.
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return ErrnoText(ELOOP);
}

std::optional<std::string> WriteFileAtomically(const std::string& fileName, std::string_view bytes,
                                               const FileCalls& calls) {
  std::string target;
  if (auto why = ResolveLinks(fileName, target)) return why;
  auto why = ReplaceFile(target, bytes, calls);
  if (why && target != fileName) *why += " (odkaz vede na " + target + ")";
  return why;
}

bool IsReadOnlyFile(const std::string& fileName) {
  std::string target;
  if (ResolveLinks(fileName, target)) return false;
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  return ReadOnly(target, info);
}

std::optional<std::string> ReadRegularFile(const std::string& fileName, std::size_t limit,
                                           std::string& bytes) {
  bytes.clear();
  // Checked before opening: opening a FIFO waits for a writer, maybe forever.
  struct stat info {};
  if (::stat(fileName.c_str(), &info) != 0) return ErrnoText(errno);
  if (!S_ISREG(info.st_mode)) return NotRegularText(info.st_mode);
  // Without waiting, in case a FIFO took the file's place meanwhile; then the
  // check on the open file refuses it.
  const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return ErrnoText(errno);
  const auto fail = [&](std::string why) {
    ::close(fd);
    bytes.clear();
    return std::optional<std::string>(std::move(why));
  };
  if (::fstat(fd, &info) != 0) return fail(ErrnoText(errno));
  if (!S_ISREG(info.st_mode)) return fail(NotRegularText(info.st_mode));
  bytes.resize(limit);
  std::size_t got = 0;
  while (got < limit) {
    const ssize_t n = ::read(fd, bytes.data() + got, limit - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(ErrnoText(errno));
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(got);
  return std::nullopt;
}

namespace {

// Why an existing entry cannot be the program's own folder or file.
std::optional<std::string> NotOwnText(const struct stat& info, bool folder) {
  if (S_ISLNK(info.st_mode)) return std::string("je to symbolický odkaz");
  if (folder && !S_ISDIR(info.st_mode)) return std::string("není to složka");
  if (!folder && !S_ISREG(info.st_mode)) return NotRegularText(info.st_mode);
  if (info.st_uid != ::geteuid()) return std::string("patří jinému uživateli");
  return std::nullopt;
}

}  // namespace

std::optional<std::string> OpenPrivateFolder(const std::string& path, int& folder) {
  namespace fs = std::filesystem;
  folder = -1;
  if (path.empty()) return ErrnoText(ENOENT);
  fs::path dir = fs::path(path).lexically_normal();
  if (!dir.has_filename()) dir = dir.parent_path();
  std::error_code error;
  if (!dir.parent_path().empty()) fs::create_directories(dir.parent_path(), error);
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return ErrnoText(errno);
  struct stat info {};
  if (::lstat(dir.c_str(), &info) != 0) return ErrnoText(errno);
  if (auto why = NotOwnText(info, true)) return why;
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return ErrnoText(errno);
  // The folder opened, not the one checked: it may have been swapped since.
  auto why = ::fstat(fd, &info) == 0 ? NotOwnText(info, true) : ErrnoText(errno);
  if (why) {
    ::close(fd);
    return why;
  }
  if ((info.st_mode & 0077) != 0) ::fchmod(fd, 0700);
  folder = fd;
  return std::nullopt;
}

std::optional<std::string> WriteFileInFolder(int folder, const std::string& name,
                                             std::string_view bytes) {
  std::random_device random;
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 20 && fd < 0; ++attempt) {
    temp = "." + name.substr(0, kTempNameStem) + ".~" + std::to_string(random() % 1000000000u);
    fd = ::openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return ErrnoText(errno);
  const auto abandon = [&](int err) {
    if (fd >= 0) ::close(fd);
    ::unlinkat(folder, temp.c_str(), 0);
    return ErrnoText(err);
  };
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return abandon(n < 0 ? errno : EIO);
    written += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) return abandon(errno);
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return abandon(errno);
  // A rename replaces whatever stands at the name, a link included, and
  // never writes through it.
  if (::renameat(folder, temp.c_str(), folder, name.c_str()) != 0) return abandon(errno);
  return std::nullopt;
}

bool IsOwnFileInFolder(int folder, const std::string& name, long long* changed) {
  struct stat info {};
  if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return false;
  if (NotOwnText(info, false)) return false;
  if (changed) *changed = static_cast<long long>(info.st_mtim.tv_sec);
  return true;
}

namespace {

int LockOpened(int fd) {
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || NotOwnText(info, false)) {
    ::close(fd);
    errno = EPERM;
    return -1;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    errno = err;
    return -1;
  }
  return fd;
}

}  // namespace

int LockFileInFolder(int folder, const std::string& name, bool create) {
  const int flags = O_RDWR | O_NOFOLLOW | O_CLOEXEC | (create ? O_CREAT : 0);
  return LockOpened(::openat(folder, name.c_str(), flags, 0600));
}

int CreateLockedFile(int folder, const std::string& name) {
  return LockOpened(
      ::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
}

bool RewriteOpenFile(int fd, std::string_view text) {
  if (::ftruncate(fd, 0) != 0) return false;
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n =
        ::pwrite(fd, text.data() + written, text.size() - written, static_cast<off_t>(written));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

std::string ReadOpenFile(int fd, std::size_t limit) {
  std::string text(limit, '\0');
  std::size_t got = 0;
  while (got < limit) {
    const ssize_t n = ::pread(fd, text.data() + got, limit - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  text.resize(got);
  return text;
}

}  // namespace tekra
