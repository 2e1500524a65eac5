// Undo, delete construction and delete all as the main window's commands do
// them: the document changes, and what they offer follows what is left.
#pragma once

#include "document/action_log.h"

namespace tekra {

struct Program;

// The offers after the log changed: with the log empty, undo goes, and
// delete all and delete construction too unless records the log does not
// name remain. The commands follow.
void FollowLog(Program& program, const LogChange& change);

// Undo, and the commands follow the log.
void UndoLastAction(Program& program);
// Delete construction; its button goes off (the menu item keeps its state).
void DeleteConstruction(Program& program);
// Delete all; the commands that need an object go off and the offered names
// start again from A and a.
void DeleteAll(Program& program);

}  // namespace tekra
