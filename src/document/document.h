// The document: eight fixed-capacity tables of records, the projection plane
// and the action log. Tables are 1-based and dense, in creation order.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "document/action_journal.h"
#include "document/command_error.h"
#include "document/records.h"
#include "document/refusal.h"

namespace tekra {

// Raised when a table or an embedded list is full. The message is Czech and
// ready for the user; the operation that hit the limit is abandoned.
class CapacityError : public CommandError {
 public:
  using CommandError::CommandError;
};

template <typename Rec, int Capacity>
class Table {
 public:
  static constexpr int kCapacity = Capacity;

  explicit Table(const char* nounGenitivePlural) : noun_(nounGenitivePlural) {}

  int Count() const { return count_; }
  // What the table holds, as the messages say it ("bodů", "přímek", ...).
  const char* Noun() const { return noun_; }
  bool Full() const { return count_ >= Capacity; }
  // Record i, 1 <= i <= capacity.
  Rec& operator[](int i) { return items_.at(static_cast<std::size_t>(i - 1)); }
  const Rec& operator[](int i) const { return items_.at(static_cast<std::size_t>(i - 1)); }
  Rec& Last() { return (*this)[count_]; }
  const Rec& Last() const { return (*this)[count_]; }

  // The one place where a table grows: refuses when full (the table stays as
  // it was), otherwise raises the counter and returns the new record, zeroed.
  Rec& Append() {
    if (Full()) {
      throw CapacityError("Výkres už má největší možný počet " + std::string(noun_) + " (" +
                          std::to_string(Capacity) + ").");
    }
    ++count_;
    Last() = Rec{};
    return Last();
  }
  void DropLast() {
    if (count_ > 0) --count_;
  }
  // Removes record i and moves the later records down, keeping their order.
  void RemoveAt(int i) {
    if (i < 1 || i > count_) return;
    for (int k = i; k < count_; ++k) (*this)[k] = (*this)[k + 1];
    --count_;
  }
  void Clear() { count_ = 0; }
  // For the file reader, which checks the value before.
  void SetCount(int n) { count_ = n; }
  Rec* Data() { return items_.data(); }
  const Rec* Data() const { return items_.data(); }

 private:
  const char* noun_;
  std::int32_t count_ = 0;
  std::array<Rec, Capacity> items_{};
};

// Appends to a line's or a plane's embedded list; refuses when it is full.
TPointRec& AppendOnPoint(TLineRec& line, const TPointRec& point);
TPointRec& AppendOnPoint(TPlaneRec& plane, const TPointRec& point);
TLineRec& AppendOnLine(TPlaneRec& plane, const TLineRec& line);

struct Document {
  Table<TPointRec, 50> Points{"bodů"};
  Table<TPointRec, 50> TracePoints{"stopníků přímek"};
  Table<TSegmentRec, 25> Segments{"úseček"};
  Table<TLineRec, 50> Lines{"přímek"};
  Table<TLineRec, 50> TraceLines{"stop rovin"};
  Table<TPlaneRec, 20> Planes{"rovin"};
  Table<TCircleRec, 20> Circles{"kružnic a elips"};
  Table<TArcRec, 20> Arcs{"oblouků"};

  TPlaneRec ProjectionPlane{};
  ActionJournal ActionLog;
  TVector3 ZeroVector{};  // the zero direction the trace computations use

  int PointCount() const { return Points.Count(); }
  int TracePointCount() const { return TracePoints.Count(); }
  int SegmentCount() const { return Segments.Count(); }
  int LineCount() const { return Lines.Count(); }
  int TraceLineCount() const { return TraceLines.Count(); }
  int PlaneCount() const { return Planes.Count(); }
  int CircleCount() const { return Circles.Count(); }
  int ArcCount() const { return Arcs.Count(); }
};

// The same point record: name and all three coordinates equal.
bool SamePoint(const TPointRec& a, const TPointRec& b);
// The same line record: name, base point and direction equal.
bool SameLine(const TLineRec& a, const TLineRec& b);

// Names of a segment from A to B: "A B" and "B A", each cut to 20 characters.
void SetSegmentNames(TSegmentRec& segment, std::string_view a, std::string_view b);
// The stored name of a plane typed as typed: "&" in front, cut to 10 characters.
std::string StoredPlaneName(std::string_view typed);

// A document on the heap (it is several megabytes), already reset.
std::unique_ptr<Document> NewDocument();

void ResetDocument(Document& doc);
// Sets all eight counters to 0.
void EmptyTables(Document& doc);
// Empties all eight tables and the log (the rest of delete all is in DeleteAll).
void ClearTables(Document& doc);

// Keeps a copy of the whole document; unless Commit() is called, the
// destructor puts the copy back. Operations that add several records or may
// fail half-way run inside one, so that nothing stays half-created.
class DocumentTransaction {
 public:
  explicit DocumentTransaction(Document& doc);
  ~DocumentTransaction();
  DocumentTransaction(const DocumentTransaction&) = delete;
  DocumentTransaction& operator=(const DocumentTransaction&) = delete;
  void Commit() { saved_.reset(); }

 private:
  Document& doc_;
  std::unique_ptr<Document> saved_;
};

// Runs an operation and turns the error that abandons it into its refusal:
// a CommandError's own message, kUnexpectedError for any other exception.
Refused RefusalOnError(const std::function<Refused()>& operation);

// Runs an operation on the document all or nothing: when it refuses or an
// error abandons it (see RefusalOnError), the document is put back as it was.
Refused AllOrNothing(Document& doc, const std::function<Refused()>& operation);

}  // namespace tekra
