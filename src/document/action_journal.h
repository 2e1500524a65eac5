// The action log: the names of the records that creating operations added, in
// the order they were added. Besides each name the log keeps which table the
// record went to and whether the record owns a derived record (a line its
// trace point, a plane its trace line) that was logged just before it. The
// log is never saved, so this extra knowledge costs nothing in the file and
// lets undo remove exactly what was created.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tekra {

enum class TableId { Points, TracePoints, Segments, Lines, TraceLines, Planes, Circles, Arcs };

struct LogEntry {
  std::string name;  // exactly as stored (Windows-1250, planes with "&")
  TableId table;
  bool ownsDerived = false;
};

class ActionJournal {
 public:
  void Append(std::string_view name, TableId table, bool ownsDerived = false) {
    entries_.push_back({std::string(name), table, ownsDerived});
  }
  // The log as text: "$" followed by every name and "$".
  std::string Text() const;
  bool Empty() const { return entries_.empty(); }
  const std::vector<LogEntry>& Entries() const { return entries_; }
  std::optional<LogEntry> Last() const;
  // Removes the last entry; nothing when the log is empty.
  std::optional<LogEntry> PopEntry();
  // Removes the newest entry that names this record.
  bool RemoveNewest(TableId table, std::string_view name);
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
};

}  // namespace tekra
