#include "program/edit_commands.h"

#include "program/program.h"

namespace tekra {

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
  FollowLog(program, UndoLastAction(program.doc()));
}

void DeleteConstruction(Program& program) {
  program.unsaved = true;
  DeleteConstruction(program.doc());
  program.offers.constructionButton = false;
  UpdateCommands(program);
}

void DeleteAll(Program& program) {
  program.unsaved = true;
  DeleteAll(program.doc());
  const DrawingMode modeButton = program.offers.modeButton;
  program.offers = CommandOffers{};
  program.offers.modeButton = modeButton;
  program.names.Reset();
  UpdateCommands(program);
}

}  // namespace tekra
