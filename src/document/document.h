// The document: eight fixed-capacity tables of records, the projection plane
// and the action log. Tables are 1-based and dense, in creation order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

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

// The bytes of the document that an operation overwrote, oldest first,
// while a DocumentTransaction is open: what a failed operation must put
// back, at the cost of what it changed. A copy of a document keeps nothing.
class ChangeKeeper {
 public:
  ChangeKeeper() = default;
  ChangeKeeper(const ChangeKeeper&) {}
  ChangeKeeper& operator=(const ChangeKeeper&) { return *this; }

  bool Active() const { return depth_ > 0; }
  // Keeps the n bytes at `at` as they are now, when a transaction is open
  // and they lie in the document; otherwise nothing.
  void Keep(const void* at, std::size_t n);
  // The memory the kept bytes take.
  std::size_t Bytes() const { return bytes_.capacity() + saved_.capacity() * sizeof(Saved); }

 private:
  friend class DocumentTransaction;
  struct Saved {
    std::byte* at;
    std::size_t length;
  };
  std::vector<Saved> saved_;
  std::vector<std::byte> bytes_;  // the saved bytes, one after the other
  int depth_ = 0;                 // open transactions
  const std::byte* begin_ = nullptr;
  const std::byte* end_ = nullptr;  // the document's memory
};

template <typename Rec, int Capacity>
class Table {
 public:
  static constexpr int kCapacity = Capacity;

  explicit Table(const char* nounGenitivePlural) : noun_(nounGenitivePlural), bytes_{} {}
  // A copy of a table keeps nothing for a transaction. It copies the rows
  // up to the high-water mark only: the rows above it were never written
  // and nothing reads them before Append writes them whole.
  Table(const Table& other) : noun_(other.noun_), count_(other.count_), used_(other.used_) {
    std::memcpy(bytes_, other.bytes_, RowBytes(used_));
  }
  // A table assigned to inside a transaction keeps what it held.
  Table& operator=(const Table& other) {
    if (this == &other) return *this;
    if (keeper_) {
      keeper_->Keep(&count_, sizeof count_);
      keeper_->Keep(bytes_, RowBytes(other.used_));
    }
    noun_ = other.noun_;
    count_ = other.count_;
    std::memcpy(bytes_, other.bytes_, RowBytes(other.used_));
    if (used_ < other.used_) used_ = other.used_;
    return *this;
  }

  int Count() const { return count_; }
  // How many rows from the first were ever written (the most the table
  // held): the rows above hold nothing to copy, compare or put back.
  int Used() const { return used_; }
  // What the table holds, as the messages say it ("bodů", "přímek", ...).
  const char* Noun() const { return noun_; }
  bool Full() const { return count_ >= Capacity; }
  // Record i, 1 <= i <= capacity.
  Rec& operator[](int i) { return Data()[Index(i)]; }
  const Rec& operator[](int i) const { return Data()[Index(i)]; }
  Rec& Last() { return (*this)[count_]; }
  const Rec& Last() const { return (*this)[count_]; }

  // The one place where a table grows: refuses when full (the table stays as
  // it was), otherwise raises the counter and returns the new record, zeroed.
  Rec& Append() {
    if (Full()) {
      throw CapacityError("Výkres už má největší možný počet " + std::string(noun_) + " (" +
                          std::to_string(Capacity) + ").");
    }
    if (keeper_) keeper_->Keep(&Data()[count_], sizeof(Rec));
    ++count_;
    if (used_ < count_) used_ = count_;
    Last() = Rec{};
    return Last();
  }
  // Record i, 1 <= i <= Count(), about to be changed in place: an open
  // transaction keeps it as it is.
  Rec& Change(int i) {
    Rec& rec = (*this)[i];
    if (keeper_) keeper_->Keep(&rec, sizeof(Rec));
    return rec;
  }
  void DropLast() {
    if (count_ > 0) --count_;
  }
  // Removes record i and moves the later records down, keeping their order.
  void RemoveAt(int i) {
    if (i < 1 || i > count_) return;
    if (keeper_) keeper_->Keep(&(*this)[i], static_cast<std::size_t>(count_ - i + 1) * sizeof(Rec));
    for (int k = i; k < count_; ++k) (*this)[k] = (*this)[k + 1];
    --count_;
  }
  void Clear() { count_ = 0; }
  // For the file reader, which checks the value before and then writes the
  // first n rows.
  void SetCount(int n) {
    count_ = n;
    if (used_ < n) used_ = n;
  }
  Rec* Data() { return reinterpret_cast<Rec*>(bytes_); }
  const Rec* Data() const { return reinterpret_cast<const Rec*>(bytes_); }

 private:
  friend class DocumentTransaction;
  static std::size_t RowBytes(int rows) { return static_cast<std::size_t>(rows) * sizeof(Rec); }
  static std::size_t Index(int i) {
    if (i < 1 || i > Capacity) throw std::out_of_range("Table: row out of range");
    return static_cast<std::size_t>(i - 1);
  }

  const char* noun_;
  std::int32_t count_ = 0;
  // The high-water mark: it never goes down, so that a row a later
  // operation wrote above the counter is still compared and put back.
  std::int32_t used_ = 0;
  // The records, packed one after another (they are trivially copyable and
  // have no alignment): zeroed when the table is made, but only the rows up
  // to used_ when it is copied.
  std::byte bytes_[sizeof(Rec) * Capacity];
  // Where changes to existing records go while a transaction is open.
  ChangeKeeper* keeper_ = nullptr;
  static_assert(std::is_trivially_copyable_v<Rec> && alignof(Rec) == 1);
};

struct Document;

// Appends to a line's or a plane's embedded list; refuses when it is full.
// A list of a record of doc is kept for an open transaction.
TPointRec& AppendOnPoint(Document& doc, TLineRec& line, const TPointRec& point);
TPointRec& AppendOnPoint(Document& doc, TPlaneRec& plane, const TPointRec& point);
TLineRec& AppendOnLine(Document& doc, TPlaneRec& plane, const TLineRec& line);
// The same for a record of no document (one being put together).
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
  // What the open transaction must put back if it fails.
  ChangeKeeper Rollback;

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

// Makes an operation all or nothing: unless Commit() is called, the
// destructor puts the document back as it was, byte for byte. It keeps the
// table counters and the log's position at the start and, while it is open,
// the bytes of existing records before they are changed (tables and the
// embedded lists keep them themselves; a record changed in place is asked
// for with Table::Change), so its cost is what the operation changes, not
// the size of the drawing. Transactions nest; an inner one that commits
// leaves its changes to the outer one.
class DocumentTransaction {
 public:
  explicit DocumentTransaction(Document& doc);
  ~DocumentTransaction();
  DocumentTransaction(const DocumentTransaction&) = delete;
  DocumentTransaction& operator=(const DocumentTransaction&) = delete;
  void Commit();

 private:
  void Close();

  Document& doc_;
  std::array<std::int32_t, 8> counts_{};
  std::size_t kept_ = 0;  // the keeper's saved bytes before this transaction
  ActionJournal::Mark log_;
  bool closed_ = false;
  // In a checking build, the whole document, to prove the roll-back exact.
  std::unique_ptr<Document> check_;
};

// Whether transactions prove their roll-backs against a copy of the whole
// document: in a build without NDEBUG or with TEKRA_CHECK_DOCUMENT, or when
// the environment variable TEKRA_CHECK_DOCUMENT is set to something other
// than 0 (as the tests do).
bool CheckingRollbacks();

// Runs an operation and turns the error that abandons it into its refusal:
// a CommandError's own message, kUnexpectedError for any other exception.
Refused RefusalOnError(const std::function<Refused()>& operation);

// Runs an operation on the document all or nothing: when it refuses or an
// error abandons it (see RefusalOnError), the document is put back as it was.
Refused AllOrNothing(Document& doc, const std::function<Refused()>& operation);

}  // namespace tekra
