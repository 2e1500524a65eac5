// Folding: the vertical plane through a line is turned about the line's
// ground plan into the projection plane. A point A of the line lands at (A),
// perpendicular to the ground plan at the distance of A's elevation, so the
// folded line shows true lengths.
#pragma once

#include <string>

#include "constructions/new_records.h"
#include "constructions/phases.h"
#include "constructions/step_state.h"

namespace tekra {

// Where p lands when the vertical plane of a line of direction d is folded
// about the line's ground plan: to the left of d's ground plan for positive
// elevations, to the right for negative ones; Z is 0. Only d's direction
// matters. A vertical d has no ground plan to fold about; p's ground plan
// is returned (callers refuse such lines before).
Coords FoldPoint(const Coords& p, const TVector3& d);

// Folds the point P of line L (step kind 1). Phase 1 stores the folded
// point under name (as stored, Windows-1250) with style and, unless only
// the result is wanted at once, the fold segment from P; phase 2 takes the
// segment out and ends stepping. Names are the stored bytes.
void FoldPointOnLine(Document& doc, StepState& state, TPointRec P, TLineRec L, std::string name,
                     int style, DriveMode drive);

// A point of elevation 0 lies in the projection plane: it is its own
// folded (and rotated) image.
bool InProjectionPlane(const TPointRec& p);
// How many of L's points folding moves: those off the projection plane.
int FoldedPointCount(const TLineRec& L);

// Folds line L with the points recorded on it (step kind 3). Phase 1 folds
// every point off the projection plane to "(" + its name + ")" (made free
// when taken) with its fold segment; phase 2 stores the folded line under
// name, through the folded points and those of L in the projection plane;
// phase 3 takes the fold segments out.
void FoldLine(Document& doc, StepState& state, TLineRec L, std::string name, int style,
              DriveMode drive);

// The descriptions of the phases of FoldPointOnLine and FoldLine.
PhaseTexts FoldPointPhaseTexts();
PhaseTexts FoldLinePhaseTexts();

}  // namespace tekra
