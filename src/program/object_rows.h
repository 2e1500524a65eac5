// The objects of a drawing as the object list shows them: one row each,
// grouped by kind (points, trace points, segments, lines, traces of planes,
// planes, circles and ellipses), with the values a student checks to two
// decimals:
//
// - point, trace point: X, Y, Z
// - segment: its end points and its true length
// - line, trace: a point of it, its direction and its trace point
// - plane: its intercepts on the axes ("—" where it is parallel to an axis)
//   and the direction of its trace ("—" when it has none)
// - circle: centre and radius; ellipse: centre and semi-axes
//
// Arcs of constructions are not objects of their own and are not listed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/action_journal.h"
#include "document/document.h"

namespace tekra {

// A record of the document: its table and its place in it (from 1).
struct ObjectRef {
  TableId table = TableId::Points;
  int index = 0;
  friend bool operator==(const ObjectRef&, const ObjectRef&) = default;
};

struct ObjectRow {
  std::string
      kind;  // "Bod", "Stopník", "Úsečka", "Přímka", "Stopa", "Rovina", "Kružnice", "Elipsa"
  std::string name;    // as the user reads it
  std::string values;  // the values, to two decimals
  ObjectRef ref;
};

std::vector<ObjectRow> ObjectRows(const Document& doc);

// Rows as text to copy: kind, name and values separated by tabs, a row a
// line.
std::string RowsText(const std::vector<ObjectRow>& rows);

// Whether ref names a record the document holds.
bool Holds(const Document& doc, const ObjectRef& ref);

}  // namespace tekra
