// What an operation changed in the tables and the action log, kept as the
// bytes it overwrote: enough to put the document back exactly as it was,
// at the cost of the changed bytes only (a document is several megabytes,
// most of it the embedded lists of planes and lines).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "document/document.h"

namespace tekra {

class DocumentPatch {
 public:
  // The way back from `after` to `before`.
  static DocumentPatch Between(const Document& before, const Document& after);

  // Puts `before` back on a document that is as `after` was: every changed
  // byte of the tables (counters included) and the log's entries.
  void Restore(Document& doc) const;

  // Nothing changed.
  bool Empty() const { return tables_.empty() && logTail_.empty() && logKept_ == logAfter_; }
  // The memory the patch holds.
  std::size_t Bytes() const;

 private:
  // Bytes of one table's storage that differed: where, how many, and what
  // they were (one buffer for all of them).
  struct Run {
    std::uint32_t offset;
    std::uint32_t length;
  };
  struct TableChange {
    TableId table;
    std::int32_t count;  // the counter before
    std::vector<Run> runs;
    std::vector<std::byte> bytes;
  };

  template <typename Rec, int N>
  void Compare(TableId id, const Table<Rec, N>& before, const Table<Rec, N>& after);
  template <typename Rec, int N>
  void Put(const TableChange& change, Table<Rec, N>& table) const;

  std::vector<TableChange> tables_;
  // The log entries both logs begin with, how many the later one holds, and
  // the earlier one's entries after them.
  std::size_t logKept_ = 0;
  std::size_t logAfter_ = 0;
  std::vector<LogEntry> logTail_;
};

}  // namespace tekra
