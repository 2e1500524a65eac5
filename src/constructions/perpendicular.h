// The perpendicular from a point to a plane, constructed in the plan: the
// line s through the point along the plane's lines of steepest slope, a
// principal line h of the plane, s and the point folded about the ground
// plan of s, the folded perpendicular meeting the folded s in the folded
// foot, and finally the perpendicular with its foot and its trace point.
#pragma once

#include <optional>
#include <string>

#include "constructions/phases.h"
#include "constructions/step_state.h"
#include "document/document.h"
#include "document/refusal.h"

namespace tekra {

// Why the perpendicular from A to rho under the name n (as stored,
// Windows-1250) cannot be constructed driven so, in Czech, or
// nothing: rho without a trace line (its perpendicular would stand
// vertical, and there is no ground plan to fold about) or standing
// perpendicular to the projection plane (its normal would be parallel to
// the projection plane and have no trace point), rho with neither points
// nor lines, a name the construction would leave in the tables twice, or
// too little room in a table for any of its phases.
std::optional<std::string> PerpendicularRefusal(const Document& doc, const TPointRec& A,
                                                const TPlaneRec& rho, const std::string& n,
                                                DriveMode drive);

// Performs phase Document::StepNumber of the construction (step kind 6) for
// the point A, the plane rho and the perpendicular's name n (as stored):
// 1 the line s ("s" + n, a construction object) through A, its ground plan
//   perpendicular to rho's trace line, along rho's steepest lines;
// 2 the principal line h of rho through its first point ("h(" + elevation +
//   ")" + rho's stored name, a construction object), or a copy of rho's
//   first line when rho has no points, and the point "P1" of h above the
//   ground plan of s;
// 3 P1 folded about s to "(P1)", with its fold segment;
// 4 the folded slope line "(" + s's name + ")" through the trace of the
//   slope line and (P1);
// 5 A folded about s to "(" + A's name + ")", with its fold segment;
// 6 the folded perpendicular "(" + n + ")" and the folded foot
//   "(Rs" + n + ")" on the folded slope line;
// 7 the perpendicular n along the normal of rho with its foot "Rs" + n and
//   its trace point "P" + n, all of the given style, and the segment from
//   the folded foot to the foot (not when only the result is wanted at
//   once: then this phase is the only one);
// 8 (only the result wanted, step by step) everything but the
//   perpendicular, its foot and its trace point taken out again, with
//   their log entries; the perpendicular takes the place of s.
// Every record is logged when it is stored. Refused input
// (PerpendicularRefusal) is never passed.
void PerpendicularToPlane(Document& doc, StepState& state, TPointRec A, TPlaneRec rho,
                          std::string n, int style, DriveMode drive);

// The construction as the line dialog's "K rovině" drives it, for the
// perpendicular from A to rho named n (as stored): checks (a refusal changes
// nothing), then every phase at once, only the result ("Jen výsledek"), or
// the first phase with the construction left waiting for the step command
// ("Krok po kroku"). Whichever way, what remains in the end is the
// perpendicular n with its one trace point "P" + n and its foot "Rs" + n,
// all logged, so that undo removes exactly them (and the helper objects of
// the construction with them when they stay). Should an error abandon it,
// the document and the step state stay as they were and nothing waits.
Refused RunPerpendicularToPlane(Document& doc, StepState& state, const TPointRec& A,
                                const TPlaneRec& rho, const std::string& n, int style,
                                DriveMode drive);

// The descriptions of the phases of PerpendicularToPlane.
PhaseTexts PerpendicularPhaseTexts();

}  // namespace tekra
