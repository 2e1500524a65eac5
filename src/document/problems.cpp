/*
 * Collects a document's broken rules as English sentences through a Checker that makes one Run
 * over its tables. Run first checks every table counter and every embedded list count, and stops
 * on any problem there, because later steps index records by those counts. Only then does it check
 * each action-log entry against the tables, including the trace record an owning line or plane was
 * logged with. Last, for the lines and planes the log names, it checks that every listed point and
 * line is a real record. DocumentProblems runs one temporary Checker, and ProblemsText joins its
 * sentences one per line.
 */
#include "document/problems.h"

#include <algorithm>

#include "document/cp1250.h"

namespace tekra {

namespace {

// Used only in messages; "?" covers a value outside the enumeration.
const char* TableName(TableId t) {
  switch (t) {
    case TableId::Points:
      return "Points";
    case TableId::TracePoints:
      return "TracePoints";
    case TableId::Segments:
      return "Segments";
    case TableId::Lines:
      return "Lines";
    case TableId::TraceLines:
      return "TraceLines";
    case TableId::Planes:
      return "Planes";
    case TableId::Circles:
      return "Circles";
    case TableId::Arcs:
      return "Arcs";
  }
  return "?";
}

// Names are held as Windows-1250 bytes and messages are UTF-8, so every name is converted before
// quoting.
std::string Quoted(std::string_view cp1250) {
  return "\"" + Cp1250ToUtf8(cp1250) + "\"";
}

// Coordinates go through double because std::to_string has no long double form that prints the
// same way. It prints six decimals, as in "A" (1.500000, 0.000000, 2.000000).
std::string PointText(const TPointRec& p) {
  return Quoted(p.Name.View()) + " (" + std::to_string(static_cast<double>(p.X.Value())) + ", " +
         std::to_string(static_cast<double>(p.Y.Value())) + ", " +
         std::to_string(static_cast<double>(p.Z.Value())) + ")";
}

class Checker {
 public:
  explicit Checker(const Document& doc) : doc_(doc) {}

  std::vector<std::string> Run() {
    CheckCounters();
    if (!problems_.empty()) return problems_;  // the records cannot be read safely
    CheckLog();
    // Record lists are inspected only for records the log names. Indexing every record by its
    // counter is safe here, because Run returned earlier if any counter was out of range.
    for (int i = 1; i <= doc_.LineCount(); ++i)
      if (Logged(TableId::Lines, doc_.Lines[i].Name.View()))
        CheckLineLists(doc_.Lines[i], "line " + Quoted(doc_.Lines[i].Name.View()));
    for (int i = 1; i <= doc_.PlaneCount(); ++i)
      if (Logged(TableId::Planes, doc_.Planes[i].Name.View())) CheckPlaneLists(doc_.Planes[i]);
    return problems_;
  }

 private:
  template <typename TableT>
  void CheckCounter(const TableT& table, const char* name) {
    if (table.Count() < 0 || table.Count() > TableT::kCapacity)
      Add(std::string(name) + " counts " + std::to_string(table.Count()) +
          " records; it holds 0 to " + std::to_string(TableT::kCapacity));
  }

  void CheckCounters() {
    CheckCounter(doc_.Points, "Points");
    CheckCounter(doc_.TracePoints, "TracePoints");
    CheckCounter(doc_.Segments, "Segments");
    CheckCounter(doc_.Lines, "Lines");
    CheckCounter(doc_.TraceLines, "TraceLines");
    CheckCounter(doc_.Planes, "Planes");
    CheckCounter(doc_.Circles, "Circles");
    CheckCounter(doc_.Arcs, "Arcs");
    // The fixed limits of 50 and 20 keep these loops bounded even when a table's counter was just
    // reported out of range, since this check runs before Run can stop.
    for (int i = 1; i <= std::min(doc_.LineCount(), 50); ++i)
      CheckLineCounts(doc_.Lines[i], "line " + Quoted(doc_.Lines[i].Name.View()));
    for (int i = 1; i <= std::min(doc_.TraceLineCount(), 50); ++i)
      CheckLineCounts(doc_.TraceLines[i], "trace line " + Quoted(doc_.TraceLines[i].Name.View()));
    for (int i = 1; i <= std::min(doc_.PlaneCount(), 20); ++i) {
      const TPlaneRec& E = doc_.Planes[i];
      const std::string owner = "plane " + Quoted(E.Name.View());
      CheckCount(E.OnPointCount, kOnPointsCapacity, owner, "points");
      CheckCount(E.SegmentSlotCount, kSegmentSlotsCapacity, owner, "reserved segments");
      CheckCount(E.OnLineCount, kOnLinesCapacity, owner, "lines");
      CheckCount(E.CircleSlotCount, kCircleSlotsCapacity, owner, "reserved circles");
      CheckLineCounts(E.Trace, "the trace line of " + owner);
      // The min keeps OnLine(k) inside the OnLines array when OnLineCount itself exceeds the
      // capacity, which has already been reported just above.
      for (int k = 1; k <= std::min<int>(E.OnLineCount, kOnLinesCapacity); ++k)
        CheckLineCounts(E.OnLine(k), "line " + Quoted(E.OnLine(k).Name.View()) + " in " + owner);
    }
  }

  void CheckLineCounts(const TLineRec& L, const std::string& owner) {
    CheckCount(L.OnPointCount, kOnPointsCapacity, owner, "points");
    CheckCount(L.SegmentSlotCount, kSegmentSlotsCapacity, owner, "reserved segments");
  }

  // The counts passed in are uint8_t fields, so they cannot be negative and only the upper bound
  // can fail.
  void CheckCount(int count, int capacity, const std::string& owner, const char* what) {
    if (count > capacity)
      Add(owner + " lists " + std::to_string(count) + " " + what + "; it holds at most " +
          std::to_string(capacity));
  }

  // Entries are numbered from 1 in messages. An arc entry or a missing record skips the derived
  // check, since there is no owner to inspect.
  void CheckLog() {
    const auto& entries = doc_.ActionLog.Entries();
    for (std::size_t k = 0; k < entries.size(); ++k) {
      const LogEntry& e = entries[k];
      const std::string entry = "log entry " + std::to_string(k + 1) + " " + Quoted(e.name);
      if (e.table == TableId::Arcs) {
        Add(entry + " names an arc; arcs are never logged");
        continue;
      }
      if (!Holds(e.table, e.name)) {
        Add(entry + " names a record of " + TableName(e.table) + " that is not there");
        continue;
      }
      if (e.ownsDerived) CheckDerived(e, entry);
    }
  }

  // The trace record an owner was logged with is still there.
  void CheckDerived(const LogEntry& e, const std::string& entry) {
    // The last record of that name is taken, found from the end of the table. A trace named "+"
    // means no trace, so nothing is required of it.
    if (e.table == TableId::Lines) {
      const TLineRec* L = NewestLine(e.name);
      if (L && L->Trace.Name != kNoTrace && !HasPoint(doc_.TracePoints, L->Trace))
        Add(entry + " owns the trace point " + PointText(L->Trace) +
            ", which is not in TracePoints");
    } else if (e.table == TableId::Planes) {
      const TPlaneRec* E = NewestPlane(e.name);
      if (E && E->Trace.Name != kNoTrace && !HasLine(doc_.TraceLines, E->Trace))
        Add(entry + " owns the trace line " + Quoted(E->Trace.Name.View()) +
            ", which is not in TraceLines");
    }
  }

  // A line through a point that is no record (a slope line of a construction,
  // a steepest line) lists its own base, so that folding or rotating the line
  // carries that point along.
  void CheckLineLists(const TLineRec& L, const std::string& owner) {
    // Only a point equal to the line's base by SamePoint is exempt. Every other listed point must
    // be a record.
    for (int k = 1; k <= L.OnPointCount; ++k)
      if (!SamePoint(L.OnPoint(k), L.Base)) CheckListedPoint(L.OnPoint(k), owner);
  }

  void CheckPlaneLists(const TPlaneRec& E) {
    const std::string owner = "plane " + Quoted(E.Name.View());
    for (int k = 1; k <= E.OnPointCount; ++k) CheckListedPoint(E.OnPoint(k), owner);
    for (int k = 1; k <= E.OnLineCount; ++k) {
      const TLineRec& L = E.OnLine(k);
      // A listed line missing from both tables is reported, and its own points are still checked.
      if (!HasLine(doc_.Lines, L) && !HasLine(doc_.TraceLines, L))
        Add(owner + " lists the line " + Quoted(L.Name.View()) +
            ", which is in neither Lines nor TraceLines");
      CheckLineLists(L, "line " + Quoted(L.Name.View()) + " in " + owner);
    }
  }

  void CheckListedPoint(const TPointRec& p, const std::string& owner) {
    if (!HasPoint(doc_.Points, p) && !HasPoint(doc_.TracePoints, p))
      Add(owner + " lists the point " + PointText(p) +
          ", which is in neither Points nor TracePoints");
  }

  template <typename TableT>
  static bool HasPoint(const TableT& table, const TPointRec& p) {
    for (int i = 1; i <= table.Count(); ++i)
      if (SamePoint(table[i], p)) return true;
    return false;
  }

  template <typename TableT>
  static bool HasLine(const TableT& table, const TLineRec& L) {
    for (int i = 1; i <= table.Count(); ++i)
      if (SameLine(table[i], L)) return true;
    return false;
  }

  template <typename TableT>
  static bool HasName(const TableT& table, std::string_view name) {
    for (int i = 1; i <= table.Count(); ++i)
      if (table[i].Name == name) return true;
    return false;
  }

  bool Holds(TableId t, std::string_view name) const {
    switch (t) {
      case TableId::Points:
        return HasName(doc_.Points, name);
      case TableId::TracePoints:
        return HasName(doc_.TracePoints, name);
      case TableId::Segments:
        return HasName(doc_.Segments, name);
      case TableId::Lines:
        return HasName(doc_.Lines, name);
      case TableId::TraceLines:
        return HasName(doc_.TraceLines, name);
      case TableId::Planes:
        return HasName(doc_.Planes, name);
      case TableId::Circles:
        return HasName(doc_.Circles, name);
      case TableId::Arcs:
        // Never reached from CheckLog, which reports arc entries before calling Holds.
        return false;
    }
    return false;
  }

  // Scans the whole log for every line and plane, so this check grows with log size times record
  // count.
  bool Logged(TableId t, std::string_view name) const {
    for (const LogEntry& e : doc_.ActionLog.Entries())
      if (e.table == t && e.name == name) return true;
    return false;
  }

  // Searches backwards, so with a repeated name the last record wins. FindLine in names.cpp
  // returns the first.
  const TLineRec* NewestLine(std::string_view name) const {
    for (int i = doc_.LineCount(); i >= 1; --i)
      if (doc_.Lines[i].Name == name) return &doc_.Lines[i];
    return nullptr;
  }

  const TPlaneRec* NewestPlane(std::string_view name) const {
    for (int i = doc_.PlaneCount(); i >= 1; --i)
      if (doc_.Planes[i].Name == name) return &doc_.Planes[i];
    return nullptr;
  }

  void Add(std::string problem) { problems_.push_back(std::move(problem)); }

  // doc_ is held by reference, so the document must outlive the Checker. DocumentProblems uses a
  // temporary that ends inside the call.
  const Document& doc_;
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> DocumentProblems(const Document& doc) {
  return Checker(doc).Run();
}

std::string ProblemsText(const std::vector<std::string>& problems) {
  std::string text;
  // Every problem ends with a newline, the last one included. An empty vector gives an empty
  // string.
  for (const std::string& p : problems) text += p + "\n";
  return text;
}

}  // namespace tekra
