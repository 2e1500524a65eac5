// The main window, the drawing window and the 3D view, offscreen: what the
// commands enable and disable, the modes, the file commands, and the pixels
// of the axis cross on the real image canvas.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <tuple>

#include "document/drawing_file.h"
#include "program/construction_commands.h"
#include "program/create_line.h"
#include "program/create_point.h"
#include "program/program.h"
#include "program/redraw.h"
#include "support/fixtures.h"
#include "ui/application.h"
#include "ui/image_canvas.h"
#include "ui/main_window.h"
#include "ui/windows/drawing_window.h"
#include "ui/windows/space_window.h"

namespace tekra {

namespace {

// Finds a control by comparing each control's UTF-8 name, taken as data and size, with the text,
// from index 0 up to kControlCount. A misspelt name in a data row or test ends the run through
// qFatal rather than pressing the wrong control. The return after it only gives the function a
// value on every path.
Control ControlByName(const QString& name) {
  for (int i = 0; i < kControlCount; ++i) {
    const auto c = static_cast<Control>(i);
    if (QString::fromUtf8(ControlName(c).data(), qsizetype(ControlName(c).size())) == name)
      return c;
  }
  qFatal("unknown control %s", qPrintable(name));
  return Control::kCount;
}

// Rejects the next modal dialog as soon as it is shown.
void CancelNextModal() {
  // A zero-delay timer runs the lambda only once control is back in an event loop. A modal
  // dialog's exec runs its own loop, so the dialog opened by the next command is already the
  // active modal widget and gets rejected. If no modal widget is up by then, the lambda does
  // nothing.
  QTimer::singleShot(0, [] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    }
  });
}

}  // namespace

// Each test slot runs on a fresh Program and ProgramWindows that init builds and cleanup destroys,
// so no mode, unit, centre or document carries from one test to the next.
class MainWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;
  // Built over *program and holding a reference to it, so it must be reset before program, as
  // cleanup does.
  std::unique_ptr<ProgramWindows> windows;
  // Lives as long as the test object, across all slots. Tests read what was shown from shown and
  // set answer to pick the reply to a question; init clears shown.
  RecordingMessages messages;

  MainWindow& main() { return windows->main(); }
  // Presses a button or chooses a menu item, by its control name.
  void Press(const QString& name) {
    // A control with a tool button is clicked; otherwise its menu action is triggered. A disabled
    // control fails the check instead of being pressed silently, so a row cannot pass by pressing
    // nothing.
    const Control c = ControlByName(name);
    if (QToolButton* b = main().Button(c)) {
      QVERIFY2(b->isEnabled(), qPrintable(name + " is disabled"));
      b->click();
    } else {
      QAction* a = main().Action(c);
      QVERIFY2(a && a->isEnabled(), qPrintable(name + " is disabled"));
      a->trigger();
    }
  }
  // Prefers the button, as Press does. A control with neither a button nor an action would
  // dereference a null action, so every control index must have one or the other.
  bool Enabled(Control c) {
    if (QToolButton* b = main().Button(c)) return b->isEnabled();
    return main().Action(c)->isEnabled();
  }
  // Reads the drawing window's backing image, not the screen, so the checks work on the offscreen
  // platform. Silver is the exact grey 0xC0C0C0 that the axis cross and its labels are drawn in.
  QRgb Pixel(int x, int y) { return windows->drawing().image().pixel(x, y); }
  bool Silver(int x, int y) { return Pixel(x, y) == qRgb(0xC0, 0xC0, 0xC0); }

 private slots:
  // The message sink is attached before any window is shown, so messages raised while starting up
  // are recorded too.
  void init() {
    program = std::make_unique<Program>();
    windows = std::make_unique<ProgramWindows>(*program);
    program->messages = &messages;
    messages.shown.clear();
    main().show();
    windows->drawing().show();
  }
  // The windows go first because they refer to the program.
  void cleanup() {
    windows.reset();
    program.reset();
  }

  // Checks the starting window titles, geometries and check marks, then every control index at
  // once. The widget states must equal the command model's, and intersection and delete-all start
  // disabled.
  void startsWithTheDocumentedWindowsAndStates() {
    QCOMPARE(main().windowTitle(), QString("TEKRA1"));
    QCOMPARE(main().centralWidget()->size(), QSize(792, 48));
    QCOMPARE(main().pos(), QPoint(0, 0));
    QCOMPARE(windows->drawing().windowTitle(), QString("Výkres"));
    QCOMPARE(windows->drawing().geometry(), QRect(0, 91, 799, 481));
    QVERIFY(!windows->space().isVisible());
    QCOMPARE(windows->space().geometry(), QRect(0, 105, 371, 300));
    // Walks every control index from 0 to kControlCount, so a control added to the enum is covered
    // without changing this test.
    for (int i = 0; i < kControlCount; ++i) {
      const auto c = static_cast<Control>(i);
      QCOMPARE(Enabled(c), program->commands.IsEnabled(c));
    }
    QVERIFY(!Enabled(Control::PrunikBitBtn));
    QVERIFY(!Enabled(Control::SmazVse));
    QVERIFY(main().Button(Control::OsySpeedBtn)->isChecked());
    QVERIFY(main().Button(Control::NormalSpeedBtn)->isChecked());
    QVERIFY(main().Action(Control::Normal)->isChecked());
    QCOMPARE(main().Action(Control::Osy)->text(), QString("Bez os"));
    // Buttons: 25 x 25 at their places, each with its tool tip.
    QToolButton* kruznice = main().Button(Control::KruzniceBitBtn);
    QCOMPARE(kruznice->geometry(), QRect(104, 8, 25, 25));
    QCOMPARE(kruznice->parentWidget()->geometry(), QRect(424, 0, 161, 41));
    QCOMPARE(kruznice->toolTip(), QString("Kružnice"));
    QCOMPARE(main().Button(Control::Vykres3DSpeedBtn)->geometry(), QRect(32, 8, 25, 25));
    QCOMPARE(main().Action(Control::SmazVse)->shortcut(), QKeySequence("Ctrl+F11"));
    QCOMPARE(main().Action(Control::Sklopeni)->shortcut(), QKeySequence("Shift+F2"));
  }

  // A sequence of commands and the controls it must leave enabled or disabled.
  // The texts of the menu items and the buttons' tool tips have one form:
  // no blanks around them, and an ellipsis (an item that opens a dialog
  // first) is the one character "…", never three dots.
  void menuTextsHaveOneForm() {
    // The '&' mnemonic markers are removed before checking, so only the visible text is compared.
    // Each control's action text and button tool tip are both checked where both exist.
    for (int i = 0; i < kControlCount; ++i) {
      const auto c = static_cast<Control>(i);
      QStringList texts;
      if (QAction* a = main().Action(c)) texts << a->text().remove('&');
      if (QToolButton* b = main().Button(c)) texts << b->toolTip();
      for (const QString& t : texts) {
        QVERIFY2(t == t.trimmed(), qPrintable("\"" + t + "\" has blanks around it"));
        QVERIFY2(!t.contains("..."), qPrintable("\"" + t + "\" has three dots"));
      }
    }
    QCOMPARE(main().Action(Control::UlozitJako)->text(), QString("Uložit jako…"));
    QCOMPARE(main().Action(Control::ExportObrazku)->text(), QString("Export obrázku…"));
  }

  // Each row gives the controls pressed in order and the controls that must then be enabled or
  // disabled. The unit starts at 30 and moves by 10 a press (see unitFollowsTheCommands), so two
  // reductions reach 10, where both reduce controls turn off.
  void enablingRules_data() {
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");
    QTest::newRow("reduce twice from 30")
        << QStringList{"ZmensitBitBtn", "ZmensitBitBtn"} << QStringList{"ZvetsitBitBtn"}
        << QStringList{"ZmensitBitBtn", "Zmensit"};
    // Enlarging from 10 to 20 turns both reduce controls back on.
    QTest::newRow("enlarge after reaching 10")
        << QStringList{"ZmensitBitBtn", "Zmensit", "ZvetsitBitBtn"}
        << QStringList{"ZmensitBitBtn", "Zmensit"} << QStringList{};
    // ZakladniKriz returns the unit to 30, which re-enables reducing.
    QTest::newRow("base cross after reaching 10")
        << QStringList{"ZmensitBitBtn", "ZmensitBitBtn", "ZakladniKriz"}
        << QStringList{"ZmensitBitBtn", "Zmensit"} << QStringList{};
    QTest::newRow("base unit after reaching 10")
        << QStringList{"Zmensit", "Zmensit", "Zakladni"} << QStringList{"ZmensitBitBtn", "Zmensit"}
        << QStringList{};
    // With the axes off, every control that moves the centre or changes the unit is disabled, and
    // the axes-on button becomes available.
    QTest::newRow("axes off") << QStringList{"BezosSpeedBtn"} << QStringList{"OsySpeedBtn"}
                              << QStringList{"ZakladniKriz",    "ZaklStredBitBtn", "ZakladniStred",
                                             "JinyStredBitBtn", "JinyStred",       "ZmensitBitBtn",
                                             "ZvetsitBitBtn",   "Jednotka"};
    QTest::newRow("axes off and on")
        << QStringList{"BezosSpeedBtn", "OsySpeedBtn"}
        << QStringList{"ZakladniKriz", "ZaklStredBitBtn", "ZakladniStred", "JinyStredBitBtn",
                       "JinyStred",    "ZmensitBitBtn",   "ZvetsitBitBtn", "Jednotka"}
        << QStringList{};
    // Turning the axes off and on through the menu restores the axis controls but not reducing,
    // because the unit is still 10.
    QTest::newRow("axes on again keeps reduce off at 10")
        << QStringList{"ZmensitBitBtn", "ZmensitBitBtn", "Osy", "Osy"}
        << QStringList{"ZvetsitBitBtn", "Jednotka"} << QStringList{"ZmensitBitBtn", "Zmensit"};
    // The fold-mode button disables the plane button while the plane menu item stays enabled.
    // Buttons and menu items keep separate states.
    QTest::newRow("fold mode by button")
        << QStringList{"SklopeniSpeedBtn"} << QStringList{"Rovina"} << QStringList{"RovinaBitBtn"};
    QTest::newRow("construction then normal by button")
        << QStringList{"KonstrSpeedBtn", "NormalSpeedBtn"} << QStringList{"RovinaBitBtn"}
        << QStringList{};
    QTest::newRow("fold mode by menu")
        << QStringList{"Sklopeni"} << QStringList{"RovinaBitBtn", "Rovina"} << QStringList{};
    // Delete all clears the document, so undo, delete-construction, delete-all, fold/rotate, step
    // and intersection all turn off, while adding a point stays on.
    QTest::newRow("delete all") << QStringList{"SmazVse"} << QStringList{"Bod"}
                                << QStringList{
                                       "SmazPoslSpeedBtn",  "SmazPosl",      "SmazKonstrSpeedBtn",
                                       "SmazKonstr",        "SmazVseBitBtn", "SmazVse",
                                       "SklopOtocSpeedBtn", "SklopOtoc",     "KrokSpeedBtn",
                                       "KrokKrok",          "PrunikBitBtn",  "Prunik"};
  }
  void enablingRules() {
    QFETCH(QStringList, commands);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    // Delete all needs something to delete.
    if (commands.contains("SmazVse")) {
      // A fresh program offers nothing to delete, so SmazVse would be disabled and Press would
      // fail. The offers are set and UpdateCommands pushes them into the command model and the
      // widgets first.
      CommandOffers& o = program->offers;
      o.deleteAll = o.undo = o.intersection = o.foldRotate = true;
      UpdateCommands(*program);
    }
    for (const QString& c : commands) Press(c);
    for (const QString& c : enabled) QVERIFY2(Enabled(ControlByName(c)), qPrintable(c));
    for (const QString& c : disabled) QVERIFY2(!Enabled(ControlByName(c)), qPrintable(c));
    // The widgets always show the model.
    for (int i = 0; i < kControlCount; ++i) {
      // Whatever the presses did, the widgets must still mirror the command model for every
      // control.
      const auto c = static_cast<Control>(i);
      QCOMPARE(Enabled(c), program->commands.IsEnabled(c));
    }
  }

  // From 30, reducing gives 20; enlarging by button and by menu gives 30 and then 40; the base
  // cross resets it to 30.
  void unitFollowsTheCommands() {
    Press("ZmensitBitBtn");
    QCOMPARE(program->view.Unit, 20);
    Press("ZvetsitBitBtn");
    Press("Zvetsit");
    QCOMPARE(program->view.Unit, 40);
    Press("ZakladniKriz");
    QCOMPARE(program->view.Unit, 30);
    // Ticks every 30 pixels again, from the centre.
    QVERIFY(Silver(399 + 30, 238));
    // With the centre at x 399 and unit 30, a tick is at 429; 439 would be a tick only at unit 40.
    QVERIFY(!Silver(399 + 40, 238));
  }

  // After the first press the axes are off, so the menu item offers to turn them on ("Osy"). The
  // radio buttons swap, and the tick at 429 is gone. The second press restores all three.
  void axesMenuItemOffersTheOpposite() {
    Press("Osy");
    QCOMPARE(main().Action(Control::Osy)->text(), QString("Osy"));
    QVERIFY(main().Button(Control::BezosSpeedBtn)->isChecked());
    QVERIFY(!main().Button(Control::OsySpeedBtn)->isChecked());
    QVERIFY(!Silver(399 + 30, 238));  // axes vanished
    Press("Osy");
    QCOMPARE(main().Action(Control::Osy)->text(), QString("Bez os"));
    QVERIFY(main().Button(Control::OsySpeedBtn)->isChecked());
    QVERIFY(Silver(399 + 30, 238));
  }

  void modeMenuAndButtonsAreSeparate() {
    // The rotation button changes the mode but leaves the menu's check mark on Normal. The menu
    // item then moves both the mode and the button marks, while the plane button stays disabled
    // from the rotation button.
    Press("OtoceniSpeedBtn");
    QCOMPARE(program->commands.Mode(), DrawingMode::Rotation);
    QVERIFY(main().Action(Control::Normal)->isChecked());  // the menu keeps its mark
    Press("Konstrukce");
    QCOMPARE(program->commands.Mode(), DrawingMode::Construction);
    QVERIFY(main().Button(Control::KonstrSpeedBtn)->isChecked());
    QVERIFY(!main().Button(Control::OtoceniSpeedBtn)->isChecked());
    QVERIFY(main().Action(Control::Konstrukce)->isChecked());
    QVERIFY(!Enabled(Control::RovinaBitBtn));  // still from the rotation button
    QVERIFY(Enabled(Control::Rovina));
  }

  void shortcutsReachTheCommands() {
    // Shortcuts only reach the window once it is active, so the test waits for activation before
    // sending keys.
    main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    QTest::keyClick(&main(), Qt::Key_F2, Qt::ShiftModifier);
    QCOMPARE(program->commands.Mode(), DrawingMode::Fold);
    QVERIFY(main().Action(Control::Sklopeni)->isChecked());
    // Ctrl+J starts choosing another centre: the next click on the drawing sets it, and the
    // drawing shows a cross cursor.
    QTest::keyClick(&main(), Qt::Key_J, Qt::ControlModifier);
    QCOMPARE(program->view.clickMode, ClickMode::NewCentre);
    QCOMPARE(windows->drawing().cursor().shape(), Qt::CrossCursor);
  }

  void otherCentreByClick() {
    Press("JinyStredBitBtn");
    // The click at (100, 60) becomes the new centre and ends the click mode. A tick now lies at
    // 100 + 30 = 130 on the horizontal axis at y 58, just above y 60, and the old tick at 429 is
    // gone. The base centre puts x back to 399.
    QTest::mouseClick(&windows->drawing(), Qt::LeftButton, {}, QPoint(100, 60));
    QCOMPARE(program->view.CentreX, 100);
    QCOMPARE(program->view.CentreY, 60);
    QCOMPARE(program->view.clickMode, ClickMode::None);
    QVERIFY(Silver(130, 58));
    QVERIFY(!Silver(399 + 30, 238));
    Press("ZaklStredBitBtn");
    QCOMPARE(program->view.CentreX, 399);
    QVERIFY(Silver(399 + 30, 238));
    QVERIFY(!Silver(130, 58));
  }

  // The centre is (399, 240) on the 799 by 481 image. Each horizontal tick covers y 238 to 242 but
  // not 237 or 243. The vertical ticks are sampled at x 397 for the ones below the centre and 401
  // for the ones above. The loops stop at the image edges.
  void axisCrossPixels() {
    // Ticks every 30 pixels from the centre in both directions, labels 10
    // pixels from the right and 16 from the bottom.
    for (int k = 1; 399 + 30 * k < 799; ++k) {
      QVERIFY(Silver(399 + 30 * k, 238) && Silver(399 + 30 * k, 240));
      QVERIFY(!Silver(399 + 30 * k, 237) && !Silver(399 + 30 * k, 243));
      // The label's opaque cell covers the lower half of the last tick.
      if (399 + 30 * k < 789) QVERIFY(Silver(399 + 30 * k, 242));
    }
    for (int k = 1; 399 - 30 * k >= 0; ++k) QVERIFY(Silver(399 - 30 * k, 238));
    for (int k = 1; 240 + 30 * k < 481; ++k) QVERIFY(Silver(397, 240 + 30 * k));
    for (int k = 1; 240 - 30 * k >= 0; ++k) QVERIFY(Silver(401, 240 - 30 * k));
    // Scans the rectangle with both edges included and stops at the first silver pixel.
    const auto silverIn = [&](QRect r) {
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
          if (Silver(x, y)) return true;
      return false;
    };
    // 789 is 10 pixels from the right edge of the 799-wide image, and y 242 is just below the axis
    // at 240.
    QVERIFY(silverIn(QRect(789, 242, 8, 12)));    // "x" below the axis at the right
    // 465 is 16 pixels above the bottom of the 481-high image, and x 403 is just right of the
    // vertical axis at 399.
    QVERIFY(silverIn(QRect(403, 465, 8, 14)));    // "y" right of the axis at the bottom
    // The strip just left of the x label holds no ticks or other marks.
    QVERIFY(!silverIn(QRect(770, 242, 18, 12)));  // nothing else there
  }

  void resizeMovesTheLabels() {
    // Resizing the window updates the view model. The label places keep their distances from the
    // edges: 600 - 10 = 590 and 400 - 16 = 384. The backing image also takes the new size.
    windows->drawing().resize(600, 400);
    QCOMPARE(program->view.ViewWidth, 600);
    QCOMPARE(program->view.XLabelLeft, 590);
    QCOMPARE(program->view.YLabelTop, 384);
    QCOMPARE(windows->drawing().image().size(), QSize(600, 400));
    // The centre stays; the axis now ends at the new edge.
    QVERIFY(Silver(599, 240));
  }

  // The file holds no action log, so there is nothing to undo yet.
  void openingAnEmptyDrawingEnablesDeleteAllButNotUndo() {
    QTemporaryDir dir;
    const QString file = dir.filePath("empty.tkr");
    // A point is added and undo is offered before opening, so the checks show that opening
    // replaces both the objects and the undo state.
    test::WriteFileBytes(file.toStdString(), std::string(32, '\0'));
    test::AddPoint(program->doc(), "A");
    program->offers.undo = true;
    UpdateCommands(*program);
    main().OpenFile(file);
    QCOMPARE(program->doc().PointCount(), 0);
    for (Control c : {Control::SmazVseBitBtn, Control::SmazVse, Control::SklopOtocSpeedBtn,
                      Control::PrunikBitBtn})
      QVERIFY(Enabled(c));
    QVERIFY(!Enabled(Control::SmazPoslSpeedBtn));
    QVERIFY(!Enabled(Control::SmazPosl));
    QVERIFY(messages.shown.empty());
  }

  void openingABadFileSaysWhyAndLeavesAnEmptyDrawing() {
    QTemporaryDir dir;
    const QString file = dir.filePath("bad.tkr");
    // This file is shorter than the one in the previous test. Opening still empties the document
    // and drops undo, and exactly one message gives the reason.
    test::WriteFileBytes(file.toStdString(), std::string(20, '\0'));
    test::AddPoint(program->doc(), "A");
    program->offers.undo = true;
    UpdateCommands(*program);
    main().OpenFile(file);
    QCOMPARE(program->doc().PointCount(), 0);
    QCOMPARE(messages.shown.size(), size_t(1));
    QVERIFY(QString::fromStdString(messages.shown[0].text).contains("soubor končí předčasně"));
    QVERIFY(!Enabled(Control::SmazPosl));
  }

  void openAndSaveThroughTheirDialogs() {
    QTemporaryDir dir;
    // The expected bytes come from serializing a one-point document. The file saved later must
    // equal them exactly, so opening and then saving does not change the content.
    auto doc = NewDocument();
    test::AddPoint(*doc, "A");
    const std::string bytes = SerializeDrawing(*doc);
    test::WriteFileBytes(dir.filePath("a.tkr").toStdString(), bytes);
    QCOMPARE(main().OpenFileDlg()->windowTitle(), QString("Otevři soubor"));
    QCOMPARE(main().SaveFileDlg()->windowTitle(), QString("Ulož soubor"));
    QCOMPARE(main().SaveFileDlg()->defaultSuffix(), QString("tkr"));

    // Press runs the dialog modally, so choosing the file and accepting must be queued before the
    // press and run inside the dialog's event loop. The lambda captures dir by reference, which
    // stays alive until the test ends.
    QTimer::singleShot(0, [&] {
      main().OpenFileDlg()->selectFile(dir.filePath("a.tkr"));
      QMetaObject::invokeMethod(main().OpenFileDlg(), "accept");
    });
    Press("OpenBitBtn");
    QCOMPARE(program->doc().PointCount(), 1);

    // Saved as a name without extension: the default extension is added.
    QTimer::singleShot(0, [&] {
      // Selecting "b" without an extension checks that the dialog's default suffix "tkr" is added
      // before the file is written.
      main().SaveFileDlg()->selectFile(dir.filePath("b"));
      QMetaObject::invokeMethod(main().SaveFileDlg(), "accept");
    });
    Press("UlozitJako");
    QCOMPARE(test::ReadFileBytes(dir.filePath("b.tkr").toStdString()), bytes);
    // The dialogs remember the folder.
    QCOMPARE(main().SaveFileDlg()->directory().absolutePath(), QDir(dir.path()).absolutePath());
  }

  // With a point present, exiting asks whether to save. Answering yes opens the save dialog, which
  // CancelNextModal rejects, so the exit is abandoned and the point stays. Cancel also keeps the
  // window open, and only No closes it.
  void exitYesThenCancelledSaveKeepsRunning() {
    test::AddPoint(program->doc(), "A");
    messages.answer = Answer::Yes;
    CancelNextModal();
    Press("Konec");
    QCOMPARE(messages.shown.size(), size_t(1));
    QCOMPARE(QString::fromStdString(messages.shown[0].text), QString("Chceš uložit výkres?"));
    QVERIFY(main().isVisible());
    QCOMPARE(program->doc().PointCount(), 1);
    messages.answer = Answer::Cancel;
    Press("Konec");
    QVERIFY(main().isVisible());
    messages.answer = Answer::No;
    Press("Konec");
    QVERIFY(!main().isVisible());
  }

  void newShowsTheDrawingAndKeepsTheObjects() {
    test::AddPoint(program->doc(), "A");
    windows->drawing().hide();
    // The new command shows the hidden drawing window but leaves the point in the document.
    Press("Novy");
    QVERIFY(windows->drawing().isVisible());
    QCOMPARE(program->doc().PointCount(), 1);
    Press("Vykres3DSpeedBtn");
    QVERIFY(windows->space().isVisible());
  }

  // What the phases of a step-by-step rotation draw and take out again (the
  // arcs of the rotated points) does not stay on the drawing window: after
  // the last press it shows what a fresh paint of the drawing shows.
  void steppingLeavesNothingRemovedOnTheDrawing() {
    // Creates B at (3, 4) and C at (1.5, 2). A request that is not refused has no refusal reason,
    // which the comparison with nullopt checks.
    for (const auto& [name, x, z] : {std::tuple{"B", 3.0L, 4.0L}, std::tuple{"C", 1.5L, 2.0L}}) {
      PointRequest point;
      point.name = name;
      point.x = x;
      point.z = z;
      QCOMPARE(CreatePoint(*program, point).refused, std::nullopt);
    }
    LineRequest line;
    line.first = "B";
    line.second = "C";
    line.name = "q";
    QCOMPARE(CreateLine(*program, line).refused, std::nullopt);
    // The line is rotated into qo, driven step by step up to the result, so each press of the step
    // button draws or removes one phase.
    FoldRotateRequest rotation;
    rotation.operation = FoldOperation::Rotate;
    rotation.object = FoldObject::Line;
    rotation.first = "q";
    rotation.name = "qo";
    rotation.drive = DriveMode::StepByStepToResult;
    QCOMPARE(StartFoldOrRotation(*program, rotation), std::nullopt);
    // Painting before the steps makes the image start from a full paint, as the fresh image does.
    windows->drawing().Repaint();
    int presses = 0;
    // Presses until stepping turns itself off. The limit of 20 ends the loop if it never does, and
    // the checks below then fail.
    while (Enabled(Control::KrokSpeedBtn) && presses < 20) {
      Press("KrokSpeedBtn");
      ++presses;
    }
    QVERIFY(presses >= 2);
    QVERIFY(!Enabled(Control::KrokSpeedBtn));
    QCOMPARE(program->doc().ArcCount(), 0);
    // A white image of the same size, painted through ImageCanvas by PaintDrawing, is what a fresh
    // paint shows. Any leftover arc pixel on the window would make the images differ.
    QImage fresh(windows->drawing().image().size(), QImage::Format_RGB32);
    fresh.fill(Qt::white);
    ImageCanvas canvas(&fresh);
    PaintDrawing(canvas, *program);
    QCOMPARE(windows->drawing().image(), fresh);
  }

  void undoThroughTheMenu() {
    test::AddPoint(program->doc(), "A");  // at (1, 2)
    program->offers.undo = true;
    UpdateCommands(*program);
    windows->drawing().Repaint();
    // Point A at (1, 2) lies 1 × 30 right of the centre and 2 × 30 below it, so its cross covers
    // (429, 300).
    QVERIFY(Pixel(399 + 30, 240 + 60) != qRgb(255, 255, 255));  // its cross
    Press("SmazPosl");
    QCOMPARE(program->doc().PointCount(), 0);
    QVERIFY(!Enabled(Control::SmazPoslSpeedBtn));
    // The repaint after undo leaves nothing of the removed point.
    QCOMPARE(Pixel(399 + 30, 240 + 60), qRgb(255, 255, 255));
  }
};

}  // namespace tekra

// Uses the offscreen platform unless QT_QPA_PLATFORM is already set. PrepareQtApplication runs
// before the QApplication is built and SetUpQtApplication after it. qExec runs init and cleanup
// around every test slot.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  tekra::PrepareQtApplication();
  QApplication app(argc, argv);
  tekra::SetUpQtApplication();
  tekra::MainWindowTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "main_window_test.moc"
