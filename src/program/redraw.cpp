/*
 * Runs the full redraws of the drawing window, the 3D view and the printed page in one order: the
 * Shown byte of every record is set, reports of lines that changed or vanished are dropped, the
 * drawing layer draws, and each newly perpendicular line is told once. The two paint functions
 * take the axis colour from the axes command and draw the highlighted object over the result. The
 * single-point draws build a Coincidences of the current document so a point's label lands where a
 * full paint puts it.
 */
#include "program/redraw.h"

#include <algorithm>

#include "document/shown_names.h"
#include "drawing/drawing_window.h"
#include "drawing/objects.h"
#include "drawing/objects3d.h"
#include "drawing/printing.h"
#include "drawing/view3d.h"
#include "program/highlight.h"

namespace tekra {

namespace {

// Objects are drawn white only by an erase at white axes.
std::uint8_t ShownFor(Rgb axisColour, bool erase) {
  // White axes with erase give 0; silver with erase, or white without erase, give 1.
  return (axisColour == kWhite && erase) ? 0 : 1;
}

// Exact comparison: any change of a coordinate counts as a different line.
bool SameVector(const TVector3& a, const TVector3& b) {
  return a.X == b.X && a.Y == b.Y && a.Z == b.Z;
}

TVector3 PositionOf(const TPointRec& p) {
  return {p.X, p.Y, p.Z};
}

// Matches a report to a record by name, base point and direction; the kind is chosen by the table
// searched.
bool SameLine(const ReportedLine& r, const TLineRec& line) {
  return line.Name == r.name && SameVector(PositionOf(line.Base), r.base) &&
         SameVector(line.Dir, r.dir);
}

bool SameReport(const ReportedLine& a, const ReportedLine& b) {
  return a.isLine == b.isLine && a.name == b.name && SameVector(a.base, b.base) &&
         SameVector(a.dir, b.dir);
}

}  // namespace

// Each table is indexed from 1 to its count inclusive.
void StoreShown(Document& doc, std::uint8_t shown) {
  for (int i = 1; i <= doc.LineCount(); ++i) doc.Lines[i].Shown = shown;
  for (int i = 1; i <= doc.TraceLineCount(); ++i) doc.TraceLines[i].Shown = shown;
  for (int i = 1; i <= doc.CircleCount(); ++i) doc.Circles[i].Shown = shown;
  for (int i = 1; i <= doc.ArcCount(); ++i) doc.Arcs[i].Shown = shown;
  for (int i = 1; i <= doc.SegmentCount(); ++i) doc.Segments[i].Shown = shown;
  for (int i = 1; i <= doc.PointCount(); ++i) doc.Points[i].Shown = shown;
  for (int i = 1; i <= doc.TracePointCount(); ++i) doc.TracePoints[i].Shown = shown;
}

void RedrawAll(Canvas& canvas, Program& program, Rgb axisColour, bool erase) {
  ViewState& v = program.view;
  v.AxisColour = axisColour;
  PlaceAxisLabels(v);
  // The reports are pruned before drawing, so a line that changed can be reported again by this
  // very redraw.
  StoreShown(program.doc(), ShownFor(axisColour, erase));
  ForgetSettledPerpendicularLines(program);
  const PlanPointLines lines = DrawView(canvas, program.doc(), v);
  // Each full redraw ends the pending zoom step.
  v.ZoomStep = 0;
  ReportPerpendicularLines(program, lines);
}

void Redraw3D(Canvas& canvas, Program& program, bool erase) {
  PlaceView3D(program.view3d);
  const Rgb axisColour = program.view.AxisColour;
  StoreShown(program.doc(), ShownFor(axisColour, erase));
  ForgetSettledPerpendicularLines(program);
  ReportPerpendicularLines(
      program, DrawView3D(canvas, program.doc(), program.view, program.view3d, axisColour));
}

// Like RedrawAll but drawn by DrawPage, with no axis labels placed.
void PrintAll(Canvas& canvas, Program& program, Rgb axisColour, bool erase) {
  ViewState& v = program.view;
  v.AxisColour = axisColour;
  StoreShown(program.doc(), ShownFor(axisColour, erase));
  ForgetSettledPerpendicularLines(program);
  const PlanPointLines lines = DrawPage(canvas, program.doc(), v);
  v.ZoomStep = 0;
  ReportPerpendicularLines(program, lines);
}

void PaintDrawing(Canvas& canvas, Program& program) {
  // Shown axes draw silver with erase; hidden axes draw white without erase, which still leaves
  // the objects in colour.
  if (program.commands.AxesShown())
    RedrawAll(canvas, program, kSilver, true);
  else
    RedrawAll(canvas, program, kWhite, false);
  // The highlight is drawn after the redraw so it lies on top.
  if (program.highlight) DrawHighlighted(canvas, program.doc(), program.view, *program.highlight);
}

void Paint3D(Canvas& canvas, Program& program) {
  // With silver axes, erase true still draws in colour; white comes only after an erase at white
  // axes.
  Redraw3D(canvas, program, program.commands.AxesShown());
  if (program.highlight)
    DrawHighlighted3D(canvas, program.doc(), program.view, program.view3d, *program.highlight);
}

void ResetViewState(ViewState& v, bool resetCentre, bool resetUnit) {
  if (resetCentre) {
    // Integer halves, e.g. a width of 801 puts the centre at 400.
    v.CentreX = v.ViewWidth / 2;
    v.CentreY = v.ViewHeight / 2;
  }
  if (resetUnit) v.Unit = kBaseUnit;
  v.ZoomStep = 0;
}

void ResetView(Canvas& canvas, Program& program, bool resetCentre, bool resetUnit) {
  ResetViewState(program.view, resetCentre, resetUnit);
  RedrawAll(canvas, program, kSilver, true);
}

void SetCentre(Canvas& canvas, Program& program, int px, int py) {
  program.view.CentreX = px;
  program.view.CentreY = py;
  RedrawAll(canvas, program, kSilver, true);
}

// A point drawn over the picture has its label where a full paint puts it.
void DrawPoint(Canvas& canvas, Program& program, const TPointRec& point, bool isPoint) {
  // The Coincidences are built from the document at each call, so a new point's label takes
  // account of the current objects.
  const Coincidences rows(program.doc());
  PlaceWindowLabels(canvas, rows, program.view);
  DrawPoint(canvas, rows, program.view, point, isPoint);
}

void DrawConstructionPoint(Canvas& canvas, Program& program, const TPointRec& point, bool isPoint) {
  const Coincidences rows(program.doc());
  PlaceWindowLabels(canvas, rows, program.view);
  DrawConstructionPoint(canvas, rows, program.view, point, isPoint);
}

void DrawPoint3D(Canvas& canvas, Program& program, const TPointRec& point, bool isPoint) {
  const Coincidences rows(program.doc());
  PlaceSpaceLabels(canvas, rows, program.view, program.view3d);
  DrawPoint3D(canvas, rows, program.view, program.view3d, point, isPoint);
}

std::string PerpendicularLineMessage(std::string_view storedName) {
  return "Přímka " + ShownName(storedName) + " je kolmá k průmětně, její průmět je bod.";
}

void ReportPerpendicularLines(Program& program, const PlanPointLines& lines) {
  // All are remembered before the first box is shown: a box lets paints run,
  // and these must not tell again what is about to be told.
  std::vector<std::string_view> toTell;
  for (const PlanPointLine& line : lines) {
    ReportedLine report;
    report.isLine = line.isLine;
    report.name = line.name;
    // The base and direction are looked up by name in the line or trace line table; without a
    // match they stay at their defaults.
    const auto& table = line.isLine ? program.doc().Lines : program.doc().TraceLines;
    for (int i = 1; i <= table.Count(); ++i) {
      if (table[i].Name == line.name) {
        report.base = PositionOf(table[i].Base);
        report.dir = table[i].Dir;
        break;
      }
    }
    ReportedLines& reported = program.reportedLines;
    // A line told before with the same kind, name, base and direction is skipped.
    if (std::ranges::any_of(reported, [&](const ReportedLine& r) { return SameReport(r, report); }))
      continue;
    reported.push_back(report);
    // The views point into lines, which outlives the loop below.
    toTell.push_back(line.name);
  }
  // The boxes come only after every report is stored.
  for (std::string_view name : toTell) program.Say().Information(PerpendicularLineMessage(name));
}

void ForgetSettledPerpendicularLines(Program& program) {
  const Document& doc = program.doc();
  // A report is kept only while its table holds a record with the same name, base and direction.
  std::erase_if(program.reportedLines, [&](const ReportedLine& r) {
    const auto& table = r.isLine ? doc.Lines : doc.TraceLines;
    for (int i = 1; i <= table.Count(); ++i)
      if (SameLine(r, table[i])) return false;
    return true;
  });
}

}  // namespace tekra
