#include "program/step_command.h"

#include "constructions/continue_construction.h"
#include "constructions/new_records.h"
#include "constructions/step_texts.h"
#include "document/names.h"
#include "document/shown_names.h"
#include "program/commit.h"
#include "program/redraw.h"

namespace tekra {

std::optional<std::string> RenamedText(const Document& doc,
                                       const std::vector<RenamedRecord>& renamed) {
  std::vector<const RenamedRecord*> shown;
  for (const RenamedRecord& r : renamed) {
    // A helper the construction took out again is no longer to be read.
    if (FindPoint(doc, r.given) || FindLine(doc, r.given) || FindCircle(doc, r.given))
      shown.push_back(&r);
  }
  if (shown.empty()) return std::nullopt;
  if (shown.size() == 1)
    return "Jméno " + ShownName(shown[0]->wanted) + " již existuje, konstrukce použila " +
           ShownName(shown[0]->given) + ".";
  std::string text = "Jména již existují, konstrukce použila jiná: ";
  for (std::size_t k = 0; k < shown.size(); ++k) {
    if (k > 0) text += ", ";
    text += ShownName(shown[k]->wanted) + " → " + ShownName(shown[k]->given);
  }
  return text + ".";
}

void ShowStepState(Program& program) {
  StepChanges& changes = program.step.changes;
  if (const auto text = RenamedText(program.doc(), changes.renamed))
    program.Say().Information(*text);
  // A playback that begins locks the commands through the step state
  // itself; one that ends gives back what it locked.
  if (changes.ended) program.offers.PlaybackEnded();
  switch (changes.records) {
    case ConstructionRecords::Unchanged:
      break;
    case ConstructionRecords::Added:
      program.offers.ConstructionRecords(true);
      break;
    case ConstructionRecords::Gone:
      program.offers.ConstructionRecords(false);
      break;
    case ConstructionRecords::Recount:
      program.offers.ConstructionRecords(AnyConstructionRecord(program.doc()));
      break;
  }
  changes = StepChanges{};
  // A construction is one command for undo from its start to its end.
  if (!program.step.waiting) program.doc().ActionLog.EndCommand();
  UpdateCommands(program);
}

ScreenWork StepCommand(Program& program) {
  const CommandScope command(program);
  StepState& step = program.step;
  step.topic.performed = 0;
  if (step.phase == 0) {
    EndWaiting(step);
    ShowStepState(program);
    return ScreenWork::Repaint();
  }
  // A phase may take objects out again; the windows are repainted from
  // white afterwards. What the phase copies from the records it finds them
  // marked as erased, as the erase before a redraw leaves them.
  StoreShown(program.doc(), 0);
  ++step.phase;
  const Refused failed = AllOrNothing(program.doc(), step, [&] {
    ContinueConstruction(program.doc(), program.step);
    return Refused{};
  });
  if (failed) {
    step.phase = 0;
    EndWaiting(step);
    program.Say().Error(failed->message);
  } else {
    // A playback that ended has run its last phase.
    step.topic.performed = step.waiting ? step.phase : PhaseCount(step.kind, step.topic.drive);
  }
  ShowStepState(program);
  return ScreenWork::Repaint();
}

}  // namespace tekra
