#include "program/commit.h"

#include <algorithm>
#include <string_view>

#include "program/program.h"

namespace tekra {

namespace {

// The style of the newest record of the table with this name, or nothing
// when the table keeps no style or holds no such record. New records are at
// the end of their tables: the search from the end finds them first.
template <typename TableT>
std::optional<std::uint8_t> NewestStyle(const TableT& table, std::string_view name) {
  for (int i = table.Count(); i >= 1; --i)
    if (table[i].Name.View() == name) return table[i].Style;
  return std::nullopt;
}

std::optional<std::uint8_t> StyleOf(const Document& doc, const LogEntry& entry) {
  switch (entry.table) {
    case TableId::Points:
      return NewestStyle(doc.Points, entry.name);
    case TableId::TracePoints:
      return NewestStyle(doc.TracePoints, entry.name);
    case TableId::Segments:
      return NewestStyle(doc.Segments, entry.name);
    case TableId::Lines:
      return NewestStyle(doc.Lines, entry.name);
    case TableId::Circles:
      return NewestStyle(doc.Circles, entry.name);
    case TableId::TraceLines:
    case TableId::Planes:
    case TableId::Arcs:
      return std::nullopt;
  }
  return std::nullopt;
}

// What records newly logged offer.
void OfferFor(const Document& doc, const LogEntry& entry, CommandOffers& offers) {
  switch (entry.table) {
    case TableId::Points:
    case TableId::TracePoints:
    case TableId::Arcs:
      offers.undo = offers.deleteAll = true;
      break;
    case TableId::Lines:
    case TableId::TraceLines:
    case TableId::Planes:
      offers.undo = offers.deleteAll = true;
      offers.intersection = offers.foldRotate = true;
      break;
    case TableId::Segments:
    case TableId::Circles:
      offers.intersection = true;
      break;
  }
  if (StyleOf(doc, entry) == kStyleConstruction) offers.ConstructionRecords(true);
}

// Some table other than the arcs still holds a record.
bool AnyRecord(const DrawingCounts& state) {
  return std::any_of(state.records.begin(), state.records.end() - 1, [](int n) { return n > 0; });
}

}  // namespace

DrawingCounts DrawingCountsOf(const Document& doc) {
  DrawingCounts s;
  s.appended = doc.ActionLog.Appended();
  s.entries = doc.ActionLog.Entries().size();
  s.records = {doc.PointCount(),     doc.TracePointCount(), doc.SegmentCount(), doc.LineCount(),
               doc.TraceLineCount(), doc.PlaneCount(),      doc.CircleCount(),  doc.ArcCount()};
  return s;
}

CommandScope::CommandScope(Program& program, Kind kind) : program_(program) {
  RunningCommand& c = program.command;
  if (c.depth++ == 0) {
    c.start = DrawingCountsOf(program.doc());
    c.removal = false;
  }
  if (kind == Removing) c.removal = true;
}

CommandScope::~CommandScope() {
  RunningCommand& c = program_.command;
  if (--c.depth == 0) CommitCommand(program_, c.start, c.removal);
}

void CommitCommand(Program& program, const DrawingCounts& was, bool removal) {
  const Document& doc = program.doc();
  const DrawingCounts now = DrawingCountsOf(doc);
  if (now != was || removal) program.unsaved = true;

  const std::vector<LogEntry>& entries = doc.ActionLog.Entries();
  if (now.appended > was.appended) {
    // Whatever was removed before cannot be brought back over it.
    program.removed.Clear();
    // A construction going step by step has locked the commands; its end
    // gives them back.
    if (!program.step.waiting) {
      const std::size_t logged = static_cast<std::size_t>(
          std::min<std::uint64_t>(now.appended - was.appended, entries.size()));
      for (std::size_t k = entries.size() - logged; k < entries.size(); ++k)
        OfferFor(doc, entries[k], program.offers);
    }
  }
  // Nothing logged is nothing to undo; with no record left either, nothing
  // to delete. (The objects of an opened drawing are in no log: while they
  // are there, there is still something to delete.)
  if (entries.empty()) {
    program.offers.undo = false;
    if (!AnyRecord(now)) {
      program.offers.deleteAll = false;
      program.offers.ConstructionRecords(false);
    }
  }
  UpdateCommands(program);
}

void StartAfresh(Program& program) {
  program.command.start = DrawingCountsOf(program.doc());
}

}  // namespace tekra
