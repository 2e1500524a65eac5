// The one step that ends every command: what the command changed in the
// drawing decides whether the drawing has unsaved changes, what undo, delete
// all, delete construction, the intersections and folding offer, whether
// what was removed can still be brought back, and then the command rule.
// The commit reads the action journal and the tables against what they were
// when the command began, so it costs what the command changed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tekra {

struct Document;
struct Program;

// What the commit compares: how many entries the journal had ever appended
// and how many it holds, and the number of records in each table (in the
// order of TableId).
struct DrawingCounts {
  std::uint64_t appended = 0;
  std::size_t entries = 0;
  std::array<int, 8> records{};

  friend bool operator==(const DrawingCounts&, const DrawingCounts&) = default;
};

DrawingCounts DrawingCountsOf(const Document& doc);

// The command that runs: where it began, and whether it is one of the
// removing commands (undo, delete construction, delete all), which count as
// a change of the drawing even when there was nothing to remove.
struct RunningCommand {
  int depth = 0;
  DrawingCounts start;
  bool removal = false;
};

// A command from its start to its end: the commit runs when the scope ends.
// A command run inside another one (a creation inside the main window's
// command, a construction inside a creation) is part of it: only the
// outermost scope commits.
class CommandScope {
 public:
  enum Kind { Changing, Removing };
  explicit CommandScope(Program& program, Kind kind = Changing);
  ~CommandScope();
  CommandScope(const CommandScope&) = delete;
  CommandScope& operator=(const CommandScope&) = delete;

 private:
  Program& program_;
};

// Ends a command that began with the drawing at `start`:
// - something logged or removed, records added or taken away, or a removing
//   command: the drawing has unsaved changes;
// - records newly logged while no construction waits for its next step:
//   a point offers undo and delete all, a line or a plane these and the
//   intersections and folding, a segment or a circle the intersections;
//   a new record of construction style offers its deletion; and what was
//   removed before cannot be brought back any more;
// - an empty journal: nothing to undo; with no record left either, nothing
//   to delete;
// and the command rule sets the controls.
void CommitCommand(Program& program, const DrawingCounts& start, bool removal);

// The drawing as it is now is where the running command begins: an opened
// drawing is nothing the command changed.
void StartAfresh(Program& program);

}  // namespace tekra
