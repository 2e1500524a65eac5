// Trace points and trace lines: where a line pierces a plane, where the
// ground plans of two lines cross, and where two planes meet. With the
// projection plane as the second operand these are a line's trace point and
// a plane's trace line.
#pragma once

#include <string_view>

#include "document/document.h"
#include "program/messages.h"

namespace tekra {

// The point where line L pierces the plane E (only E's Base, U and V are
// read), coordinates rounded to hundredths, Shown 0. A line parallel to E —
// also one that has no direction, or that E's own directions do not span —
// gives a record whose only content is the Name "+".
//
// With registerTrace the point becomes L's trace point: it is appended to
// doc.TracePoints (a full table throws CapacityError and leaves the document
// as it was), its Z is 0 and its Name "P" + L's name, cut to 15 characters.
// The caller completes the stored record (Shown, Style) and logs it.
TPointRec LineTracePoint(Document& doc, const TLineRec& L, const TPlaneRec& E, bool registerTrace);

// The point of L1 above (or below) the crossing of the ground plans of L1 and
// L2, coordinates rounded to hundredths; Z is 0 with zeroZ. When the ground
// plans are parallel the crossing is looked for in the (x, z) or (y, z)
// views instead, which finds the meeting point of two lines in one vertical
// plane; when no view has a crossing (parallel lines, lines without
// direction) the result's Name is "+" and its coordinates are 0. Otherwise the
// Name is empty: the caller names the point. Skew lines are not detected.
TPointRec LineIntersection(const TLineRec& L1, const TLineRec& L2, bool zeroZ);

// The line in which the planes E1 and E2 meet. Its Base is the meeting point
// for λ = 0 and its Dir is rounded to thousandths.
//
// Parallel planes (and planes whose directions do not span a plane) get the
// information message "Rovina <E1> je rovnoběžná s rovinou <E2>!" and a
// result named "+".
//
// With registerTrace the result is E1's trace line (E2 being the projection
// plane): Dir.Z 0, Dir oriented to positive x, Name "p" + E1's stored name,
// appended to doc.TraceLines (CapacityError when full, document unchanged)
// and logged. It lies in the projection plane, so its Trace is named "+".
//
// Without it the result is an intersection line named lineName, and its
// trace point is computed with registration (so named "P" + lineName and
// appended to doc.TracePoints) unless the line is horizontal.
TLineRec PlaneIntersection(Document& doc, Messages& messages, const TPlaneRec& E1,
                           const TPlaneRec& E2, bool registerTrace, std::string_view lineName = {});

}  // namespace tekra
