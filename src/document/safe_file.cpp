#include "document/safe_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

#include <fcntl.h>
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

}  // namespace tekra
