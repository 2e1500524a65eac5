/*
 * Adds and takes back the records that constructions store. Every point, trace point, trace line,
 * line and segment is appended to its table and logged in doc.ActionLog under its name and table;
 * arcs are appended without a log entry. The drop and remove helpers take the newest log entry of
 * the same name with the record. Derived names are made free by trying PrimedName forms until the
 * lookup no longer finds them. Trace records come from the projection plane, and the two
 * line-storing functions log a line's trace point just before the line.
 */
#include "constructions/new_records.h"

#include "geometry/tolerance.h"
#include "geometry/traces.h"

#include "document/cp1250.h"
#include "document/names.h"
#include "document/refusal_texts.h"
#include "document/shown_names.h"

namespace tekra {

namespace {

template <typename TableT>
void DropLastLogged(TableT& table, TableId id, ActionJournal& log, int n) {
  // Stops once the table is empty, so an n beyond the count drops fewer; the name is read for the
  // log before the record goes.
  for (int k = 0; k < n && table.Count() > 0; ++k) {
    log.RemoveNewest(id, table.Last().Name.View());
    table.DropLast();
  }
}

template <typename TableT>
void RemoveLogged(TableT& table, TableId id, ActionJournal& log, int index) {
  // Indices are 1-based; an index outside 1..Count() changes nothing.
  if (index < 1 || index > table.Count()) return;
  log.RemoveNewest(id, table[index].Name.View());
  table.RemoveAt(index);
}

}  // namespace

std::string PrimedName(const std::string& name, int k) {
  // k of 1 to 3 gives that many apostrophes, and 4 gives "'4".
  const std::string mark =
      k <= 3 ? std::string(static_cast<std::size_t>(k), '\'') : "'" + std::to_string(k);
  // The tail that tells the form: the ")" of a folded name, the "o" of a
  // rotated one (not the letter of a plane's name, "&o").
  std::size_t split = name.size();
  const std::size_t n = name.size();
  // "(K)" splits into head "(K" and tail ")", so k = 2 gives "(K'')". A one-letter "o" keeps no
  // tail.
  if (n >= 2 && name.front() == '(' && name.back() == ')') {
    split = n - 1;
  } else if (n >= 2 && name.back() == 'o' && name[n - 2] != '&') {
    split = n - 1;
  }
  std::string head = name.substr(0, split);
  const std::string tail = name.substr(split);
  constexpr std::size_t kLongest = 15;
  // Only the head is shortened: a 15-character plain name with k = 1 keeps 14 characters plus "'".
  const std::size_t room =
      kLongest > mark.size() + tail.size() ? kLongest - mark.size() - tail.size() : 0;
  if (head.size() > room) head.resize(room);
  return head + mark + tail;
}

namespace {

std::string FreeName(const std::string& wanted, std::vector<RenamedRecord>* renames,
                     const std::function<bool(const std::string&)>& taken) {
  // A free name comes back unchanged and is not noted in renames.
  if (!taken(wanted)) return wanted;
  // The tables hold a few hundred records at most: a free form is near.
  for (int k = 1;; ++k) {
    std::string name = PrimedName(wanted, k);
    if (taken(name)) continue;
    if (renames) renames->push_back({wanted, name});
    return name;
  }
}

}  // namespace

std::string FreePointName(const Document& doc, const std::string& wanted,
                          std::vector<RenamedRecord>* renames) {
  // The wanted name is cut to 15 before the lookup; it counts as taken when FindPoint finds it.
  return FreeName(Cut15(wanted), renames,
                  [&](const std::string& n) { return FindPoint(doc, n).has_value(); });
}

std::string FreeLineName(const Document& doc, const std::string& wanted,
                         std::vector<RenamedRecord>* renames) {
  return FreeName(Cut15(wanted), renames, [&](const std::string& n) {
    // A line name is taken when FindLine or FindCircle finds it.
    return FindLine(doc, n).has_value() || FindCircle(doc, n).has_value();
  });
}

Coords CoordsOf(const TPointRec& p) {
  return {p.X.Value(), p.Y.Value(), p.Z.Value()};
}

void SetCoords(TPointRec& p, const Coords& c) {
  p.X = Real48(c.X);
  p.Y = Real48(c.Y);
  p.Z = Real48(c.Z);
}

TPointRec& NewPoint(Document& doc, std::string_view name, int style) {
  TPointRec& p = doc.Points.Append();
  p.Name = name;
  p.Style = static_cast<std::uint8_t>(style);
  p.Shown = 1;
  doc.ActionLog.Append(p.Name.View(), TableId::Points);
  return p;
}

Coords ExactTraceOf(const TLineRec& L) {
  const Vec3 base = VecOf(L.Base), dir = VecOf(L.Dir);
  // Without a trace point, or with a horizontal direction, there is no z-crossing to solve, so the
  // stored Trace is returned.
  if (L.Trace.Name == kNoTrace || HorizontalVec(dir)) return CoordsOf(L.Trace);
  // Solves base.z + t·dir.z = 0: base z 2 and dir z -1 give t = 2.
  const long double t = -base.z / dir.z;
  return {base.x + t * dir.x, base.y + t * dir.y, 0};
}

TPointRec* RegisterTracePoint(Document& doc, TLineRec& L, std::vector<RenamedRecord>* renames) {
  const auto trace = LineTracePoint(L, doc.ProjectionPlane);
  if (!trace) {
    L.Trace = TPointRec{};
    L.Trace.Name = kNoTrace;
    return nullptr;
  }
  // The name is "P" + the line's stored name, freed among points, and the result is cut again to
  // 15.
  const std::string name = FreePointName(doc, Cut15("P" + L.Name.Bytes()), renames);
  TPointRec& stored = doc.TracePoints.Append();
  stored = *trace;
  // The trace point is forced to Z 0 and stored hidden and unlogged; the caller shows and logs it.
  stored.Z = Real48(0.0L);
  stored.Name = name;
  stored.Shown = 0;
  L.Trace = stored;
  return &stored;
}

TLineRec* RegisterTraceLine(Document& doc, TPlaneRec& E) {
  const auto trace = PlaneTraceLine(E, doc.ProjectionPlane);
  if (!trace) {
    E.Trace = TLineRec{};
    E.Trace.Name = kNoTrace;
    E.Trace.Trace.Name = kNoTrace;
    return nullptr;
  }
  TLineRec& stored = doc.TraceLines.Append();
  stored = *trace;
  // Unlike a trace point, the trace line is logged here. Its name comes from PlaneTraceLine.
  doc.ActionLog.Append(stored.Name.View(), TableId::TraceLines);
  E.Trace = stored;
  return &stored;
}

TLineRec& StoreLineWithTrace(Document& doc, TLineRec L, std::vector<RenamedRecord>* renames) {
  TPointRec* trace = RegisterTracePoint(doc, L, renames);
  const bool hasTrace = trace != nullptr;
  if (hasTrace) {
    trace->Shown = 1;
    trace->Style = L.Style;
    // The stored trace point was completed through the pointer, so it is copied into L.Trace again
    // to carry style and Shown 1.
    L.Trace = *trace;
    doc.ActionLog.Append(L.Trace.Name.View(), TableId::TracePoints);
    // A base equal to the trace point would leave one distinct point, so the base moves on by Dir.
    if (L.Base.X == L.Trace.X && L.Base.Y == L.Trace.Y && L.Base.Z == L.Trace.Z)
      SetPoint(L.Base, VecOf(L.Trace) + VecOf(L.Dir));
  }
  TLineRec& stored = doc.Lines.Append();
  stored = L;
  // ownsTrace is passed as hasTrace, so undo removes the trace point logged just before.
  doc.ActionLog.Append(stored.Name.View(), TableId::Lines, hasTrace);
  return stored;
}

std::optional<TLineRec> StoreSlopeLine(Document& doc, TLineRec L, const SlopeLineWay& way,
                                       std::vector<RenamedRecord>* renames) {
  L.Style = kStyleConstruction;
  L.Shown = 1;
  // With lineFirst the line's slot is taken before the trace point, which decides which full table
  // raises the error first.
  TLineRec* stored = way.lineFirst ? &doc.Lines.Append() : nullptr;
  TPointRec* trace = RegisterTracePoint(doc, L, renames);
  if (!trace) return std::nullopt;
  if (way.exactFoot) {
    // The foot is recomputed unrounded with Z 0, replacing the coordinates from LineTracePoint.
    const Vec3 foot = Required(PiercePoint(L, doc.ProjectionPlane));
    SetPoint(*trace, {foot.x, foot.y, 0});
  }
  trace->Style = kStyleConstruction;
  trace->Shown = 1;
  L.Trace = *trace;
  doc.ActionLog.Append(L.Trace.Name.View(), TableId::TracePoints);
  if (!stored) stored = &doc.Lines.Append();
  *stored = L;
  doc.ActionLog.Append(L.Name.View(), TableId::Lines, true);
  // Returns a copy of L, not the stored record.
  return L;
}

TLineRec& NewLine(Document& doc, std::string_view name, int style, bool ownsTrace) {
  TLineRec& l = doc.Lines.Append();
  l.Name = name;
  l.Style = static_cast<std::uint8_t>(style);
  l.Shown = 1;
  doc.ActionLog.Append(l.Name.View(), TableId::Lines, ownsTrace);
  return l;
}

TSegmentRec& NewSegment(Document& doc, const TPointRec& e1, const TPointRec& e2) {
  TSegmentRec& s = doc.Segments.Append();
  s.A = e1;
  s.B = e2;
  // The segment's name is set from its endpoints' names.
  SetSegmentNames(s, e1.Name.View(), e2.Name.View());
  s.Shown = 1;
  s.Style = kStyleNormal;
  doc.ActionLog.Append(s.Name.View(), TableId::Segments);
  return s;
}

TArcRec& NewArc(Document& doc, const TPointRec& centre, const TPointRec& start,
                const TPointRec& end, long double radius, long double angle) {
  TArcRec& a = doc.Arcs.Append();
  a.Centre = centre;
  a.Start = start;
  a.End = end;
  a.Radius = Real48(radius);
  a.Angle = Real48(angle);
  a.Shown = 1;
  return a;
}

void DropLastPoints(Document& doc, int n) {
  DropLastLogged(doc.Points, TableId::Points, doc.ActionLog, n);
}
void DropLastSegments(Document& doc, int n) {
  DropLastLogged(doc.Segments, TableId::Segments, doc.ActionLog, n);
}
void DropLastLines(Document& doc, int n) {
  DropLastLogged(doc.Lines, TableId::Lines, doc.ActionLog, n);
}
void DropLastTracePoints(Document& doc, int n) {
  DropLastLogged(doc.TracePoints, TableId::TracePoints, doc.ActionLog, n);
}
void DropLastArcs(Document& doc, int n) {
  // Arcs have no log entries, so only the table shrinks.
  for (int k = 0; k < n; ++k) doc.Arcs.DropLast();
}
void RemovePointAt(Document& doc, int index) {
  RemoveLogged(doc.Points, TableId::Points, doc.ActionLog, index);
}
void RemoveLineAt(Document& doc, int index) {
  RemoveLogged(doc.Lines, TableId::Lines, doc.ActionLog, index);
}

std::string Cut15(const std::string& name) {
  // Cutting goes through ShortString<15>, the same width the tables store.
  return ShortString<15>(name).Bytes();
}

std::string FoldedName(const std::string& name) {
  return Cut15(AddFoldedForm(name));
}

std::string RotatedName(const std::string& name) {
  return Cut15(AddRotatedForm(name));
}

Refused RefuseTakenNames(const NamesToCheck& names,
                         const std::function<bool(const std::string&)>& exists) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    bool twice = exists(names[i].first);
    // A name is refused when it exists or when an earlier entry holds the same name: {"A", "B",
    // "A"} is refused at the third entry.
    for (std::size_t j = 0; j < i; ++j) twice = twice || names[j].first == names[i].first;
    if (twice) return NameTaken(ShownName(names[i].first), names[i].second);
  }
  return std::nullopt;
}

bool AnyConstructionRecord(const Document& doc) {
  const auto any = [](const auto& table) {
    // Tables are 1-based. Arcs are not checked.
    for (int i = 1; i <= table.Count(); ++i)
      if (table[i].Style == kStyleConstruction) return true;
    return false;
  };
  return any(doc.Points) || any(doc.TracePoints) || any(doc.Segments) || any(doc.Lines) ||
         any(doc.Circles);
}

}  // namespace tekra
