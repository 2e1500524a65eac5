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
void UndoDerived(Document& doc, TableId derivedTable, std::string_view derivedName) {
  const auto entry = doc.ActionLog.Last();
  if (!entry || entry->table != derivedTable || entry->name != derivedName) return;
  doc.ActionLog.PopEntry();
  if (LastName(doc, derivedTable) == derivedName) DropLast(doc, derivedTable);
}

// Removes the record an entry names, if it is still the last of its table.
bool UndoEntry(Document& doc, const LogEntry& e) {
  if (LastName(doc, e.table) != std::string_view(e.name)) return false;
  std::string derivedName;
  if (e.table == TableId::Lines) derivedName = doc.Lines.Last().Trace.Name.Bytes();
  if (e.table == TableId::Planes) derivedName = doc.Planes.Last().Trace.Name.Bytes();
  DropLast(doc, e.table);
  if (e.ownsDerived && e.table == TableId::Lines)
    UndoDerived(doc, TableId::TracePoints, derivedName);
  if (e.ownsDerived && e.table == TableId::Planes)
    UndoDerived(doc, TableId::TraceLines, derivedName);
  return true;
}

template <typename TableT>
void RemoveConstructionRecords(TableT& table, TableId id, ActionJournal& log) {
  int i = 0;
  while (i < table.Count()) {
    ++i;
    if (table[i].Style == kStyleConstruction) {
      log.RemoveNewest(id, table[i].Name.View());
      table.RemoveAt(i);
      --i;
    }
  }
}

}  // namespace

std::string PopLogName(Document& doc) {
  const auto e = doc.ActionLog.PopEntry();
  return e ? e->name : std::string();
}

void UndoLastAction(Document& doc, CommandState& commands) {
  doc.Arcs.Clear();
  while (const auto e = doc.ActionLog.PopEntry()) {
    if (UndoEntry(doc, *e)) break;
  }
  if (doc.ActionLog.Empty()) {
    commands.Disable({Control::SmazPoslSpeedBtn, Control::SmazPosl, Control::SmazVseBitBtn,
                      Control::SmazVse, Control::SmazKonstrSpeedBtn, Control::SmazKonstr});
  }
}

void DeleteConstruction(Document& doc, CommandState& commands) {
  RemoveConstructionRecords(doc.Points, TableId::Points, doc.ActionLog);
  RemoveConstructionRecords(doc.TracePoints, TableId::TracePoints, doc.ActionLog);
  RemoveConstructionRecords(doc.Segments, TableId::Segments, doc.ActionLog);
  RemoveConstructionRecords(doc.Lines, TableId::Lines, doc.ActionLog);
  RemoveConstructionRecords(doc.Circles, TableId::Circles, doc.ActionLog);
  commands.SetEnabled(Control::SmazKonstrSpeedBtn, false);
}

void DeleteAll(Document& doc, CommandState& commands, DefaultNames& names) {
  ClearTables(doc);
  commands.Disable({Control::SmazPoslSpeedBtn, Control::SmazPosl, Control::SmazKonstrSpeedBtn,
                    Control::SmazKonstr, Control::SmazVseBitBtn, Control::SmazVse,
                    Control::SklopOtocSpeedBtn, Control::SklopOtoc, Control::KrokSpeedBtn,
                    Control::KrokKrok, Control::PrunikBitBtn, Control::Prunik});
  names.Reset();
}

}  // namespace tekra
