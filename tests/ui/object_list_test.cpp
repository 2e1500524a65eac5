// "Seznam objektů": the window, its rows for a drawing of every kind, their
// update after a change, the highlighted object and copying rows.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTableWidget>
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
    QCOMPARE(objects.last(), item);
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
