// The state of one running program: the document, the command state of the
// main window and the default names. The shell owns one; tests build their own.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "constructions/step_state.h"
#include "document/document.h"
#include "drawing/view.h"
#include "program/command_rule.h"
#include "program/command_state.h"
#include "program/commit.h"
#include "program/default_names.h"
#include "program/messages.h"
#include "program/object_rows.h"
#include "program/removal_history.h"
#include "program/reported_lines.h"

namespace tekra {

// An object that waits for a click in the drawing window: the point of the
// point dialog's "Kurzorem", or a segment of given size with its new end
// point. Nothing of it is in the document until the click completes it.
struct Placement {
  // The new point as it will be stored, but for its place.
  TPointRec point{};
  // The segment the point ends, in the segment dialog's size modes.
  std::optional<TSegmentRec> segment;
  // The point's name as typed, for the offered letter.
  std::string typedName;
};

struct Program {
  std::unique_ptr<Document> document = NewDocument();
  CommandState commands;
  // What earlier commands made available; UpdateCommands sets the commands
  // from it and the rest of the program's state.
  CommandOffers offers;
  DefaultNames names;
  ViewState view;
  View3DState view3d;
  // Lines already reported as perpendicular to the projection plane.
  ReportedLines reportedLines;
  // The step-by-step construction: its kind, phase and arguments (which
  // outlive it), and whether it waits for the step command.
  StepState step;
  // What the next click in the drawing window completes, if anything.
  std::optional<Placement> placement;
  // The object chosen in the object list, drawn highlighted in both
  // windows until the choice changes.
  std::optional<ObjectRef> highlight;
  // Whether the drawing has changes that no file holds: the commit after
  // every command that changed the document sets it; saving, opening and a
  // new drawing clear it. View commands and redraws leave it alone.
  bool unsaved = false;
  // The command that runs, for its commit (see CommandScope).
  RunningCommand command;
  // Called just before a construction starts (the shell keeps a recovery
  // copy of the drawing then); may be empty.
  std::function<void()> beforeConstruction;
  // What the removing commands took away, for "Obnov smazané".
  RemovalHistory removed;

  // Where messages go: message boxes in the shell, standard error on the
  // command line, a recorder in tests. Never null.
  Messages* messages = &silent;

  Document& doc() { return *document; }
  Messages& Say() { return *messages; }
  void ConstructionStarts() {
    if (beforeConstruction) beforeConstruction();
  }

 private:
  NullMessages silent;
};

// The open command after the file dialog: resets the document, reads the file
// and, when it was read, enables the commands that apply to a loaded drawing,
// except undo: the log of the read drawing is empty. The result is the error
// message, or nothing.
std::optional<std::string> OpenDrawing(Program& program, const std::string& fileName);

// The save command after the file dialog: writes the drawing to the file;
// once it is written, nothing is unsaved. The result is the error message,
// or nothing.
std::optional<std::string> SaveDrawing(Program& program, const std::string& fileName);

}  // namespace tekra
