/*
 * Draws one document object over a window's picture by running the object's ordinary drawing
 * routine against a wrapping canvas. HighlightCanvas takes the pixels, line segments and text
 * those routines produce and replays them on the real canvas in one colour, with a pen at least
 * two pixels wide and bold text. DrawHighlighted and DrawHighlighted3D choose the routine from the
 * table the reference names, for the plan view and the space view respectively.
 */
#include "program/highlight.h"

#include <algorithm>

#include "drawing/coincidence.h"
#include "drawing/drawing_window.h"
#include "drawing/lines.h"
#include "drawing/objects.h"
#include "drawing/objects3d.h"
#include "drawing/view3d.h"

namespace tekra {

namespace {

// Passes everything drawn on to the window's canvas in one colour (the
// highlight's, or white to erase it): lines at least two pixels wide, text
// bold.
class HighlightCanvas : public Canvas {
 public:
  HighlightCanvas(Canvas& target, Rgb colour) : target_(target), colour_(colour) {}

  // The colour the drawing routine asks for is dropped in favour of colour_, which is what makes
  // every part of the object one colour.
  void SetPixel(int x, int y, Rgb) override { target_.SetPixel(x, y, colour_); }
  void SetPixels(int cx, int cy, const CurveOutline& outline, Rgb) override {
    target_.SetPixels(cx, cy, outline, colour_);
  }
  void TextOut(int x, int y, const std::string& text) override {
    // Prepare runs before measuring as well as before drawing, so text widths are taken in the
    // same bold font that is then drawn.
    Prepare();
    target_.TextOut(x, y, text);
  }
  int TextWidth(const std::string& text) override {
    Prepare();
    return target_.TextWidth(text);
  }

 protected:
  void DrawLine(int x0, int y0, int x1, int y1) override {
    target_.SetPenColour(colour_);
    // Thin pens are widened: a 1-pixel line becomes 2 and a 3-pixel line stays 3. The pen style is
    // passed through, so dashed lines stay dashed.
    target_.SetPenWidth(std::max(2, PenWidth()));
    target_.SetPenStyle(GetPenStyle());
    target_.MoveTo(x0, y0);
    target_.LineTo(x1, y1);
  }

 private:
  void Prepare() {
    target_.SetFont(Font());
    target_.SetFontColour(colour_);
    target_.SetFontBold(true);
  }
  Canvas& target_;
  Rgb colour_;
};

}  // namespace

void DrawHighlighted(Canvas& canvas, const Document& doc, const ViewState& view,
                     const ObjectRef& ref, Rgb colour) {
  // The reference is checked against the document before its index reaches the tables below.
  if (!Holds(doc, ref)) return;
  HighlightCanvas on(canvas, colour);
  // Labels where the paint under the highlight put them.
  const Coincidences rows(doc);
  // The labels are placed on the underlying canvas, not on the wrapper.
  PlaceWindowLabels(canvas, rows, view);
  const int i = ref.index;
  switch (ref.table) {
    case TableId::Points:
      DrawPoint(on, rows, view, doc.Points[i], true);
      break;
    case TableId::TracePoints:
      DrawPoint(on, rows, view, doc.TracePoints[i], false);
      break;
    case TableId::Segments:
      DrawSegment(on, view, doc.Segments[i]);
      break;
    case TableId::Lines:
      DrawLine(on, rows, view, doc.Lines[i], true);
      break;
    case TableId::TraceLines:
      DrawLine(on, rows, view, doc.TraceLines[i], false);
      break;
    case TableId::Planes: {
      // A plane is seen by its trace.
      const TPlaneRec& plane = doc.Planes[i];
      // A plane without a trace draws nothing, so it shows no highlight.
      if (plane.Trace.Name != kNoTrace) DrawLine(on, rows, view, plane.Trace, false);
      break;
    }
    case TableId::Circles:
      DrawCircle(on, view, doc.Circles[i]);
      break;
    case TableId::Arcs:
      break;
  }
}

void DrawHighlighted3D(Canvas& canvas, const Document& doc, const ViewState& view,
                       const View3DState& v3, const ObjectRef& ref, Rgb colour) {
  if (!Holds(doc, ref)) return;
  HighlightCanvas on(canvas, colour);
  const Coincidences rows(doc);
  // This mirrors the plan version, except that the labels are placed for the space view and each
  // routine also takes the View3DState.
  PlaceSpaceLabels(canvas, rows, view, v3);
  const int i = ref.index;
  switch (ref.table) {
    case TableId::Points:
      DrawPoint3D(on, rows, view, v3, doc.Points[i], true);
      break;
    case TableId::TracePoints:
      DrawPoint3D(on, rows, view, v3, doc.TracePoints[i], false);
      break;
    case TableId::Segments:
      DrawSegment3D(on, view, v3, doc.Segments[i]);
      break;
    case TableId::Lines:
      DrawLine3D(on, rows, view, v3, doc.Lines[i], true);
      break;
    case TableId::TraceLines:
      DrawLine3D(on, rows, view, v3, doc.TraceLines[i], false);
      break;
    case TableId::Planes: {
      const TPlaneRec& plane = doc.Planes[i];
      if (plane.Trace.Name != kNoTrace) DrawLine3D(on, rows, view, v3, plane.Trace, false);
      break;
    }
    case TableId::Circles:
      DrawCircle3D(on, view, v3, doc.Circles[i]);
      break;
    case TableId::Arcs:
      break;
  }
}

}  // namespace tekra
