#include "program/create_line.h"

#include <gtest/gtest.h>

#include <cmath>

#include "constructions/continue_construction.h"
#include "geometry/intersections.h"
#include "program/create_plane.h"
#include "program/edit_commands.h"
#include "program/step_command.h"
#include "support/fixtures.h"
#include "support/sound.h"

namespace tekra {
namespace {

// What a creation asks of the windows: nothing, or a full repaint.
const WindowChanges kNothing{};
const WindowChanges kRepaint{.repaint = true};

using test::MakePoint;

// A refusal as "message @field", or "accepted".
std::string Said(const Refused& r) {
  if (!r) return "accepted";
  const char* const fields[] = {"None", "First", "Second", "Third", "Fourth", "Name"};
  return r->message + " @" + fields[static_cast<int>(r->field)];
}

// A (0,0,0) and B (4,0,4) span the line p (x = z, y = 0) with its trace at
// A; the segment "A B" runs along it. The plane a is x + y + z = 6 through
// X, Y, Z, with its trace x + y = 6; E, F and G lie in it, O does not. The
// plane b is horizontal at elevation 3 and has no trace line. A circle k.
struct Fixture {
  Program program;
  WindowChanges windows;  // what the last creation asked of the windows
  // Every creation, accepted or refused, leaves the program keeping its
  // rules.
  Refused Take(const Created& created) {
    windows = created.windows;
    test::ExpectSound(program, "a creation");
    return created.refused;
  }
  RecordingMessages messages;
  Document& doc() { return program.doc(); }

  Fixture() {
    program.messages = &messages;
    for (const auto& [n, x, y, z] :
         {std::tuple{"A", 0.0L, 0.0L, 0.0L}, std::tuple{"B", 4.0L, 0.0L, 4.0L},
          std::tuple{"C", 0.0L, 0.0L, 4.0L}, std::tuple{"D", 3.0L, 4.0L, 4.0L},
          std::tuple{"E", 2.0L, 2.0L, 2.0L}, std::tuple{"F", 2.0L, 1.5L, 2.5L},
          std::tuple{"G", 1.0L, 3.0L, 2.0L}, std::tuple{"O", 1.0L, 1.0L, 1.0L},
          std::tuple{"X", 6.0L, 0.0L, 0.0L}, std::tuple{"Y", 0.0L, 6.0L, 0.0L},
          std::tuple{"Z", 0.0L, 0.0L, 6.0L}, std::tuple{"H", 0.0L, 0.0L, 3.0L},
          std::tuple{"I", 1.0L, 0.0L, 3.0L}, std::tuple{"J", 0.0L, 1.0L, 3.0L}})
      doc().Points.Append() = MakePoint(n, x, y, z);
    TLineRec& p = doc().Lines.Append();
    p = test::MakeLine("p", MakePoint("A", 4, 0, 4), 4, 0, 4, "Pp");
    TSegmentRec& s = doc().Segments.Append();
    s.A = *FindPoint(doc(), "A");
    s.B = *FindPoint(doc(), "B");
    SetSegmentNames(s, "A", "B");
    doc().Circles.Append().Name = "k";
    PlaneRequest plane;
    plane.name = "a";
    plane.first = "X";
    plane.second = "Y";
    plane.third = "Z";
    EXPECT_EQ(Said(Take(CreatePlane(program, plane))), "accepted");
    plane.name = "b";
    plane.first = "H";
    plane.second = "I";
    plane.third = "J";
    EXPECT_EQ(Said(Take(CreatePlane(program, plane))), "accepted");
    messages.shown.clear();
    windows = {};
    log = doc().ActionLog.Text();
  }
  Refused Create(LineMode mode, const std::string& first, const std::string& second,
                 const std::string& name, bool bold = false) {
    LineRequest r;
    r.mode = mode;
    r.first = first;
    r.second = second;
    r.name = name;
    r.bold = bold;
    return Take(CreateLine(program, r));
  }
  const TLineRec& Last() { return doc().Lines.Last(); }
  const TPlaneRec& PlaneA() { return doc().Planes[1]; }

  std::string log;  // the log before the test's own actions
};

void ExpectAt(const TPointRec& p, long double x, long double y, long double z) {
  EXPECT_EQ(p.X.Value(), ToReal48(x));
  EXPECT_EQ(p.Y.Value(), ToReal48(y));
  EXPECT_EQ(p.Z.Value(), ToReal48(z));
}

// Whether d points along (x, y, z), in either sense.
void ExpectAlong(const TVector3& d, long double x, long double y, long double z) {
  const long double k = std::fabs(x) > 0 ? d.X / x : std::fabs(y) > 0 ? d.Y / y : d.Z / z;
  EXPECT_NE(k, 0);
  EXPECT_NEAR(d.X, k * x, 1e-9);
  EXPECT_NEAR(d.Y, k * y, 1e-9);
  EXPECT_NEAR(d.Z, k * z, 1e-9);
}

TEST(LineThroughTwoPoints, AFirstPointOnTheTraceIsNotListedAndTheBaseMovesOff) {
  Fixture f;
  ASSERT_EQ(Said(f.Create(LineMode::TwoPoints, "A", "B", "q")), "accepted");
  const TLineRec& L = f.Last();
  EXPECT_EQ(L.Name.Bytes(), "q");
  ExpectAt(L.Trace, 0, 0, 0);
  EXPECT_EQ(L.Trace.Name.Bytes(), "Pq");
  EXPECT_EQ(L.Dir.X.Value(), 4);  // A - B turned to positive x
  EXPECT_EQ(L.Dir.Z.Value(), 4);
  // The base was A, on the trace: it moves one direction vector along and
  // keeps its name.
  ExpectAt(L.Base, 4, 0, 4);
  EXPECT_EQ(L.Base.Name.Bytes(), "A");
  ASSERT_EQ(L.OnPointCount, 1);
  EXPECT_EQ(L.OnPoint(1).Name.Bytes(), "B");
  EXPECT_EQ(L.Style, 0);
  EXPECT_EQ(L.Shown, 1);
  EXPECT_EQ(f.doc().TracePointCount(), 1);
  EXPECT_EQ(f.doc().TracePoints[1].Name.Bytes(), "Pq");
  EXPECT_EQ(f.doc().TracePoints[1].Shown, 1);
  EXPECT_EQ(f.doc().ActionLog.Text(), f.log + "Pq$q$");
  EXPECT_EQ(f.windows, kRepaint);
  for (Control c : {Control::SklopOtocSpeedBtn, Control::SklopOtoc, Control::PrunikBitBtn,
                    Control::Prunik, Control::SmazPoslSpeedBtn, Control::SmazVse})
    EXPECT_TRUE(f.program.commands.IsEnabled(c)) << ControlName(c);
  EXPECT_FALSE(f.program.commands.IsEnabled(Control::SmazKonstrSpeedBtn));
}

TEST(LineThroughTwoPoints, ParallelToTheProjectionPlaneLogsOnlyItself) {
  Fixture f;
  ASSERT_EQ(Said(f.Create(LineMode::TwoPoints, "C", "D", "q")), "accepted");
  const TLineRec& L = f.Last();
  EXPECT_EQ(L.Trace.Name.Bytes(), "+");
  EXPECT_EQ(f.doc().TracePointCount(), 0);
  EXPECT_EQ(f.doc().ActionLog.Text(), f.log + "q$");
  ExpectAt(L.Base, 0, 0, 4);
  ASSERT_EQ(L.OnPointCount, 2);
  EXPECT_EQ(L.OnPoint(1).Name.Bytes(), "C");
  EXPECT_EQ(L.OnPoint(2).Name.Bytes(), "D");
  EXPECT_EQ(L.Dir.X.Value(), 3);
  EXPECT_EQ(L.Dir.Y.Value(), 4);
  // Undo takes the line alone.
  UndoLastAction(f.program);
  EXPECT_EQ(f.doc().LineCount(), 1);
  EXPECT_EQ(f.doc().ActionLog.Text(), f.log);
}

TEST(LineThroughTwoPoints, UndoRemovesTheLineAndItsTracePoint) {
  Fixture f;
  ASSERT_EQ(Said(f.Create(LineMode::TwoPoints, "C", "E", "q")), "accepted");
  ASSERT_EQ(Said(f.Create(LineMode::TwoPoints, "D", "E", "r")), "accepted");
  EXPECT_EQ(f.doc().ActionLog.Text(), f.log + "Pq$q$Pr$r$");
  UndoLastAction(f.program);
  EXPECT_EQ(f.doc().LineCount(), 2);
  EXPECT_EQ(f.Last().Name.Bytes(), "q");
  EXPECT_EQ(f.doc().TracePointCount(), 1);
  EXPECT_EQ(f.doc().TracePoints[1].Name.Bytes(), "Pq");
  EXPECT_EQ(f.doc().ActionLog.Text(), f.log + "Pq$q$");
}

TEST(LineStyle, BoldAndConstructionReachTheTracePointExceptOfAPerpendicular) {
  Fixture f;
  ASSERT_EQ(Said(f.Create(LineMode::TwoPoints, "C", "E", "q", true)), "accepted");
  EXPECT_EQ(f.Last().Style, 1);
  EXPECT_EQ(f.doc().TracePoints.Last().Style, 1);
  ASSERT_EQ(Said(f.Create(LineMode::PerpendicularLine, "C", "p", "r", true)), "accepted");
  EXPECT_EQ(f.Last().Style, 1);
  EXPECT_EQ(f.doc().TracePoints.Last().Style, 0);
  f.program.commands.SetModeButton(DrawingMode::Construction);
  ASSERT_EQ(Said(f.Create(LineMode::TwoPoints, "D", "E", "s", true)), "accepted");
  EXPECT_EQ(f.Last().Style, 2);
  EXPECT_EQ(f.doc().TracePoints.Last().Style, 2);
  EXPECT_TRUE(f.program.commands.IsEnabled(Control::SmazKonstrSpeedBtn));
  EXPECT_TRUE(f.program.commands.IsEnabled(Control::SmazKonstr));
}

TEST(ParallelLine, TakesTheDirectionOfALineOrOfASegment) {
  for (const char* given : {"p", "A B", "B A"}) {
    Fixture f;
    ASSERT_EQ(Said(f.Create(LineMode::Parallel, "C", given, "q")), "accepted") << given;
    const TLineRec& L = f.Last();
    EXPECT_EQ(L.Dir.X.Value(), 4) << given;
    EXPECT_EQ(L.Dir.Y.Value(), 0);
    EXPECT_EQ(L.Dir.Z.Value(), 4);
    ExpectAt(L.Trace, -4, 0, 0);
    ExpectAt(L.Base, 0, 0, 4);
    ASSERT_EQ(L.OnPointCount, 1);
    EXPECT_EQ(L.OnPoint(1).Name.Bytes(), "C");
  }
}

TEST(PerpendicularToALine, InSpaceFromALineOrASegment) {
  // From C (0, 0, 4) onto x = z the foot is (2, 0, 2); the perpendicular
  // meets the projection plane at (4, 0, 0).
  for (const char* given : {"p", "A B"}) {
    Fixture f;
    ASSERT_EQ(Said(f.Create(LineMode::PerpendicularLine, "C", given, "q")), "accepted") << given;
    const TLineRec& L = f.Last();
    ExpectAlong(L.Dir, 1, 0, -1);
    EXPECT_GT(L.Dir.X.Value(), 0);
    ExpectAt(L.Trace, 4, 0, 0);
    ExpectAt(L.Base, 0, 0, 4);
  }
}

TEST(PerpendicularToALine, APointOnTheLineIsRefusedInNormalModeOnly) {
  for (const char* given : {"p", "A B"}) {
    Fixture f;
    EXPECT_EQ(Said(f.Create(LineMode::PerpendicularLine, "B", given, "q")),
              "Přímka není jednoznačně zadaná! @Second");
    EXPECT_EQ(f.doc().LineCount(), 1);
    EXPECT_EQ(f.doc().ActionLog.Text(), f.log);

    // In the other modes the perpendicular lies in the projection plane's
    // direction: across the ground plan of the line.
    f.program.commands.SetModeButton(DrawingMode::Fold);
    EXPECT_EQ(Said(CheckPerpendicularToLine(f.program, "B", given)), "accepted");
    ASSERT_EQ(Said(f.Create(LineMode::PerpendicularLine, "B", given, "q")), "accepted");
    const TLineRec& L = f.Last();
    EXPECT_EQ(L.Name.Bytes(), "(q)");
    ExpectAlong(L.Dir, 0, 1, 0);
    EXPECT_EQ(L.Trace.Name.Bytes(), "+");
    ExpectAt(L.Base, 4, 0, 4);
  }
}

TEST(PrincipalLine, IsNamedAfterTheElevationAndThePlaneAndListedInIt) {
  Fixture f;
  EXPECT_EQ(PrincipalLineName(f.doc(), "E"), "h(2)");
  ASSERT_EQ(Said(f.Create(LineMode::Principal, "E", "a", "h(2)")), "accepted");
  const TLineRec& L = f.Last();
  EXPECT_EQ(L.Name.Bytes(), "h(2)&a");
  EXPECT_EQ(L.Trace.Name.Bytes(), "+");
  ExpectAlong(L.Dir, 1, -1, 0);  // along the trace x + y = 6
  ExpectAt(L.Base, 2, 2, 2);
  EXPECT_EQ(f.doc().ActionLog.Text(), f.log + "h(2)&a$");
  ASSERT_EQ(f.PlaneA().OnLineCount, 1);
  EXPECT_EQ(f.PlaneA().OnLine(1).Name.Bytes(), "h(2)&a");
  EXPECT_EQ(f.PlaneA().OnLine(1).OnPointCount, 1);

  ASSERT_EQ(Said(f.Create(LineMode::Principal, "F", "a", PrincipalLineName(f.doc(), "F"))),
            "accepted");
  EXPECT_EQ(f.Last().Name.Bytes(), "h(2.5)&a");
  EXPECT_EQ(f.PlaneA().OnLineCount, 2);
  EXPECT_EQ(f.program.names.DefaultLineLetter, "a");
}

TEST(PrincipalLine, ElevationsInTheName) {
  Fixture f;
  for (const auto& [z, name] :
       {std::pair{-3.0L, "h(-3)"}, std::pair{2.96L, "h(3.0)"}, std::pair{-0.25L, "h(-0.3)"},
        std::pair{0.04L, "h(0.0)"}, std::pair{12.5L, "h(12.5)"}}) {
    f.doc().Points[1].Z = Real48(z);
    EXPECT_EQ(PrincipalLineName(f.doc(), "A"), name);
  }
  EXPECT_EQ(PrincipalLineName(f.doc(), "Q"), "");
}

TEST(PrincipalLine, RefusedOffThePlaneInAHorizontalPlaneAndTwice) {
  Fixture f;
  EXPECT_EQ(Said(f.Create(LineMode::Principal, "O", "a", "h(1)")),
            "Zadaný bod neleží v zadané rovině. @First");
  EXPECT_EQ(Said(f.Create(LineMode::Principal, "H", "b", "h(3)")),
            "Přímka není jednoznačně zadaná! @Second");
  EXPECT_EQ(f.doc().LineCount(), 1);
  ASSERT_EQ(Said(f.Create(LineMode::Principal, "E", "a", "h(2)")), "accepted");
  // G lies on the same principal line.
  EXPECT_EQ(Said(f.Create(LineMode::Principal, "G", "a", "h(2)")), "h(2)α již existuje! @Name");
  EXPECT_EQ(f.doc().LineCount(), 2);
  EXPECT_EQ(f.PlaneA().OnLineCount, 1);
}

TEST(SteepestLine, ThroughAPointOfThePlane) {
  Fixture f;
  ASSERT_EQ(Said(f.Create(LineMode::Steepest, "E", "a", "s")), "accepted");
  EXPECT_TRUE(f.messages.shown.empty());
  const TLineRec& L = f.Last();
  EXPECT_EQ(L.Name.Bytes(), "s");
  EXPECT_EQ(L.Shown, 1);
  ExpectAlong(L.Dir, 1, 1, -2);
  ExpectAt(L.Trace, 3, 3, 0);
  EXPECT_EQ(L.Base.Name.Bytes(), "E");
  ExpectAt(L.Base, 2, 2, 2);
  ASSERT_EQ(L.OnPointCount, 1);
  EXPECT_EQ(L.OnPoint(1).Name.Bytes(), "E");
  EXPECT_EQ(f.doc().ActionLog.Text(), f.log + "Ps$s$");
  ASSERT_EQ(f.PlaneA().OnLineCount, 1);
  EXPECT_EQ(f.PlaneA().OnLine(1).Name.Bytes(), "s");
  EXPECT_EQ(f.program.names.DefaultLineLetter, "a");
}

TEST(SteepestLine, APointOffThePlaneGivesTheLineAboveItsGroundPlan) {
  Fixture f;
  ASSERT_EQ(Said(f.Create(LineMode::Steepest, "O", "a", "a")), "accepted");
  ASSERT_EQ(f.messages.shown.size(), 1u);
  EXPECT_EQ(f.messages.shown[0].kind, RecordingMessages::Shown::Information);
  EXPECT_EQ(f.messages.shown[0].text, "Zadaný bod neleží v zadané rovině.");
  const TLineRec& L = f.Last();
  ExpectAt(L.Trace, 3, 3, 0);
  ExpectAlong(L.Dir, 1, 1, -2);
  // Its base was the trace point; it moved one direction vector along, and
  // the line does not pass through O.
  EXPECT_EQ(L.Base.X.Value(), ToReal48(3 + L.Dir.X.Value()));
  EXPECT_EQ(L.Base.Z.Value(), L.Dir.Z.Value());
  EXPECT_EQ(L.OnPointCount, 0);
  EXPECT_FALSE(PointOnLine(*FindPoint(f.doc(), "O"), L));
  EXPECT_EQ(f.PlaneA().OnLineCount, 1);
  EXPECT_EQ(f.program.names.DefaultLineLetter, "b");
}

// The name check as the name edit runs it: mode, text -> edit text or refusal.
struct NameCase {
  const char* label;
  DrawingMode mode;
  LineMode lineMode;
  const char* typed;
  const char* shown;    // the edit afterwards
  const char* refusal;  // nullptr: accepted
};

class LineNameCheck : public ::testing::TestWithParam<NameCase> {};

TEST_P(LineNameCheck, DecoratesAndRefuses) {
  const NameCase& c = GetParam();
  Fixture f;
  f.program.commands.SetModeButton(c.mode);
  std::string name = c.typed;
  const Refused r = CheckLineName(f.program, c.lineMode, name);
  EXPECT_EQ(name, c.shown);
  if (c.refusal)
    EXPECT_EQ(Said(r), std::string(c.refusal) + " @Name");
  else
    EXPECT_EQ(Said(r), "accepted");
}

constexpr auto N = DrawingMode::Normal;
constexpr auto Fo = DrawingMode::Fold;
constexpr auto Ro = DrawingMode::Rotation;
constexpr auto Two = LineMode::TwoPoints;

INSTANTIATE_TEST_SUITE_P(
    Cases, LineNameCheck,
    ::testing::Values(
        NameCase{"plain", N, Two, "q", "q", nullptr},
        NameCase{"trailing_blank_dropped", N, Two, "q ", "q", nullptr},
        NameCase{"two_blanks_keep_one", N, Two, "q  ", "q ", "q  není vhodný název přímky."},
        NameCase{"digits", N, Two, "q12", "q12", nullptr},
        NameCase{"capital", N, Two, "Q", "Q", "Q není vhodný název přímky."},
        NameCase{"diacritics", N, Two, "ř", "ř", "ř není vhodný název přímky."},
        NameCase{"parentheses_in_normal_mode", N, Two, "(q)", "(q)",
                 "(q) není vhodný název přímky."},
        NameCase{"empty", N, Two, "", "", "Nejdříve něco zadej!"},
        NameCase{"line_exists", N, Two, "p", "p", "p již existuje!"},
        NameCase{"circle_exists", N, Two, "k", "k", "k již existuje!"},
        NameCase{"fold_wraps", Fo, Two, "q", "(q)", nullptr},
        NameCase{"fold_keeps", Fo, Two, "(q)", "(q)", nullptr},
        NameCase{"fold_blank", Fo, Two, "q ", "(q)", nullptr},
        NameCase{"fold_half_open", Fo, Two, "(q", "(q", "(q není vhodný název přímky."},
        NameCase{"fold_empty_parentheses", Fo, Two, "()", "()", "() není vhodný název přímky."},
        NameCase{"fold_exists", Fo, Two, "p", "(p)", nullptr},
        NameCase{"rotation_appends", Ro, Two, "q", "qo", nullptr},
        NameCase{"rotation_keeps", Ro, Two, "qo", "qo", nullptr},
        NameCase{"rotation_lone_o", Ro, Two, "o", "o", "o není vhodný název přímky."},
        NameCase{"principal_is_generated", N, LineMode::Principal, "h(2.5)", "h(2.5)", nullptr},
        NameCase{"principal_empty", N, LineMode::Principal, "", "", "Nejdříve něco zadej!"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(LineName, ALongNameIsComparedAsStored) {
  Fixture f;
  ASSERT_EQ(Said(f.Create(LineMode::TwoPoints, "C", "E", "abcdefghijklmno")), "accepted");
  std::string longer = "abcdefghijklmnoz";
  EXPECT_EQ(Said(CheckLineName(f.program, LineMode::TwoPoints, longer)),
            "abcdefghijklmnoz již existuje! @Name");
}

TEST(LineName, FoldAndRotationFormsAreStored) {
  Fixture f;
  f.program.commands.SetModeButton(DrawingMode::Fold);
  ASSERT_EQ(Said(f.Create(LineMode::TwoPoints, "C", "E", "q")), "accepted");
  EXPECT_EQ(f.Last().Name.Bytes(), "(q)");
  EXPECT_EQ(f.Last().Trace.Name.Bytes(), "P(q)");
  f.program.commands.SetModeButton(DrawingMode::Rotation);
  ASSERT_EQ(Said(f.Create(LineMode::TwoPoints, "D", "E", "q ")), "accepted");
  EXPECT_EQ(f.Last().Name.Bytes(), "qo");
  EXPECT_EQ(f.doc().ActionLog.Text(), f.log + "P(q)$(q)$Pqo$qo$");
}

TEST(DefaultLineLetter, SkipsTakenLettersAndIgnoresTypedNames) {
  Fixture f;
  ASSERT_EQ(Said(f.Create(LineMode::TwoPoints, "C", "E", "b")), "accepted");
  EXPECT_EQ(f.program.names.DefaultLineLetter, "a");  // a typed name
  ASSERT_EQ(Said(f.Create(LineMode::TwoPoints, "D", "E", "a")), "accepted");
  EXPECT_EQ(f.program.names.DefaultLineLetter, "c");
  // In fold mode the offered letter is stored as "(c)": a rewritten name,
  // which leaves the offer as it is.
  f.program.commands.SetModeButton(DrawingMode::Fold);
  ASSERT_EQ(Said(f.Create(LineMode::TwoPoints, "D", "G", "c")), "accepted");
  EXPECT_EQ(f.Last().Name.Bytes(), "(c)");
  EXPECT_EQ(f.program.names.DefaultLineLetter, "c");
  // After "z" the next character code comes, which the name rule refuses.
  f.program.names.DefaultLineLetter = "z";
  f.program.commands.SetModeButton(DrawingMode::Normal);
  ASSERT_EQ(Said(f.Create(LineMode::TwoPoints, "C", "O", "z")), "accepted");
  EXPECT_EQ(f.program.names.DefaultLineLetter, "{");
}

struct RefusalCase {
  const char* label;
  LineMode mode;
  const char* first;
  const char* second;
  const char* message;
  const char* field;
};

class LineRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(LineRefusal, StoresNothing) {
  const RefusalCase& c = GetParam();
  Fixture f;
  EXPECT_EQ(Said(f.Create(c.mode, c.first, c.second, "q")),
            std::string(c.message) + " @" + c.field);
  EXPECT_EQ(f.doc().LineCount(), 1);
  EXPECT_EQ(f.doc().TracePointCount(), 0);
  EXPECT_EQ(f.doc().ActionLog.Text(), f.log);
  EXPECT_EQ(f.PlaneA().OnLineCount, 0);
  EXPECT_EQ(f.windows, kNothing);
  EXPECT_TRUE(f.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineRefusal,
    ::testing::Values(RefusalCase{"unknown_point", LineMode::TwoPoints, "Q", "B",
                                  "Bod Q ještě neexistuje!", "First"},
                      RefusalCase{"unknown_second_point", LineMode::TwoPoints, "A", "Q",
                                  "Bod Q ještě neexistuje!", "Second"},
                      RefusalCase{"one_point_twice", LineMode::TwoPoints, "B", "B",
                                  "Přímka není jednoznačně zadaná!", "Second"},
                      RefusalCase{"unknown_line", LineMode::Parallel, "C", "q",
                                  "Přímka nebo úsečka q ještě neexistuje!", "Second"},
                      RefusalCase{"unknown_line_perpendicular", LineMode::PerpendicularLine, "C",
                                  "A C", "Přímka nebo úsečka A C ještě neexistuje!", "Second"},
                      RefusalCase{"unknown_plane", LineMode::Steepest, "E", "c",
                                  "Rovina χ ještě neexistuje!", "Second"},
                      RefusalCase{"unknown_plane_principal", LineMode::Principal, "E", "&c",
                                  "Rovina χ ještě neexistuje!", "Second"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(FullTables, RefuseWithAMessageAndStoreNothing) {
  {
    Fixture f;
    while (!f.doc().Lines.Full()) f.doc().Lines.Append().Name = "x";
    const auto r = f.Create(LineMode::Steepest, "O", "a", "q");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->message, "Výkres už má největší možný počet přímek (50).");
    EXPECT_TRUE(f.messages.shown.empty());  // not even the note about the point
  }
  {
    Fixture f;
    while (!f.doc().TracePoints.Full()) f.doc().TracePoints.Append();
    const auto r = f.Create(LineMode::TwoPoints, "C", "E", "q");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->message, "Výkres už má největší možný počet stopníků přímek (50).");
    EXPECT_EQ(f.doc().LineCount(), 1);
    EXPECT_EQ(f.doc().ActionLog.Text(), f.log);
    // A line without a trace point still fits.
    EXPECT_EQ(Said(f.Create(LineMode::TwoPoints, "C", "D", "q")), "accepted");
  }
  {
    Fixture f;
    TPlaneRec& a = f.doc().Planes[1];
    while (a.OnLineCount < kOnLinesCapacity) AppendOnLine(a, f.doc().Lines[1]);
    const auto r = f.Create(LineMode::Steepest, "E", "a", "q");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->message, "Rovina α už má největší možný počet přímek (50).");
    EXPECT_EQ(f.doc().LineCount(), 1);
    EXPECT_EQ(f.doc().TracePointCount(), 0);
    EXPECT_EQ(f.doc().ActionLog.Text(), f.log);
    EXPECT_EQ(f.windows, kNothing);
  }
}

}  // namespace
}  // namespace tekra

namespace tekra {
namespace {

// "K rovině": the construction stores the perpendicular, its trace point and
// its foot; the line dialog's part is what comes after.
struct PerpendicularCase {
  const char* label;
  bool resultOnly, stepByStep;
};

class PerpendicularToAPlane : public ::testing::TestWithParam<PerpendicularCase> {};

TEST_P(PerpendicularToAPlane, LeavesThePerpendicularAndUndoTakesEverythingBack) {
  const PerpendicularCase& c = GetParam();
  Fixture f;
  const int points = f.doc().PointCount(), segments = f.doc().SegmentCount();
  LineRequest r;
  r.mode = LineMode::PerpendicularPlane;
  r.first = "O";
  r.second = "a";
  r.name = "a";
  r.resultOnly = c.resultOnly;
  r.stepByStep = c.stepByStep;
  ASSERT_EQ(Said(f.Take(CreateLine(f.program, r))), "accepted");
  EXPECT_EQ(f.windows, kRepaint);
  EXPECT_EQ(f.program.names.DefaultLineLetter, "b");
  const bool stepping = c.stepByStep;
  EXPECT_EQ(f.program.commands.IsEnabled(Control::KrokSpeedBtn), stepping);
  // The fold or rotation and intersection commands wait for the end of a
  // construction that goes step by step.
  for (Control k :
       {Control::SklopOtocSpeedBtn, Control::SklopOtoc, Control::PrunikBitBtn, Control::Prunik})
    EXPECT_EQ(f.program.commands.IsEnabled(k), !stepping) << ControlName(k);
  while (f.program.commands.IsEnabled(Control::KrokSpeedBtn)) {
    ++f.program.step.phase;
    ContinueConstruction(f.doc(), f.program.step);
    ShowStepState(f.program);
  }
  for (Control k : {Control::SklopOtocSpeedBtn, Control::PrunikBitBtn})
    EXPECT_TRUE(f.program.commands.IsEnabled(k)) << ControlName(k);

  // From O (1, 1, 1) perpendicular to x + y + z = 6: along (1, 1, 1),
  // through the origin, with its foot at (2, 2, 2).
  const auto L = FindLine(f.doc(), "a");
  ASSERT_TRUE(L);
  ExpectAlong(L->record.Dir, 1, 1, 1);
  EXPECT_EQ(L->record.Trace.Name.Bytes(), "Pa");
  ExpectAt(L->record.Trace, 0, 0, 0);
  const auto foot = FindPoint(f.doc(), "Rsa");
  ASSERT_TRUE(foot);
  EXPECT_NEAR(foot->X, 2, 0.01);
  EXPECT_NEAR(foot->Z, 2, 0.01);
  const std::string log = f.doc().ActionLog.Text();
  EXPECT_NE(log.find("$Pa$a$"), std::string::npos) << log;

  while (f.doc().ActionLog.Text() != f.log) {
    ASSERT_GT(f.doc().ActionLog.Text().size(), f.log.size());
    UndoLastAction(f.program);
  }
  EXPECT_EQ(f.doc().LineCount(), 1);
  EXPECT_EQ(f.doc().TracePointCount(), 0);
  EXPECT_EQ(f.doc().PointCount(), points);
  EXPECT_EQ(f.doc().SegmentCount(), segments);
}

INSTANTIATE_TEST_SUITE_P(Ways, PerpendicularToAPlane,
                         ::testing::Values(PerpendicularCase{"at_once", false, false},
                                           PerpendicularCase{"result_only", true, false},
                                           PerpendicularCase{"step_by_step", false, true},
                                           PerpendicularCase{"result_step_by_step", true, true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(PerpendicularToAPlane, ANameTakenOrAnUnknownPlaneIsRefusedBeforeTheConstruction) {
  Fixture f;
  LineRequest r;
  r.mode = LineMode::PerpendicularPlane;
  r.first = "O";
  r.second = "a";
  r.name = "p";
  EXPECT_EQ(Said(f.Take(CreateLine(f.program, r))), "p již existuje! @Name");
  r.name = "q";
  r.second = "c";
  EXPECT_EQ(Said(f.Take(CreateLine(f.program, r))), "Rovina χ ještě neexistuje! @Second");
  EXPECT_EQ(f.doc().ActionLog.Text(), f.log);
  EXPECT_EQ(f.doc().LineCount(), 1);
  EXPECT_FALSE(f.program.commands.IsEnabled(Control::KrokSpeedBtn));
}

}  // namespace
}  // namespace tekra
