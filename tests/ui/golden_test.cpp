// Fixture drawings rendered as the windows show them and compared pixel for
// pixel with committed pictures. On a difference the test writes the actual
// picture and a difference image (changed pixels red) beside the build's
// test files. TEKRA1_UPDATE_GOLDEN=1 writes the pictures anew (look at them
// before committing).
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QtTest>
#include <functional>

#include "program/program.h"
#include "support/fixtures.h"
#include "ui/application.h"
#include "ui/fonts.h"
#include "ui/image_canvas.h"
#include "ui/picture_export.h"

namespace tekra {

namespace {

// Points with and without elevations, two at the same place, a folded and a
// rotated point, a line with its trace point, a plane's trace line and
// contour line, segments, a circle, an ellipse, a rotated circle, an arc and
// construction objects.
void BuildEveryKind(Document& doc) {
  using test::MakePoint;
  // A lies in the ground plane at (2, 3, 0). B and C share x = −3, y = 1 at heights 4 and 2.5, so
  // they fall on the same place in the plan.
  doc.Points.Append() = MakePoint("A", 2, 3, 0);
  doc.Points.Append() = MakePoint("B", -3, 1, 4);
  doc.Points.Append() = MakePoint("C", -3, 1, 2.5L);
  doc.Points.Append() = MakePoint("(D)", 4, -2, 0);
  doc.Points.Append() = MakePoint("Eo", 5, 2, 0);
  // K is drawn in construction style and lies below the ground plane (z = −1); F is drawn bold.
  doc.Points.Append() = MakePoint("K", -6, -4, -1, kStyleConstruction);
  doc.Points.Append() = MakePoint("F", 1, -5, 2, kStyleBold);

  // The same trace point goes into the TracePoints table and into line p's Trace field, so the
  // picture has it both as a record and as the line's own.
  TPointRec trace = MakePoint("Pp", -1, -1, 0);
  doc.TracePoints.Append() = trace;
  TLineRec& p = doc.Lines.Append();
  // p starts at B's coordinates with direction (−2, 2, 4) and names its trace point "Pp"; q runs
  // along x through (0, 4, 0).
  p = test::MakeLine("p", MakePoint("B", -3, 1, 4), -2, 2, 4, "Pp");
  p.Trace = trace;
  TLineRec& q = doc.Lines.Append();
  q = test::MakeLine("qo", MakePoint("Q", 0, 4, 0), 1, 0, 0, "+");

  // The plane's trace line is kept in TraceLines, while the contour line "h(3)&a" at height 3 is
  // an ordinary entry in Lines.
  doc.TraceLines.Append() = test::MakeLine("p&a", MakePoint("R", 6, 0, 0), 1, 2, 0, "+");
  doc.Lines.Append() = test::MakeLine("h(3)&a", MakePoint("S", 6, -3, 3), 1, 2, 0, "+");

  TSegmentRec& s = doc.Segments.Append();
  SetSegmentNames(s, "A", "B");
  // The tables count from 1, so Points[1] and Points[2] are A and B, and Points[4] and Points[5]
  // are (D) and Eo.
  s.A = doc.Points[1];
  s.B = doc.Points[2];
  s.Shown = 1;
  TSegmentRec& t = doc.Segments.Append();
  SetSegmentNames(t, "(D)", "Eo");
  t.A = doc.Points[4];
  t.B = doc.Points[5];
  t.Shown = 1;
  t.Style = kStyleConstruction;

  // Every circle gets a centre named "S" at height 1. k has equal radii 2 and 2, while e has 3 and
  // 1.5.
  const auto circle = [&](const char* name, long double x, long double y, long double r1,
                          long double r2, std::uint8_t style) {
    TCircleRec& c = doc.Circles.Append();
    c.Name = name;
    c.Centre = MakePoint("S", x, y, 1);
    c.R1 = Real48(r1);
    c.R2 = Real48(r2);
    c.Shown = 1;
    c.Style = style;
  };
  circle("k", -7, 3, 2, 2, kStyleNormal);
  circle("e", 8, -4, 3, 1.5L, kStyleNormal);
  circle("mo", -9, -3, 1, 1, kStyleConstruction);

  TArcRec& arc = doc.Arcs.Append();
  arc.Centre = MakePoint("O", 0, 0, 0);
  arc.Start = MakePoint("X", 2, -0.5L, 0);
  arc.End = MakePoint("Xo", 0.5L, 2, 0);
  // The radius √4.25 is the distance from O to both ends: 2² + 0.5² = 4.25 for X and 0.5² + 2² =
  // 4.25 for Xo.
  arc.Radius = Real48(std::sqrt(4.25L));
  arc.Shown = 1;
}

}  // namespace

class GoldenTest : public QObject {
  Q_OBJECT

  static QString GoldenDir() { return QStringLiteral(TEKRA1_GOLDEN_DIR); }

  // Builds a fresh Program, lets build fill its document, and renders it through ImageCanvas into
  // an image of the options' size. It then either stores the image as the golden picture or
  // compares it with the stored one.
  void Compare(const QString& name, const std::function<void(Document&)>& build,
               const PictureOptions& options) {
    Program program;
    build(program.doc());
    QImage actual(options.width, options.height, QImage::Format_RGB32);
    // The white fill is the background that every golden picture was drawn on.
    actual.fill(Qt::white);
    ImageCanvas canvas(&actual);
    DrawPicture(canvas, program, options);

    const QString golden = GoldenDir() + "/" + name + ".png";
    // With the variable set to 1 the picture is only written, and the test passes without
    // comparing anything.
    if (qEnvironmentVariableIntValue("TEKRA1_UPDATE_GOLDEN") == 1) {
      QVERIFY(actual.save(golden));
      return;
    }
    QImage expected(golden);
    QVERIFY2(!expected.isNull(), qPrintable("missing golden picture " + golden));
    // Converted to RGB32 so that pixel() returns values in the same form as the rendered image,
    // whatever format the PNG was stored in.
    expected = expected.convertToFormat(QImage::Format_RGB32);
    // The sizes must match before the loop reads both images at the same coordinates.
    QCOMPARE(expected.size(), actual.size());
    QImage diff(actual.size(), QImage::Format_RGB32);
    int changed = 0;
    for (int y = 0; y < actual.height(); ++y) {
      for (int x = 0; x < actual.width(); ++x) {
        const bool same = actual.pixel(x, y) == expected.pixel(x, y);
        changed += !same;
        diff.setPixel(x, y, same ? qRgb(255, 255, 255) : qRgb(255, 0, 0));
      }
    }
    if (changed) {
      // The actual picture and the difference image go to the working directory, named after the
      // test case.
      const QString out = QDir::currentPath() + "/" + name;
      actual.save(out + "-actual.png");
      diff.save(out + "-diff.png");
      QFAIL(qPrintable(QString("%1 pixels differ from %2; see %3-actual.png and %3-diff.png")
                           .arg(changed)
                           .arg(golden, out)));
    }
  }

 private slots:
  // Braces give default PictureOptions, and the lambda leaves the document empty.
  void emptyPlan() { Compare("empty-plan", [](Document&) {}, {}); }
  void everyKindPlan() { Compare("every-kind-plan", BuildEveryKind, {}); }
  void everyKindPlanWithoutAxes() {
    PictureOptions o;
    o.axes = false;
    o.width = 640;
    o.height = 400;
    Compare("every-kind-plan-no-axes", BuildEveryKind, o);
  }
  void everyKindSpace() {
    PictureOptions o;
    o.view = PictureView::Space;
    o.width = 371;
    o.height = 300;
    Compare("every-kind-3d", BuildEveryKind, o);
  }
};

}  // namespace tekra

int main(int argc, char** argv) {
  // An offscreen platform and no high-DPI scaling make the rendered pixels independent of the
  // display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QGuiApplication app(argc, argv);
  // The program's fonts are loaded before any picture is drawn, so the text in the pictures uses
  // them.
  tekra::LoadProgramFonts();
  tekra::GoldenTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "golden_test.moc"
