/*
 * Tests the name services of a document: lookups of points, segments, lines, planes and circles,
 * the check that accepts, rewrites or refuses a typed name for a kind of object, and the helpers
 * that read decimal text into the stored real format. Objects come from the shared fixtures, which
 * also add the trace points and trace lines that the lookups find.
 */
#include "document/names.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace tekra {
namespace {

class Names : public ::testing::Test {
 protected:
  std::unique_ptr<Document> doc = NewDocument();

  // Runs the check; returns the rewritten text, or "refused: <message>".
  std::string Check(std::string text, const std::string& kind,
                    PointNameForm form = PointNameForm::Plain) {
    // CheckObjectName rewrites this local copy in place: "A" in the Folded form comes back as
    // "(A)". No refusal means the name is accepted.
    const auto refusal = CheckObjectName(*doc, form, text, kind);
    if (!refusal) return text;
    return "refused: " + *refusal;
  }
};

// Both tables hold a "Pa". The one in Points, at x = 1, is returned rather than the trace point at
// x = 9.
TEST_F(Names, FindPointPrefersPointsOverTracePoints) {
  doc->TracePoints.Append() = test::MakePoint("Pa", 9, 9, 0);
  doc->Points.Append() = test::MakePoint("Pa", 1, 1, 1);
  ASSERT_TRUE(FindPoint(*doc, "Pa"));
  EXPECT_EQ(FindPoint(*doc, "Pa")->X.Value(), 1.0L);
  EXPECT_FALSE(FindPoint(*doc, "pa"));  // case-sensitive
}

TEST_F(Names, FindSegmentUnderEitherName) {
  test::AddSegment(*doc, "A", "B");
  EXPECT_TRUE(FindSegment(*doc, "A B"));
  EXPECT_TRUE(FindSegment(*doc, "B A"));
  EXPECT_FALSE(FindSegment(*doc, "A  B"));
}

TEST_F(Names, FindLineTellsTableAndIndex) {
  // Plane "c" is added with its trace line, which is found as "p&c". Indices count from 1, so "b",
  // the second line, is index 2.
  test::AddLine(*doc, "a", true);
  test::AddLine(*doc, "b", false);
  test::AddPlane(*doc, "c", true);
  auto b = FindLine(*doc, "b");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->table, TableId::Lines);
  EXPECT_EQ(b->index, 2);
  auto trace = FindLine(*doc, "p&c");
  ASSERT_TRUE(trace);
  EXPECT_EQ(trace->table, TableId::TraceLines);
  EXPECT_EQ(trace->index, 1);
}

TEST_F(Names, FindPlaneWithOrWithoutTheAmpersand) {
  test::AddPlane(*doc, "x", false);
  test::AddPlane(*doc, "a", false);
  for (const char* name : {"a", "&a"}) {
    auto found = FindPlane(*doc, name);
    ASSERT_TRUE(found) << name;
    // Planes are stored with a leading ampersand, so both spellings reach the same record.
    EXPECT_EQ(found->index, 2);
  }
  EXPECT_FALSE(FindPlane(*doc, "b"));
  test::AddCircle(*doc, "k");
  EXPECT_TRUE(FindCircle(*doc, "k"));
  EXPECT_FALSE(FindCircle(*doc, "K"));
}

// Plain keeps the name, Folded wraps it in parentheses and Rotated appends "o". Text already in
// that form is left alone. One trailing space is dropped but two are refused, and "o" alone strips
// to an empty name, so the refusal shows nothing before the message.
TEST_F(Names, PointNamesInTheThreeForms) {
  struct Row {
    const char* typed;
    PointNameForm form;
    const char* result;
  } rows[] = {
      {"A", PointNameForm::Plain, "A"},
      {"A ", PointNameForm::Plain, "A"},
      {"A  ", PointNameForm::Plain, "refused: A  není vhodný název bodu!"},
      {"(A)", PointNameForm::Plain, "refused: (A) není vhodný název bodu!"},
      {"A", PointNameForm::Folded, "(A)"},
      {"(A)", PointNameForm::Folded, "(A)"},
      {"(A", PointNameForm::Folded, "refused: (A není vhodný název bodu!"},
      {"A", PointNameForm::Rotated, "Ao"},
      {"Ao", PointNameForm::Rotated, "Ao"},
      {"o", PointNameForm::Rotated, "refused:  není vhodný název bodu!"},
      {"B1", PointNameForm::Plain, "B1"},
      {"Bé", PointNameForm::Plain, "refused: Bé není vhodný název bodu!"},
      {"B-1", PointNameForm::Plain, "refused: B-1 není vhodný název bodu!"},
  };
  for (const Row& r : rows) EXPECT_EQ(Check(r.typed, "Jmeno", r.form), r.result) << r.typed;
}

TEST_F(Names, ANewPointNameMustNotExist) {
  test::AddPoint(*doc, "A");
  test::AddPoint(*doc, "(B)");
  test::AddPoint(*doc, "Co");
  EXPECT_EQ(Check("A", "Jmeno"), "refused: A již existuje!");
  // The clash is checked on the rewritten name. Folded "B" becomes "(B)", which exists, while
  // plain "B" passes.
  EXPECT_EQ(Check("B", "Jmeno", PointNameForm::Folded), "refused: (B) již existuje!");
  EXPECT_EQ(Check("C", "Jmeno", PointNameForm::Rotated), "refused: Co již existuje!");
  EXPECT_EQ(Check("B", "Jmeno"), "B");
}

TEST_F(Names, ExistingObjectsOfEachKind) {
  test::AddPoint(*doc, "A");
  test::AddLine(*doc, "p", true);
  test::AddSegment(*doc, "A", "B");
  test::AddPlane(*doc, "r", true);
  test::AddCircle(*doc, "k");
  struct Row {
    const char* text;
    const char* kind;
    const char* result;
  } rows[] = {
      {"A", "Bod", "A"},
      {"Pp", "Bod", "Pp"},
      {"X", "Bod", "refused: Bod X ještě neexistuje!"},
      {"p", "Primka", "p"},
      {"B A", "Primka", "B A"},
      {"p&r", "Primka", "p&r"},
      {"q", "Primka", "refused: Přímka nebo úsečka q ještě neexistuje!"},
      {"r", "Rovina", "r"},
      {"s", "Rovina", "refused: Rovina σ ještě neexistuje!"},
      {"&s", "Rovina", "refused: Rovina σ ještě neexistuje!"},
      {"s&r", "Primka", "refused: Přímka nebo úsečka sρ ještě neexistuje!"},
      {"R&r", "Bod", "refused: Bod Rρ ještě neexistuje!"},
      {"k", "Kružnice", "k"},
      {"m ", "Kružnice", "refused: Kružnice m ještě neexistuje!"},
      {"12.5", "Cislo", "12.5"},
      {"12,5", "Cislo", "12,5"},
      {"1,2,3", "Cislo", "refused: 1,2,3 není číslo!"},
      {"-", "Cislo", "refused: - není číslo!"},
      {"anything?", "Cokoli", "anything?"},
  };
  // Segments answer to either order of their points. A plane name in a refusal shows as a Greek
  // letter ("s" as σ). Numbers come back as typed, comma included, and an unknown kind accepts any
  // text.
  for (const Row& r : rows) EXPECT_EQ(Check(r.text, r.kind), r.result) << r.text << " " << r.kind;
}

// The integer part must fit within 2147483647. Only a leading minus is allowed: no plus, exponent
// or space.
TEST(Numbers, IsNumber) {
  for (const char* yes : {"-12", "3.5", "-0.25", "0", "007", ".5", "5.", "-.5", "2147483647",
                          "-2147483647.999", "2,5", "-0,25", ",5", "5,", "2147483647,9"})
    EXPECT_TRUE(IsNumber(yes)) << yes;
  // One separator at most, a point or a comma, and nothing else.
  for (const char* no :
       {"",     "-",     ".",          "-.",           ",",           "-,",  "1.2.3", "1,2,3",
        "2,,5", "1.2,5", "2,5.",       "+4",           "1e3",         " 1",  "1 ",    "1 ,5",
        "2, 5", "--1",   "2147483648", "2147483648,5", "99999999999", "A,B", "a,5"})
    EXPECT_FALSE(IsNumber(no)) << no;
}

TEST(Numbers, ADecimalCommaReadsAsThePoint) {
  for (const char* comma : {"2,5", "-0,25", ",5", "5,", "-,5", "1,05", "12,125", "0,1"}) {
    std::string point = comma;
    point[point.find(',')] = '.';
    EXPECT_EQ(ParseReal(comma), ParseReal(point)) << comma;
    EXPECT_EQ(WithDecimalPoint(comma), point);
  }
  EXPECT_EQ(ParseReal("2,5"), 2.5L);
  EXPECT_EQ(ParseReal("-0,5"), -0.5L);
  EXPECT_EQ(WithDecimalPoint("12"), "12");
}

TEST(Numbers, ParseReal) {
  struct Row {
    const char* text;
    long double value;
  } rows[] = {
      {"-0.5", -0.5L},
      {"12", 12.0L},
      {"1.05", ToReal48(1.0L + 5.0L * ToReal48(ToReal48(0.1L) / 10.0L))},
      {".5", 0.5L},
      {"5.", 5.0L},
      {"-.25", -0.25L},
      {"-3.5", -3.5L},
      {"2147483647", 2147483647.0L},
      {"0000000000000000001", 1.0L},
  };
  // The "1.05" row rounds each step to the stored format: first 0.1, then 0.1 / 10, then 5 times
  // that added to 1. Exact equality with 1.05L is therefore not expected, and the next check keeps
  // it within 1e-11.
  for (const Row& r : rows) EXPECT_EQ(ParseReal(r.text), r.value) << r.text;
  EXPECT_NEAR(static_cast<double>(ParseReal("1.05")), 1.05, 1e-11);
  // Digits far below the stored precision do not matter.
  EXPECT_NEAR(static_cast<double>(ParseReal("0.1234567890123456789999")), 0.12345678901234568,
              1e-11);
}

// Each step of a negative power is rounded, so 10^-2 is the rounded 0.1 divided by 10 and rounded
// again. Powers of two stay exact, as 2^-3 = 0.125 shows.
TEST(Numbers, PowerOfRoundsEveryStep) {
  EXPECT_EQ(PowerOf(0, 10), 1.0L);
  EXPECT_EQ(PowerOf(3, 10), 1000.0L);
  EXPECT_EQ(PowerOf(-1, 10), ToReal48(0.1L));
  EXPECT_EQ(PowerOf(-2, 10), ToReal48(ToReal48(0.1L) / 10));
  EXPECT_EQ(PowerOf(-3, 2), 0.125L);
}

TEST(NameRule, IsValidName) {
  EXPECT_TRUE(IsValidName("Ab9", true));
  // With false as the second argument a capital letter is refused. Empty text, a space and a
  // non-ASCII letter fail either way.
  EXPECT_FALSE(IsValidName("Ab9", false));
  EXPECT_TRUE(IsValidName("a9", false));
  EXPECT_FALSE(IsValidName("", true));
  EXPECT_FALSE(IsValidName("a b", true));
  EXPECT_FALSE(IsValidName("č", true));
}

}  // namespace
}  // namespace tekra
