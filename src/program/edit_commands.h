// Undo, delete construction and delete all as the main window's commands do
// them: the document changes, and the editing commands follow what is left.
#pragma once

#include "document/action_log.h"
#include "program/command_state.h"
#include "program/default_names.h"

namespace tekra {

// The commands after the log changed: with the log empty, undo goes off, and
// delete all and delete construction too unless records the log does not
// name remain.
void FollowLog(const LogChange& change, CommandState& commands);

// Undo, and the commands follow the log.
void UndoLastAction(Document& doc, CommandState& commands);
// Delete construction; its button goes off (the menu item keeps its state).
void DeleteConstruction(Document& doc, CommandState& commands);
// Delete all; the commands that need an object go off and the offered names
// start again from A and a.
void DeleteAll(Document& doc, CommandState& commands, DefaultNames& names);

}  // namespace tekra
