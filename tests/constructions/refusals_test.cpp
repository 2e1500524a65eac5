// What cannot be constructed is refused before anything is stored, with a
// Czech message and the edit it concerns.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "construction_scene.h"
#include "document/problems.h"
#include "drawing/draw_support.h"

namespace tekra {
namespace {

using test::MakePoint;
using test::Scene;
using Op = FoldOperation;
using Obj = FoldObject;

struct RefusalCase {
  const char* label;
  std::function<void(Scene&)> build;
  FoldRotateRequest request;
  std::string message;
  Field field;
};

// The lines drawing with a vertical line v through V (5, 5, 3), a line h
// parallel to the projection plane through H, the point E whose ground plan
// is q's trace point, the segment "A B" and the points (B) and Bx.
void Build(Scene& s) {
  test::BuildLines(s);
  s.Point("V", 5, 5, 3);
  s.Line("v", MakePoint("", 5, 5, 3), 0, 0, 1, {"V"});
  s.Point("H", 1, 1, 2);
  s.Line("h", MakePoint("", 1, 1, 2), 1, 1, 0, {"H"});
  s.Point("E", 0, 0, 5);
  TSegmentRec& seg = s.doc().Segments.Append();
  seg.A = *FindPoint(s.doc(), "A");
  seg.B = *FindPoint(s.doc(), "B");
  SetSegmentNames(seg, "A", "B");
  s.Point("(B)", 9, 9, 0);
  s.Point("Bx", 9, 8, 0);
}

// The plane drawing with the horizontal plane b (z = 3), the vertical
// plane c (x = 1) and the point Q on a's trace line.
void BuildPlanes(Scene& s) {
  test::BuildPlane(s);
  s.Plane("b", MakePoint("", 0, 0, 3), {Real48(1.0L), Real48(0.0L), Real48(0.0L)},
          {Real48(0.0L), Real48(1.0L), Real48(0.0L)});
  s.Plane("c", MakePoint("", 1, 0, 0), {Real48(0.0L), Real48(1.0L), Real48(0.0L)},
          {Real48(0.0L), Real48(0.0L), Real48(1.0L)});
  s.Point("Qo", 1, -1, 0);
}

// A drawing whose points table has room for one more point only.
void BuildNearlyFull(Scene& s) {
  test::BuildLines(s);
  while (s.doc().PointCount() < 49) s.Point("N" + std::to_string(s.doc().PointCount()), 9, 9, 0);
}

// A drawing with room for one more arc only.
void BuildFewArcs(Scene& s) {
  test::BuildLines(s);
  while (s.doc().ArcCount() < 19) s.doc().Arcs.Append();
}

std::vector<RefusalCase> Cases() {
  const auto R = [](Op op, Obj object, const char* first, const char* second, const char* name,
                    bool ro, bool step, bool intoPlane = false) {
    return test::Request(op, object, first, second, name, ro, step, intoPlane);
  };
  const Op F = Op::Fold, T = Op::Rotate;
  return {
      {"fold a point on a vertical line", Build, R(F, Obj::Point, "V", "v", "(V)", false, false),
       "Přímka v je kolmá k průmětně, bod nelze sklopit!", Field::Second},
      {"fold a vertical line", Build, R(F, Obj::Line, "v", "", "(v)", false, false),
       "Přímka v je kolmá k průmětně, nelze ji sklopit!", Field::First},
      {"rotate a vertical line", Build, R(T, Obj::Line, "v", "", "vo", true, false),
       "Přímka v je kolmá k průmětně, nelze ji otočit!", Field::First},
      {"rotate a line without a trace point", Build, R(T, Obj::Line, "h", "", "ho", false, true),
       "Přímka h nemá stopník, nelze ji otočit!", Field::First},
      {"rotate a point of a line without a trace point", Build,
       R(T, Obj::Point, "H", "h", "Ho", false, false), "Přímka h nemá stopník, bod nelze otočit!",
       Field::Second},
      {"rotate a point about a segment", Build, R(T, Obj::Point, "A", "A B", "Ao", false, false),
       "Úsečka A B nemá stopník, bod nelze otočit!", Field::Second},
      {"rotate a point above the trace point", Build,
       R(T, Obj::Point, "E", "q", "Eo", false, false),
       "Půdorys bodu E splývá se stopníkem přímky q, bod nelze otočit!", Field::First},
      {"fold a segment as a line", Build, R(F, Obj::Line, "A B", "", "(A B)", false, false),
       "Sklopit nebo otočit lze jen přímku, A B je úsečka!", Field::First},
      {"unknown point", Build, R(F, Obj::Point, "Z", "q", "(Z)", false, false),
       "Bod Z ještě neexistuje!", Field::First},
      {"unknown line", Build, R(F, Obj::Line, "z", "", "(z)", false, false),
       "Přímka z ještě neexistuje!", Field::First},
      {"unknown line of the point", Build, R(F, Obj::Point, "B", "z", "(B)", false, false),
       "Přímka nebo úsečka z ještě neexistuje!", Field::Second},
      {"unknown plane", BuildPlanes, R(T, Obj::Point, "Ao", "z", "A", false, false, true),
       "Rovina ζ ještě neexistuje!", Field::Second},
      // The rotated point typed with the source point's own name.
      {"rotate B under the name B", Build, R(T, Obj::Point, "B", "q", "B", true, false),
       "B již existuje!", Field::Name},
      {"rotate B under the name Bx that exists", Build,
       R(T, Obj::Point, "B", "q", "Bx", true, false), "Bx již existuje!", Field::Name},
      {"fold a line under a taken line name", Build, R(F, Obj::Line, "p", "", "q", false, false),
       "q již existuje!", Field::Name},
      {"back into a horizontal plane", BuildPlanes,
       R(T, Obj::Point, "Ao", "b", "A", false, false, true),
       "Rovina β nemá stopu, bod do ní nelze otočit!", Field::Second},
      {"back into a vertical plane", BuildPlanes,
       R(T, Obj::Point, "Ao", "c", "A", false, false, true),
       "Rovina χ je kolmá k průmětně, bod do ní nelze otočit!", Field::Second},
      {"back from the trace line", BuildPlanes, R(T, Obj::Point, "Qo", "a", "Q", true, true, true),
       "Bod Qo leží na stopě roviny α, otáčet ho není třeba!", Field::First},
      {"back under a name whose helper exists", BuildPlanes,
       R(T, Obj::Point, "Ao", "a", "Ao", false, false, true), "Ao již existuje!", Field::Name},
      {"rotate an unknown plane", BuildPlanes, R(T, Obj::Plane, "z", "", "", false, false),
       "Rovina ζ ještě neexistuje!", Field::First},
      {"rotate a horizontal plane", BuildPlanes, R(T, Obj::Plane, "b", "", "", false, false),
       "Rovina β nemá stopu, nelze ji otočit!", Field::First},
      {"rotate a vertical plane", BuildPlanes, R(T, Obj::Plane, "c", "", "", true, true),
       "Rovina χ je kolmá k průmětně, nelze ji otočit!", Field::First},
      {"rotate a plane with nothing in it", BuildPlanes,
       R(T, Obj::Plane, "a", "", "", false, false),
       "Rovina α nemá žádné body ani přímky, není co otáčet!", Field::First},
      {"two points needed, room for one", BuildNearlyFull,
       R(T, Obj::Point, "B", "q", "Bo", false, false),
       "Výkres už má největší možný počet bodů (50).", Field::None},
      // Phase 3 of the playback would need two arcs.
      {"arcs for a later phase", BuildFewArcs, R(T, Obj::Line, "q", "", "qo", false, true),
       "Výkres už má největší možný počet oblouků (20).", Field::None},
  };
}

void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.label;
}

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, StoreNothing) {
  const RefusalCase& c = GetParam();
  Scene s;
  c.build(s);
  const test::Tables before = s.Now();
  const std::string log = s.Log();
  const int repaints = s.screens.repaints;
  s.program.step.phase = 0;
  const Refused refused = s.Start(c.request);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->message, c.message);
  EXPECT_EQ(refused->field, c.field);
  EXPECT_EQ(s.Now(), before);
  EXPECT_EQ(s.Log(), log);
  EXPECT_EQ(s.program.step.phase, 0);
  EXPECT_FALSE(s.Stepping());
  EXPECT_TRUE(s.program.commands.IsEnabled(Control::BodBitBtn));
  EXPECT_EQ(s.screens.repaints, repaints);
}

INSTANTIATE_TEST_SUITE_P(FoldOrRotate, Refusals, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<RefusalCase>& info) {
                           std::string n = info.param.label;
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

struct DerivedCase {
  const char* label;
  std::function<void(Scene&)> build;
  FoldRotateRequest request;
  // The derived names found taken and what was stored instead, in the
  // order they are stored, as the user reads them.
  std::vector<std::pair<std::string, std::string>> renamed;
};

// The lines drawing with the images of q taken: (B), Co and (q).
void BuildImagesTaken(Scene& s) {
  test::BuildLines(s);
  s.Point("(B)", 9, 9, 0);
  s.Point("Co", 9, 8, 0);
  s.Line("(q)", MakePoint("", 0, 5, 0), 1, 0, 0);
}

// The plane drawing with the steepest line sA and the point (A) taken: the
// names a point rotated back into a as A works with.
void BuildHelpersTaken(Scene& s) {
  test::BuildPlane(s);
  s.Line("sA", MakePoint("", 0, 5, 1), 1, 0, 0);
  s.Point("(A)", 9, 9, 0);
}

// What the user is told about the renamed ones, as one message.
std::string Told(const std::vector<std::pair<std::string, std::string>>& renamed) {
  if (renamed.size() == 1)
    return "Jméno " + renamed[0].first + " již existuje, konstrukce použila " + renamed[0].second +
           ".";
  std::string text = "Jména již existují, konstrukce použila jiná: ";
  for (std::size_t k = 0; k < renamed.size(); ++k)
    text += (k > 0 ? ", " : "") + renamed[k].first + " → " + renamed[k].second;
  return text + ".";
}

// A construction never stops at a name it derives itself: a taken one is
// stored in its first free primed form, which the drawing still reads as
// folded or rotated, and the user is told the new name. Only the result's
// own name, as typed, is refused when taken. Afterwards every name is held
// once and the drawing keeps its rules, at once and step by step.
TEST(DerivedNames, TakenOnesArePrimedAndTold) {
  const auto R = [](Op op, Obj object, const char* first, const char* second, const char* name,
                    bool intoPlane = false) {
    return test::Request(op, object, first, second, name, false, false, intoPlane);
  };
  const Op F = Op::Fold, T = Op::Rotate;
  const DerivedCase cases[] = {
      {"rotate B about q when (B) exists",
       Build,
       R(T, Obj::Point, "B", "q", "Bo"),
       {{"(B)", "(B')"}}},
      {"fold q when (B) exists", Build, R(F, Obj::Line, "q", "", "(q)"), {{"(B)", "(B')"}}},
      {"rotate q when its images exist",
       BuildImagesTaken,
       R(T, Obj::Line, "q", "", "qo"),
       {{"(B)", "(B')"}, {"(q)", "(q')"}, {"Co", "C'o"}}},
      {"rotate Ao back into a when sA and (A) exist",
       BuildHelpersTaken,
       R(T, Obj::Point, "Ao", "a", "A", true),
       {{"sA", "sA'"}, {"(A)", "(A')"}}},
  };
  for (const DerivedCase& c : cases) {
    for (const bool step : {false, true}) {
      SCOPED_TRACE(std::string(c.label) + (step ? ", step by step" : ", at once"));
      Scene s;
      c.build(s);
      const std::size_t before = s.messages.Texts().size();
      FoldRotateRequest r = c.request;
      r.drive = DriveModeOf(false, step);
      ASSERT_EQ(s.Start(r), std::nullopt);
      for (int press = 0; press < 10 && s.Stepping(); ++press) s.Press();
      ASSERT_FALSE(s.Stepping());
      const Document& d = s.doc();
      std::string told;
      // The repaint after it has its own say about the vertical line v.
      const std::vector<std::string> texts = s.messages.Texts();
      for (std::size_t k = before; k < texts.size(); ++k) {
        const std::string& text = texts[k];
        if (text.find("konstrukce použila") != std::string::npos) told += text;
      }
      if (!step) {
        EXPECT_EQ(told, Told(c.renamed));
      }
      for (const auto& [wanted, given] : c.renamed) {
        EXPECT_NE(told.find(given), std::string::npos) << wanted;
        EXPECT_TRUE(FindPoint(d, given) || FindLine(d, given)) << given;
      }
      EXPECT_EQ(test::DuplicateNames(d), "");
      EXPECT_EQ(ProblemsText(DocumentProblems(d)), "");
    }
  }
}

// The primed forms keep what the drawing reads from a name: a folded name
// stays in brackets, a rotated one ends in "o", a plane's letter stays a
// plane's letter, and no form is longer than the 15 characters a name has.
TEST(DerivedNames, PrimedFormsReadAsTheirOriginals) {
  const struct {
    const char* name;
    int k;
    const char* primed;
  } cases[] = {
      {"(K)", 1, "(K')"},
      {"(K)", 2, "(K'')"},
      {"(K)", 4, "(K'4)"},
      {"Ko", 1, "K'o"},
      {"sK", 3, "sK'''"},
      {"h(3)&a", 1, "h(3)&a'"},
      {"h(3)&ao", 1, "h(3)&a'o"},
      {"(ABCDEFGHIJKLM)", 1, "(ABCDEFGHIJKL')"},
      {"ABCDEFGHIJKLMNo", 12, "ABCDEFGHIJK'12o"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string primed = PrimedName(c.name, c.k);
    EXPECT_EQ(primed, c.primed);
    EXPECT_LE(primed.size(), 15u);
    EXPECT_EQ(IsFolded(primed), IsFolded(c.name));
    EXPECT_EQ(IsRotated(primed), IsRotated(c.name));
  }
}

// What is refused with one pair of flags may be allowed with another: the
// helpers that would clash are not kept with "Jen výsledek", and the room is
// counted for the phases that run.
TEST(Refusals, DependOnWhatRemains) {
  {
    Scene s;
    Build(s);  // (B) exists
    EXPECT_EQ(s.Start(test::Request(Op::Rotate, Obj::Point, "B", "q", "Bo", true, false)),
              std::nullopt);
    EXPECT_EQ(test::PointText(s.doc().Points.Last()), "Bo(5 0 0)");
  }
  {
    Scene s;
    BuildNearlyFull(s);  // room for the rotated point alone
    EXPECT_EQ(s.Start(test::Request(Op::Rotate, Obj::Point, "B", "q", "Bo", true, false)),
              std::nullopt);
    EXPECT_EQ(s.doc().PointCount(), 50);
  }
  {
    Scene s;
    Build(s);
    // The name typed for the folded point is stored as typed, so it must
    // be free itself.
    EXPECT_EQ(s.Start(test::Request(Op::Fold, Obj::Point, "A", "p", "B", false, false))->message,
              "B již existuje!");
    // A new name is taken as typed.
    EXPECT_EQ(s.Start(test::Request(Op::Fold, Obj::Point, "A", "p", "K", false, false)),
              std::nullopt);
    EXPECT_EQ(test::PointText(s.doc().Points.Last()), "K(2 7 0)");
  }
}

}  // namespace
}  // namespace tekra
