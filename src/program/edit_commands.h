// Undo, delete construction and delete all as the main window's commands do
// them, and the command that brings back what they removed: the document
// changes, and what they offer follows what is left.
#pragma once

namespace tekra {

struct Program;

// Undo of the last command, and the commands follow the log. What it
// removed can be brought back.
void UndoLastAction(Program& program);
// Delete construction; its button goes off (the menu item keeps its state).
// What it removed can be brought back.
void DeleteConstruction(Program& program);
// Delete all; the commands that need an object go off and the offered names
// start again from A and a. What it removed can be brought back.
void DeleteAll(Program& program);

// "Obnov smazané": the newest removal taken back, so that the tables, the
// log, the offers and the offered names are as they were before it (the
// mode keeps its button). Returns whether there was anything to bring back.
bool BringBackRemoved(Program& program);

}  // namespace tekra
