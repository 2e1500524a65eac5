#include "program/edit_commands.h"

#include <memory>

#include "document/action_log.h"
#include "program/commit.h"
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

void UndoLastAction(Program& program) {
  const CommandScope command(program, CommandScope::Removing);
  Kept(program, [&] { UndoLastAction(program.doc()); });
}

void DeleteConstruction(Program& program) {
  const CommandScope command(program, CommandScope::Removing);
  Kept(program, [&] { DeleteConstruction(program.doc()); });
  // The button goes off; the menu item stays.
  program.offers.constructionButton = false;
}

void DeleteAll(Program& program) {
  const CommandScope command(program, CommandScope::Removing);
  Kept(program, [&] { DeleteAll(program.doc()); });
  // A fresh start: nothing offered but the mode, the first letters again.
  const DrawingMode modeButton = program.offers.modeButton;
  program.offers = CommandOffers{};
  program.offers.modeButton = modeButton;
  program.names.Reset();
}

bool BringBackRemoved(Program& program) {
  const CommandScope command(program);
  auto step = program.removed.TakeNewest(program.doc());
  if (!step) return false;
  step->patch.Restore(program.doc());
  // The offers and letters as they were before the removal.
  const DrawingMode modeButton = program.offers.modeButton;
  program.offers = step->offers;
  program.offers.modeButton = modeButton;
  program.names = step->names;
  return true;
}

}  // namespace tekra
