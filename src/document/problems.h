// The rules a document keeps between commands, checked: what the tests run
// after every operation and a debug build after every command.
#pragma once

#include <string>
#include <vector>

#include "document/document.h"

namespace tekra {

// Every broken rule as a plain English sentence naming the record; empty when
// the document is sound. The rules:
// - every counter is within its table's capacity, every embedded list's count
//   within the list's;
// - every log entry names a record of the table it names, and arcs are never
//   logged;
// - a line or plane logged as owning its trace record has that record in
//   TracePoints or TraceLines;
// - every point listed on a line or in a plane, and every line listed in a
//   plane (with the points listed on it), is a record of Points or
//   TracePoints, Lines or TraceLines: same name, same place; a line may also
//   list its own base point.
// The lists are checked for the lines and planes the log names. Records that
// it does not name come from a drawing file, whose lists may still hold
// copies of points that an undo of the program that wrote it removed.
std::vector<std::string> DocumentProblems(const Document& doc);

// The problems one to a line, for a test's failure or a debug report.
std::string ProblemsText(const std::vector<std::string>& problems);

}  // namespace tekra
