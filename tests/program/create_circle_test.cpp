/*
 * Checks creating a circle or ellipse from the dialog's name and three text fields in each
 * CircleMode. It covers where the centre and semi-axes land, how the name is checked and
 * decorated, how the drawing mode picks the style, and what refused input leaves behind. Fixture
 * puts points and a line p straight into the document without any command, so the action log
 * starts as "$" and only the creation under test adds to it. Every creation goes through Take,
 * which keeps what the creation asked of the windows and calls ExpectSound before the result is
 * examined.
 */
#include "program/create_circle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/fixtures.h"
#include "support/sound.h"

namespace tekra {
namespace {

// What a creation asks of the windows: nothing, or a full repaint.
const WindowChanges kNothing{};
const WindowChanges kRepaint{.repaint = true};

using test::MakePoint;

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
  Document& doc() { return program.doc(); }
  Fixture() {
    // The points differ in height so the cases can show which distances are taken in the ground
    // plan; S and T share the plan position (1, 1) at heights 5 and 0.
    for (const auto& [n, x, y, z] :
         {std::tuple{"A", 0.0L, 0.0L, 0.0L}, std::tuple{"B", 4.0L, 0.0L, 0.0L},
          std::tuple{"C", 0.0L, 4.0L, 0.0L}, std::tuple{"S", 1.0L, 1.0L, 5.0L},
          std::tuple{"Q", 4.0L, 5.0L, 0.0L}, std::tuple{"K", 3.0L, 4.0L, 9.0L},
          std::tuple{"E", 2.0L, 2.0L, 7.0L}, std::tuple{"T", 1.0L, 1.0L, 0.0L}})
      doc().Points.Append() = MakePoint(n, x, y, z);
    doc().Lines.Append() = test::MakeLine("p", MakePoint("", 0, 0, 0), 1, 1, 1, "+");
  }
  // The third field defaults to empty for modes that read only two fields.
  Refused Create(CircleMode mode, const std::string& name, const std::string& first,
                 const std::string& second, const std::string& third = "", bool bold = false) {
    CircleRequest s;
    s.mode = mode;
    s.name = name;
    s.first = first;
    s.second = second;
    s.third = third;
    s.bold = bold;
    return Take(CreateCircle(program, s));
  }
};

// Mode and inputs -> centre, semi-axes.
struct CircleCase {
  const char* label;
  CircleMode mode;
  const char* first;
  const char* second;
  const char* third;
  long double cx, cy, cz, r1, r2;
};

class StoredCircle : public ::testing::TestWithParam<CircleCase> {};

TEST_P(StoredCircle, HasItsCentreAndSemiAxes) {
  const CircleCase& c = GetParam();
  Fixture f;
  ASSERT_EQ(f.Create(c.mode, "k", c.first, c.second, c.third), std::nullopt);
  ASSERT_EQ(f.doc().CircleCount(), 1);
  const TCircleRec& k = f.doc().Circles[1];
  EXPECT_EQ(k.Name.Bytes(), "k");
  // Each stored value is compared exactly with ToReal48 of the expected value.
  EXPECT_EQ(k.Centre.X.Value(), ToReal48(c.cx));
  EXPECT_EQ(k.Centre.Y.Value(), ToReal48(c.cy));
  EXPECT_EQ(k.Centre.Z.Value(), ToReal48(c.cz));
  EXPECT_EQ(k.R1.Value(), ToReal48(c.r1));
  EXPECT_EQ(k.R2.Value(), ToReal48(c.r2));
  // A new circle is shown with style 0, is logged by its name alone, repaints the windows, and
  // enables the intersection controls but not delete construction.
  EXPECT_EQ(k.Shown, 1);
  EXPECT_EQ(k.Style, 0);
  EXPECT_EQ(f.doc().ActionLog.Text(), "$k$");
  EXPECT_EQ(f.windows, kRepaint);
  EXPECT_TRUE(f.program.commands.IsEnabled(Control::PrunikBitBtn));
  EXPECT_TRUE(f.program.commands.IsEnabled(Control::Prunik));
  EXPECT_FALSE(f.program.commands.IsEnabled(Control::SmazKonstr));
}

// Through A (0, 0), B (4, 0) and C (0, 4), the centre is (2, 2) with radius √8. The plan positions
// of S, Q and K, namely (1, 1), (4, 5) and (3, 4), give centre (12.5, -4.5) at height 0 with
// radius √162.5. Lengths from points are taken in the ground plan: S to Q differs by (3, 4),
// giving 5, and the centre keeps S's height 5; A K also gives 5, not the spatial √106; B K differs
// by (1, 4).
INSTANTIATE_TEST_SUITE_P(
    Modes, StoredCircle,
    ::testing::Values(
        CircleCase{"three_points", CircleMode::ThreePoints, "A", "B", "C", 2, 2, 0, std::sqrt(8.0L),
                   std::sqrt(8.0L)},
        CircleCase{"three_points_above_the_plane_centre_at_zero", CircleMode::ThreePoints, "S", "Q",
                   "K", 12.5L, -4.5L, 0, std::sqrt(162.5L), std::sqrt(162.5L)},
        CircleCase{"centre_and_point", CircleMode::CentreAndPoint, "S", "Q", "", 1, 1, 5, 5, 5},
        CircleCase{"radius_from_two_points", CircleMode::CentreAndRadius, "S", "A K", "", 1, 1, 5,
                   5, 5},
        CircleCase{"radius_number", CircleMode::CentreAndRadius, "A", "2.5", "", 0, 0, 0, 2.5L,
                   2.5L},
        CircleCase{"ellipse", CircleMode::Ellipse, "A", "3", "2", 0, 0, 0, 3, 2},
        CircleCase{"ellipse_axes_from_points", CircleMode::Ellipse, "A", "A B", "B K", 0, 0, 0, 4,
                   std::hypot(1.0L, 4.0L)}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(CircleStyle, ConstructionModeMakesAConstructionCircle) {
  Fixture f;
  // In construction mode the style is 2 even though bold is asked for; the second fixture stays in
  // the default mode and gets style 1 for the same request.
  f.program.commands.SetModeButton(DrawingMode::Construction);
  ASSERT_EQ(f.Create(CircleMode::CentreAndRadius, "k", "A", "1", "", true), std::nullopt);
  EXPECT_EQ(f.doc().Circles[1].Style, 2);
  EXPECT_TRUE(f.program.commands.IsEnabled(Control::SmazKonstr));
  EXPECT_TRUE(f.program.commands.IsEnabled(Control::SmazKonstrSpeedBtn));
  Fixture g;
  ASSERT_EQ(g.Create(CircleMode::CentreAndRadius, "k", "A", "1", "", true), std::nullopt);
  EXPECT_EQ(g.doc().Circles[1].Style, 1);
}

TEST(CircleName, IsCheckedAndDecoratedForRotation) {
  Fixture f;
  std::string name = "k";
  // Rotation mode appends o to a plain name and trims trailing blanks, leaving ko as it is; fold
  // mode keeps the name as typed.
  EXPECT_EQ(CheckCircleName(f.doc(), DrawingMode::Rotation, name), std::nullopt);
  EXPECT_EQ(name, "ko");
  name = "ko ";
  EXPECT_EQ(CheckCircleName(f.doc(), DrawingMode::Rotation, name), std::nullopt);
  EXPECT_EQ(name, "ko");
  name = "k";
  EXPECT_EQ(CheckCircleName(f.doc(), DrawingMode::Fold, name), std::nullopt);
  EXPECT_EQ(name, "k");
  name = "K";
  // K is refused as unsuitable rather than as taken, although a point K exists.
  EXPECT_EQ(CheckCircleName(f.doc(), DrawingMode::Normal, name)->message,
            "K není vhodný název kružnice.");
  name = "p";  // a line
  EXPECT_EQ(CheckCircleName(f.doc(), DrawingMode::Normal, name)->message, "p již existuje!");
  ASSERT_EQ(f.Create(CircleMode::CentreAndRadius, "kruznice12", "A", "1"), std::nullopt);
  name = "kruznice123";  // the same once cut to 10 characters
  EXPECT_EQ(CheckCircleName(f.doc(), DrawingMode::Normal, name)->message,
            "kruznice123 již existuje!");
  name = "";
  EXPECT_EQ(CheckCircleName(f.doc(), DrawingMode::Normal, name)->message, "Nejdříve něco zadej!");
}

struct RefusedCase {
  const char* label;
  CircleMode mode;
  const char* name;
  const char* first;
  const char* second;
  const char* third;
  const char* message;
  Field field;
};

class RefusedCircle : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedCircle, StoresNothing) {
  const RefusedCase& c = GetParam();
  Fixture f;
  const Refused r = f.Create(c.mode, c.name, c.first, c.second, c.third);
  // A refusal stores no circle, logs nothing, asks nothing of the windows and leaves the
  // intersection item disabled.
  ASSERT_TRUE(r);
  EXPECT_EQ(r->message, c.message);
  EXPECT_EQ(r->field, c.field);
  EXPECT_EQ(f.doc().CircleCount(), 0);
  EXPECT_EQ(f.doc().ActionLog.Text(), "$");
  EXPECT_EQ(f.windows, kNothing);
  EXPECT_FALSE(f.program.commands.IsEnabled(Control::Prunik));
}

// A (0, 0), T (1, 1) and E (2, 2) lie on one plan line whatever their heights. S and T share a
// plan position and get the same message. A lone point name such as B is no length, since a length
// from points takes two names, and the refusal names the field that held it.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusedCircle,
    ::testing::Values(RefusedCase{"collinear_in_the_plan", CircleMode::ThreePoints, "k", "A", "T",
                                  "E", "Body leží v půdorysu na jedné přímce!", Field::Third},
                      RefusedCase{"two_points_at_one_place", CircleMode::ThreePoints, "k", "S", "T",
                                  "B", "Body leží v půdorysu na jedné přímce!", Field::Third},
                      RefusedCase{"point_above_the_centre", CircleMode::CentreAndPoint, "k", "S",
                                  "T", "", "Velikost musí být větší než nula!", Field::Second},
                      RefusedCase{"zero_radius", CircleMode::CentreAndRadius, "k", "A", "0", "",
                                  "Velikost musí být větší než nula!", Field::Second},
                      RefusedCase{"negative_axis", CircleMode::Ellipse, "k", "A", "3", "-2",
                                  "Velikost musí být větší než nula!", Field::Third},
                      RefusedCase{"one_point_name_as_length", CircleMode::CentreAndRadius, "k", "A",
                                  "B", "", "B není číslo ani existující úsečka!", Field::Second},
                      RefusedCase{"unknown_second_point_of_a_length", CircleMode::Ellipse, "k", "A",
                                  "1", "A X", "A X není číslo ani existující úsečka!",
                                  Field::Third},
                      RefusedCase{"unknown_centre", CircleMode::CentreAndRadius, "k", "X", "1", "",
                                  "Bod X ještě neexistuje!", Field::First},
                      RefusedCase{"line_name", CircleMode::CentreAndRadius, "p", "A", "1", "",
                                  "p již existuje!", Field::Name}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(CirclesTable, AFullTableIsRefused) {
  Fixture f;
  // Twenty circles fill the table. The twenty-first is refused without adding a circle or a log
  // entry, so the log still holds one entry for each stored circle.
  for (int i = 0; i < 20; ++i)
    ASSERT_EQ(f.Create(CircleMode::CentreAndRadius, "k" + std::to_string(i), "A", "1"),
              std::nullopt);
  const Refused r = f.Create(CircleMode::CentreAndRadius, "m", "A", "1");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->message, "Výkres už má největší možný počet kružnic a elips (20).");
  EXPECT_EQ(f.doc().CircleCount(), 20);
  EXPECT_EQ(f.doc().ActionLog.Entries().size(), 20u);
}

}  // namespace
}  // namespace tekra
