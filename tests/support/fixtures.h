// Small builders of records and documents for the tests.
#pragma once

#include <string>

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

}  // namespace tekra::test
