/*
 * Builds records and documents for tests and gives them files, folders and disks to work with. The
 * Make functions return value-initialised records, marked shown, with coordinates stored as
 * Real48. The Add functions append one such record to a table, and any trace record before it,
 * each with its action log entry. FillToCapacity fills every table with byte patterns, then
 * repairs names and counts. FillWithDrawableObjects fills the tables with varied but valid
 * geometry. TempFolder, FolderEntries, DeviceFile and SmallDisk set up the file system cases,
 * where mounting the small disk needs root and records a problem text when it fails.
 */
#include "support/fixtures.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace tekra::test {

TPointRec MakePoint(const std::string& name, long double x, long double y, long double z,
                    std::uint8_t style) {
  TPointRec p{};
  p.Name = name;
  p.X = Real48(x);
  p.Y = Real48(y);
  p.Z = Real48(z);
  p.Shown = 1;
  p.Style = style;
  return p;
}

TLineRec MakeLine(const std::string& name, const TPointRec& base, long double dx, long double dy,
                  long double dz, const std::string& traceName) {
  TLineRec l{};
  l.Name = name;
  l.Base = base;
  l.Dir = {Real48(dx), Real48(dy), Real48(dz)};
  // The trace point always lies at the origin; only its name comes from the caller.
  l.Trace = MakePoint(traceName, 0, 0, 0);
  l.Shown = 1;
  return l;
}

TPlaneRec MakePlane(const std::string& typedName, const std::string& traceName) {
  TPlaneRec p{};
  // The stored name gets the "&" prefix, and AddPlane builds the log entry and the trace name from
  // that same stored form.
  p.Name = "&" + typedName;
  p.Base = MakePoint("A", 1, 2, 3);
  p.U = {Real48(1.0L), Real48(0.0L), Real48(-1.0L)};
  p.V = {Real48(0.0L), Real48(1.0L), Real48(-1.0L)};
  p.Trace = MakeLine(traceName, MakePoint("B", 4, 0, 0), 1, -1, 0, "+");
  p.Shown = 1;
  return p;
}

void AddPoint(Document& doc, const std::string& name, std::uint8_t style) {
  doc.Points.Append() = MakePoint(name, 1, 2, 3, style);
  doc.ActionLog.Append(name, TableId::Points);
}

void AddLine(Document& doc, const std::string& name, bool withTrace, std::uint8_t style) {
  // Without a trace the name is "+" and no trace point is stored or logged.
  const std::string trace = withTrace ? "P" + name : "+";
  if (withTrace) {
    doc.TracePoints.Append() = MakePoint(trace, -2, -1, 0, style);
    doc.ActionLog.Append(trace, TableId::TracePoints);
  }
  TLineRec& l = doc.Lines.Append();
  l = MakeLine(name, MakePoint("A", 1, 2, 3), 1, 1, withTrace ? 1 : 0, trace);
  // The line carries a copy of the trace point it was stored with.
  if (withTrace) l.Trace = doc.TracePoints.Last();
  l.Style = style;
  // Passes withTrace, matching whether a trace record was logged just before the line.
  doc.ActionLog.Append(name, TableId::Lines, withTrace);
}

void AddPlane(Document& doc, const std::string& typedName, bool withTrace) {
  const std::string stored = "&" + typedName;
  const std::string trace = withTrace ? "p" + stored : "+";
  if (withTrace) {
    doc.TraceLines.Append() = MakeLine(trace, MakePoint("B", 4, 0, 0), 1, -1, 0, "+");
    doc.ActionLog.Append(trace, TableId::TraceLines);
  }
  TPlaneRec& p = doc.Planes.Append();
  p = MakePlane(typedName, trace);
  doc.ActionLog.Append(p.Name.View(), TableId::Planes, withTrace);
}

void AddSegment(Document& doc, const std::string& a, const std::string& b, std::uint8_t style) {
  TSegmentRec& s = doc.Segments.Append();
  // Ends at (0, 0, 0) and (3, 4, 0), so the stored length 5 agrees with the coordinates.
  s.Name = a + " " + b;
  s.RevName = b + " " + a;
  s.A = MakePoint(a, 0, 0, 0);
  s.B = MakePoint(b, 3, 4, 0);
  s.Length = Real48(5.0L);
  s.Shown = 1;
  s.Style = style;
  doc.ActionLog.Append(s.Name.View(), TableId::Segments);
}

void AddCircle(Document& doc, const std::string& name, std::uint8_t style) {
  TCircleRec& c = doc.Circles.Append();
  c.Name = name;
  c.Centre = MakePoint("S", 1, 1, 0);
  c.R1 = Real48(2.0L);
  c.R2 = Real48(2.0L);
  c.Shown = 1;
  c.Style = style;
  doc.ActionLog.Append(name, TableId::Circles);
}

namespace {

// Fills a record with a byte pattern that differs by seed, so that every
// reserved and padding byte holds something.
template <typename Rec>
void Pattern(Rec& rec, unsigned seed) {
  // Every byte is written, padding included; the value depends on the byte's offset and the seed,
  // so records with different seeds differ.
  auto* bytes = reinterpret_cast<unsigned char*>(&rec);
  for (std::size_t i = 0; i < sizeof(Rec); ++i)
    bytes[i] = static_cast<unsigned char>((i * 31 + seed * 7) % 251);
}

template <int N>
void FixName(ShortString<N>& s) {
  // Keeps the length byte within 0..N so the name fits its capacity, for example N = 20 and length
  // 200 give 200 % 21 = 11.
  s.length = static_cast<std::uint8_t>(s.length % (N + 1));
}

void FixPoint(TPointRec& p) {
  FixName(p.Name);
}

void FixLine(TLineRec& l) {
  FixName(l.Name);
  FixPoint(l.Base);
  FixPoint(l.Trace);
  // Every on-point slot is marked used, so each of them gets its name repaired below, while the
  // segment slot count is set to none.
  l.OnPointCount = kOnPointsCapacity;
  l.SegmentSlotCount = 0;
  for (auto& p : l.OnPoints) FixPoint(p);
}

}  // namespace

void FillToCapacity(Document& doc) {
  // Clearing first makes each Full loop fill its table from empty, and every record takes the next
  // seed.
  ClearTables(doc);
  unsigned seed = 1;
  while (!doc.Points.Full()) {
    TPointRec& p = doc.Points.Append();
    Pattern(p, seed++);
    FixPoint(p);
  }
  while (!doc.TracePoints.Full()) {
    TPointRec& p = doc.TracePoints.Append();
    Pattern(p, seed++);
    FixPoint(p);
  }
  while (!doc.Segments.Full()) {
    TSegmentRec& s = doc.Segments.Append();
    Pattern(s, seed++);
    FixName(s.Name);
    FixName(s.RevName);
    FixPoint(s.A);
    FixPoint(s.B);
  }
  while (!doc.Lines.Full()) {
    TLineRec& l = doc.Lines.Append();
    Pattern(l, seed++);
    FixLine(l);
  }
  while (!doc.TraceLines.Full()) {
    TLineRec& l = doc.TraceLines.Append();
    Pattern(l, seed++);
    FixLine(l);
  }
  while (!doc.Planes.Full()) {
    TPlaneRec& p = doc.Planes.Append();
    Pattern(p, seed++);
    FixName(p.Name);
    FixPoint(p.Base);
    FixLine(p.Trace);
    // All four slot counts are set to capacity, so every stored point and line in the plane is in
    // use.
    p.OnPointCount = kOnPointsCapacity;
    p.SegmentSlotCount = kSegmentSlotsCapacity;
    p.OnLineCount = kOnLinesCapacity;
    p.CircleSlotCount = kCircleSlotsCapacity;
    for (auto& q : p.OnPoints) FixPoint(q);
    for (auto& l : p.OnLines) FixLine(l);
  }
  while (!doc.Circles.Full()) {
    TCircleRec& c = doc.Circles.Append();
    Pattern(c, seed++);
    FixName(c.Name);
    FixPoint(c.Centre);
  }
  while (!doc.Arcs.Full()) {
    TArcRec& a = doc.Arcs.Append();
    Pattern(a, seed++);
    FixPoint(a.Centre);
    FixPoint(a.Start);
    FixPoint(a.End);
  }
}

void FillWithDrawableObjects(Document& doc) {
  ClearTables(doc);
  // 50 points B1..B50, for example i = 13 gives x = 3 - 5 + 0.5 = -1.5, y = 1 - 2 = -1 and z = 6 -
  // 2 = 4, with styles cycling 0, 1, 2.
  for (int i = 1; i <= 50; ++i) {
    const long double x = (i % 10) - 5, y = (i / 10) - 2, z = (i % 7) - 2;
    const auto style = static_cast<std::uint8_t>(i % 3);
    doc.Points.Append() = MakePoint("B" + std::to_string(i), x + 0.5L, y, z, style);
  }
  for (int i = 1; i <= 50; ++i) {
    const std::string name = "p" + std::to_string(i);
    const long double x = (i % 12) - 6, y = (i % 8) - 4;
    doc.TracePoints.Append() = MakePoint("P" + name, x, y, 0, static_cast<std::uint8_t>(i % 3));
    TLineRec& l = doc.Lines.Append();
    l = MakeLine(name, MakePoint("A", x, y, 0), 1 + (i % 3), (i % 5) - 2, 1, "P" + name);
    // The line keeps a copy of the trace point just appended, named "P" plus the line's name.
    l.Trace = doc.TracePoints.Last();
    l.Style = static_cast<std::uint8_t>(i % 3);
  }
  for (int i = 1; i <= 50; ++i) {
    // For odd i the names are "p&" plus a letter and the base has z = 0; for even i they are
    // "h(3)&" plus a letter and z = 3. The letter is 'a' + i % 26.
    const std::string plane = "&" + std::string(1, static_cast<char>('a' + i % 26));
    doc.TraceLines.Append() = MakeLine((i % 2 ? "p" : "h(3)") + plane,
                                       MakePoint("B", (i % 9) - 4, (i % 6) - 3, i % 2 ? 0 : 3), 1,
                                       0.5L * ((i % 4) - 2), 0, "+");
  }
  for (int i = 1; i <= 20; ++i) {
    TPlaneRec& p = doc.Planes.Append();
    p = MakePlane(std::string(1, static_cast<char>('a' + i)), "p&" + std::to_string(i));
  }
  for (int i = 1; i <= 25; ++i) {
    TSegmentRec& s = doc.Segments.Append();
    // Every fourth first name is in parentheses (i = 4 gives "(S4)"), and every fifth second name
    // ends in "o" (i = 5 gives "T5o").
    const std::string a = (i % 4 == 0 ? "(S" : "S") + std::to_string(i) + (i % 4 == 0 ? ")" : "");
    const std::string b = "T" + std::to_string(i) + (i % 5 == 0 ? "o" : "");
    SetSegmentNames(s, a, b);
    s.A = MakePoint(a, (i % 10) - 5, (i % 6) - 3, 1);
    s.B = MakePoint(b, (i % 7) - 2, (i % 5) - 1, 2);
    s.Shown = 1;
    s.Style = static_cast<std::uint8_t>(i % 3);
  }
  for (int i = 1; i <= 20; ++i) {
    TCircleRec& c = doc.Circles.Append();
    c.Name = "k" + std::to_string(i) + (i % 4 == 0 ? "o" : "");
    c.Centre = MakePoint("S", (i % 8) - 4, (i % 5) - 2, i % 3);
    // Odd i give equal radii, a circle. Even i give R1 of 0.5 or 2.5 and R2 = 1, so always an
    // ellipse.
    c.R1 = Real48(0.5L + (i % 4));
    c.R2 = Real48(i % 2 ? 0.5L + (i % 4) : 1.0L);
    c.Shown = 1;
    c.Style = static_cast<std::uint8_t>(i % 3);
  }
  for (int i = 1; i <= 20; ++i) {
    TArcRec& a = doc.Arcs.Append();
    const long double r = 1 + i % 3, cx = (i % 6) - 3, cy = (i % 4) - 2;
    // Each arc spans 1.2 radians from 0.3 i, and the stored Angle holds that same span.
    const long double t0 = 0.3L * i, t1 = t0 + 1.2L;
    a.Centre = MakePoint("O", cx, cy, 0);
    a.Start = MakePoint("X", cx + r * std::cos(t0), cy + r * std::sin(t0), 0);
    a.End = MakePoint("Xo", cx + r * std::cos(t1), cy + r * std::sin(t1), 0);
    a.Radius = Real48(r);
    a.Angle = Real48(1.2L);
    a.Shown = 1;
  }
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  // Truncation replaces whatever the file held before.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TempFolder::TempFolder(const std::string& name) {
  namespace fs = std::filesystem;
  // The process id in the name keeps parallel test processes apart, and remove_all clears anything
  // left from an earlier run with the same name.
  const fs::path dir =
      fs::temp_directory_path() / ("tekra-test-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  path_ = dir.string();
}

TempFolder::~TempFolder() {
  // The error_code overload keeps the destructor from throwing when the removal fails.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // Sorted, so comparisons do not depend on the order in which the directory lists its entries.
  std::sort(names.begin(), names.end());
  return names;
}

std::string DeviceFile(const std::string& folder) {
  const std::string node = folder + "/device";
  // Falls back to /dev/full when the device node cannot be created, since mknod of a character
  // device needs privileges.
  if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0) return node;
  return "/dev/full";
}

SmallDisk::SmallDisk(const std::string& folder, std::size_t bytes) : folder_(folder) {
  const std::string options = "size=" + std::to_string(bytes);
  // The size option limits the tmpfs to the given bytes; on failure the reason, with errno's text,
  // is kept in problem_.
  if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0)
    problem_ = "cannot mount a tmpfs on " + folder + " (" + std::strerror(errno) +
               "); a full disk needs root";
}

SmallDisk::~SmallDisk() {
  // Nothing to unmount when the mount failed.
  if (!mounted()) return;
  // A file still open elsewhere keeps the disk busy; then it goes as soon as
  // it is free.
  if (::umount2(folder_.c_str(), 0) != 0) ::umount2(folder_.c_str(), MNT_DETACH);
}

}  // namespace tekra::test
