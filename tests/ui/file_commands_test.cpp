// The file commands of the main window, offscreen through their buttons, menu
// items and file dialogs: which file "Uložit" and "Uložit jako..." write,
// when they ask, what "Konec" does after the answer "Ano", what undo can
// take back after a file was opened, and the file dialogs' buttons.
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "document/drawing_file.h"
#include "program/create_point.h"
#include "support/fixtures.h"
#include "ui/application.h"
#include "ui/dialogs/object_dialog.h"
#include "ui/main_window_test_support.h"
#include "ui/windows/drawing_window.h"

namespace tekra {

class FileCommandsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;
  std::unique_ptr<ProgramWindows> windows;
  RecordingMessages messages;
  std::unique_ptr<QTemporaryDir> dir;
  std::string openedBytes;  // what a.tkr holds
  int added = 0;

  MainWindow& main() { return windows->main(); }
  QString Path(const QString& name) { return dir->filePath(name); }
  bool Enabled(Control c) {
    if (QToolButton* b = main().Button(c)) return b->isEnabled();
    return main().Action(c)->isEnabled();
  }
  QStringList Errors() const {
    QStringList out;
    for (const auto& s : messages.shown)
      if (s.kind == RecordingMessages::Shown::Error) out << QString::fromStdString(s.text);
    return out;
  }

  // One step of a scenario: "add" adds a point to the drawing; "break sub"
  // turns the folder sub into a plain file, so that nothing can be written
  // into it; otherwise a command by its control name. "Command>file" says
  // that the command shows a file dialog, answered with that file (relative
  // to the test's folder; nothing after ">" cancels it); a command without
  // ">" must not show a dialog.
  void Step(const QString& step) {
    if (step == "add") {
      test::AddPoint(program->doc(), "P" + std::to_string(++added));
      return;
    }
    if (step == "break sub") {
      QVERIFY(QDir(Path("sub")).removeRecursively());
      test::WriteFileBytes(Path("sub").toStdString(), "x");
      return;
    }
    const qsizetype at = step.indexOf('>');
    const QString command = at < 0 ? step : step.left(at);
    const QString answer = at < 0 ? QString() : step.mid(at + 1);
    test::NextModal modal(answer.isEmpty() ? QString() : Path(answer));
    test::Press(main(), command);
    if (QTest::currentTestFailed()) return;
    QVERIFY2(modal.shown == (at < 0 ? 0 : 1),
             qPrintable(step + (modal.shown ? " showed " + modal.titles.join(", ")
                                            : " showed no dialog")));
  }

 private slots:
  void init() {
    program = std::make_unique<Program>();
    windows = std::make_unique<ProgramWindows>(*program);
    program->messages = &messages;
    messages.shown.clear();
    messages.answer = Answer::Yes;
    added = 0;
    main().show();
    windows->drawing().show();
    // a.tkr and sub/e.tkr hold one point A; bad.tkr ends early; plain is a
    // file, so nothing can be saved below it.
    dir = std::make_unique<QTemporaryDir>();
    auto doc = NewDocument();
    test::AddPoint(*doc, "A");
    openedBytes = SerializeDrawing(*doc);
    test::WriteFileBytes(Path("a.tkr").toStdString(), openedBytes);
    QVERIFY(QDir(dir->path()).mkdir("sub"));
    test::WriteFileBytes(Path("sub/e.tkr").toStdString(), openedBytes);
    test::WriteFileBytes(Path("bad.tkr").toStdString(), std::string(20, '\0'));
    test::WriteFileBytes(Path("plain").toStdString(), "x");
  }
  void cleanup() {
    windows.reset();
    program.reset();
    dir.reset();
  }

  // Steps, then: the current file (relative, empty for none), the files that
  // hold the drawing as it is at the end, the drawing files in the folder,
  // the texts the one error message must contain (none: no error), and
  // whether the program still runs.
  void saveAndExit_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("error");
    QTest::addColumn<bool>("running");
    const QStringList given = {"a.tkr", "bad.tkr"};
    QTest::newRow("save asks once, then writes to the same file")
        << QStringList{"add", "Ulozit>b", "add", "Ulozit", "add", "SaveBitBtn"} << "b.tkr"
        << QStringList{"b.tkr"} << given + QStringList{"b.tkr"} << QStringList{} << true;
    QTest::newRow("save after open writes to the opened file")
        << QStringList{"Otevrit>a.tkr", "add", "SaveBitBtn"} << "a.tkr" << QStringList{"a.tkr"}
        << given << QStringList{} << true;
    QTest::newRow("save as asks every time and switches")
        << QStringList{"OpenBitBtn>a.tkr", "UlozitJako>c", "add", "UlozitJako>d", "add", "Ulozit"}
        << "d.tkr" << QStringList{"d.tkr"} << given + QStringList{"c.tkr", "d.tkr"} << QStringList{}
        << true;
    QTest::newRow("cancelled save as changes nothing")
        << QStringList{"Otevrit>a.tkr", "UlozitJako>", "add", "Ulozit"} << "a.tkr"
        << QStringList{"a.tkr"} << given << QStringList{} << true;
    QTest::newRow("cancelled save of a new drawing writes nothing")
        << QStringList{"add", "Ulozit>", "SaveBitBtn>", "UlozitJako>"} << "" << QStringList{}
        << given << QStringList{} << true;
    QTest::newRow("failed save as keeps the current file")
        << QStringList{"Otevrit>a.tkr", "add", "UlozitJako>plain/b", "add", "Ulozit"} << "a.tkr"
        << QStringList{"a.tkr"} << given
        << QStringList{"Výkres nelze uložit do souboru ",
                       "plain/b.tkr: cesta vede přes něco, co není složka."}
        << true;
    QTest::newRow("failed save keeps the current file")
        << QStringList{"Otevrit>sub/e.tkr", "break sub", "add", "Ulozit"} << "sub/e.tkr"
        << QStringList{} << given
        << QStringList{"Výkres nelze uložit do souboru ",
                       "sub/e.tkr: cesta vede přes něco, co není složka."}
        << true;
    QTest::newRow("a refused file leaves no current file")
        << QStringList{"Otevrit>a.tkr", "Otevrit>bad.tkr", "add", "Ulozit>d"} << "d.tkr"
        << QStringList{"d.tkr"} << given + QStringList{"d.tkr"}
        << QStringList{"bad.tkr nelze otevřít: soubor končí předčasně"} << true;
    QTest::newRow("exit, yes, saved through the dialog: the program ends")
        << QStringList{"add", "Konec>b"} << "b.tkr" << QStringList{"b.tkr"}
        << given + QStringList{"b.tkr"} << QStringList{} << false;
    QTest::newRow("exit, yes, saved to the current file: the program ends")
        << QStringList{"Otevrit>a.tkr", "add", "Konec"} << "a.tkr" << QStringList{"a.tkr"} << given
        << QStringList{} << false;
    QTest::newRow("exit, yes, save cancelled: the program runs on")
        << QStringList{"add", "Konec>"} << "" << QStringList{} << given << QStringList{} << true;
    QTest::newRow("exit, yes, save failed: the program runs on")
        << QStringList{"add", "Konec>plain/b"} << "" << QStringList{} << given
        << QStringList{"Výkres nelze uložit do souboru ",
                       "plain/b.tkr: cesta vede přes něco, co není složka."}
        << true;
  }
  void saveAndExit() {
    QFETCH(QStringList, steps);
    QFETCH(QString, current);
    QFETCH(QStringList, written);
    QFETCH(QStringList, files);
    QFETCH(QStringList, error);
    QFETCH(bool, running);
    for (const QString& s : steps) {
      Step(s);
      if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(main().CurrentFile(), current.isEmpty() ? QString() : Path(current));
    const std::string now = SerializeDrawing(program->doc());
    QVERIFY(now != openedBytes);  // the steps changed the drawing
    for (const QString& f : written)
      QVERIFY2(test::ReadFileBytes(Path(f).toStdString()) == now, qPrintable(f));
    // a.tkr keeps its drawing unless it was written.
    if (!written.contains("a.tkr"))
      QVERIFY(test::ReadFileBytes(Path("a.tkr").toStdString()) == openedBytes);
    const QStringList found = QDir(dir->path()).entryList({"*.tkr"}, QDir::Files, QDir::Name);
    files.sort();
    QCOMPARE(found, files);
    const QStringList errors = Errors();
    QCOMPARE(errors.size(), error.isEmpty() ? 0 : 1);
    for (const QString& part : error) QVERIFY2(errors[0].contains(part), qPrintable(errors[0]));
    QCOMPARE(main().isVisible(), running);
  }

  // The opened file holds no action log: undo has nothing to take back and
  // is off; a new object can be taken back, and only it.
  void undoAfterOpeningTakesBackOnlyNewActions() {
    auto doc = NewDocument();
    test::AddPoint(*doc, "A");
    test::AddLine(*doc, "a", true);
    test::WriteFileBytes(Path("x.tkr").toStdString(), SerializeDrawing(*doc));
    Step("OpenBitBtn>x.tkr");
    QCOMPARE(program->doc().PointCount(), 1);
    QCOMPARE(program->doc().LineCount(), 1);
    QCOMPARE(program->doc().TracePointCount(), 1);
    for (Control c : {Control::SmazPoslSpeedBtn, Control::SmazPosl})
      QVERIFY2(!Enabled(c), ControlName(c).data());
    for (Control c : {Control::SmazVseBitBtn, Control::SmazVse, Control::SklopOtocSpeedBtn,
                      Control::PrunikBitBtn, Control::BodBitBtn})
      QVERIFY2(Enabled(c), ControlName(c).data());
    // Its shortcut does nothing either.
    main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    QTest::keyClick(&main(), Qt::Key_F9, Qt::ControlModifier);
    QCOMPARE(program->doc().PointCount(), 1);
    QCOMPARE(program->doc().LineCount(), 1);
    QVERIFY(messages.shown.empty());

    PointRequest b;
    b.name = "B";
    b.x = 2;
    b.y = 1;
    QVERIFY(!ShowCreated(*program, main(), CreatePoint(*program, b)));
    QVERIFY(Enabled(Control::SmazPoslSpeedBtn));
    test::Press(main(), "SmazPosl");
    QCOMPARE(program->doc().PointCount(), 1);
    QVERIFY(program->doc().Points[1].Name.View() == "A");
    QCOMPARE(program->doc().LineCount(), 1);
    QVERIFY(!Enabled(Control::SmazPoslSpeedBtn));
    QVERIFY(!Enabled(Control::SmazPosl));
    // The opened objects are still there to be deleted.
    QVERIFY(Enabled(Control::SmazVseBitBtn));
    test::Press(main(), "SmazVseBitBtn");
    QCOMPARE(program->doc().PointCount(), 0);
    QCOMPARE(program->doc().LineCount(), 0);
    QVERIFY(messages.shown.empty());
  }

  void fileDialogsSayStorno_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    QTest::newRow("open") << "OpenBitBtn"
                          << "Otevři soubor";
    QTest::newRow("save") << "SaveBitBtn"
                          << "Ulož soubor";
    QTest::newRow("save as") << "UlozitJako"
                             << "Ulož soubor";
  }
  void fileDialogsSayStorno() {
    QFETCH(QString, command);
    QFETCH(QString, title);
    QString seenTitle, reject;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!d) return;
      seenTitle = d->windowTitle();
      if (auto* box = d->findChild<QDialogButtonBox*>())
        if (QPushButton* b = box->button(QDialogButtonBox::Cancel)) reject = b->text();
      d->reject();
    });
    test::Press(main(), command);
    QCOMPARE(seenTitle, title);
    QCOMPARE(reject, QString("Storno"));
  }
};

}  // namespace tekra

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  tekra::PrepareQtApplication();
  QApplication app(argc, argv);
  tekra::SetUpQtApplication();
  tekra::FileCommandsTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "file_commands_test.moc"
