/*
 * Records, between two documents, the bytes of each table's storage that differ and the part of
 * the action logs they share, so the later document can be turned back into the earlier one.
 * Between walks the eight tables in turn. Compare collects each table's changed byte runs with
 * their earlier values and the earlier counter. Between then finds how many leading log entries
 * match and keeps the earlier log's remaining entries. Restore writes those bytes back through
 * Put, sets each listed table's counter and hands the kept length and tail to the log.
 */
#include "document/document_patch.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace tekra {

namespace {

// Differences closer than this are kept as one run: a run's own bookkeeping
// costs about as much.
constexpr std::size_t kJoinGap = 8;

template <typename Fn>
void ForEachTable(Fn&& fn) {
  // Between walks the tables in this fixed order; Restore follows the order in tables_, which is
  // the same.
  for (TableId id : {TableId::Points, TableId::TracePoints, TableId::Segments, TableId::Lines,
                     TableId::TraceLines, TableId::Planes, TableId::Circles, TableId::Arcs})
    fn(id);
}

// Calls fn with the table of this kind in each document.
template <typename Doc1, typename Doc2, typename Fn>
void WithTables(TableId id, Doc1& a, Doc2& b, Fn&& fn) {
  switch (id) {
    case TableId::Points:
      return fn(a.Points, b.Points);
    case TableId::TracePoints:
      return fn(a.TracePoints, b.TracePoints);
    case TableId::Segments:
      return fn(a.Segments, b.Segments);
    case TableId::Lines:
      return fn(a.Lines, b.Lines);
    case TableId::TraceLines:
      return fn(a.TraceLines, b.TraceLines);
    case TableId::Planes:
      return fn(a.Planes, b.Planes);
    case TableId::Circles:
      return fn(a.Circles, b.Circles);
    case TableId::Arcs:
      return fn(a.Arcs, b.Arcs);
  }
}

}  // namespace

// Offsets count from the start of the table's storage, so row r begins at r * sizeof(Rec). Runs
// never cross a record boundary.
template <typename Rec, int N>
void DocumentPatch::Compare(TableId id, const Table<Rec, N>& before, const Table<Rec, N>& after) {
  static_assert(std::is_trivially_copyable_v<Rec>);
  const auto* was = reinterpret_cast<const std::byte*>(before.Data());
  const auto* is = reinterpret_cast<const std::byte*>(after.Data());
  TableChange change{id, before.Count(), {}, {}};
  // The rows up to the earlier high-water mark: the ones the earlier
  // document can show again (its counter is no higher), and the later one's
  // high-water mark is no lower when it comes from the earlier one.
  const int rows = std::min(before.Used(), after.Used());
  for (std::size_t r = 0; r < static_cast<std::size_t>(rows); ++r) {
    const std::size_t begin = r * sizeof(Rec);
    const std::size_t end = begin + sizeof(Rec);
    // Records whose bytes are all equal are skipped whole before the byte-by-byte walk.
    if (std::memcmp(was + begin, is + begin, sizeof(Rec)) == 0) continue;
    std::size_t i = begin;
    while (i < end) {
      if (was[i] == is[i]) {
        ++i;
        continue;
      }
      // A run of changed bytes, ended by kJoinGap equal ones (or the record).
      std::size_t last = i;
      std::size_t j = i + 1;
      // With kJoinGap 8, changed bytes at offsets 10 and 15 become one run of 6 bytes, since 15 -
      // 10 <= 8. Changed bytes at 10 and 20 give two runs of 1, because the scan stops at 19.
      while (j < end && j - last <= kJoinGap) {
        if (was[j] != is[j]) last = j;
        ++j;
      }
      const std::size_t length = last + 1 - i;
      change.runs.push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(length)});
      // The earlier document's bytes are stored, since the patch leads back to before.
      change.bytes.insert(change.bytes.end(), was + i, was + i + length);
      i = last + 1;
    }
  }
  // A table is listed only when some bytes or its counter changed.
  if (change.runs.empty() && before.Count() == after.Count()) return;
  change.runs.shrink_to_fit();
  change.bytes.shrink_to_fit();
  tables_.push_back(std::move(change));
}

template <typename Rec, int N>
void DocumentPatch::Put(const TableChange& change, Table<Rec, N>& table) const {
  auto* to = reinterpret_cast<std::byte*>(table.Data());
  std::size_t from = 0;
  // The runs consume the shared buffer in order, each starting where the previous one ended.
  for (const Run& run : change.runs) {
    std::memcpy(to + run.offset, change.bytes.data() + from, run.length);
    from += run.length;
  }
  // SetCount raises the high-water mark when needed but never lowers it.
  table.SetCount(change.count);
}

DocumentPatch DocumentPatch::Between(const Document& before, const Document& after) {
  DocumentPatch patch;
  ForEachTable([&](TableId id) {
    WithTables(id, before, after, [&](const auto& b, const auto& a) { patch.Compare(id, b, a); });
  });
  const auto& was = before.ActionLog.Entries();
  const auto& is = after.ActionLog.Entries();
  std::size_t kept = 0;
  while (kept < was.size() && kept < is.size() && was[kept] == is[kept]) ++kept;
  patch.logKept_ = kept;
  patch.logAfter_ = is.size();
  patch.logTail_.assign(was.begin() + static_cast<std::ptrdiff_t>(kept), was.end());
  return patch;
}

void DocumentPatch::Restore(Document& doc) const {
  for (const TableChange& change : tables_) {
    // The same document is passed twice only to reach the table of the right kind.
    WithTables(change.table, doc, doc, [&](auto& table, auto&) { Put(change, table); });
  }
  doc.ActionLog.Restore(logKept_, logTail_);
}

std::size_t DocumentPatch::Bytes() const {
  std::size_t bytes = sizeof(*this);
  bytes += tables_.capacity() * sizeof(TableChange);
  for (const TableChange& change : tables_)
    bytes += change.runs.capacity() * sizeof(Run) + change.bytes.capacity();
  bytes += logTail_.capacity() * sizeof(LogEntry);
  for (const LogEntry& e : logTail_)
    if (e.name.capacity() > std::string().capacity()) bytes += e.name.capacity() + 1;
  return bytes;
}

}  // namespace tekra
