/*
 * Keeps the point that waits for a click in program.placement and either drops it or stores it. A
 * placement is pending only while the click mode is PlacePoint or ChooseSide and program.placement
 * has a value. Cancelling clears both and refreshes the commands only when a placement was
 * waiting. CompletePlacement moves the waiting point out first, so a refused store also leaves
 * nothing waiting.
 */
#include "program/placement.h"

#include "document/refusal_texts.h"
#include "document/shown_names.h"
#include "program/command_rule.h"
#include "program/commit.h"
#include "program/create_point.h"
#include "program/creation.h"

namespace tekra {

namespace {

bool Waiting(ClickMode mode) {
  return mode == ClickMode::PlacePoint || mode == ClickMode::ChooseSide;
}

}  // namespace

bool PlacementPending(const Program& program) {
  return Waiting(program.view.clickMode) && program.placement.has_value();
}

bool CancelPendingPlacement(Program& program) {
  // Whether a placement waited depends on placement alone, so one left under another click mode is
  // still cleared and reported.
  const bool waiting = program.placement.has_value();
  program.placement.reset();
  ViewState& v = program.view;
  if (Waiting(v.clickMode)) v.clickMode = ClickMode::None;
  if (waiting) UpdateCommands(program);
  return waiting;
}

bool CompletePlacement(Program& program, const TPointRec& placed) {
  const CommandScope command(program);
  if (!program.placement) return false;
  const Placement waiting = std::move(*program.placement);
  program.placement.reset();
  Document& doc = program.doc();
  // The records go in as the OK used to store them: the segment first, then
  // its end point, logged in that order.
  const Refused refused = RunCreation(doc, [&]() -> Refused {
    // A name taken since OK refuses the whole creation before either record is appended.
    if (FindPoint(doc, placed.Name.Bytes()))
      return NameTaken(ShownName(placed.Name.View()), Field::None);
    if (waiting.segment) {
      TSegmentRec& S = doc.Segments.Append();
      S = *waiting.segment;
      S.B = placed;
      doc.ActionLog.Append(S.Name.View(), TableId::Segments);
    }
    TPointRec& P = doc.Points.Append();
    P = placed;
    doc.ActionLog.Append(P.Name.View(), TableId::Points);
    return std::nullopt;
  });
  if (refused) {
    program.Say().Error(refused->message);
    return false;
  }
  // Only a lone point moves the offered point letter on; the end point of a segment does not.
  if (!waiting.segment) AdvancePointLetter(program, waiting.typedName);
  return true;
}

}  // namespace tekra
