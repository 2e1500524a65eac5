// The one rule that decides which commands of the main window are available.
// Every command changes the program's state and then calls UpdateCommands;
// nothing else enables or disables a button or a menu item.
#pragma once

#include "program/command_state.h"

namespace tekra {

struct Program;

// What earlier commands have made available. A creation offers undo and
// delete all, a line or a plane offers folding and intersections, a record
// of construction style offers its deletion; undo, the deletes and opening a
// drawing take offers back, and the end of a step-by-step playback gives
// back everything it locked.
struct CommandOffers {
  bool undo = false;
  bool deleteAll = false;
  // "Smaž pomocnou konstrukci": its button and its menu item, which delete
  // construction switches apart (only the button goes off).
  bool constructionButton = false;
  bool constructionItem = false;
  bool intersection = false;
  bool foldRotate = false;
  // The mode whose button was pressed last (a mode menu item puts its
  // button down without the button's command).
  DrawingMode modeButton = DrawingMode::Normal;

  // Everything a finished step-by-step playback gives back.
  void PlaybackEnded();
  // Construction records were stored (true) or are all gone (false).
  void ConstructionRecords(bool any) { constructionButton = constructionItem = any; }
};

// What the rule reads from the program's state.
struct CommandFacts {
  // A step-by-step construction waits for the step command: the object and
  // editing commands are locked until it ends.
  bool waiting = false;
  bool axesShown = true;
  // The unit can still be reduced.
  bool unitAboveSmallest = true;
  // Something removed can be brought back ("Obnov smazané").
  bool redo = false;
  // A point or segment waits for its click; undo gives it up.
  bool placementWaiting = false;
  CommandOffers offers;
};

// Sets every control of the main window from the facts.
void ApplyCommandRule(const CommandFacts& facts, CommandState& commands);

// The facts of the running program.
CommandFacts FactsOf(const Program& program);

// ApplyCommandRule(FactsOf(program), program.commands).
void UpdateCommands(Program& program);

}  // namespace tekra
