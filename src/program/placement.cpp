#include "program/placement.h"

#include "document/cp1250.h"
#include "program/edit_commands.h"

namespace tekra {

namespace {

// The point a dialog prepared, while it is still there as prepared: the
// record at the pending index with the prepared name, elevation and style,
// still at the place the dialog parked it (-100, -100 for a point, the
// origin for a segment's end).
TPointRec* PreparedPoint(Program& program) {
  const ViewState& v = program.view;
  Document& doc = program.doc();
  if (v.PendingPointIndex < 1 || v.PendingPointIndex > doc.PointCount()) return nullptr;
  TPointRec& p = doc.Points[v.PendingPointIndex];
  const long double parked = v.PendingSegmentIndex != 0 ? 0.0L : -100.0L;
  const bool prepared = p.Name == v.CursorPoint.Name && p.Z == v.CursorPoint.Z &&
                        p.Style == v.CursorPoint.Style && p.X.Value() == parked &&
                        p.Y.Value() == parked;
  return prepared ? &p : nullptr;
}

// The segment a size-mode OK prepared, while its end still waits at the
// origin under the prepared name (also when the end point itself has been
// undone already).
TSegmentRec* PreparedSegment(Program& program) {
  const ViewState& v = program.view;
  Document& doc = program.doc();
  if (v.PendingSegmentIndex < 1 || v.PendingSegmentIndex > doc.SegmentCount()) return nullptr;
  TSegmentRec& s = doc.Segments[v.PendingSegmentIndex];
  const bool prepared = s.B.Name == v.CursorPoint.Name && s.B.X.Value() == 0 && s.B.Y.Value() == 0;
  return prepared ? &s : nullptr;
}

bool Waiting(ClickMode mode) {
  return mode == ClickMode::PlacePoint || mode == ClickMode::ChooseSide;
}

}  // namespace

bool PlacementPending(const Program& program) {
  return Waiting(program.view.clickMode) && PreparedPoint(const_cast<Program&>(program)) != nullptr;
}

bool CancelPendingPlacement(Program& program) {
  ViewState& v = program.view;
  Document& doc = program.doc();
  bool removed = false;
  const bool segment = v.PendingSegmentIndex != 0;
  if (TSegmentRec* s = PreparedSegment(program)) {
    doc.ActionLog.RemoveNewest(TableId::Segments, s->Name.View());
    doc.Segments.RemoveAt(v.PendingSegmentIndex);
    removed = true;
  }
  if (TPointRec* p = PreparedPoint(program)) {
    const std::string name = p->Name.Bytes();
    doc.ActionLog.RemoveNewest(TableId::Points, name);
    doc.Points.RemoveAt(v.PendingPointIndex);
    removed = true;
    // A one-letter name that the point dialog offered is free again.
    const auto offered = Utf8ToCp1250(program.names.DefaultPointLetter);
    if (!segment && name.size() == 1 && offered && offered->size() == 1 &&
        static_cast<unsigned char>(name[0]) < static_cast<unsigned char>((*offered)[0]))
      program.names.DefaultPointLetter = Cp1250ToUtf8(name);
  }
  if (Waiting(v.clickMode)) v.clickMode = ClickMode::None;
  v.PendingPointIndex = 0;
  v.PendingSegmentIndex = 0;
  if (removed) FollowLog(program, LogStateOf(doc));
  return removed;
}

}  // namespace tekra
