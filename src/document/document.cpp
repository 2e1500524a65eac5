#include "document/document.h"

namespace tekra {

namespace {

std::string PlaneDisplayName(const TPlaneRec& plane) {
  std::string name = plane.Name.Bytes();
  if (!name.empty() && name[0] == '&') name.erase(0, 1);
  return name;
}

}  // namespace

TPointRec& AppendOnPoint(TLineRec& line, const TPointRec& point) {
  if (line.OnPointCount >= kOnPointsCapacity) {
    throw CapacityError("Přímka " + line.Name.Utf8() +
                        " už má největší možný počet bodů (50).");
  }
  ++line.OnPointCount;
  line.OnPoint(line.OnPointCount) = point;
  return line.OnPoint(line.OnPointCount);
}

TPointRec& AppendOnPoint(TPlaneRec& plane, const TPointRec& point) {
  if (plane.OnPointCount >= kOnPointsCapacity) {
    throw CapacityError("Rovina " + Cp1250ToUtf8(PlaneDisplayName(plane)) +
                        " už má největší možný počet bodů (50).");
  }
  ++plane.OnPointCount;
  plane.OnPoint(plane.OnPointCount) = point;
  return plane.OnPoint(plane.OnPointCount);
}

TLineRec& AppendOnLine(TPlaneRec& plane, const TLineRec& line) {
  if (plane.OnLineCount >= kOnLinesCapacity) {
    throw CapacityError("Rovina " + Cp1250ToUtf8(PlaneDisplayName(plane)) +
                        " už má největší možný počet přímek (50).");
  }
  ++plane.OnLineCount;
  plane.OnLine(plane.OnLineCount) = line;
  return plane.OnLine(plane.OnLineCount);
}

void SetSegmentNames(TSegmentRec& segment, std::string_view a, std::string_view b) {
  segment.Name = std::string(a) + " " + std::string(b);
  segment.RevName = std::string(b) + " " + std::string(a);
}

std::string StoredPlaneName(std::string_view typed) {
  return ShortString<10>("&" + std::string(typed)).Bytes();
}

std::unique_ptr<Document> NewDocument() {
  auto doc = std::make_unique<Document>();
  ResetDocument(*doc);
  return doc;
}

void ResetDocument(Document& doc) {
  TPlaneRec& p = doc.ProjectionPlane;
  p = TPlaneRec{};
  p.Name = "prumetna";
  p.Base.Name = "Oxy";
  p.Base.X = Real48(0.0L);
  p.Base.Y = Real48(0.0L);
  p.Base.Z = Real48(0.0L);
  p.Base.Shown = 0;
  p.U = {Real48(1.0L), Real48(0.0L), Real48(0.0L)};
  p.V = {Real48(0.0L), Real48(1.0L), Real48(0.0L)};
  p.Shown = 0;

  doc.Lines.Clear();
  doc.TracePoints.Clear();
  doc.Points.Clear();
  doc.Segments.Clear();
  doc.Planes.Clear();
  doc.TraceLines.Clear();
  doc.Circles.Clear();
  doc.StepNumber = 0;
  doc.ActionLog.Clear();
  doc.ZeroVector = TVector3{};
  // The arcs are not part of the reset: at program start they are empty, and
  // the file reader sets their counter itself.
}

void ClearTables(Document& doc) {
  doc.Lines.Clear();
  doc.TracePoints.Clear();
  doc.Points.Clear();
  doc.Segments.Clear();
  doc.Planes.Clear();
  doc.TraceLines.Clear();
  doc.Circles.Clear();
  doc.Arcs.Clear();
  doc.ActionLog.Clear();
}

DocumentTransaction::DocumentTransaction(Document& doc)
    : doc_(doc), saved_(std::make_unique<Document>(doc)) {}

DocumentTransaction::~DocumentTransaction() {
  if (saved_) doc_ = *saved_;
}

}  // namespace tekra
