#include "document/safe_file.h"

#include <gtest/gtest.h>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "document/document.h"
#include "document/drawing_file.h"
#include "support/fixtures.h"

namespace tekra {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// The failing system calls count their calls here; each test row resets it.
int writeCalls = 0;

// A disk that fills up: the first writes go through a kilobyte at a time,
// the third finds no space.
ssize_t WriteUntilFull(int fd, const void* data, std::size_t size) {
  if (++writeCalls == 3) {
    errno = ENOSPC;
    return -1;
  }
  return ::write(fd, data, std::min<std::size_t>(size, 1000));
}
ssize_t WriteNothing(int, const void*, std::size_t) {
  errno = ENOSPC;
  return -1;
}
ssize_t WriteNoProgress(int, const void*, std::size_t) {
  return 0;
}
// Short writes and an interrupted one, as the system may give them.
ssize_t WriteInPieces(int fd, const void* data, std::size_t size) {
  if (++writeCalls == 2) {
    errno = EINTR;
    return -1;
  }
  return ::write(fd, data, std::min<std::size_t>(size, 7));
}
int FsyncFails(int) {
  errno = EIO;
  return -1;
}
// A network disk reports the failed write only when the file is closed.
int CloseFindsQuotaExceeded(int fd) {
  ::close(fd);
  errno = EDQUOT;
  return -1;
}
int RenameRefused(const char*, const char*) {
  errno = EACCES;
  return -1;
}

FileCalls With(std::function<void(FileCalls&)> change) {
  FileCalls calls = RealFileCalls();
  change(calls);
  return calls;
}

const std::string kNewBytes(5000, 'n');

TEST(SafeFile, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  const test::TempFolder folder("failedwrite");
  const std::string& dir = folder.path();
  const std::string target = dir + "/kept.tkr";
  struct Row {
    const char* what;
    FileCalls calls;
    const char* why;
  } rows[] = {
      {"disk full after some writes", With([](auto& c) { c.write = WriteUntilFull; }),
       "na disku není místo"},
      {"disk full at once", With([](auto& c) { c.write = WriteNothing; }), "na disku není místo"},
      {"write makes no progress", With([](auto& c) { c.write = WriteNoProgress; }),
       "chyba vstupu/výstupu (5)"},
      {"sync fails", With([](auto& c) { c.fsync = FsyncFails; }), "chyba vstupu/výstupu (5)"},
      {"close fails", With([](auto& c) { c.close = CloseFindsQuotaExceeded; }),
       "je vyčerpána kvóta na disku"},
      {"rename fails", With([](auto& c) { c.rename = RenameRefused; }), "přístup odepřen"},
  };
  for (const Row& r : rows) {
    // An existing file keeps its content and permissions.
    test::WriteFileBytes(target, "old contents");
    ::chmod(target.c_str(), 0640);
    writeCalls = 0;
    EXPECT_EQ(WriteFileAtomically(target, kNewBytes, r.calls), r.why) << r.what;
    EXPECT_EQ(test::ReadFileBytes(target), "old contents") << r.what;
    struct stat info {};
    ::stat(target.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u) << r.what;
    EXPECT_EQ(test::FolderEntries(dir), Names{"kept.tkr"}) << r.what;

    // A new file is not created.
    writeCalls = 0;
    EXPECT_EQ(WriteFileAtomically(dir + "/new.tkr", kNewBytes, r.calls), r.why) << r.what;
    EXPECT_EQ(test::FolderEntries(dir), Names{"kept.tkr"}) << r.what;
  }
}

TEST(SafeFile, ShortAndInterruptedWritesStillWriteEverything) {
  const test::TempFolder folder("pieces");
  const std::string file = folder.path() + "/out.svg";
  writeCalls = 0;
  ASSERT_EQ(WriteFileAtomically(file, kNewBytes, With([](auto& c) { c.write = WriteInPieces; })),
            std::nullopt);
  EXPECT_EQ(test::ReadFileBytes(file), kNewBytes);
  EXPECT_GT(writeCalls, 700);
  EXPECT_EQ(test::FolderEntries(folder.path()), Names{"out.svg"});
}

TEST(SafeFile, ATargetWithTheLongestNameCanBeWritten) {
  const test::TempFolder folder("longname");
  const std::string name(255, 'x');
  ASSERT_EQ(WriteFileAtomically(folder.path() + "/" + name, "bytes"), std::nullopt);
  EXPECT_EQ(test::FolderEntries(folder.path()), Names{name});
}

// Saving through a link replaces the file the link leads to and keeps the
// link as it was.
TEST(SafeFile, WritesThroughLinksToTheirTarget) {
  const test::TempFolder folder("links");
  const std::string& dir = folder.path();
  struct Row {
    const char* what;
    // The links, first the one written through: where each one stands and
    // what it holds.
    std::vector<std::pair<std::string, std::string>> links;
    std::string target;  // in dir/real
    bool targetExists;
  } rows[] = {
      {"absolute", {{"link.tkr", dir + "/real/target.tkr"}}, "target.tkr", true},
      // Relative to the link's folder, not to the working folder.
      {"relative", {{"link.tkr", "real/target.tkr"}}, "target.tkr", true},
      {"relative upwards", {{"sub/link.tkr", "../real/target.tkr"}}, "target.tkr", true},
      {"chain of two",
       {{"link.tkr", "sub/second.tkr"}, {"sub/second.tkr", dir + "/real/target.tkr"}},
       "target.tkr",
       true},
      {"dangling", {{"link.tkr", "real/new.tkr"}}, "new.tkr", false},
  };
  for (const Row& r : rows) {
    fs::remove_all(dir + "/real");
    fs::remove_all(dir + "/sub");
    fs::remove(dir + "/link.tkr");
    fs::create_directories(dir + "/real");
    fs::create_directories(dir + "/sub");
    const std::string target = dir + "/real/" + r.target;
    if (r.targetExists) {
      test::WriteFileBytes(target, "old contents");
      ::chmod(target.c_str(), 0600);
    }
    for (const auto& [at, to] : r.links) fs::create_symlink(to, dir + "/" + at);

    ASSERT_EQ(WriteFileAtomically(dir + "/" + r.links[0].first, kNewBytes), std::nullopt) << r.what;
    EXPECT_EQ(test::ReadFileBytes(target), kNewBytes) << r.what;
    EXPECT_EQ(test::FolderEntries(dir + "/real"), Names{r.target}) << r.what;
    for (const auto& [at, to] : r.links) {
      EXPECT_TRUE(fs::is_symlink(dir + "/" + at)) << r.what << ": " << at;
      EXPECT_EQ(fs::read_symlink(dir + "/" + at), to) << r.what << ": " << at;
    }
    if (r.targetExists) {
      struct stat info {};
      ::stat(target.c_str(), &info);
      EXPECT_EQ(info.st_mode & 0777, 0600u) << r.what;
    }
  }
}

// A device, a FIFO or a folder is neither written into nor replaced; nothing
// is created next to it.
TEST(SafeFile, RefusesTargetsThatAreNotRegularFiles) {
  const test::TempFolder folder("notregular");
  const std::string& dir = folder.path();
  ASSERT_EQ(::mkfifo((dir + "/fifo").c_str(), 0644), 0);
  fs::create_directory(dir + "/folder");
  const std::string device = test::DeviceFile(dir);
  fs::create_symlink(device, dir + "/device-link.svg");
  fs::create_symlink("fifo", dir + "/fifo-link.tkr");
  fs::create_symlink("loop-b", dir + "/loop-a");
  fs::create_symlink("loop-a", dir + "/loop-b");
  const Names before = test::FolderEntries(dir);
  const std::string loop = "symbolické odkazy vedou v kruhu nebo je jich příliš mnoho za sebou";
  struct Row {
    std::string name;
    std::string why;
  } rows[] = {
      {"device-link.svg", "je to zařízení, ne obyčejný soubor (odkaz vede na " + device + ")"},
      {"fifo", "je to roura (FIFO), ne obyčejný soubor"},
      {"fifo-link.tkr", "je to roura (FIFO), ne obyčejný soubor (odkaz vede na " + dir + "/fifo)"},
      {"folder", "je to složka, ne soubor"},
      {"loop-a", loop},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(WriteFileAtomically(dir + "/" + r.name, kNewBytes), r.why) << r.name;
    EXPECT_EQ(test::FolderEntries(dir), before) << r.name;
  }
  EXPECT_TRUE(fs::is_fifo(dir + "/fifo"));
  EXPECT_TRUE(fs::is_empty(dir + "/folder"));
  EXPECT_TRUE(fs::is_character_file(device));
  EXPECT_TRUE(fs::is_symlink(dir + "/device-link.svg"));
  EXPECT_TRUE(fs::is_symlink(dir + "/fifo-link.tkr"));
}

TEST(SafeFile, ReadsRegularFilesOnly) {
  const test::TempFolder folder("readregular");
  const std::string& dir = folder.path();
  test::WriteFileBytes(dir + "/file", "0123456789");
  fs::create_symlink("file", dir + "/file-link");
  std::string bytes;
  ASSERT_EQ(ReadRegularFile(dir + "/file-link", 100, bytes), std::nullopt);
  EXPECT_EQ(bytes, "0123456789");
  // No more than the limit is read.
  ASSERT_EQ(ReadRegularFile(dir + "/file", 4, bytes), std::nullopt);
  EXPECT_EQ(bytes, "0123");
  // A device is refused, even one that would give bytes without end.
  EXPECT_EQ(ReadRegularFile("/dev/zero", 100, bytes), "je to zařízení, ne obyčejný soubor");
  EXPECT_EQ(bytes, "");
}

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// A read-only file in a writable folder is refused, not replaced by a
// writable one; another name in the same folder can still be written.
TEST(SafeFile, ReadOnlyFilesAreNotReplaced) {
  const test::TempFolder folder("readonly");
  const std::string& dir = folder.path();
  const std::string file = dir + "/ro.tkr";
  test::WriteFileBytes(file, "old contents");
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  fs::create_symlink("ro.tkr", dir + "/link.tkr");
  const auto doc = NewDocument();
  struct Row {
    std::string name;
    std::string drawingWhy;  // saving a drawing
    std::string why;         // any other file (an exported picture)
  } rows[] = {
      {"ro.tkr", "Soubor " + file + " je jen pro čtení.", "soubor je jen pro čtení"},
      {"link.tkr", "Soubor " + dir + "/link.tkr je jen pro čtení.",
       "soubor je jen pro čtení (odkaz vede na " + file + ")"},
  };
  const Names before = test::FolderEntries(dir);
  for (const Row& r : rows) {
    EXPECT_EQ(WriteDrawingFile(*doc, dir + "/" + r.name), r.drawingWhy) << r.name;
    EXPECT_EQ(WriteFileAtomically(dir + "/" + r.name, kNewBytes), r.why) << r.name;
    EXPECT_EQ(test::ReadFileBytes(file), "old contents") << r.name;
    EXPECT_EQ(ModeOf(file), 0444u) << r.name;
    EXPECT_EQ(test::FolderEntries(dir), before) << r.name;
  }
  EXPECT_EQ(WriteDrawingFile(*doc, dir + "/other.tkr"), std::nullopt);
}

// The program's own folder: made for this user alone, never reached through
// a link, never another user's.
TEST(SafeFile, APrivateFolderIsTheUsersAlone) {
  const test::TempFolder folder("private");
  const std::string& dir = folder.path();
  fs::create_directories(dir + "/elsewhere");
  fs::create_directories(dir + "/open");
  ::chmod((dir + "/open").c_str(), 0755);
  fs::create_directory_symlink(dir + "/elsewhere", dir + "/link");
  const mode_t elsewhere = ModeOf(dir + "/elsewhere");
  test::WriteFileBytes(dir + "/file", "x");
  struct Row {
    std::string name;
    std::optional<std::string> why;
  };
  std::vector<Row> rows = {
      {"new/state/tekra1", std::nullopt},
      {"open", std::nullopt},
      {"link", "je to symbolický odkaz"},
      {"file", "není to složka"},
  };
  // Only root can give a folder to another user.
  if (::geteuid() == 0) {
    fs::create_directories(dir + "/foreign");
    ASSERT_EQ(::chown((dir + "/foreign").c_str(), 4321, 4321), 0);
    rows.push_back({"foreign", "patří jinému uživateli"});
  }
  for (const Row& r : rows) {
    int fd = -1;
    EXPECT_EQ(OpenPrivateFolder(dir + "/" + r.name, fd), r.why) << r.name;
    EXPECT_EQ(fd >= 0, !r.why) << r.name;
    if (fd < 0) continue;
    EXPECT_EQ(ModeOf(dir + "/" + r.name), 0700u) << r.name;
    ::close(fd);
  }
  EXPECT_TRUE(fs::is_empty(dir + "/elsewhere"));
  EXPECT_EQ(ModeOf(dir + "/elsewhere"), elsewhere);
}

// A file written in the program's folder replaces a link planted at its
// name, and leaves what the link leads to as it was.
TEST(SafeFile, AFileInThePrivateFolderReplacesALinkAtItsName) {
  const test::TempFolder folder("privatefile");
  const std::string& dir = folder.path();
  test::WriteFileBytes(dir + "/victim", "someone else's");
  fs::create_directories(dir + "/own");
  fs::create_symlink(dir + "/victim", dir + "/own/copy.tkr");
  int fd = -1;
  ASSERT_EQ(OpenPrivateFolder(dir + "/own", fd), std::nullopt);
  EXPECT_FALSE(IsOwnFileInFolder(fd, "copy.tkr"));
  ASSERT_EQ(WriteFileInFolder(fd, "copy.tkr", kNewBytes), std::nullopt);
  EXPECT_EQ(test::ReadFileBytes(dir + "/victim"), "someone else's");
  EXPECT_FALSE(fs::is_symlink(dir + "/own/copy.tkr"));
  EXPECT_EQ(test::ReadFileBytes(dir + "/own/copy.tkr"), kNewBytes);
  EXPECT_EQ(ModeOf(dir + "/own/copy.tkr"), 0600u);
  EXPECT_TRUE(IsOwnFileInFolder(fd, "copy.tkr"));
  EXPECT_EQ(test::FolderEntries(dir + "/own"), Names{"copy.tkr"});
  ::close(fd);
}

// A lock is held while its descriptor is open, also against a second
// holder in the same process, and free once it is closed.
TEST(SafeFile, ALockIsHeldUntilItsDescriptorCloses) {
  const test::TempFolder folder("locks");
  int dirFd = -1;
  ASSERT_EQ(OpenPrivateFolder(folder.path(), dirFd), std::nullopt);
  const int held = CreateLockedFile(dirFd, "a.lock");
  ASSERT_GE(held, 0);
  EXPECT_EQ(CreateLockedFile(dirFd, "a.lock"), -1);
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(LockFileInFolder(dirFd, "a.lock", false), -1);
  EXPECT_EQ(errno, EWOULDBLOCK);
  EXPECT_TRUE(RewriteOpenFile(held, "/home/a.tkr"));
  EXPECT_TRUE(RewriteOpenFile(held, "b"));
  ::close(held);
  const int taken = LockFileInFolder(dirFd, "a.lock", false);
  ASSERT_GE(taken, 0);
  EXPECT_EQ(ReadOpenFile(taken, 100), "b");
  ::close(taken);
  EXPECT_EQ(LockFileInFolder(dirFd, "missing.lock", false), -1);
  fs::create_symlink("a.lock", folder.path() + "/link.lock");
  EXPECT_EQ(LockFileInFolder(dirFd, "link.lock", true), -1);
  ::close(dirFd);
}

}  // namespace
}  // namespace tekra
