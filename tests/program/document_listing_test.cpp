/*
 * Tests DocumentListing, which writes one Czech line per record, table by table, with numbers
 * formatted by ListedNumber. OneOfEachKind builds a document with every record kind, and the tests
 * compare whole listings, including odd names and styles, an empty document and segment lengths.
 */
#include "program/document_listing.h"

#include <gtest/gtest.h>

#include <numbers>

#include "support/fixtures.h"

namespace tekra {
namespace {

using test::MakePoint;

// One record of every kind, as the dialogs store them: names in
// Windows-1250, a plane's name behind "&".
std::unique_ptr<Document> OneOfEachKind() {
  auto doc = NewDocument();
  doc->Points.Append() = MakePoint("A", 1, 2, 3);
  // Byte 0xC8 is listed as "Č", and the bold style adds "tučně".
  doc->Points.Append() = MakePoint("\xC8", 1.23456L, -0.00001L, -2.5L, kStyleBold);  // "Č"
  // Line p passes through A (1, 2, 3) along (1, 1, 1) and reaches z 0 at t = -3. Its trace point
  // Pp at (-2, -1, 0) therefore gets its own row after the points.
  test::AddLine(*doc, "p", true);
  AppendOnPoint(doc->Lines.Last(), MakePoint("A", 1, 2, 3));
  test::AddLine(*doc, "q", false, kStyleConstruction);
  test::AddSegment(*doc, "A", "B", kStyleConstruction);
  // Plane "a" is listed as α, and the line "s&a" as sα.
  test::AddPlane(*doc, "a", true);
  AppendOnPoint(doc->Planes.Last(), MakePoint("C", 0, 1, 2));
  AppendOnLine(doc->Planes.Last(), test::MakeLine("h", MakePoint("A", 1, 2, 3), 1, 0, 0, "+"));
  AppendOnLine(doc->Planes.Last(), test::MakeLine("s&a", MakePoint("A", 1, 2, 3), 0, 1, 1, "+"));
  test::AddCircle(*doc, "k");
  TCircleRec& ellipse = doc->Circles.Append();
  ellipse.Name = "e";
  ellipse.Centre = MakePoint("", -1, 0, 0);
  ellipse.R1 = Real48(3.0L);
  ellipse.R2 = Real48(1.5L);
  // The arc is listed by its number, 1, and the angle pi/2 is written as 1.5708.
  TArcRec& arc = doc->Arcs.Append();
  arc.Centre = MakePoint("S", 0, 0, 0);
  arc.Start = MakePoint("A", 2, 0, 0);
  arc.End = MakePoint("B", 0, 2, 0);
  arc.Radius = Real48(2.0L);
  arc.Angle = Real48(std::numbers::pi_v<long double> / 2);
  return doc;
}

TEST(DocumentListing, EveryRecordOneLineTableByTable) {
  EXPECT_EQ(
      DocumentListing(*OneOfEachKind()),
      "bod: A: (1.0000, 2.0000, 3.0000)\n"
      "bod: Č: (1.2346, 0.0000, -2.5000); tučně\n"
      "stopník: Pp: (-2.0000, -1.0000, 0.0000)\n"
      "úsečka: A B: A (0.0000, 0.0000, 0.0000); B (3.0000, 4.0000, 0.0000); délka 5.0000; "
      "pomocná konstrukce\n"
      "přímka: p: bod A (1.0000, 2.0000, 3.0000); směr (1.0000, 1.0000, 1.0000); stopník Pp; "
      "body na přímce A\n"
      "přímka: q: bod A (1.0000, 2.0000, 3.0000); směr (1.0000, 1.0000, 0.0000); bez stopníku; "
      "pomocná konstrukce\n"
      "stopa: pα: bod B (4.0000, 0.0000, 0.0000); směr (1.0000, -1.0000, 0.0000); "
      "bez stopníku\n"
      "rovina: α: bod A (1.0000, 2.0000, 3.0000); u (1.0000, 0.0000, -1.0000); "
      "v (0.0000, 1.0000, -1.0000); stopa pα; body v rovině C; přímky v rovině h, sα\n"
      "kružnice: k: střed S (1.0000, 1.0000, 0.0000); R1 2.0000; R2 2.0000\n"
      "kružnice: e: střed (-1.0000, 0.0000, 0.0000); R1 3.0000; R2 1.5000\n"
      "oblouk: 1: střed S (0.0000, 0.0000, 0.0000); začátek A (2.0000, 0.0000, 0.0000); "
      "konec B (0.0000, 2.0000, 0.0000); poloměr 2.0000; úhel 1.5708\n");
}

TEST(DocumentListing, AnEmptyDocumentListsNothing) {
  EXPECT_EQ(DocumentListing(*NewDocument()), "");
}

// Whatever a file put into a record, it stays one line without a trailing
// blank, and the same value is always written the same way.
TEST(DocumentListing, OddRecordsStayOneLine) {
  auto doc = NewDocument();
  // The newline is written as \x0A, and the unknown style 7 is listed by number.
  doc->Points.Append() = MakePoint("X\nY", 0, 0, 0, 7);
  doc->Points.Append() = MakePoint("B ", -0.00004L, 0.00006L, 123456789.5L);
  TLineRec& line = doc->Lines.Append();
  // The trace "T " loses its trailing blank, while the name "B " keeps its blank before the colon.
  line = test::MakeLine("p", MakePoint("A", 0, 0, 0), 1, 0, 0, "T ");
  EXPECT_EQ(DocumentListing(*doc),
            "bod: X\\x0AY: (0.0000, 0.0000, 0.0000); styl 7\n"
            "bod: B : (0.0000, 0.0001, 123456789.5000)\n"
            "přímka: p: bod A (0.0000, 0.0000, 0.0000); směr (1.0000, 0.0000, 0.0000); "
            "stopník T\n");
}

TEST(DocumentListing, NumbersHaveFourDecimalsAndNoNegativeZero) {
  struct Row {
    long double value;
    const char* text;
  } rows[] = {
      {0, "0.0000"},          {-0.0L, "0.0000"}, {-0.00004L, "0.0000"},  {0.00006L, "0.0001"},
      {-1.23456L, "-1.2346"}, {2.5L, "2.5000"},  {1e6L, "1000000.0000"}, {-7, "-7.0000"},
  };
  // -0.00004 rounds to 0.0000 with no minus sign, and 0.00006 rounds up to 0.0001.
  for (const Row& r : rows) EXPECT_EQ(ListedNumber(r.value), r.text) << r.text;
}

// A segment's length is its true length in space, not that of its ground
// plan: what a fold or a rotation into the projection plane shows.
TEST(DocumentListing, ASegmentHasItsTrueLength) {
  auto doc = NewDocument();
  TSegmentRec& s = doc->Segments.Append();
  s.A = MakePoint("A", 0, 0, 0);
  s.B = MakePoint("B", 3, 4, 12);
  s.Name = "A B";
  s.Length = Real48(5.0L);  // the ground plan's
  // The listing ignores the stored 5 and computes sqrt(9 + 16 + 144) = 13 from the end points.
  EXPECT_EQ(
      DocumentListing(*doc),
      "úsečka: A B: A (0.0000, 0.0000, 0.0000); B (3.0000, 4.0000, 12.0000); délka 13.0000\n");
}

}  // namespace
}  // namespace tekra
