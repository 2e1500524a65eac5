// The intersection of two planes whose trace lines are parallel, constructed
// by a common vertical section: a line of steepest slope in each plane, both
// in one vertical plane, folded about their common ground plan; the folded
// lines meet in the folded position of a point common to both planes, and
// the intersection line passes through that point parallel to the traces.
#pragma once

#include <optional>
#include <string>

#include "program/creation.h"
#include "program/program.h"

namespace tekra {

// Why the intersection of p1 and p2 under the name n (as stored) cannot be
// constructed, in Czech, or nothing: parallel planes, a plane standing
// perpendicular to the projection plane, a plane that has neither the point
// nor the line the construction starts from, a name it would store twice, or
// too little room in a table for any of its phases.
std::optional<std::string> PlanesIntersectionRefusal(const Document& doc, const TPlaneRec& p1,
                                                     const TPlaneRec& p2, const std::string& n);

// Performs phase Document::StepNumber of the construction (step kind 7).
void PlanesIntersection(Program& program, TPlaneRec p1, TPlaneRec p2, std::string n, int style,
                        bool ro, bool step);

// The intersection dialog's "Rovin" when the traces were found parallel,
// for the planes at indices i1 and i2 of Planes: checks (a refusal changes
// nothing), then every phase at once, the result line alone ("Jen
// výsledek", logged and listed in both planes like any intersection line),
// or the first phase with the step command made available ("Krok po
// kroku"). n is as typed (UTF-8). Does not repaint.
Refused StartPlanesIntersection(Program& program, int i1, int i2, const std::string& n, int style,
                                bool ro, bool step);

}  // namespace tekra
