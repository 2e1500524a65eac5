// The labels of points in two classical exercises played as scripts: no
// label covers another, a row of labels at one place reads whole with every
// elevation, and the first label stays where it always was.
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "document/drawing_file.h"
#include "drawing/drawing_window.h"
#include "drawing/view3d.h"
#include "program/program.h"
#include "program/redraw.h"
#include "support/fixtures.h"
#include "support/recording_canvas.h"
#include "ui/application.h"
#include "ui/image_canvas.h"
#include "ui/script_runner.h"

namespace tekra {

namespace {

// The perpendicular from N to the plane of K, L, M and its foot F, the
// piercing point of the perpendicular with the plane.
constexpr const char* kPerpendicular =
    "bod udanim-souradnic N 4 4 5\n"
    "bod udanim-souradnic K 1 1 2\n"
    "bod udanim-souradnic L 5 2 4\n"
    "bod udanim-souradnic M 2 5 3\n"
    "rovina body K L M a\n"
    "primka kolmice-k-rovine N a n\n"
    "prunik primky-s-rovinou n a F\n";

// The true shape of the triangle A, B, C by rotating its plane.
constexpr const char* kTriangle =
    "bod udanim-souradnic A 1 1 2\n"
    "bod udanim-souradnic B 5 2 4\n"
    "bod udanim-souradnic C 2 5 3\n"
    "rovina body A B C a\n"
    "usecka body A B\n"
    "usecka body B C\n"
    "usecka body C A\n"
    "sklop-nebo-otoc otoceni-roviny a jen-vysledek\n";

// The drawing the script leaves behind, as saved by it.
std::unique_ptr<Document> Played(const std::string& script) {
  QTemporaryDir folder;
  const std::string dir = folder.path().toStdString();
  std::ofstream(dir + "/script.txt", std::ios::binary) << script << "uloz vysledek.tkr\n";
  std::istringstream in;
  std::ostringstream out, err;
  auto doc = std::make_unique<Document>();
  if (RunScript({"--script", dir + "/script.txt"}, in, out, err) != 0) {
    qWarning("%s", err.str().c_str());
    return nullptr;
  }
  if (ReadDrawingFile(*doc, dir + "/vysledek.tkr")) return nullptr;
  return doc;
}

struct TextBox {
  int left, top, right, bottom;
  std::size_t index;  // in the order written
};

std::vector<TextBox> Boxes(test::RecordingCanvas& canvas) {
  std::vector<TextBox> boxes;
  const FontRole font = canvas.Font();
  const bool bold = canvas.FontBold();
  for (std::size_t i = 0; i < canvas.texts.size(); ++i) {
    const auto& t = canvas.texts[i];
    canvas.SetFont(t.font);
    canvas.SetFontBold(t.bold);
    const int height = t.font == FontRole::Main ? 13 : 11;
    boxes.push_back({t.x, t.y, t.x + canvas.TextWidth(t.text), t.y + height, i});
  }
  canvas.SetFont(font);
  canvas.SetFontBold(bold);
  return boxes;
}

// Every two texts written over each other where one belongs to a point's
// label, as "A under B" lines; labels of different colours, which are
// different labels, also when they touch side by side. Points are drawn
// last: their labels begin with the first point's name.
QStringList Covered(test::RecordingCanvas& canvas, const std::string& firstPoint) {
  QStringList covered;
  const std::vector<TextBox> boxes = Boxes(canvas);
  std::size_t points = canvas.texts.size();
  for (std::size_t i = 0; i < canvas.texts.size() && points == canvas.texts.size(); ++i)
    if (canvas.texts[i].text == firstPoint) points = i;
  for (const TextBox& a : boxes)
    for (const TextBox& b : boxes) {
      if (a.index >= b.index || b.index < points || a.left >= a.right || b.left >= b.right)
        continue;
      const auto& ta = canvas.texts[a.index];
      const auto& tb = canvas.texts[b.index];
      const int gap = ta.colour == tb.colour ? 0 : 2;
      const bool meet =
          a.left < b.right + gap && b.left < a.right + gap && a.top < b.bottom && b.top < a.bottom;
      if (meet)
        covered << QString("%1 (%2, %3) under %4 (%5, %6)")
                       .arg(QString::fromStdString(ta.text))
                       .arg(ta.x)
                       .arg(ta.y)
                       .arg(QString::fromStdString(tb.text))
                       .arg(tb.x)
                       .arg(tb.y);
    }
  return covered;
}

// The drawing window's view of an exported picture of width x height.
ViewState ExportView(int width, int height) {
  ViewState view;
  view.ViewWidth = width;
  view.ViewHeight = height;
  ResetViewState(view, true, true);
  PlaceAxisLabels(view);
  return view;
}

}  // namespace

class LabelsTest : public QObject {
  Q_OBJECT

 private slots:
  // The foot F of the perpendicular lies where its piercing point Rsn lies:
  // their labels make one row, "Rsn₁(4.0)=F₁(4.0)", each with its
  // elevation in brackets, and N's label beside them keeps its "(5)".
  void aRowOfLabelsReadsWholeAndCoversNothing() {
    const auto doc = Played(kPerpendicular);
    QVERIFY(doc);
    test::RecordingCanvas canvas(800, 480);
    const ViewState view = ExportView(800, 480);
    DrawView(canvas, *doc, view);

    const auto rsn = std::find_if(canvas.texts.begin(), canvas.texts.end(),
                                  [](const auto& t) { return t.text == "Rsn"; });
    QVERIFY(rsn != canvas.texts.end());
    std::vector<test::RecordingCanvas::Text> row;
    for (const auto& t : canvas.texts)
      if (t.y >= rsn->y - 1 && t.y <= rsn->y + 6 && t.x >= rsn->x && t.x < rsn->x + 120)
        row.push_back(t);
    std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    QString read;
    for (const auto& t : row) read += QString::fromStdString(t.text);
    QCOMPARE(read, QString("Rsn1(4.0)=F1(4.0)"));
    const QStringList covered = Covered(canvas, "N");
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join("; ")));
    const auto n = std::find_if(canvas.texts.begin(), canvas.texts.end(),
                                [](const auto& t) { return t.text == "(5)"; });
    QVERIFY2(n != canvas.texts.end(), "N has no elevation");
  }

  // After the rotation of the triangle's plane, exported at 1000 x 700,
  // the rotated points' labels no longer cover the labels of A and C, in
  // the drawing and in the 3D view; the first label, A's, stays below to
  // the right of its cross; a redraw in white still erases them all.
  void rotatedLabelsMakeRoomForTheOthers() {
    const auto doc = Played(kTriangle);
    QVERIFY(doc);
    QCOMPARE(doc->Points[1].Name.Bytes(), std::string("A"));
    const ViewState view = ExportView(1000, 700);

    test::RecordingCanvas plan(1000, 700);
    DrawView(plan, *doc, view);
    QStringList covered = Covered(plan, "A");
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join("; ")));
    const auto a = WorldToScreen(view, 1, 1);
    const auto first = std::find_if(plan.texts.begin(), plan.texts.end(),
                                    [](const auto& t) { return t.text == "A"; });
    QVERIFY(first != plan.texts.end());
    QCOMPARE(std::make_pair(first->x, first->y), std::make_pair(a.first - 3, a.second + 5));

    View3DState v3;
    v3.ClientWidth = 1000;
    v3.ClientHeight = 700;
    PlaceView3D(v3);
    test::RecordingCanvas space(1000, 700);
    DrawView3D(space, *doc, view, v3, kSilver);
    covered = Covered(space, "A");
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join("; ")));

    // A redraw in white at the same view takes away every label the redraw
    // in colour wrote, moved ones included, and so does the 3D view's.
    Program program;
    program.doc() = *doc;
    program.view = view;
    program.view3d = v3;
    QImage image(1000, 700, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QImage white = image.copy();
    ImageCanvas canvas(&image);
    RedrawAll(canvas, program, kSilver, true);
    QVERIFY(image != white);
    RedrawAll(canvas, program, kWhite, true);
    QVERIFY(image == white);
    program.view.AxisColour = kSilver;
    Redraw3D(canvas, program, true);
    QVERIFY(image != white);
    program.view.AxisColour = kWhite;
    Redraw3D(canvas, program, true);
    QVERIFY(image == white);
  }
};

}  // namespace tekra

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  tekra::PrepareQtApplication();
  QApplication app(argc, argv);
  tekra::SetUpQtApplication();
  tekra::LabelsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "labels_test.moc"
