// "Seznam objektů": the window, its rows for a drawing of every kind, their
// update after a change, the highlighted object and copying rows.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTableWidget>
#include <QWheelEvent>
#include <QtTest>
#include <memory>

#include "main_window_test_support.h"
#include "program/command_rule.h"
#include "program/highlight.h"
#include "program/program.h"
#include "support/fixtures.h"
#include "ui/application.h"
#include "ui/main_window.h"
#include "ui/windows/drawing_window.h"
#include "ui/windows/object_list_window.h"
#include "ui/windows/space_window.h"

namespace tekra {

class ObjectListTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;
  std::unique_ptr<ProgramWindows> windows;
  RecordingMessages messages;

  MainWindow& main() { return windows->main(); }
  ObjectListWindow& list() { return *main().ObjectList(); }
  // Pixels of the highlight colour in the drawing window.
  int Highlighted() {
    const QImage& image = windows->drawing().image();
    const QRgb orange = qRgb(kHighlight.r, kHighlight.g, kHighlight.b);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == orange;
    return n;
  }
  QStringList Column(int c) {
    QStringList texts;
    for (int r = 0; r < list().table()->rowCount(); ++r)
      texts << list().table()->item(r, c)->text();
    return texts;
  }

 private slots:
  void init() {
    program = std::make_unique<Program>();
    windows = std::make_unique<ProgramWindows>(*program);
    program->messages = &messages;
    main().show();
    windows->drawing().show();
    // One object of every kind, each logged as its dialog logs it.
    test::AddPoint(program->doc(), "A");
    test::AddSegment(program->doc(), "C", "D");
    test::AddLine(program->doc(), "p", true);
    test::AddPlane(program->doc(), "a", true);
    test::AddCircle(program->doc(), "k");
    program->offers.undo = program->offers.deleteAll = true;
    UpdateCommands(*program);
    windows->drawing().Repaint();
  }
  void cleanup() {
    windows.reset();
    program.reset();
  }

  void opensFromTheEndOfTheObjectsMenuBesideTheWindows() {
    QAction* item = main().Action(Control::SeznamObjektu);
    QVERIFY(item);
    QCOMPARE(item->text(), QString("Seznam objektů"));
    const QList<QAction*> objects = main().Action(Control::Objekty)->menu()->actions();
    // Only the command line came after it.
    QCOMPARE(objects.at(objects.size() - 2), item);
    QCOMPARE(objects.last(), main().Action(Control::PrikazovyRadek));
    QVERIFY(item->shortcut().isEmpty());
    test::Press(main(), "SeznamObjektu");
    QVERIFY(list().isVisible());
    QCOMPARE(list().windowTitle(), QString("Seznam objektů"));
    const QRect at = list().frameGeometry();
    QVERIFY2(QRect(0, 0, 1280, 1024).contains(at), "outside the screen");
    QVERIFY2(!at.intersects(main().frameGeometry()), "covers the main window");
    QVERIFY2(!at.intersects(windows->drawing().frameGeometry()), "covers the drawing window");
  }

  void listsEveryObjectByKindAndFollowsUndo() {
    test::Press(main(), "SeznamObjektu");
    QCOMPARE(Column(0),
             (QStringList{"Bod", "Stopník", "Úsečka", "Přímka", "Stopa", "Rovina", "Kružnice"}));
    QCOMPARE(Column(1), (QStringList{"A", "Pp", "C D", "p", "pα", "α", "k"}));
    QCOMPARE(list().table()->item(2, 2)->text(),
             QString("C [0.00; 0.00; 0.00], D [3.00; 4.00; 0.00], skutečná délka 5.00"));
    // Undo takes the circle: the list follows at once.
    test::Press(main(), "SmazPosl");
    QCOMPARE(Column(1), (QStringList{"A", "Pp", "C D", "p", "pα", "α"}));
    test::Press(main(), "SmazVse");
    QCOMPARE(list().table()->rowCount(), 0);
  }

  // Plane names are Greek: the list's font has the letters and draws them
  // as such. The dialog font claims α but draws it as ά.
  void theListWritesPlaneNamesInAFontWithGreekLetters() {
    test::Press(main(), "SeznamObjektu");
    QCOMPARE(list().table()->item(5, 1)->text(), QString("α"));
    const QFont font = list().table()->font();
    const auto drawn = [&](const QString& text) {
      QImage image(40, 30, QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      painter.setFont(font);
      painter.setPen(Qt::black);
      painter.drawText(5, 20, text);
      return image;
    };
    for (const QChar letter : QString("αβγδπρω"))
      QVERIFY2(QFontMetrics(font).inFont(letter), qPrintable(QString(letter)));
    QVERIFY2(drawn("α") != drawn("ά"), "α is drawn as ά");
  }

  void aChosenRowIsHighlightedInBothWindowsUntilTheChoiceChanges() {
    test::Press(main(), "SeznamObjektu");
    QCOMPARE(Highlighted(), 0);
    list().table()->selectRow(3);  // the line p
    QCOMPARE(program->highlight, (std::optional<ObjectRef>{{TableId::Lines, 1}}));
    const int line = Highlighted();
    QVERIFY(line > 100);
    list().table()->selectRow(0);  // the point A: another, smaller picture
    QCOMPARE(program->highlight, (std::optional<ObjectRef>{{TableId::Points, 1}}));
    QVERIFY(Highlighted() > 0 && Highlighted() != line);
    // The 3D view shows it too.
    windows->space().Repaint();
    const QImage& space = windows->space().image();
    bool seen = false;
    for (int y = 0; y < space.height() && !seen; ++y)
      for (int x = 0; x < space.width() && !seen; ++x)
        seen = space.pixel(x, y) == qRgb(kHighlight.r, kHighlight.g, kHighlight.b);
    QVERIFY(seen);
    list().table()->clearSelection();
    QCOMPARE(program->highlight, std::nullopt);
    QCOMPARE(Highlighted(), 0);
    // Undo of the chosen object ends the choice.
    list().table()->selectRow(6);  // the circle, the last object made
    test::Press(main(), "SmazPosl");
    QCOMPARE(program->highlight, std::nullopt);
    QCOMPARE(Highlighted(), 0);
  }

  // Whatever moves the view repaints the highlight with it: the windows'
  // pictures are those a fresh paint of the same state gives, in the drawing
  // window and in the 3D view opened afterwards.
  void aViewChangeLeavesNothingOfTheHighlightBehind_data() {
    QTest::addColumn<QString>("change");
    for (const char* change : {"wheel", "drag", "Zvetsit", "Zmensit", "Zakladni", "ZakladniStred",
                               "ZakladniKriz", "ZobrazitVse", "JinyStred", "Osy"})
      QTest::newRow(change) << QString(change);
  }
  void aViewChangeLeavesNothingOfTheHighlightBehind() {
    QFETCH(QString, change);
    DrawingWindow& drawing = windows->drawing();
    const auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButton button,
                           Qt::MouseButtons buttons) {
      QMouseEvent e(type, QPointF(at), QPointF(drawing.mapToGlobal(at)), button, buttons,
                    Qt::NoModifier);
      QApplication::sendEvent(&drawing, &e);
    };
    const auto drag = [&](QPoint by) {
      mouse(QEvent::MouseButtonPress, QPoint(300, 200), Qt::MiddleButton, Qt::MiddleButton);
      mouse(QEvent::MouseMove, QPoint(300, 200) + by, Qt::NoButton, Qt::MiddleButton);
      mouse(QEvent::MouseButtonRelease, QPoint(300, 200) + by, Qt::MiddleButton, Qt::NoButton);
    };
    // Away from the base view first, so that every change moves something.
    drag(QPoint(-40, 30));
    test::Press(main(), "Zmensit");
    test::Press(main(), "SeznamObjektu");
    list().table()->selectRow(3);  // the line p
    QVERIFY(Highlighted() > 100);
    if (change == "wheel") {
      // Three notches of the wheel over the drawing.
      for (int i = 0; i < 3; ++i) {
        QWheelEvent e(QPointF(250, 180), QPointF(drawing.mapToGlobal(QPoint(250, 180))), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&drawing, &e);
      }
    } else if (change == "drag") {
      drag(QPoint(70, -25));
    } else if (change == "JinyStred") {
      test::Press(main(), "JinyStred");
      QTest::mouseClick(&drawing, Qt::LeftButton, {}, QPoint(480, 150));
    } else {
      test::Press(main(), change);
    }
    QVERIFY(Highlighted() > 100);
    const QImage shown = drawing.image().copy();
    drawing.Repaint();
    QVERIFY2(shown == drawing.image(), "the drawing window differs from a fresh paint");
    // The 3D view is opened afterwards: it shows its picture as it is.
    SpaceWindow& space = windows->space();
    test::Press(main(), "Vykres3DSpeedBtn");
    const QImage space3d = space.image().copy();
    space.Repaint();
    QVERIFY2(space3d == space.image(), "the 3D view differs from a fresh paint");
  }

  void copiesTheChosenRowsAsText() {
    test::Press(main(), "SeznamObjektu");
    list().table()->setFocus();
    list().table()->selectRow(0);
    QTest::keyClick(list().table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("Bod\tA\tX = 1.00, Y = 2.00, Z = 3.00\n"));
  }
};

}  // namespace tekra

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  tekra::PrepareQtApplication();
  QApplication app(argc, argv);
  tekra::SetUpQtApplication();
  tekra::ObjectListTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "object_list_test.moc"
