// What the drawing window shows: the axis cross and every object of the
// document. Drawing is immediate: an object is erased by drawing it again in
// white (its Shown byte 0), and every view change is a redraw in white, the
// change, and a redraw in colour. Nothing here changes the document or the
// view.
#pragma once

#include "document/document.h"
#include "drawing/canvas.h"
#include "drawing/coincidence.h"
#include "drawing/draw_support.h"
#include "drawing/lines.h"
#include "drawing/view.h"

namespace tekra {

// The axes in AxisColour with their ticks every Unit pixels, and the labels
// "x" and "y" at XLabelLeft and YLabelTop.
void DrawAxes(Canvas& canvas, const ViewState& view);
// The same without the labels (the printed page has none).
void DrawAxisCross(Canvas& canvas, const ViewState& view);
void DrawAxisLabels(Canvas& canvas, const ViewState& view, Rgb colour);

// Every record of the document in its drawing order, each as its Shown byte
// says; the label fonts and the line labels of the screen or of the printed
// page. Returns the lines whose ground plan is a point, in drawing order.
PlanPointLines DrawAllObjects(Canvas& canvas, const Document& doc, const ViewState& view,
                              const LabelFonts& fonts, LineLabelRoutine lineLabel);
// The same with the rows of the paint given: they keep where the points'
// labels went.
PlanPointLines DrawAllObjects(Canvas& canvas, const Coincidences& rows, const ViewState& view,
                              const LabelFonts& fonts, LineLabelRoutine lineLabel);

// Works out where a paint of the drawing window puts its points' labels,
// into rows, without drawing anything (widths are measured on the given
// canvas): one object drawn over the window's picture then has its label
// where the full paint put it.
void PlaceWindowLabels(Canvas& widths, const Coincidences& rows, const ViewState& view);

// The whole drawing window: axes, then objects.
PlanPointLines DrawView(Canvas& canvas, const Document& doc, const ViewState& view);

}  // namespace tekra
