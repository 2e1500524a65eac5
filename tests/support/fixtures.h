// Small builders of records and documents for the tests.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "document/document.h"

namespace tekra::test {

TPointRec MakePoint(const std::string& name, long double x, long double y, long double z,
                    std::uint8_t style = kStyleNormal);
TLineRec MakeLine(const std::string& name, const TPointRec& base, long double dx, long double dy,
                  long double dz, const std::string& traceName);
TPlaneRec MakePlane(const std::string& typedName, const std::string& traceName);

// Appends a record as a creating dialog would, with its log entries (a
// line's or plane's trace record first when traceName is not "+").
void AddPoint(Document& doc, const std::string& name, std::uint8_t style = kStyleNormal);
void AddLine(Document& doc, const std::string& name, bool withTrace,
             std::uint8_t style = kStyleNormal);
void AddPlane(Document& doc, const std::string& typedName, bool withTrace);
void AddSegment(Document& doc, const std::string& a, const std::string& b,
                std::uint8_t style = kStyleNormal);
void AddCircle(Document& doc, const std::string& name, std::uint8_t style = kStyleNormal);

// Every table full, every record and reserved byte filled with a pattern.
void FillToCapacity(Document& doc);

// Every table full of drawable objects at sensible places: points with and
// without elevations, lines with trace points, trace lines, segments,
// circles, ellipses and arcs, some bold, some construction objects.
void FillWithDrawableObjects(Document& doc);

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
// A fresh empty folder for one test, removed again with the object.
class TempFolder {
 public:
  explicit TempFolder(const std::string& name);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The names in a folder, sorted; a test sees in them that no temporary file
// was left behind.
std::vector<std::string> FolderEntries(const std::string& folder);

// A character device to aim a link at in a test that the program refuses to
// write into it: a fresh node like /dev/full in folder when the test may make
// one (as root), so that a broken program replacing it would do no harm;
// otherwise /dev/full itself, which only root could replace.
std::string DeviceFile(const std::string& folder);

// A tmpfs of the given size mounted on an existing folder, so that writing
// more than it holds fails as on a full disk; unmounted again with the
// object, also when the test fails. Mounting needs root: when it is not
// possible, problem() says why and the test skips.
class SmallDisk {
 public:
  SmallDisk(const std::string& folder, std::size_t bytes);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  bool mounted() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }

 private:
  std::string folder_;
  std::string problem_;
};

}  // namespace tekra::test
