/*
 * Builds, resets and empties the document, and makes operations on it all or nothing. A
 * DocumentTransaction hooks the ChangeKeeper and every table to the document's memory when the
 * outermost one opens. From then on, Table::Append, Change, RemoveAt, table assignment and
 * AppendToList save the bytes they are about to overwrite through ChangeKeeper::Keep. Commit
 * releases the log mark. Otherwise the destructor copies the saved bytes back, newest first,
 * restores the eight counters and the log, and in a checking build compares the result with a full
 * copy taken at the start. AllOrNothing wraps an operation in one transaction and turns its
 * exceptions into a refusal.
 */
#include "document/document.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "document/shown_names.h"

namespace tekra {

namespace {

// Appends to a 1-based embedded list with its byte counter; what it
// overwrites is kept for an open transaction.
template <typename Rec, std::size_t N>
Rec& AppendToList(Document* doc, std::uint8_t& count, std::array<Rec, N>& list, const Rec& rec,
                  const std::string& owner, const char* noun) {
  // The full check comes before anything is kept or written, so a full list throws with the record
  // untouched. The message names the owner, the noun and the capacity N.
  if (count >= N) {
    throw CapacityError(owner + " už má největší možný počet " + noun + " (" + std::to_string(N) +
                        ").");
  }
  // A null doc, as the overloads for a record of no document pass, keeps nothing. Keep also
  // ignores bytes outside doc's memory, so a record being put together elsewhere costs nothing
  // even with doc given.
  if (doc) {
    // Both the counter and the slot the new entry will take (array index count before the
    // increment) are saved before either changes, so a roll-back restores both.
    doc->Rollback.Keep(&count, sizeof count);
    doc->Rollback.Keep(&list[count], sizeof(Rec));
  }
  // Callers see the list as 1-based: from 2 entries the counter becomes 3 and rec lands in
  // list[2], which is entry 3.
  ++count;
  list[count - 1] = rec;
  return list[count - 1];
}

}  // namespace

TPointRec& AppendOnPoint(Document& doc, TLineRec& line, const TPointRec& point) {
  return AppendToList(&doc, line.OnPointCount, line.OnPoints, point,
                      "Přímka " + ShownName(line.Name.View()), "bodů");
}

TPointRec& AppendOnPoint(Document& doc, TPlaneRec& plane, const TPointRec& point) {
  return AppendToList(&doc, plane.OnPointCount, plane.OnPoints, point,
                      "Rovina " + ShownName(plane.Name.View()), "bodů");
}

TLineRec& AppendOnLine(Document& doc, TPlaneRec& plane, const TLineRec& line) {
  return AppendToList(&doc, plane.OnLineCount, plane.OnLines, line,
                      "Rovina " + ShownName(plane.Name.View()), "přímek");
}

void SetSegmentNames(TSegmentRec& segment, std::string_view a, std::string_view b) {
  segment.Name = std::string(a) + " " + std::string(b);
  segment.RevName = std::string(b) + " " + std::string(a);
}

std::string StoredPlaneName(std::string_view typed) {
  return ShortString<10>("&" + std::string(typed)).Bytes();
}

// Coordinates must be exactly equal, not within a tolerance. Other fields, such as Shown, take no
// part.
bool SamePoint(const TPointRec& a, const TPointRec& b) {
  return a.Name == b.Name && a.X == b.X && a.Y == b.Y && a.Z == b.Z;
}

// Only the name, the base point (through SamePoint) and the three direction components are
// compared exactly. The trace and the embedded lists of the two lines may differ.
bool SameLine(const TLineRec& a, const TLineRec& b) {
  return a.Name == b.Name && SamePoint(a.Base, b.Base) && a.Dir.X == b.Dir.X &&
         a.Dir.Y == b.Dir.Y && a.Dir.Z == b.Dir.Z;
}

std::unique_ptr<Document> NewDocument() {
  auto doc = std::make_unique<Document>();
  ResetDocument(*doc);
  return doc;
}

void ResetDocument(Document& doc) {
  TPlaneRec& p = doc.ProjectionPlane;
  // Assigning an empty record zeroes the whole plane first, embedded lists and counters included.
  // The lines below then set the base at the origin, U along x and V along y.
  p = TPlaneRec{};
  // "průmětna" in Windows-1250, the code page of every stored name; only
  // the parallel-planes message shows it.
  p.Name = "pr\xf9m\xectna";
  p.Base.Name = "Oxy";
  p.Base.X = Real48(0.0L);
  p.Base.Y = Real48(0.0L);
  p.Base.Z = Real48(0.0L);
  p.Base.Shown = 0;
  p.U = {Real48(1.0L), Real48(0.0L), Real48(0.0L)};
  p.V = {Real48(0.0L), Real48(1.0L), Real48(0.0L)};
  p.Shown = 0;

  // Clear only sets each counter to 0; the rows stay in memory and the high-water marks stay where
  // they were.
  doc.Lines.Clear();
  doc.TracePoints.Clear();
  doc.Points.Clear();
  doc.Segments.Clear();
  doc.Planes.Clear();
  doc.TraceLines.Clear();
  doc.Circles.Clear();
  doc.ActionLog.Clear();
  doc.ZeroVector = TVector3{};
  // The arcs are not part of the reset: at program start they are empty, and
  // the file reader sets their counter itself.
}

// Unlike ResetDocument, this also empties the arcs, and it leaves the projection plane, the zero
// vector and the log as they are.
void EmptyTables(Document& doc) {
  doc.Points.Clear();
  doc.TracePoints.Clear();
  doc.Segments.Clear();
  doc.Lines.Clear();
  doc.TraceLines.Clear();
  doc.Planes.Clear();
  doc.Circles.Clear();
  doc.Arcs.Clear();
}

void ClearTables(Document& doc) {
  EmptyTables(doc);
  doc.ActionLog.Clear();
}

TPointRec& AppendOnPoint(TLineRec& line, const TPointRec& point) {
  // A null document tells AppendToList to keep nothing for a transaction.
  Document* none = nullptr;
  return AppendToList(none, line.OnPointCount, line.OnPoints, point,
                      "Přímka " + ShownName(line.Name.View()), "bodů");
}

TPointRec& AppendOnPoint(TPlaneRec& plane, const TPointRec& point) {
  Document* none = nullptr;
  return AppendToList(none, plane.OnPointCount, plane.OnPoints, point,
                      "Rovina " + ShownName(plane.Name.View()), "bodů");
}

TLineRec& AppendOnLine(TPlaneRec& plane, const TLineRec& line) {
  Document* none = nullptr;
  return AppendToList(none, plane.OnLineCount, plane.OnLines, line,
                      "Rovina " + ShownName(plane.Name.View()), "přímek");
}

void ChangeKeeper::Keep(const void* at, std::size_t n) {
  // Outside a transaction the keeper's memory range is not set, so saving is skipped entirely.
  if (depth_ == 0) return;
  const auto* from = static_cast<const std::byte*>(at);
  // The range was set by the outermost transaction to the Document object itself. A copy of a
  // document, or a record on the stack, lies outside it and is not kept.
  if (from < begin_ || from + n > end_) return;  // not the document's
  // Entries and their bytes are appended in step, so entry k's bytes follow those of every earlier
  // entry in bytes_. The destructor relies on this to find them walking backwards.
  saved_.push_back({const_cast<std::byte*>(from), n});
  bytes_.insert(bytes_.end(), from, from + n);
}

namespace {

// The order must be the same wherever counts_ is filled and read back, since entries are matched
// by position.
template <typename Fn>
void ForEachTable(Document& doc, Fn&& fn) {
  fn(doc.Points);
  fn(doc.TracePoints);
  fn(doc.Segments);
  fn(doc.Lines);
  fn(doc.TraceLines);
  fn(doc.Planes);
  fn(doc.Circles);
  fn(doc.Arcs);
}

// Where two documents differ, for the proof of a roll-back: every byte of
// every table (records past the counters too), the counters, the
// projection plane and the log. Empty when they are the same.
std::string Difference(const Document& a, const Document& b) {
  std::string where;
  const auto bytes = [&](const char* what, const void* x, const void* y, std::size_t n) {
    if (std::memcmp(x, y, n) != 0) where += std::string(" ") + what;
  };
  const auto table = [&](const char* what, const auto& x, const auto& y) {
    if (x.Count() != y.Count()) where += std::string(" ") + what + " (counter)";
    // Rows above a high-water mark were never written (a copy does not
    // even hold them); a roll-back leaves the mark where the operation took it.
    const int rows = std::min(x.Used(), y.Used());
    bytes(what, x.Data(), y.Data(), sizeof(*x.Data()) * static_cast<std::size_t>(rows));
  };
  table("Points", a.Points, b.Points);
  table("TracePoints", a.TracePoints, b.TracePoints);
  table("Segments", a.Segments, b.Segments);
  table("Lines", a.Lines, b.Lines);
  table("TraceLines", a.TraceLines, b.TraceLines);
  table("Planes", a.Planes, b.Planes);
  table("Circles", a.Circles, b.Circles);
  table("Arcs", a.Arcs, b.Arcs);
  bytes("ProjectionPlane", &a.ProjectionPlane, &b.ProjectionPlane, sizeof a.ProjectionPlane);
  bytes("ZeroVector", &a.ZeroVector, &b.ZeroVector, sizeof a.ZeroVector);
  // The log is compared by its entries and by its Appended() count, not byte for byte.
  if (a.ActionLog.Entries() != b.ActionLog.Entries() ||
      a.ActionLog.Appended() != b.ActionLog.Appended())
    where += " ActionLog";
  return where;
}

}  // namespace

bool CheckingRollbacks() {
#if !defined(NDEBUG) || defined(TEKRA_CHECK_DOCUMENT)
  return true;
#else
  // In a release build, the variable is read once, on the first call, and its answer holds for the
  // rest of the run. For example, "1" turns checking on, while "0" or an empty value leaves it
  // off.
  static const bool fromEnvironment = [] {
    const char* v = std::getenv("TEKRA_CHECK_DOCUMENT");
    return v != nullptr && *v != '\0' && std::string_view(v) != "0";
  }();
  return fromEnvironment;
#endif
}

DocumentTransaction::DocumentTransaction(Document& doc) : doc_(doc) {
  ChangeKeeper& keeper = doc.Rollback;
  // Only the outermost transaction sets the keeper's memory range and hooks the tables. A nested
  // one just notes where its own saves start.
  if (keeper.depth_++ == 0) {
    keeper.begin_ = reinterpret_cast<const std::byte*>(&doc);
    keeper.end_ = keeper.begin_ + sizeof(Document);
    ForEachTable(doc, [&](auto& table) { table.keeper_ = &keeper; });
  }
  std::size_t i = 0;
  ForEachTable(doc, [&](auto& table) { counts_[i++] = table.count_; });
  // An inner transaction undoes only the entries saved after this point; anything kept earlier
  // belongs to an outer one.
  kept_ = keeper.saved_.size();
  log_ = doc.ActionLog.Keep();
  // The copy is taken before any change. Its tables and keeper are copied without a keeper, so the
  // copy itself keeps nothing.
  if (CheckingRollbacks()) check_ = std::make_unique<Document>(doc);
}

// An inner commit leaves its saved bytes in the keeper, so an outer roll-back still restores them;
// only the log mark is released here.
void DocumentTransaction::Commit() {
  if (closed_) return;
  doc_.ActionLog.Release(log_);
  Close();
}

DocumentTransaction::~DocumentTransaction() {
  if (closed_) return;
  ChangeKeeper& keeper = doc_.Rollback;
  // The newest bytes first, so that the oldest copy of a byte wins.
  std::size_t end = keeper.bytes_.size();
  while (keeper.saved_.size() > kept_) {
    const ChangeKeeper::Saved& s = keeper.saved_.back();
    end -= s.length;
    std::memcpy(s.at, keeper.bytes_.data() + end, s.length);
    keeper.saved_.pop_back();
  }
  // This cuts the buffer back to what outer transactions saved.
  keeper.bytes_.resize(end);
  std::size_t i = 0;
  // Counters come from the snapshot, not from kept bytes, because Append and RemoveAt change them
  // without keeping them. High-water marks are not lowered.
  ForEachTable(doc_, [&](auto& table) { table.count_ = counts_[i++]; });
  doc_.ActionLog.RollBack(log_);
  if (check_) {
    const std::string where = Difference(*check_, doc_);
    // Any difference from the full copy prints the parts that differ and aborts.
    if (!where.empty()) {
      std::fprintf(stderr, "A refused operation did not put the drawing back:%s\n", where.c_str());
      std::abort();
    }
  }
  Close();
}

void DocumentTransaction::Close() {
  closed_ = true;
  ChangeKeeper& keeper = doc_.Rollback;
  // Only the close of the outermost transaction unhooks the tables and drops the saved entries.
  if (--keeper.depth_ > 0) return;
  ForEachTable(doc_, [&](auto& table) { table.keeper_ = nullptr; });
  keeper.saved_.clear();
  keeper.bytes_.clear();
  // A long operation's bytes are not kept for the next one.
  if (keeper.bytes_.capacity() > (std::size_t{1} << 20)) {
    keeper.bytes_.shrink_to_fit();
    keeper.saved_.shrink_to_fit();
  }
}

Refused RefusalOnError(const std::function<Refused()>& operation) {
  try {
    return operation();
  } catch (const CommandError& e) {
    return Refusal{e.what(), Field::None};
  } catch (const std::exception&) {
    return Refusal{kUnexpectedError, Field::None};
  }
}

Refused AllOrNothing(Document& doc, const std::function<Refused()>& operation) {
  DocumentTransaction transaction(doc);
  Refused refused = RefusalOnError(operation);
  // A Refused that tests false counts as success. Any refusal, or an exception that passes
  // through, leaves the transaction to roll back when it goes out of scope.
  if (!refused) transaction.Commit();
  return refused;
}

}  // namespace tekra
