// The action log: the names of the records that creating operations added, in
// the order they were added. Besides each name the log keeps which table the
// record went to, whether the record owns a derived record (a line its
// trace point, a plane its trace line) that was logged just before it, and
// the command that stored it, so that undo takes back everything one dialog
// OK or one construction stored at once. The log is never saved, so this
// extra knowledge costs nothing in the file.
#pragma once

#include <cstdint>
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
  // The command that stored the record; entries logged outside a command
  // each have a number of their own.
  std::uint32_t command = 0;

  bool operator==(const LogEntry&) const = default;
};

class ActionJournal {
 public:
  ActionJournal() = default;
  // A copy holds the entries and the command numbering, not what an open
  // transaction of the original keeps.
  ActionJournal(const ActionJournal& other);
  ActionJournal& operator=(const ActionJournal& other);

  void Append(std::string_view name, TableId table, bool ownsDerived = false);
  // The log as text: "$" followed by every name and "$".
  std::string Text() const;
  bool Empty() const { return entries_.empty(); }
  const std::vector<LogEntry>& Entries() const { return entries_; }
  std::optional<LogEntry> Last() const;
  // Removes the last entry; nothing when the log is empty.
  std::optional<LogEntry> PopEntry();
  // Removes the newest entry that names this record.
  bool RemoveNewest(TableId table, std::string_view name);
  // Empties the log; a command that was open ends with it.
  void Clear();

  // A command begins: what is logged until it ends is taken back at once.
  // A command begun inside another one belongs to the outer one.
  void BeginCommand();
  void EndCommand();
  bool InCommand() const { return depth_ > 0; }
  // The number of the newest command begun or logged; numbers only grow.
  std::uint32_t LastCommand() const { return lastCommand_; }
  // Makes everything logged by the commands numbered above `after` one
  // command, which undo takes back at once: the open command's, when it
  // began after `after` (what it logs later belongs to it too), else a new
  // one. Entries logged before keep their commands. Not inside a
  // transaction (a roll-back would not put the numbers back).
  void JoinCommandsAfter(std::uint32_t after);

  // How many entries were ever appended: it changes exactly when something
  // new was logged (a refused operation that puts the document back puts
  // this back too).
  std::uint64_t Appended() const { return appended_; }

  // Keeps the first `keep` entries and puts `tail` after them: a log put
  // back as it was before a removal.
  void Restore(std::size_t keep, const std::vector<LogEntry>& tail);

  // The log at the start of a transaction. From Keep() on, until the mark
  // is released or rolled back, every change to the entries is remembered
  // (what was appended, what was removed and where), at the cost of the
  // change; marks nest.
  struct Mark {
    std::size_t changes = 0;
    std::uint32_t lastCommand = 0, openCommand = 0;
    int depth = 0;
    std::uint64_t appended = 0;
  };
  Mark Keep();
  // The transaction of the mark succeeded: an outer one may still take its
  // changes back.
  void Release(const Mark& mark);
  // Puts the log back as it was at the mark.
  void RollBack(const Mark& mark);

 private:
  // One change to the entries while a mark is held: an entry appended, or
  // the entry removed from its position, or all entries replaced by others.
  struct Change {
    enum Kind { Appended, Removed, Replaced } kind;
    std::size_t position = 0;
    std::vector<LogEntry> before;  // the removed entry, or every entry replaced
  };
  void Note(Change change);
  void ReplacingAll();

  std::vector<LogEntry> entries_;
  std::uint32_t lastCommand_ = 0;
  std::uint32_t openCommand_ = 0;
  int depth_ = 0;
  std::uint64_t appended_ = 0;
  std::vector<Change> changes_;
  int marks_ = 0;
};

}  // namespace tekra
