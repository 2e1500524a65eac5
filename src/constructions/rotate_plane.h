// Rotation of a plane about its trace line into the projection plane: every
// point of the plane is folded about its line of steepest slope and swung
// about that line's trace point onto its ground plan; the plane's lines and
// segments are rebuilt through the rotated points and show their true shape.
#pragma once

#include <optional>
#include <string>

#include "constructions/new_records.h"
#include "constructions/phases.h"
#include "constructions/step_state.h"

namespace tekra {

// Why plane E cannot be rotated in this document, in Czech, or nothing:
// E has no trace line or is perpendicular to the projection plane, has
// neither points nor lines, lists on a line a point it does not list itself,
// or the construction would not find room in a table.
std::optional<std::string> RotatePlaneRefusal(const Document& doc, const TPlaneRec& E);

// Rotates plane rho with its points, lines and segments (step kind 5). The
// phase is Document::StepNumber:
// 1 the slope line through every point, with its trace point; a line of the
//   plane without points gets a point of its own first ("R" + its name, or
//   "Ps1h" for the first principal line) and the slope line through it;
// 2 every point folded about its slope line to "(" + its name + ")";
// 3 the folded lines up to the first principal line, which folds into no
//   line; there the rotated points follow at once (phase 4);
// 4 every point rotated to its name + "o", with its arc and radius;
// 5 the rotated lines, their names + "o";
// 6 the segments between points of the plane rebuilt between the rotated
//   points;
// 7 (only the result wanted) everything but the rotated objects and the
//   points of phase 1 taken out again, with their log entries.
// Phases 3, 5 and 6 go on to the next phase themselves when they have
// nothing to show. Refused planes (RotatePlaneRefusal) are never passed.
void RotatePlane(Document& doc, StepState& state, TPlaneRec rho, int style, DriveMode drive);

// The descriptions of the phases of RotatePlane.
PhaseTexts RotatePlanePhaseTexts();

}  // namespace tekra
