// Undo of the last creating action, removal of construction objects, and
// delete all.
#pragma once

#include <string>

#include "document/document.h"
#include "program/command_state.h"
#include "program/default_names.h"

namespace tekra {

// Removes the last entry of the log and returns its name; the empty text when
// the log holds no entry.
std::string PopLogName(Document& doc);

// "Smaž poslední akci": removes the records of the last logged action. An
// entry whose record no longer ends its table (it was removed since) is
// dropped and the action before it is undone instead. All arcs disappear.
void UndoLastAction(Document& doc, CommandState& commands);

// After the log lost its last entry: undo goes off, and delete all and delete
// construction too unless records the log does not name remain.
void LogEmptied(const Document& doc, CommandState& commands);

// "Smaž pomocnou konstrukci": removes every record of style 2 from Points,
// TracePoints, Segments, Lines and Circles, keeping the order of the rest,
// together with their log entries.
void DeleteConstruction(Document& doc, CommandState& commands);

// "Smaž vše".
void DeleteAll(Document& doc, CommandState& commands, DefaultNames& names);

}  // namespace tekra
