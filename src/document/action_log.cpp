#include "document/action_log.h"

namespace tekra {

namespace {

// The name of the last record of a table, if there is one.
std::optional<std::string_view> LastName(const Document& doc, TableId table) {
  auto last = [](const auto& t) -> std::optional<std::string_view> {
    if (t.Count() == 0) return std::nullopt;
    return t.Last().Name.View();
  };
  switch (table) {
    case TableId::Points:
      return last(doc.Points);
    case TableId::TracePoints:
      return last(doc.TracePoints);
    case TableId::Segments:
      return last(doc.Segments);
    case TableId::Lines:
      return last(doc.Lines);
    case TableId::TraceLines:
      return last(doc.TraceLines);
    case TableId::Planes:
      return last(doc.Planes);
    case TableId::Circles:
      return last(doc.Circles);
    case TableId::Arcs:
      return std::nullopt;  // arcs are never logged
  }
  return std::nullopt;
}

void DropLast(Document& doc, TableId table) {
  switch (table) {
    case TableId::Points:
      doc.Points.DropLast();
      break;
    case TableId::TracePoints:
      doc.TracePoints.DropLast();
      break;
    case TableId::Segments:
      doc.Segments.DropLast();
      break;
    case TableId::Lines:
      doc.Lines.DropLast();
      break;
    case TableId::TraceLines:
      doc.TraceLines.DropLast();
      break;
    case TableId::Planes:
      doc.Planes.DropLast();
      break;
    case TableId::Circles:
      doc.Circles.DropLast();
      break;
    case TableId::Arcs:
      doc.Arcs.DropLast();
      break;
  }
}

// Removes the derived record (trace point or trace line) that an owner logged
// just before itself, when the log and the table still agree on it.
void UndoDerived(Document& doc, TableId derivedTable, std::string_view derivedName,
                 LogChange& change) {
  const auto entry = doc.ActionLog.Last();
  if (!entry || entry->table != derivedTable || entry->name != derivedName) return;
  doc.ActionLog.PopEntry();
  if (LastName(doc, derivedTable) == derivedName) {
    DropLast(doc, derivedTable);
    change.Mark(derivedTable);
  }
}

// Takes the newest entry of a list that `same` recognises out of it; tells
// whether there was one.
template <typename Rec, std::size_t N, typename Same>
bool Unlist(std::array<Rec, N>& list, std::uint8_t& count, const Same& same) {
  for (int k = count; k >= 1; --k) {
    if (!same(list[k - 1])) continue;
    for (int j = k; j < count; ++j) list[j - 1] = list[j];
    list[count - 1] = Rec{};
    --count;
    return true;
  }
  return false;
}

// A point or line that undo removes leaves the lists that took it in when
// it was made: a line's points, a plane's points and lines (and the points
// of those lines), so that nothing later works on an object that is gone.
void UnlistPoint(Document& doc, const TPointRec& p, LogChange& change) {
  const auto same = [&](const TPointRec& q) { return SamePoint(p, q); };
  for (int i = 1; i <= doc.LineCount(); ++i)
    if (Unlist(doc.Lines[i].OnPoints, doc.Lines[i].OnPointCount, same)) change.Mark(TableId::Lines);
  for (int i = 1; i <= doc.PlaneCount(); ++i) {
    TPlaneRec& E = doc.Planes[i];
    if (Unlist(E.OnPoints, E.OnPointCount, same)) change.Mark(TableId::Planes);
    for (int k = 1; k <= E.OnLineCount; ++k)
      if (Unlist(E.OnLine(k).OnPoints, E.OnLine(k).OnPointCount, same))
        change.Mark(TableId::Planes);
  }
}

void UnlistLine(Document& doc, const TLineRec& L, LogChange& change) {
  const auto same = [&](const TLineRec& M) { return SameLine(L, M); };
  for (int i = 1; i <= doc.PlaneCount(); ++i)
    if (Unlist(doc.Planes[i].OnLines, doc.Planes[i].OnLineCount, same))
      change.Mark(TableId::Planes);
}

// Removes the record an entry names, if it is still the last of its table.
bool UndoEntry(Document& doc, const LogEntry& e, LogChange& change) {
  if (LastName(doc, e.table) != std::string_view(e.name)) return false;
  std::string derivedName;
  if (e.table == TableId::Lines) derivedName = doc.Lines.Last().Trace.Name.Bytes();
  if (e.table == TableId::Planes) derivedName = doc.Planes.Last().Trace.Name.Bytes();
  if (e.table == TableId::Points) UnlistPoint(doc, doc.Points.Last(), change);
  if (e.table == TableId::Lines) UnlistLine(doc, doc.Lines.Last(), change);
  DropLast(doc, e.table);
  change.Mark(e.table);
  if (e.ownsDerived && e.table == TableId::Lines)
    UndoDerived(doc, TableId::TracePoints, derivedName, change);
  if (e.ownsDerived && e.table == TableId::Planes)
    UndoDerived(doc, TableId::TraceLines, derivedName, change);
  return true;
}

// Removes every record of construction style; `unlist` is told of each one
// first, so that the lists it stands in forget it too.
template <typename TableT, typename Unlist>
void RemoveConstructionRecords(TableT& table, TableId id, ActionJournal& log, LogChange& change,
                               Unlist unlist) {
  int i = 0;
  while (i < table.Count()) {
    ++i;
    if (table[i].Style == kStyleConstruction) {
      unlist(table[i]);
      log.RemoveNewest(id, table[i].Name.View());
      table.RemoveAt(i);
      change.Mark(id);
      --i;
    }
  }
}

// What every change reports about the log and the tables once it is done.
LogChange Finished(const Document& doc, LogChange change) {
  const LogChange now = LogStateOf(doc);
  change.logEmpty = now.logEmpty;
  change.recordsLeft = now.recordsLeft;
  return change;
}

}  // namespace

bool AnyRecords(const Document& doc) {
  return doc.PointCount() + doc.TracePointCount() + doc.SegmentCount() + doc.LineCount() +
             doc.TraceLineCount() + doc.PlaneCount() + doc.CircleCount() >
         0;
}

LogChange LogStateOf(const Document& doc) {
  LogChange state;
  state.logEmpty = doc.ActionLog.Empty();
  state.recordsLeft = AnyRecords(doc);
  return state;
}

std::string PopLogName(Document& doc) {
  const auto e = doc.ActionLog.PopEntry();
  return e ? e->name : std::string();
}

LogChange UndoLastAction(Document& doc) {
  LogChange change;
  if (doc.ArcCount() > 0) change.Mark(TableId::Arcs);
  doc.Arcs.Clear();
  // The entries of the newest command, newest first; a command none of whose
  // records is still there is dropped and the one before it undone instead.
  bool removed = false;
  while (!removed && !doc.ActionLog.Empty()) {
    const std::uint32_t command = doc.ActionLog.Last()->command;
    while (const auto e = doc.ActionLog.Last()) {
      if (e->command != command) break;
      doc.ActionLog.PopEntry();
      if (UndoEntry(doc, *e, change)) removed = true;
    }
  }
  return Finished(doc, change);
}

LogChange DeleteConstruction(Document& doc) {
  LogChange change;
  RemoveConstructionRecords(doc.Points, TableId::Points, doc.ActionLog, change,
                            [&](const TPointRec& p) { UnlistPoint(doc, p, change); });
  const auto listedNowhere = [](const auto&) {};
  RemoveConstructionRecords(doc.TracePoints, TableId::TracePoints, doc.ActionLog, change,
                            listedNowhere);
  RemoveConstructionRecords(doc.Segments, TableId::Segments, doc.ActionLog, change, listedNowhere);
  RemoveConstructionRecords(doc.Lines, TableId::Lines, doc.ActionLog, change,
                            [&](const TLineRec& L) { UnlistLine(doc, L, change); });
  RemoveConstructionRecords(doc.Circles, TableId::Circles, doc.ActionLog, change, listedNowhere);
  return Finished(doc, change);
}

LogChange DeleteAll(Document& doc) {
  LogChange change;
  const auto mark = [&](TableId t, int count) {
    if (count > 0) change.Mark(t);
  };
  mark(TableId::Points, doc.PointCount());
  mark(TableId::TracePoints, doc.TracePointCount());
  mark(TableId::Segments, doc.SegmentCount());
  mark(TableId::Lines, doc.LineCount());
  mark(TableId::TraceLines, doc.TraceLineCount());
  mark(TableId::Planes, doc.PlaneCount());
  mark(TableId::Circles, doc.CircleCount());
  mark(TableId::Arcs, doc.ArcCount());
  ClearTables(doc);
  return Finished(doc, change);
}

}  // namespace tekra
