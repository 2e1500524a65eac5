// "Obnov smazané" in the real main window: its place at the end of
// "Úpravy", Ctrl+Y and the menu item bringing back what "Smaž vše" and
// "Smaž poslední akci" removed, and the item disabled while there is
// nothing to bring back.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolButton>
#include <QtTest>
#include <cstring>
#include <memory>
#include <string>

#include "main_window_test_support.h"
#include "program/create_point.h"
#include "program/program.h"
#include "program/redraw.h"
#include "support/fixtures.h"
#include "ui/application.h"
#include "ui/image_canvas.h"
#include "ui/main_window.h"
#include "ui/windows/drawing_window.h"

namespace tekra {

// Each test gets a new program and windows from init; cleanup resets the windows before the
// program, so windows built on the program never outlive it.
class RedoTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;
  std::unique_ptr<ProgramWindows> windows;
  RecordingMessages messages;

  MainWindow& main() { return windows->main(); }
  QAction* redo() { return main().Action(Control::ObnovSmazane); }
  // Reads the drawing window's own image, not the screen, so a check sees what the last paint left
  // there.
  QRgb Pixel(int x, int y) { return windows->drawing().image().pixel(x, y); }

  // A point made as the point dialog's OK makes it.
  void MakePoint(const char* name, long double x, long double y) {
    PointRequest r;
    r.name = name;
    r.x = x;
    r.y = y;
    r.z = 1;
    QVERIFY(!CreatePoint(*program, r).refused);
    // Repainting here puts the new point into the image before any pixel or picture check reads
    // it.
    windows->drawing().Repaint();
  }

  // The drawing window shows exactly what a fresh paint of the program shows.
  void ExpectPicturePainted() {
    // A white image of the window's size painted from scratch; equality shows the window keeps
    // nothing of an earlier picture.
    QImage fresh(windows->drawing().image().size(), QImage::Format_RGB32);
    fresh.fill(Qt::white);
    ImageCanvas canvas(&fresh);
    PaintDrawing(canvas, *program);
    QCOMPARE(windows->drawing().image(), fresh);
  }

 private slots:
  void init() {
    program = std::make_unique<Program>();
    windows = std::make_unique<ProgramWindows>(*program);
    // Messages go to the recorder, emptied for every test, so no dialog waits for an answer.
    program->messages = &messages;
    messages.shown.clear();
    main().show();
    windows->drawing().show();
  }
  void cleanup() {
    windows.reset();
    program.reset();
  }

  void isTheLastItemOfUpravyWithCtrlY() {
    QVERIFY(redo());
    QCOMPARE(redo()->text(), QString("Obnov smazané"));
    QCOMPARE(redo()->shortcut(), QKeySequence("Ctrl+Y"));
    // The command has a menu item and Ctrl+Y only, no button.
    QVERIFY(!main().Button(Control::ObnovSmazane));
    QMenu* upravy = nullptr;
    // The menu holding "Smaž vše" is taken as "Úpravy".
    for (QMenu* m : main().findChildren<QMenu*>())
      if (m->actions().contains(main().Action(Control::SmazVse))) upravy = m;
    QVERIFY(upravy);
    QCOMPARE(upravy->actions().last(), redo());
    // Nothing removed yet: nothing to bring back.
    QVERIFY(!redo()->isEnabled());
  }

  void ctrlYBringsBackWhatDeleteAllRemoved() {
    MakePoint("A", 1, 2);
    MakePoint("B", -2, 1);
    // A copy of the document before deleting, so the restored point records and action log can be
    // compared with it.
    const auto before = std::make_unique<Document>(program->doc());
    const std::string offered = program->names.DefaultPointLetter;
    // A at (1, 2) lands at pixel (399 + 1·30, 240 + 2·30) = (429, 300) with unit 30 and the centre
    // at (399, 240).
    QVERIFY(Pixel(399 + 30, 240 + 60) != qRgb(255, 255, 255));  // A's cross
    QVERIFY(!redo()->isEnabled());

    test::Press(main(), "SmazVseBitBtn");
    QCOMPARE(program->doc().PointCount(), 0);
    QCOMPARE(Pixel(399 + 30, 240 + 60), qRgb(255, 255, 255));
    QVERIFY(redo()->isEnabled());
    // With everything deleted there is nothing left to undo.
    QVERIFY(!main().Action(Control::SmazPosl)->isEnabled());

    // The shortcut reaches the action only while the main window is active.
    main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    QTest::keyClick(&main(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(program->doc().PointCount(), 2);
    QCOMPARE(program->doc().ActionLog.Text(), before->ActionLog.Text());
    QCOMPARE(
        std::memcmp(program->doc().Points.Data(), before->Points.Data(), sizeof(TPointRec) * 2), 0);
    // The offered point letter comes back as it was before deleting.
    QCOMPARE(program->names.DefaultPointLetter, offered);
    QVERIFY(main().Action(Control::SmazPosl)->isEnabled());
    QVERIFY(main().Button(Control::SmazVseBitBtn)->isEnabled());
    // One redo uses up what was deleted, so the item turns off again.
    QVERIFY(!redo()->isEnabled());
    ExpectPicturePainted();
    QVERIFY(Pixel(399 + 30, 240 + 60) != qRgb(255, 255, 255));
  }

  void theMenuItemBringsBackAnUndoneCommandUntilSomethingNewIsMade() {
    MakePoint("A", 1, 2);
    MakePoint("B", -2, 1);
    test::Press(main(), "SmazPosl");
    QCOMPARE(program->doc().PointCount(), 1);
    test::Press(main(), "ObnovSmazane");
    QCOMPARE(program->doc().PointCount(), 2);
    QVERIFY(!redo()->isEnabled());
    ExpectPicturePainted();

    test::Press(main(), "SmazPosl");
    QVERIFY(redo()->isEnabled());
    // Making something new drops the undone command, so the item turns off.
    MakePoint("C", 0, 0);  // something new: nothing to bring back
    QVERIFY(!redo()->isEnabled());
    QTest::keyClick(&main(), Qt::Key_Y, Qt::ControlModifier);
    // Ctrl+Y now does nothing: the count stays at two, A and C.
    QCOMPARE(program->doc().PointCount(), 2);
  }
};

}  // namespace tekra

int main(int argc, char** argv) {
  // A platform given from outside is kept; otherwise the offscreen one is used.
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  tekra::PrepareQtApplication();
  QApplication app(argc, argv);
  tekra::SetUpQtApplication();
  tekra::RedoTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "redo_test.moc"
