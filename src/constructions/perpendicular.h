// The perpendicular from a point to a plane, constructed in the plan: the
// line s through the point along the plane's lines of steepest slope, a
// principal line h of the plane, s and the point folded about the ground
// plan of s, the folded perpendicular meeting the folded s in the folded
// foot, and finally the perpendicular with its foot and its trace point.
#pragma once

#include <optional>
#include <string>

#include "program/creation.h"
#include "program/program.h"

namespace tekra {

// Why the perpendicular from A to rho under the name n (as stored,
// Windows-1250) cannot be constructed, in Czech, or nothing: rho without a
// trace line or standing perpendicular to the projection plane (its normal
// would be parallel to the projection plane and have no trace point), rho
// with neither points nor lines, a name the construction would store twice,
// or too little room in a table for any of its phases.
std::optional<std::string> PerpendicularRefusal(const Document& doc, const TPointRec& A,
                                                const TPlaneRec& rho, const std::string& n);

// Performs phase Document::StepNumber of the construction (step kind 6) for
// the point A, the plane rho and the perpendicular's name n (as stored).
// The line dialog has prepared the slot Lines[LineCount] for it.
void PerpendicularToPlane(Program& program, TPointRec A, TPlaneRec rho, std::string n, int style,
                          bool ro, bool step);

// The line dialog's "K rovině": checks (a refusal changes nothing), prepares
// the slot and drives the construction: every phase at once, only the result
// ("Jen výsledek"), or the first phase with the step command made available
// for the others ("Krok po kroku"). Whichever way, what remains in the end is
// the perpendicular n with its one trace point "P" + n and its foot
// "Rs" + n, all logged, so that undo removes exactly them (and the helper
// objects of the construction with them when they stay). Does not repaint.
// n is as typed (UTF-8).
Refused StartPerpendicularToPlane(Program& program, const TPointRec& A, const TPlaneRec& rho,
                                  const std::string& n, int style, bool ro, bool step);

}  // namespace tekra
