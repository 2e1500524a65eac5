/*
 * Checks that ObjectRows turns every kind of record into one row of kind, name and values text,
 * grouped by kind in a fixed order, and that each row carries an ObjectRef back to its record.
 * Holds checks such a reference, and RowsText joins the rows into copyable text. The records are
 * built straight into the tables, so the numbers are checked against known geometry: a 3-4-12
 * segment, intercept planes and an ellipse.
 */
#include "program/object_rows.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace tekra {
namespace {

using test::MakePoint;

// Builds a vector from three long doubles, so the expected values can be written without spelling
// out Real48 each time.
TVector3 V(long double x, long double y, long double z) {
  return {Real48(x), Real48(y), Real48(z)};
}

// A plane through base spanned by u and v, with or without a trace.
void Plane(Document& doc, const std::string& typed, TPointRec base, TVector3 u, TVector3 v,
           bool trace) {
  // The trace name is "p&" plus the name when there is a trace, and "+" when there is none. The
  // line "h" below uses the same "+" and is listed "bez stopníku".
  TPlaneRec& p = doc.Planes.Append();
  p.Name = "&" + typed;
  p.Base = base;
  p.U = u;
  p.V = v;
  p.Trace.Name = trace ? "p&" + typed : "+";
}

TEST(ObjectRows, EveryKindWithItsValuesGroupedByKind) {
  auto doc = NewDocument();
  // The values are shown to two decimals: Y 2.004 is listed as 2.00, and Z -0.001 is listed as
  // 0.00, not -0.00.
  doc->Points.Append() = MakePoint("A", 1, 2.004L, -0.001L);
  doc->TracePoints.Append() = MakePoint("Pp", -0.5L, 0.5L, 0);
  TSegmentRec& s = doc->Segments.Append();
  s.Name = "A B";
  s.A = MakePoint("A", 0, 0, 0);
  s.B = MakePoint("B", 3, 4, 12);
  s.Length = Real48(5.0L);  // the ground plan's; the list gives the true length
  doc->Lines.Append() = test::MakeLine("p", MakePoint("", 1, 2, 1), 3, 3, 2, "Pp");
  doc->Lines.Last().Trace = MakePoint("Pp", -0.5L, 0.5L, 0);
  doc->Lines.Append() = test::MakeLine("h", MakePoint("", 0, 0, 5), 6, -4, 0, "+");
  // x/6 + y/4 + z/5 = 1, and a plane parallel to the z axis: x + y = 2.
  Plane(*doc, "a", MakePoint("", 0, 0, 5), V(6, 0, -5), V(0, 4, -5), true);
  // Plane a's trace is x/6 + y/4 = 1, with direction (6, -4)/√52, which is [0.83; -0.55]. Plane b
  // never meets the z axis, so its z intercept is listed as "—".
  Plane(*doc, "b", MakePoint("", 2, 0, 0), V(-1, 1, 0), V(0, 0, 1), true);
  test::AddCircle(*doc, "k");
  TCircleRec& e = doc->Circles.Append();
  e.Name = "e";
  e.Centre = MakePoint("", -1, 0, 0);
  e.R1 = Real48(3.0L);
  e.R2 = Real48(1.5L);

  const std::vector<ObjectRow> rows = ObjectRows(*doc);
  const std::vector<std::string> expected = {
      "Bod\tA\tX = 1.00, Y = 2.00, Z = 0.00",
      "Stopník\tPp\tX = -0.50, Y = 0.50, Z = 0.00",
      "Úsečka\tA B\tA [0.00; 0.00; 0.00], B [3.00; 4.00; 12.00], skutečná délka 13.00",
      "Přímka\tp\tbod [1.00; 2.00; 1.00], směr [3.00; 3.00; 2.00], stopník Pp [-0.50; 0.50; "
      "0.00]",
      "Přímka\th\tbod [0.00; 0.00; 5.00], směr [6.00; -4.00; 0.00], bez stopníku",
      "Rovina\tα\túseky x 6.00, y 4.00, z 5.00, směr stopy [0.83; -0.55]",
      "Rovina\tβ\túseky x 2.00, y 2.00, z —, směr stopy [0.71; -0.71]",
      "Kružnice\tk\tstřed S [1.00; 1.00; 0.00], poloměr 2.00",
      "Elipsa\te\tstřed [-1.00; 0.00; 0.00], poloosy 3.00 a 1.50",
  };
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(rows[i].kind + "\t" + rows[i].name + "\t" + rows[i].values, expected[i]) << i;
  // Each row names its record, and the copied text is the rows a line each.
  EXPECT_EQ(rows[2].ref, (ObjectRef{TableId::Segments, 1}));
  EXPECT_EQ(rows[6].ref, (ObjectRef{TableId::Planes, 2}));
  std::string text;
  for (const auto& line : expected) text += line + "\n";
  EXPECT_EQ(RowsText(rows), text);
  for (const ObjectRow& r : rows) EXPECT_TRUE(Holds(*doc, r.ref));
}

// Index 0, an index past the count, and any table with no records are all outside the document. An
// empty document gives no rows.
TEST(ObjectRows, HoldsOnlyRecordsTheDocumentHas) {
  auto doc = NewDocument();
  test::AddPoint(*doc, "A");
  EXPECT_TRUE(Holds(*doc, {TableId::Points, 1}));
  EXPECT_FALSE(Holds(*doc, {TableId::Points, 2}));
  EXPECT_FALSE(Holds(*doc, {TableId::Points, 0}));
  EXPECT_FALSE(Holds(*doc, {TableId::Lines, 1}));
  EXPECT_FALSE(Holds(*doc, {TableId::Arcs, 1}));
  EXPECT_TRUE(ObjectRows(*NewDocument()).empty());
}

}  // namespace
}  // namespace tekra
