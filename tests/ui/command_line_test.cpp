// The command line ("Příkazový řádek", the last item of "Objekty") and
// "Spustit skript…" (the last item of "Soubor") in the real main window:
// a line typed is run as a script runs it, with its history, completion and
// refusals; a script file is played with its progress shown, stops at its
// first refused line, and one undo takes the whole script back.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>
#include <string>

#include "document/names.h"
#include "main_window_test_support.h"
#include "program/document_listing.h"
#include "program/program.h"
#include "support/fixtures.h"
#include "ui/application.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/windows/command_line_window.h"
#include "ui/windows/drawing_window.h"
#include "ui/windows/object_list_window.h"

namespace tekra {

// Watches for the progress dialog of a script while it lives: what it showed,
// and on request cancels it when first seen.
class ProgressWatch {
 public:
  explicit ProgressWatch(bool cancel = false) : cancel_(cancel) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start();
  }
  int seen = 0;
  QString title, label;
  int maximum = 0;

 private:
  void Look() {
    auto* p = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    if (!p || !p->isVisible()) return;
    if (seen++ == 0) {
      title = p->windowTitle();
      maximum = p->maximum();
    }
    label = p->labelText();
    if (cancel_) p->cancel();
  }
  bool cancel_;
  QTimer timer_;
};

class CommandLineTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> program;
  std::unique_ptr<ProgramWindows> windows;
  RecordingMessages messages;
  std::unique_ptr<QTemporaryDir> dir;

  MainWindow& main() { return windows->main(); }
  CommandLineWindow& line() { return *main().CommandLine(); }
  QLineEdit& edit() { return *line().edit(); }
  std::string Listing() { return DocumentListing(program->doc()); }
  bool HasPoint(const char* name) { return FindPoint(program->doc(), name).has_value(); }

  // Types a line into the command line as a user does and presses Enter.
  void Type(const QString& text) {
    edit().clear();
    QTest::keyClicks(&edit(), text);
    QTest::keyClick(&edit(), Qt::Key_Return);
  }
  void Key(Qt::Key key) { QTest::keyClick(&edit(), key); }

  QString WriteScript(const QString& name, const QString& text) {
    const QString file = dir->filePath(name);
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(file));
    f.write(text.toUtf8());
    return file;
  }
  // "Spustit skript…" with this file chosen in its file dialog. The
  // progress is not shown for so short a script.
  void RunScriptFromMenu(const QString& file) {
    main().scriptProgressDelayMs = 1000000;
    test::NextModal answer(file);
    test::Press(main(), "SpustitSkript");
    QCOMPARE(answer.titles, QStringList{"Spusť skript"});
  }
  // The script after its file dialog.
  void RunScript(const QString& file) { main().RunScriptFile(file); }
  std::vector<std::string> Errors() {
    std::vector<std::string> errors;
    for (const auto& s : messages.shown)
      if (s.kind == RecordingMessages::Shown::Error) {
        errors.push_back(s.text);
        qInfo("error shown: %s", s.text.c_str());
      }
    return errors;
  }

 private slots:
  void init() {
    program = std::make_unique<Program>();
    windows = std::make_unique<ProgramWindows>(*program);
    program->messages = &messages;
    messages.shown.clear();
    main().show();
    windows->drawing().show();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
  }
  void cleanup() {
    windows.reset();
    program.reset();
    dir.reset();
  }

  // The main window's client area is 792 x 48 pixels and its panels are 41
  // high: no edit fits below them, so the command line has a window of its
  // own, opened from the end of "Objekty" by a shortcut of its own. The main
  // window keeps its size and its controls their places.
  void opensFromTheEndOfTheObjectsMenuInAWindowOfItsOwn() {
    const QSize client = main().centralWidget()->size();
    QCOMPARE(client, QSize(792, 48));
    QAction* item = main().Action(Control::PrikazovyRadek);
    QVERIFY(item);
    QCOMPARE(item->text(), QString("Příkazový řádek"));
    QCOMPARE(main().Action(Control::Objekty)->menu()->actions().last(), item);
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

    main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    QTest::keyClick(&main(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(main().CommandLine());
    QVERIFY(line().isVisible());
    QCOMPARE(line().windowTitle(), QString("Příkazový řádek"));
    QCOMPARE(main().centralWidget()->size(), client);
    // It covers neither the main window, the drawing, the object list nor
    // the guide on a 1280 x 1024 screen.
    main().ShowObjectList();
    const QRect at = line().frameGeometry();
    QVERIFY2(QRect(0, 0, 1280, 1024).contains(at), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                                  .arg(at.x())
                                                                  .arg(at.y())
                                                                  .arg(at.width())
                                                                  .arg(at.height())));
    for (QWidget* w : std::initializer_list<QWidget*>{&main(), &windows->drawing(),
                                                      main().ObjectList(), ShowHelp(&main())})
      QVERIFY2(!at.intersects(w->frameGeometry()), qPrintable(w->windowTitle()));
  }

  // A line makes its object as the dialog would; the windows follow as
  // after the dialog's OK: the picture, the buttons, the file's mark, the
  // object list. The edit is empty for the next line, and undo takes the
  // line back.
  void aLineCreatesAnObjectAndUndoTakesItBack() {
    test::Press(main(), "PrikazovyRadek");
    main().ShowObjectList();
    const QImage empty = windows->drawing().image();
    QVERIFY(!main().Button(Control::SmazPoslSpeedBtn)->isEnabled());

    Type("bod udanim-souradnic A 1 2 3");
    QVERIFY2(messages.shown.empty(), messages.shown.empty() ? "" : messages.shown[0].text.c_str());
    QCOMPARE(Listing(), std::string("bod: A: (1.0000, 2.0000, 3.0000)\n"));
    QCOMPARE(edit().text(), QString());
    QCOMPARE(line().message()->text(), QString());
    QVERIFY(line().output()->toPlainText().contains("bod udanim-souradnic A 1 2 3"));
    QVERIFY(windows->drawing().image() != empty);
    QVERIFY(main().Button(Control::SmazPoslSpeedBtn)->isEnabled());
    QVERIFY(main().Action(Control::SmazVse)->isEnabled());
    QVERIFY(main().findChild<QLabel*>("SouborLabel")->text().contains("neuloženo"));
    QCOMPARE(main().ObjectList()->table()->rowCount(), 1);

    test::Press(main(), "SmazPoslSpeedBtn");
    QVERIFY(!HasPoint("A"));
    QCOMPARE(windows->drawing().image(), empty);
    QCOMPARE(main().ObjectList()->table()->rowCount(), 0);

    // The editing commands are lines too.
    Type("bod udanim-souradnic B 1 1 1");
    Type("smaz-posledni-akci");
    QVERIFY(!HasPoint("B"));
    QVERIFY(!main().Button(Control::SmazPoslSpeedBtn)->isEnabled());
  }

  // A line through two points offers what a line from the dialog offers:
  // the fold or rotation and the intersection, on the buttons and the menu.
  void aLineOffersTheCommandsTheDialogWould() {
    test::Press(main(), "PrikazovyRadek");
    for (Control c : {Control::SklopOtocSpeedBtn, Control::PrunikBitBtn})
      QVERIFY(!main().Button(c)->isEnabled());
    Type("bod udanim-souradnic A 1 2 1");
    Type("bod udanim-souradnic B 4 5 3");
    Type("primka dvema-body A B p");
    QCOMPARE(line().message()->text(), QString());
    QVERIFY(FindLine(program->doc(), "p").has_value());
    for (Control c : {Control::SklopOtocSpeedBtn, Control::PrunikBitBtn})
      QVERIFY(main().Button(c)->isEnabled());
    for (Control c : {Control::SklopOtoc, Control::Prunik}) QVERIFY(main().Action(c)->isEnabled());
  }

  // Saving and opening are the file commands: the drawing's file is shown
  // in the menu bar, unsaved changes are asked about, and a file named
  // without a folder is in the drawing's folder.
  void fileLinesAreTheFileCommands() {
    auto* label = main().findChild<QLabel*>("SouborLabel");
    test::Press(main(), "PrikazovyRadek");
    Type("bod udanim-souradnic A 1 2 3");
    const QString file = dir->filePath("vykres.tkr");
    Type("uloz \"" + file + "\"");
    QCOMPARE(line().message()->text(), QString());
    QCOMPARE(label->text(), QString("vykres.tkr"));
    QCOMPARE(main().CurrentFile(), file);

    Type("bod udanim-souradnic B 4 5 6");
    QCOMPARE(label->text(), QString("vykres.tkr – neuloženo"));
    Type("uloz kopie.tkr");
    QVERIFY(QFile::exists(dir->filePath("kopie.tkr")));
    QCOMPARE(label->text(), QString("kopie.tkr"));

    Type("bod udanim-souradnic C 7 8 9");
    messages.answer = Answer::Cancel;
    Type("otevri vykres.tkr");
    QCOMPARE(messages.Texts(), std::vector<std::string>{"Chceš uložit výkres?"});
    QVERIFY(HasPoint("C"));
    QCOMPARE(edit().text(), QString("otevri vykres.tkr"));
    messages.answer = Answer::No;
    Key(Qt::Key_Return);
    QVERIFY(HasPoint("A") && !HasPoint("B") && !HasPoint("C"));
    QCOMPARE(label->text(), QString("vykres.tkr"));
  }

  // A refused line stays in the edit for correction, with its reason in
  // Czech beside it; no message box, nothing stored.
  void aRefusedLineStaysWithItsMessage_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("name taken") << "bod udanim-souradnic A 4 5 6"
                                << "A již existuje!";
    QTest::newRow("texts missing") << "bod udanim-souradnic C 1"
                                   << "Chybí text pro";
    QTest::newRow("unknown word") << "bot udanim-souradnic C 1 2 3"
                                  << "Neznámý příkaz „bot“";
    QTest::newRow("step with nothing waiting") << "krok-za-krokem"
                                               << "Žádná konstrukce nečeká na další krok.";
  }
  void aRefusedLineStaysWithItsMessage() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    test::Press(main(), "PrikazovyRadek");
    Type("bod udanim-souradnic A 1 2 3");
    const std::string before = Listing();
    Type(text);
    QCOMPARE(edit().text(), text);
    QVERIFY2(line().message()->text().contains(message), qPrintable(line().message()->text()));
    QVERIFY(line().message()->isVisible());
    QVERIFY(messages.shown.empty());
    QCOMPARE(Listing(), before);
    // Corrected, it runs.
    if (text.startsWith("bod udanim-souradnic A")) {
      edit().setText("bod udanim-souradnic D 4 5 6");
      Key(Qt::Key_Return);
      QVERIFY(HasPoint("D"));
      QCOMPARE(line().message()->text(), QString());
      QCOMPARE(edit().text(), QString());
    }
  }

  // Up and Down walk the lines run before, refused ones too; below the
  // newest is what was being typed.
  void historyUpAndDown() {
    test::Press(main(), "PrikazovyRadek");
    Type("bod udanim-souradnic A 1 2 3");
    Type("rezim konstrukce");
    Type("bod udanim-souradnic A 0 0 0");  // refused, stays
    QTest::keyClicks(&edit(), " x");
    const QString typing = edit().text();
    Key(Qt::Key_Up);
    QCOMPARE(edit().text(), QString("bod udanim-souradnic A 0 0 0"));
    Key(Qt::Key_Up);
    QCOMPARE(edit().text(), QString("rezim konstrukce"));
    Key(Qt::Key_Up);
    QCOMPARE(edit().text(), QString("bod udanim-souradnic A 1 2 3"));
    Key(Qt::Key_Up);  // the oldest stays
    QCOMPARE(edit().text(), QString("bod udanim-souradnic A 1 2 3"));
    Key(Qt::Key_Down);
    QCOMPARE(edit().text(), QString("rezim konstrukce"));
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    QCOMPARE(edit().text(), typing);
    Key(Qt::Key_Down);
    QCOMPARE(edit().text(), typing);
    // A line brought back runs again.
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    Key(Qt::Key_Return);
    QCOMPARE(program->commands.Mode(), DrawingMode::Construction);
    QCOMPARE(line().history().size(), 4);
  }

  // Tab completes the dialog's word, then the mode's; where several words
  // fit it completes as far as they agree and names them.
  void tabCompletesDialogAndModeWords() {
    test::Press(main(), "PrikazovyRadek");
    QTest::keyClicks(&edit(), "bo");
    Key(Qt::Key_Tab);
    QCOMPARE(edit().text(), QString("bod "));
    QTest::keyClicks(&edit(), "le");
    Key(Qt::Key_Tab);
    QCOMPARE(edit().text(), QString("bod lezi-"));
    QCOMPARE(line().message()->text(), QString("Možnosti: lezi-na-primce, lezi-v-rovine"));
    QTest::keyClicks(&edit(), "n");
    Key(Qt::Key_Tab);
    QCOMPARE(edit().text(), QString("bod lezi-na-primce "));
    QCOMPARE(edit().cursorPosition(), edit().text().size());

    edit().clear();
    QTest::keyClicks(&edit(), "sklop");
    Key(Qt::Key_Tab);
    QTest::keyClicks(&edit(), "otoceni-r");
    Key(Qt::Key_Tab);
    QCOMPARE(edit().text(), QString("sklop-nebo-otoc otoceni-roviny "));

    // A completed line runs.
    edit().clear();
    QTest::keyClicks(&edit(), "bo");
    Key(Qt::Key_Tab);
    QTest::keyClicks(&edit(), "ud");
    Key(Qt::Key_Tab);
    QTest::keyClicks(&edit(), "A 1 2 3");
    Key(Qt::Key_Return);
    QVERIFY(HasPoint("A"));
  }

  // "Spustit skript…" plays a file on the open drawing; one undo takes
  // everything the script stored back, and nothing from before.
  void aScriptFileRunsAndOneUndoTakesItBack() {
    QAction* item = main().Action(Control::SpustitSkript);
    QCOMPARE(item->text(), QString("Spustit skript…"));
    QCOMPARE(main().Action(Control::Soubor)->menu()->actions().last(), item);
    test::Press(main(), "PrikazovyRadek");
    Type("bod udanim-souradnic Z 0 0 0");
    const std::string before = Listing();

    RunScriptFromMenu(WriteScript("skript.txt",
                                  "# a script that takes back one of its own lines\n"
                                  "bod udanim-souradnic A 1 2 3\n"
                                  "bod udanim-souradnic B 4 5 6\n"
                                  "smaz-posledni-akci\n"
                                  "rezim konstrukce\n"
                                  "bod udanim-souradnic C 7 8\n"));
    QVERIFY(Errors().empty());
    QVERIFY(HasPoint("A") && !HasPoint("B") && HasPoint("C"));
    QCOMPARE(program->commands.Mode(), DrawingMode::Construction);
    QVERIFY(main().Button(Control::SmazKonstrSpeedBtn)->isEnabled());
    test::Press(main(), "SmazPosl");
    QCOMPARE(Listing(), before);
    test::Press(main(), "SmazPosl");
    QCOMPARE(Listing(), std::string());
  }

  // A script that deletes all and builds anew: one undo leaves the drawing
  // empty (what was deleted is not the script's to take back), and never a
  // part of what the script made.
  void aScriptThatDeletesAllIsTakenBackWhole() {
    test::Press(main(), "PrikazovyRadek");
    Type("bod udanim-souradnic Z 0 0 0");
    RunScript(WriteScript("znovu.txt",
                          "bod udanim-souradnic A 1 2 3\n"
                          "smaz-vse\n"
                          "bod udanim-souradnic B 1 1 1\n"
                          "bod udanim-souradnic C 2 2 2\n"));
    QVERIFY(Errors().empty());
    QVERIFY(!HasPoint("Z") && !HasPoint("A") && HasPoint("B") && HasPoint("C"));
    test::Press(main(), "SmazPosl");
    QCOMPARE(Listing(), std::string());
    QVERIFY(!main().Action(Control::SmazPosl)->isEnabled());
  }

  // The first refused line stops the script, named by its number; what the
  // lines before it stored stays, and one undo takes it back.
  void aScriptStopsAtItsFirstRefusedLine_data() {
    QTest::addColumn<QString>("third");
    QTest::addColumn<QString>("message");
    QTest::newRow("name taken") << "bod udanim-souradnic A 0 0 0"
                                << "A již existuje!";
    QTest::newRow("unknown command") << "bot A"
                                     << "Neznámý příkaz „bot“";
    QTest::newRow("texts missing") << "bod udanim-souradnic C 1"
                                   << "Chybí text pro";
    QTest::newRow("step with nothing waiting") << "krok-za-krokem"
                                               << "Žádná konstrukce nečeká na další krok.";
  }
  void aScriptStopsAtItsFirstRefusedLine() {
    QFETCH(QString, third);
    QFETCH(QString, message);
    RunScript(WriteScript("chyba.txt",
                          "bod udanim-souradnic A 1 2 3\n"
                          "bod udanim-souradnic B 4 5 6\n" +
                              third +
                              "\n"
                              "bod udanim-souradnic C 7 8 9\n"));
    const auto errors = Errors();
    QCOMPARE(errors.size(), std::size_t(1));
    const QString shown = QString::fromStdString(errors[0]);
    QVERIFY2(shown.startsWith("Řádek 3: ") && shown.contains(message), qPrintable(shown));
    QVERIFY2(shown.contains("Smaž poslední akci"), qPrintable(shown));
    QVERIFY(HasPoint("A") && HasPoint("B") && !HasPoint("C"));
    test::Press(main(), "SmazPosl");
    QCOMPARE(Listing(), std::string());
  }

  // A long script shows its progress; cancelled, it stops after the line it
  // was at, and one undo takes back what it had stored.
  void aLongScriptShowsItsProgressAndCanBeCancelled() {
    QString text = "bod udanim-souradnic A 1 2 3\n";
    for (int i = 0; i < 2000; ++i) text += i % 2 ? "rezim normalni\n" : "rezim konstrukce\n";
    text += "bod udanim-souradnic B 4 5 6\n";
    const QString file = WriteScript("dlouhy.txt", text);

    main().scriptProgressDelayMs = 0;
    {
      ProgressWatch watch;
      RunScript(file);
      QVERIFY(watch.seen > 0);
      QCOMPARE(watch.title, QString("Spustit skript"));
      QCOMPARE(watch.maximum, 1000);
      QVERIFY2(watch.label.startsWith("Skript dlouhy.txt, řádek "), qPrintable(watch.label));
    }
    QVERIFY(Errors().empty());
    QVERIFY(HasPoint("A") && HasPoint("B"));
    test::Press(main(), "SmazPosl");
    QCOMPARE(Listing(), std::string());

    messages.shown.clear();
    {
      ProgressWatch watch(true);
      RunScript(file);
      QVERIFY(watch.seen > 0);
    }
    QVERIFY(HasPoint("A") && !HasPoint("B"));
    QCOMPARE(messages.shown.size(), std::size_t(1));
    QVERIFY2(
        QString::fromStdString(messages.shown[0].text).startsWith("Skript byl přerušen po řádku"),
        messages.shown[0].text.c_str());
    test::Press(main(), "SmazPosl");
    QCOMPARE(Listing(), std::string());
  }
};

}  // namespace tekra

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  tekra::PrepareQtApplication();
  QApplication app(argc, argv);
  tekra::SetUpQtApplication();
  tekra::CommandLineTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "command_line_test.moc"
