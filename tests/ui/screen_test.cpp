// What the drawing window and the 3D view show on the screen (the offscreen
// platform's copy of each window, which only a paint changes) after the
// commands that change their pictures and after a resize: always the picture
// a fresh paint of the current state makes, nothing of the old one.
#include <QScreen>
#include <QTemporaryDir>
#include <memory>

#include "document/drawing_file.h"
#include "program/redraw.h"
#include "support/fixtures.h"
#include "ui/application.h"
#include "ui/image_canvas.h"
#include "ui/main_window_test_support.h"
#include "ui/windows/drawing_window.h"
#include "ui/windows/space_window.h"

namespace tekra {

namespace {

// What the platform shows of a window.
QImage OnScreen(QWidget& w) {
  return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

bool SilverIn(const QImage& image, const QRect& r) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (image.pixel(x, y) == qRgb(0xC0, 0xC0, 0xC0)) return true;
  return false;
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& w) { w.installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

class ScreenTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;
  std::unique_ptr<ProgramWindows> windows;
  RecordingMessages messages;
  QTemporaryDir dir;

  DrawingWindow& drawing() { return windows->drawing(); }
  SpaceWindow& space() { return windows->space(); }

  // The pictures a paint of the current state makes, on a white window.
  QImage FreshDrawing() {
    QImage image(drawing().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    ImageCanvas canvas(&image);
    PaintDrawing(canvas, *program);
    return image;
  }
  QImage FreshSpace() {
    QImage image(space().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    ImageCanvas canvas(&image);
    Paint3D(canvas, *program);
    return image;
  }
  bool BothCurrent() {
    return OnScreen(drawing()) == FreshDrawing() && OnScreen(space()) == FreshSpace();
  }

  // A command by its control name ("Command>file" answers the file dialog it
  // shows with a file of the test's folder), or "click x,y" in the drawing
  // window.
  void Step(const QString& step) {
    if (step.startsWith("click ")) {
      const QStringList xy = step.mid(6).split(',');
      QTest::mouseClick(&drawing(), Qt::LeftButton, {}, QPoint(xy[0].toInt(), xy[1].toInt()));
      return;
    }
    const qsizetype at = step.indexOf('>');
    test::NextModal modal(at < 0 ? QString() : dir.filePath(step.mid(at + 1)));
    test::Press(windows->main(), at < 0 ? step : step.left(at));
  }

 private slots:
  void init() {
    program = std::make_unique<Program>();
    windows = std::make_unique<ProgramWindows>(*program);
    program->messages = &messages;
    // Points, a line with its trace point, a segment, a circle and a
    // construction point, all undoable.
    Document& doc = program->doc();
    test::AddPoint(doc, "A");
    test::AddPoint(doc, "B");
    test::AddLine(doc, "a", true);
    test::AddSegment(doc, "A", "B");
    test::AddCircle(doc, "k");
    test::AddPoint(doc, "K", kStyleConstruction);
    program->offers.undo = program->offers.deleteAll = true;
    program->offers.ConstructionRecords(true);
    UpdateCommands(*program);
    auto other = NewDocument();
    test::AddPoint(*other, "C");
    test::WriteFileBytes(dir.filePath("other.tkr").toStdString(), SerializeDrawing(*other));
    windows->main().show();
    drawing().show();
    space().show();
    QVERIFY(QTest::qWaitForWindowExposed(&drawing()));
    QVERIFY(QTest::qWaitForWindowExposed(&space()));
    windows->main().RepaintBoth();
    QTRY_VERIFY(BothCurrent());
  }
  void cleanup() {
    windows.reset();
    program.reset();
  }

  // Steps that set the scene, then the command under test.
  void commandsShowTheirPicture_data() {
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QStringList>("command");
    const QStringList moved = {"JinyStredBitBtn", "click 200,150"};
    QTest::newRow("enlarge, button") << QStringList{} << QStringList{"ZvetsitBitBtn"};
    QTest::newRow("enlarge, menu") << QStringList{} << QStringList{"Zvetsit"};
    QTest::newRow("reduce, button") << QStringList{} << QStringList{"ZmensitBitBtn"};
    QTest::newRow("reduce, menu") << QStringList{} << QStringList{"Zmensit"};
    QTest::newRow("base unit") << QStringList{"ZvetsitBitBtn"} << QStringList{"Zakladni"};
    QTest::newRow("base cross") << moved + QStringList{"Zmensit"} << QStringList{"ZakladniKriz"};
    QTest::newRow("base centre, button") << moved << QStringList{"ZaklStredBitBtn"};
    QTest::newRow("base centre, menu") << moved << QStringList{"ZakladniStred"};
    QTest::newRow("other centre, button") << QStringList{} << moved;
    QTest::newRow("other centre, menu")
        << QStringList{} << QStringList{"JinyStred", "click 600,400"};
    QTest::newRow("axes off, button") << QStringList{} << QStringList{"BezosSpeedBtn"};
    QTest::newRow("axes on, button") << QStringList{"BezosSpeedBtn"} << QStringList{"OsySpeedBtn"};
    QTest::newRow("axes off, menu") << QStringList{} << QStringList{"Osy"};
    QTest::newRow("axes on, menu") << QStringList{"Osy"} << QStringList{"Osy"};
    QTest::newRow("undo, button") << QStringList{} << QStringList{"SmazPoslSpeedBtn"};
    QTest::newRow("undo, menu") << QStringList{} << QStringList{"SmazPosl"};
    QTest::newRow("delete construction") << QStringList{} << QStringList{"SmazKonstrSpeedBtn"};
    QTest::newRow("delete all") << QStringList{} << QStringList{"SmazVseBitBtn"};
    QTest::newRow("open") << QStringList{} << QStringList{"Otevrit>other.tkr"};
  }
  void commandsShowTheirPicture() {
    QFETCH(QStringList, setup);
    QFETCH(QStringList, command);
    for (const QString& s : setup) Step(s);
    // The setup's picture is on the screen before the command, and no paint
    // is pending that could bring the command's picture there by chance.
    PaintCounter drawingPaints(drawing()), spacePaints(space());
    drawing().update();
    space().update();
    QTRY_VERIFY(drawingPaints.paints > 0 && spacePaints.paints > 0);
    QVERIFY(BothCurrent());
    const QImage before = OnScreen(drawing());

    for (const QString& s : command) Step(s);
    if (QTest::currentTestFailed()) return;
    QVERIFY2(FreshDrawing() != before, "the command changes the drawing");
    QTRY_VERIFY2(OnScreen(drawing()) == FreshDrawing(), "the drawing window shows the new picture");
    QTRY_VERIFY2(OnScreen(space()) == FreshSpace(), "the 3D view shows the new picture");
  }

  // After a resize the window shows the picture of its new size and nothing
  // of the old one: the labels "x" and "y" stood at 10 pixels from the right
  // and 16 from the bottom of the old size.
  void resizeShowsOnlyTheNewPicture_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("axes");
    QTest::newRow("enlarged") << QSize(1000, 700) << true;
    QTest::newRow("enlarged without axes") << QSize(1000, 700) << false;
    QTest::newRow("wider") << QSize(900, 481) << true;
    QTest::newRow("higher") << QSize(799, 560) << true;
    QTest::newRow("reduced") << QSize(600, 400) << true;
  }
  void resizeShowsOnlyTheNewPicture() {
    QFETCH(QSize, size);
    QFETCH(bool, axes);
    if (!axes) Step("BezosSpeedBtn");
    QTRY_VERIFY(BothCurrent());
    const QRect oldX(789, 243, 9, 11);  // below the axis, under the last tick
    const QRect oldY(403, 465, 9, 15);
    const QImage before = OnScreen(drawing());
    QCOMPARE(SilverIn(before, oldX), axes);
    QCOMPARE(SilverIn(before, oldY), axes);

    drawing().resize(size);
    QTRY_COMPARE(OnScreen(drawing()).size(), size);
    QTRY_VERIFY(OnScreen(drawing()) == FreshDrawing());
    const QImage after = OnScreen(drawing());
    const QRect inside(QPoint(0, 0), size);
    if (inside.contains(oldX) && size.width() != 799) QVERIFY(!SilverIn(after, oldX));
    if (inside.contains(oldY) && size.height() != 481) QVERIFY(!SilverIn(after, oldY));
    // The new labels are where the new size puts them.
    if (axes) {
      QVERIFY(SilverIn(after, QRect(size.width() - 10, 243, 9, 11)));
      QVERIFY(SilverIn(after, QRect(403, size.height() - 16, 9, 15)));
    }
  }
};

}  // namespace tekra

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  tekra::PrepareQtApplication();
  QApplication app(argc, argv);
  tekra::SetUpQtApplication();
  tekra::ScreenTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "screen_test.moc"
