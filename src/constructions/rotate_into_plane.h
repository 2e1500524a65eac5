// Counter-rotation: a point P of the projection plane that is the rotated
// position of a point of plane ρ is taken back into ρ. The construction runs
// along the steepest line of ρ whose ground plan passes through P: that line
// is folded, P swings back onto the folded line, and the point found there
// is raised onto the steepest line.
#pragma once

#include <optional>
#include <string>

#include "constructions/new_records.h"
#include "constructions/phases.h"
#include "constructions/step_state.h"

namespace tekra {

// The steepest line of ρ whose ground plan passes through P's, with its base
// point in ρ above (or below) P and its direction turned to positive x; its
// trace point is not yet computed. Nothing when ρ has no trace line, or is
// perpendicular to the projection plane (no point of it lies above P, and
// its steepest lines are vertical).
std::optional<TLineRec> SteepestLineOver(const TPointRec& P, const TPlaneRec& rho);

// Takes P back into ρ under name (step kind 8). 1: the steepest line S
// ("s" + name, a construction object) with its trace point; 2: S folded to
// (S); 3: P swung back onto (S) at N ("(" + name + ")") with its arc; 4:
// the result R on S above N's foot, and the segment R N; 5: only R stays.
void RotatePointIntoPlane(Document& doc, StepState& state, TPointRec P, TPlaneRec rho,
                          std::string name, int style, DriveMode drive);

// The descriptions of the phases of RotatePointIntoPlane.
PhaseTexts RotateIntoPlanePhaseTexts();

}  // namespace tekra
