#include "document/document.h"

#include "document/shown_names.h"

namespace tekra {

namespace {

// Appends to a 1-based embedded list with its byte counter.
template <typename Rec, std::size_t N>
Rec& AppendToList(std::uint8_t& count, std::array<Rec, N>& list, const Rec& rec,
                  const std::string& owner, const char* noun) {
  if (count >= N) {
    throw CapacityError(owner + " už má největší možný počet " + noun + " (" + std::to_string(N) +
                        ").");
  }
  ++count;
  list[count - 1] = rec;
  return list[count - 1];
}

}  // namespace

TPointRec& AppendOnPoint(TLineRec& line, const TPointRec& point) {
  return AppendToList(line.OnPointCount, line.OnPoints, point,
                      "Přímka " + ShownName(line.Name.View()), "bodů");
}

TPointRec& AppendOnPoint(TPlaneRec& plane, const TPointRec& point) {
  return AppendToList(plane.OnPointCount, plane.OnPoints, point,
                      "Rovina " + ShownName(plane.Name.View()), "bodů");
}

TLineRec& AppendOnLine(TPlaneRec& plane, const TLineRec& line) {
  return AppendToList(plane.OnLineCount, plane.OnLines, line,
                      "Rovina " + ShownName(plane.Name.View()), "přímek");
}

void SetSegmentNames(TSegmentRec& segment, std::string_view a, std::string_view b) {
  segment.Name = std::string(a) + " " + std::string(b);
  segment.RevName = std::string(b) + " " + std::string(a);
}

std::string StoredPlaneName(std::string_view typed) {
  return ShortString<10>("&" + std::string(typed)).Bytes();
}

bool SamePoint(const TPointRec& a, const TPointRec& b) {
  return a.Name == b.Name && a.X == b.X && a.Y == b.Y && a.Z == b.Z;
}

bool SameLine(const TLineRec& a, const TLineRec& b) {
  return a.Name == b.Name && SamePoint(a.Base, b.Base) && a.Dir.X == b.Dir.X &&
         a.Dir.Y == b.Dir.Y && a.Dir.Z == b.Dir.Z;
}

std::unique_ptr<Document> NewDocument() {
  auto doc = std::make_unique<Document>();
  ResetDocument(*doc);
  return doc;
}

void ResetDocument(Document& doc) {
  TPlaneRec& p = doc.ProjectionPlane;
  p = TPlaneRec{};
  // "průmětna" in Windows-1250, the code page of every stored name; only
  // the parallel-planes message shows it.
  p.Name = "pr\xf9m\xectna";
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
  doc.ActionLog.Clear();
  doc.ZeroVector = TVector3{};
  // The arcs are not part of the reset: at program start they are empty, and
  // the file reader sets their counter itself.
}

void EmptyTables(Document& doc) {
  doc.Points.Clear();
  doc.TracePoints.Clear();
  doc.Segments.Clear();
  doc.Lines.Clear();
  doc.TraceLines.Clear();
  doc.Planes.Clear();
  doc.Circles.Clear();
  doc.Arcs.Clear();
}

void ClearTables(Document& doc) {
  EmptyTables(doc);
  doc.ActionLog.Clear();
}

DocumentTransaction::DocumentTransaction(Document& doc)
    : doc_(doc), saved_(std::make_unique<Document>(doc)) {}

DocumentTransaction::~DocumentTransaction() {
  if (saved_) doc_ = *saved_;
}

Refused RefusalOnError(const std::function<Refused()>& operation) {
  try {
    return operation();
  } catch (const CommandError& e) {
    return Refusal{e.what(), Field::None};
  } catch (const std::exception&) {
    return Refusal{kUnexpectedError, Field::None};
  }
}

Refused AllOrNothing(Document& doc, const std::function<Refused()>& operation) {
  DocumentTransaction transaction(doc);
  Refused refused = RefusalOnError(operation);
  if (!refused) transaction.Commit();
  return refused;
}

}  // namespace tekra
