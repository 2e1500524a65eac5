// Undo of the last creating action, removal of construction objects, and
// delete all. They change the document only and say what changed; the
// commands of the main window follow from that in the program layer.
#pragma once

#include <cstdint>
#include <string>

#include "document/document.h"

namespace tekra {

// What undo, delete construction or delete all left behind.
struct LogChange {
  // The tables whose records changed (removed, or taken out of a list).
  std::uint8_t tables = 0;
  // The log holds no entry now.
  bool logEmpty = false;
  // Some table other than the arcs still holds a record. Once the log is
  // empty these are records it does not name (those of an opened drawing).
  bool recordsLeft = false;

  void Mark(TableId t) { tables = static_cast<std::uint8_t>(tables | Bit(t)); }
  bool Changed(TableId t) const { return (tables & Bit(t)) != 0; }

 private:
  static std::uint8_t Bit(TableId t) {
    return static_cast<std::uint8_t>(1u << static_cast<int>(t));
  }
};

// Whether some table other than the arcs holds a record.
bool AnyRecords(const Document& doc);
// The log and the tables as they are now, no table marked: for an operation
// that took entries out of the log by other means.
LogChange LogStateOf(const Document& doc);

// Removes the last entry of the log and returns its name; the empty text when
// the log holds no entry.
std::string PopLogName(Document& doc);

// "Smaž poslední akci": removes the records of the last logged command,
// newest first (entries logged outside a command are a command each). An
// entry whose record no longer ends its table (it was removed since) is
// dropped; when a command has no record left, the command before it is
// undone instead. All arcs disappear.
LogChange UndoLastAction(Document& doc);

// "Smaž pomocnou konstrukci": removes every record of style 2 from Points,
// TracePoints, Segments, Lines and Circles, keeping the order of the rest,
// together with their log entries.
LogChange DeleteConstruction(Document& doc);

// "Smaž vše": every table and the log emptied.
LogChange DeleteAll(Document& doc);

}  // namespace tekra
