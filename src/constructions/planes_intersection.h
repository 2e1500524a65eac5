// The intersection of two planes whose trace lines are parallel, constructed
// by a common vertical section: a line of steepest slope in each plane, both
// in one vertical plane, folded about their common ground plan; the folded
// lines meet in the folded position of a point common to both planes, and
// the intersection line passes through that point parallel to the traces.
#pragma once

#include <optional>
#include <string>

#include "constructions/phases.h"
#include "constructions/step_state.h"
#include "document/document.h"
#include "document/refusal.h"

namespace tekra {

// Why the intersection of p1 and p2 under the name n (as stored) cannot be
// constructed, in Czech, or nothing: parallel planes (the kernel's own
// message), a plane without a trace line or standing perpendicular to the
// projection plane, traces that are not parallel, a plane that has neither
// the point nor a line the construction takes its points from, a name it
// would store twice, or too little room in a table or in a plane's lists.
// The whole construction is run on a copy of the document as well, so a
// step that could not be made shows here.
std::optional<std::string> PlanesIntersectionRefusal(const Document& doc, const TPlaneRec& p1,
                                                     const TPlaneRec& p2, const std::string& n);

// Performs phase Document::StepNumber of the construction (step kind 7).
// Phase 1 takes the planes as given and keeps them in StepArgs, the one with
// points first (alpha, SavedPlane; the other is beta, SavedPlane2); the
// later phases work with the kept copies whatever is passed.
// 1 the slope lines "s" + plane name with their trace points, both in the
//   vertical plane perpendicular to the traces: with points in alpha, through
//   its first point, and beta's through the point "R" + alpha's slope line
//   name where that vertical plane crosses the principal line of beta
//   through beta's first point (made as "h(" + elevation + ")" + name) or,
//   beta having no points, beta's last line that crosses it; without points
//   in either, on the guide line through alpha's base point, each through
//   the point "R" + its name on the first crossing line of its plane;
// 2 the last point of each slope line folded about their ground plan;
// 3 the folded slope lines and their meeting point "(R" + names + ")";
// 4 the common point "R" + names and the intersection line n through it
//   along alpha's trace, both listed in both planes in Planes;
// 5 (only the result wanted, step by step) everything but those two taken
//   out again, with their log entries.
// Arguments that describe no pair of planes it can work with (see
// PlanesIntersectionRefusal) make nothing.
void PlanesIntersection(Document& doc, StepState& state, TPlaneRec p1, TPlaneRec p2, std::string n,
                        int style, DriveMode drive);

// What the intersection dialog's construction came to: a refusal (which
// changed nothing), or, for parallel planes, the information that the
// intersection does not exist (nothing is stored), or neither.
struct IntersectionRun {
  Refused refused;
  std::optional<std::string> information{};
};

// The intersection dialog's "Rovin" when the traces were found parallel,
// for the planes at indices i1 and i2 of Planes, the line named n (as
// stored): every phase at once, the result line alone ("Jen výsledek": no
// construction; the line logged and listed in both planes like any
// intersection line, with its trace point when it has one), or the first
// phase with the construction left waiting for the step command ("Krok po
// kroku"). Should an error abandon it, the document and the step state stay
// as they were and nothing waits.
IntersectionRun RunPlanesIntersection(Document& doc, StepState& state, int i1, int i2,
                                      const std::string& n, int style, DriveMode drive);

// The descriptions of the phases of PlanesIntersection.
PhaseTexts PlanesIntersectionPhaseTexts();

}  // namespace tekra
