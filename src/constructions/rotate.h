// Rotation: a line is turned about its trace point into the projection
// plane. Each point A of the line is folded to (A), and (A) swings about the
// trace point on an arc until it lies on the line's ground plan, at Ao.
#pragma once

#include <string>

#include "constructions/new_records.h"
#include "constructions/phases.h"
#include "constructions/step_state.h"

namespace tekra {

// Where p lands when line L is rotated about its trace point T into the
// projection plane: on the ray from T through p's ground plan, at the true
// distance of p from T (as folding shows it). Z is 0. A point whose ground
// plan is T itself stays at T.
Coords RotatePoint(const Coords& p, const TLineRec& L);

// The angle between the ground plans of u and v, 0 to π; 0 when they are
// perpendicular (or one of them has no ground plan).
long double PlanAngle(const TVector3& u, const TVector3& v);

// Rotates the point P of line L (step kind 2). Phase 1 folds P to
// "(" + P's name + ")" with its fold segment; phase 2 stores the rotated
// point under name with style and, unless only the result is wanted at
// once, the arc and the radius segment from the trace point; phase 3 takes
// the construction out and leaves the rotated point alone.
void RotatePointOnLine(Document& doc, StepState& state, TPointRec P, TLineRec L, std::string name,
                       int style, DriveMode drive);

// Rotates line L with its points (step kind 4): 1 folds the points, 2 the
// line, 3 rotates every point to its name + "o", 4 stores the rotated line
// under name, 5 leaves only the rotated points and line.
void RotateLine(Document& doc, StepState& state, TLineRec L, std::string name, int style,
                DriveMode drive);

// The descriptions of the phases of RotatePointOnLine and RotateLine.
PhaseTexts RotatePointPhaseTexts();
PhaseTexts RotateLinePhaseTexts();

}  // namespace tekra
