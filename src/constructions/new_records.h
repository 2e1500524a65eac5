// How the constructions add and take back records. Every record a
// construction leaves in its tables is logged when it is stored, so that
// undo removes exactly the construction's records; arcs are never logged
// (undo removes all of them). Records a clean-up phase takes out again lose
// their log entries with them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "constructions/step_state.h"
#include "document/document.h"
#include "document/refusal.h"

namespace tekra {

// Plain coordinates in the computing precision.
struct Coords {
  long double X = 0, Y = 0, Z = 0;
};

Coords CoordsOf(const TPointRec& p);
// Where L meets the projection plane, unrounded: the stored trace point is
// rounded to hundredths, and what turns about it must not inherit that.
// A line without a trace point gives its stored Trace.
Coords ExactTraceOf(const TLineRec& L);
void SetCoords(TPointRec& p, const Coords& c);

// Names a construction derives itself (the images of points and lines,
// slope lines, helper points, trace points) never stop it: when the name
// is taken, the first free name of the same form with a prime is stored
// instead, "'" then "''", "'''", "'4", "'5"… The prime goes in front of
// the ")" that closes a folded name and in front of the "o" that ends a
// rotated one, so that the drawing still reads the name as folded or
// rotated: "(K)" becomes "(K')", "Ko" becomes "K'o", "sK" becomes "sK'".
// The stem is shortened where the name would pass 15 characters. Points
// are free of points and trace points, lines of lines, trace lines and
// circles. When renames is given, a changed name is noted there.
std::string FreePointName(const Document& doc, const std::string& wanted,
                          std::vector<RenamedRecord>* renames = nullptr);
std::string FreeLineName(const Document& doc, const std::string& wanted,
                         std::vector<RenamedRecord>* renames = nullptr);
// The k-th (k >= 1) primed form of a derived name, as FreePointName tries
// them.
std::string PrimedName(const std::string& name, int k);

// A new point: name cut to 15 characters, the style, Shown 1; logged. The
// caller writes the coordinates.
TPointRec& NewPoint(Document& doc, std::string_view name, int style);
// A new line, likewise. ownsTrace: the line's trace point was stored and
// logged just before it, and undo removes it with the line.
TLineRec& NewLine(Document& doc, std::string_view name, int style, bool ownsTrace = false);
// L's trace point. When L has one, L.Trace becomes it ("P" + L's name cut
// to 15 characters, or the first free name of that form, noted in renames
// when given; Z 0, Shown 0) and a copy is appended to TracePoints
// (CapacityError when full) and returned, for the caller to complete
// (style, Shown) and log. Otherwise L.Trace is named "+", nothing is stored
// and the result is null. The one place where a trace point is registered.
TPointRec* RegisterTracePoint(Document& doc, TLineRec& L,
                              std::vector<RenamedRecord>* renames = nullptr);
// E's trace line. When E has one, E.Trace becomes it ("p" + E's stored
// name, Shown 0), a copy is appended to TraceLines (CapacityError when full)
// and logged, and the stored copy is returned for the caller to complete.
// A plane parallel to the projection plane gets a Trace named "+" and the
// result is null; the caller says why. The one place where a trace line is
// registered.
TLineRec* RegisterTraceLine(Document& doc, TPlaneRec& E);
// Stores the finished line L (style and Shown already set) with its trace
// point, which takes L's style and is shown; undo removes both. When L's
// base point is its trace point, the base moves on by L's direction, so
// that the line keeps two distinct points. Without a trace point L is
// stored alone, its Trace named "+". Returns the stored line.
TLineRec& StoreLineWithTrace(Document& doc, TLineRec L,
                             std::vector<RenamedRecord>* renames = nullptr);
// What differs between the constructions that store a slope line with its
// trace point; each keeps its own outcome.
struct SlopeLineWay {
  // The line is appended before its trace point (which is still logged
  // before it). When both tables are full, the table appended first is the
  // one the message names.
  bool lineFirst = false;
  // The trace point lies at the unrounded foot of the line: points swing
  // about it, and rounded to hundredths it would move points far from the
  // trace line by more than a hundredth.
  bool exactFoot = false;
};
// Stores the slope line L (name, base, direction and points set) as a
// shown construction object, with its trace point "P" + its name, also a
// shown construction object, logged just before it; undo removes both.
// Returns the line as stored. Nothing when L has no trace point: the caller
// then abandons the operation with its own error, which also takes back a
// line appended first.
std::optional<TLineRec> StoreSlopeLine(Document& doc, TLineRec L, const SlopeLineWay& way,
                                       std::vector<RenamedRecord>* renames = nullptr);
// A new segment from e1 to e2, style 0, length not computed; logged.
TSegmentRec& NewSegment(Document& doc, const TPointRec& e1, const TPointRec& e2);
// A new arc; not logged.
TArcRec& NewArc(Document& doc, const TPointRec& centre, const TPointRec& start,
                const TPointRec& end, long double radius, long double angle);

// Take out the last n records of a table (fewer when it holds fewer), with
// their log entries.
void DropLastPoints(Document& doc, int n);
void DropLastSegments(Document& doc, int n);
void DropLastLines(Document& doc, int n);
void DropLastTracePoints(Document& doc, int n);
void DropLastArcs(Document& doc, int n);
// Take out one record and move the later ones down, with its log entry.
void RemovePointAt(Document& doc, int index);
void RemoveLineAt(Document& doc, int index);

// A point or line name cut as the tables store it (15 characters).
std::string Cut15(const std::string& name);
// The folded form of a name, "(" + name + ")", cut likewise.
std::string FoldedName(const std::string& name);
// The rotated form of a name, name + "o", cut likewise.
std::string RotatedName(const std::string& name);
// Whether table can take needed more records; otherwise why not, after what
// cannot be made: what + ": tabulka " + the table's noun + " by přetekla
// (nových záznamů: …, volných: …)."
template <typename TableT>
std::optional<std::string> NoRoom(const std::string& what, const TableT& table, int needed) {
  if (table.Count() + needed <= TableT::kCapacity) return std::nullopt;
  return what + ": tabulka " + table.Noun() +
         " by přetekla (nových záznamů: " + std::to_string(needed) +
         ", volných: " + std::to_string(TableT::kCapacity - table.Count()) + ").";
}

// Names a construction is going to store, each with the input a refusal
// concerns: the names of its results that the user typed (the names it
// derives itself are made free instead).
using NamesToCheck = std::vector<std::pair<std::string, Field>>;
// Refuses the first name that exists(name) finds, or that comes twice in
// the list: name + " již existuje!".
Refused RefuseTakenNames(const NamesToCheck& names,
                         const std::function<bool(const std::string&)>& exists);

// Whether a record of construction style is left, which "Smaž pomocnou
// konstrukci" would remove; the command is there exactly then.
bool AnyConstructionRecord(const Document& doc);

}  // namespace tekra
