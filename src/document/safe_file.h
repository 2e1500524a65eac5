// Writing and reading files without harm to what is already there. Every
// file the program writes goes to a temporary file in the target's folder,
// checked at every write, synced and closed, and is then renamed over the
// target: a failed save leaves the old file exactly as it was. Only regular
// files are read, so that a FIFO or a device never blocks the program.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace tekra {

// A Czech phrase for an errno value ("na disku není místo").
std::string ErrnoText(int err);

// The system calls of a write. Tests replace them to fail on purpose (a full
// disk at the n-th write, an error at close); the program uses the real ones.
struct FileCalls {
  ssize_t (*write)(int fd, const void* data, std::size_t size);
  int (*fsync)(int fd);
  int (*close)(int fd);
  int (*rename)(const char* from, const char* to);
};
const FileCalls& RealFileCalls();

// The file that a write to fileName replaces, put into target: symbolic links
// are followed to their final target, a relative link relative to the link's
// folder; a dangling link gives the path it points to, which the write then
// creates. The result is nothing, or why the links cannot be followed.
std::optional<std::string> ResolveLinks(const std::string& fileName, std::string& target);

// Writes bytes as the whole content of fileName (through its links): to a
// temporary file in the same folder, then renamed over it, keeping the old
// file's permissions. An existing target that is not a regular file, or
// that is read-only, is refused untouched. The result is nothing on success, or why the file was
// not written (a phrase to put after the file's name); then the target is as
// it was and no temporary file is left.
std::optional<std::string> WriteFileAtomically(const std::string& fileName, std::string_view bytes,
                                               const FileCalls& calls = RealFileCalls());

// Whether the existing file that a write to fileName would replace (through
// its links) is read-only: nobody may write it, or this user may not. A save
// refuses such a file rather than replace it with a writable one.
bool IsReadOnlyFile(const std::string& fileName);

// Reads at most limit bytes of a regular file into bytes. Anything else (a
// folder, a FIFO, a device) is refused before it is opened, and again after,
// in case it was swapped in between. The result is nothing, or why the file
// cannot be read (a phrase to put after the file's name).
std::optional<std::string> ReadRegularFile(const std::string& fileName, std::size_t limit,
                                           std::string& bytes);

// The program's own folders and files, which no other user may touch and
// which are never reached through a symbolic link: a link planted at a
// file's name is replaced, never followed.

// Opens the folder path for the files below, creating it with mode 0700
// when it is missing (its parents as usual). A symbolic link, anything that
// is not a folder, or a folder of another user is refused; a folder of this
// user that others may enter is closed to them. On success folder holds the
// folder's descriptor; the result is nothing, or why the folder cannot be
// used (a phrase to put after its name).
std::optional<std::string> OpenPrivateFolder(const std::string& path, int& folder);

// Writes bytes as the whole file name in the folder: a fresh temporary file
// of mode 0600 in the folder, renamed over name. The result is nothing, or
// why it was not written; then no temporary file is left.
std::optional<std::string> WriteFileInFolder(int folder, const std::string& name,
                                             std::string_view bytes);

// Whether name in the folder is a regular file of this user (a link is not);
// its time of change goes to changed (seconds since the epoch).
bool IsOwnFileInFolder(int folder, const std::string& name, long long* changed = nullptr);

// A lock held for as long as its descriptor stays open, on the file name in
// the folder. LockFileInFolder takes the lock of an existing file (create:
// or of a new one); CreateLockedFile makes a new file that must not exist
// yet. The result is the descriptor, or -1 with errno set (EWOULDBLOCK: the
// lock is held, by this program or another one). A link is never followed.
int LockFileInFolder(int folder, const std::string& name, bool create);
int CreateLockedFile(int folder, const std::string& name);

// Replaces the text held by an open file (the lock file's note).
bool RewriteOpenFile(int fd, std::string_view text);
// The text of a small open file, at most limit bytes.
std::string ReadOpenFile(int fd, std::size_t limit);

}  // namespace tekra
