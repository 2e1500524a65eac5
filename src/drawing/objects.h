// Drawing of the document's objects in the drawing window (and on the printed
// page): points with their cotated labels, segments, circles and ellipses,
// and the arcs of the fold and rotation constructions. Each routine draws one
// record in its colour, or in white when the record is not shown (which
// erases it). Lines are drawn by lines.h.
#pragma once

#include <string>
#include <vector>

#include "document/document.h"
#include "drawing/canvas.h"
#include "drawing/coincidence.h"
#include "drawing/draw_support.h"
#include "drawing/view.h"
#include "geometry/elevation_text.h"

namespace tekra {

// A point of Points (isPoint) or of TracePoints: its cross and its label, A
// with subscript 1 and the elevation in parentheses, a rotated point with
// subscript 0, a trace point P with the line's name raised, after the labels
// of the earlier points at the same place. A point whose pixel x or y is 0
// or less is left out entirely.
// The printed page passes its own label fonts; there a point named by a
// single blank has no label (instead of one with an empty name).
void DrawPoint(Canvas& canvas, const Coincidences& rows, const ViewState& view,
               const TPointRec& point, bool isPoint, const LabelFonts& fonts = kScreenLabels);
// A construction point: silver, labelled with its bare name.
// On the printed page it is labelled with its stored name alone, without the
// row of coincident points.
void DrawConstructionPoint(Canvas& canvas, const Coincidences& rows, const ViewState& view,
                           const TPointRec& point, bool isPoint,
                           const LabelFonts& fonts = kScreenLabels);

// For a record of Points: the earlier points at the same place (compared in
// hundredths) and every trace point exactly there. For a trace point: every
// point there and the earlier trace points. In table order, at most 50.
std::vector<const TPointRec*> CoincidentPoints(const Document& doc, const TPointRec& point);

void DrawSegment(Canvas& canvas, const ViewState& view, const TSegmentRec& segment);
void DrawConstructionSegment(Canvas& canvas, const ViewState& view, const TSegmentRec& segment);

// An axis-parallel ellipse (a circle when R1 = R2) as a dotted outline of
// single pixels, 500 steps a quarter, with its name below.
void DrawCircle(Canvas& canvas, const ViewState& view, const TCircleRec& circle,
                const LabelFonts& fonts = kScreenLabels);
// The shorter arc between the start and end points, 500 single pixels.
void DrawArc(Canvas& canvas, const ViewState& view, const TArcRec& arc);

}  // namespace tekra
