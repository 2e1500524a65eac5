#include "program/edit_commands.h"

#include <memory>

#include "program/program.h"

namespace tekra {

namespace {

// Runs a removal and keeps what it changed for "Obnov smazané".
template <typename Remove>
void Kept(Program& program, const Remove& remove) {
  const auto before = std::make_unique<Document>(program.doc());
  const CommandOffers offers = program.offers;
  const DefaultNames names = program.names;
  remove();
  program.removed.Keep(*before, program.doc(), offers, names);
}

}  // namespace

void FollowLog(Program& program, const LogChange& change) {
  if (change.logEmpty) {
    CommandOffers& o = program.offers;
    o.undo = false;
    // The objects of an opened drawing are in no log: while they are there,
    // there is still something to delete.
    if (!change.recordsLeft) {
      o.deleteAll = false;
      o.ConstructionRecords(false);
    }
  }
  UpdateCommands(program);
}

void UndoLastAction(Program& program) {
  program.unsaved = true;
  LogChange change;
  Kept(program, [&] { change = UndoLastAction(program.doc()); });
  FollowLog(program, change);
}

void DeleteConstruction(Program& program) {
  program.unsaved = true;
  Kept(program, [&] { DeleteConstruction(program.doc()); });
  program.offers.constructionButton = false;
  UpdateCommands(program);
}

void DeleteAll(Program& program) {
  program.unsaved = true;
  Kept(program, [&] { DeleteAll(program.doc()); });
  const DrawingMode modeButton = program.offers.modeButton;
  program.offers = CommandOffers{};
  program.offers.modeButton = modeButton;
  program.names.Reset();
  UpdateCommands(program);
}

bool BringBackRemoved(Program& program) {
  auto step = program.removed.TakeNewest(program.doc());
  if (!step) return false;
  step->patch.Restore(program.doc());
  program.unsaved = true;
  const DrawingMode modeButton = program.offers.modeButton;
  program.offers = step->offers;
  program.offers.modeButton = modeButton;
  program.names = step->names;
  UpdateCommands(program);
  return true;
}

}  // namespace tekra
