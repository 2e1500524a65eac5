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
// file's permissions. An existing target that is not a regular file is
// refused untouched. The result is nothing on success, or why the file was
// not written (a phrase to put after the file's name); then the target is as
// it was and no temporary file is left.
std::optional<std::string> WriteFileAtomically(const std::string& fileName, std::string_view bytes,
                                               const FileCalls& calls = RealFileCalls());

// Reads at most limit bytes of a regular file into bytes. Anything else (a
// folder, a FIFO, a device) is refused before it is opened, and again after,
// in case it was swapped in between. The result is nothing, or why the file
// cannot be read (a phrase to put after the file's name).
std::optional<std::string> ReadRegularFile(const std::string& fileName, std::size_t limit,
                                           std::string& bytes);

}  // namespace tekra
