// Work is not lost, offscreen through the real windows: the question about
// unsaved changes on closing the main window and on opening a drawing, the
// drawing's file and unsaved state shown in the toolbar, the recovery copy
// of an unsaved drawing (written, offered after an abnormal end, removed at
// a clean exit, one for each running program, in a folder of the user's
// own), the recent drawings, a dropped file and a read-only file.
#include <QDateTime>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QWindow>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

#include "document/drawing_file.h"
#include "program/create_point.h"
#include "support/fixtures.h"
#include "ui/application.h"
#include "ui/dialog_test_support.h"
#include "ui/dialogs/fold_rotate_dialog.h"
#include "ui/main_window_test_support.h"
#include "ui/recovery.h"
#include "ui/windows/drawing_window.h"

namespace tekra {

namespace {

// Answers the file dialogs shown while it lives, in turn, with the files
// given (full names; an empty one cancels); any other dialog, and any file
// dialog beyond them, is cancelled.
class FileAnswers {
 public:
  explicit FileAnswers(QStringList files) : files_(std::move(files)) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start();
  }
  int shown = 0;

 private:
  void Answer() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible() || w == answered_) return;
    answered_ = w;
    ++shown;
    auto* d = qobject_cast<QFileDialog*>(w);
    const QString file = files_.isEmpty() ? QString() : files_.takeFirst();
    if (d && !file.isEmpty()) {
      for (auto* view : d->findChildren<QAbstractItemView*>()) view->clearSelection();
      d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
      QMetaObject::invokeMethod(d, "accept");
    } else if (auto* dialog = qobject_cast<QDialog*>(w)) {
      dialog->reject();
    }
  }
  QStringList files_;
  QPointer<QWidget> answered_;
  QTimer timer_;
};

constexpr auto kNever = std::chrono::hours(1);
const std::string kSaveQuestion = "Chceš uložit výkres?";

// The question about a copy left behind, for a drawing of file (or none).
std::string RecoveryQuestion(const QString& file, const QDateTime& when) {
  const QString drawing = file.isEmpty() ? QStringLiteral("bez názvu") : file;
  return QStringLiteral("Obnovit neuložený výkres %1 z %2?")
      .arg(drawing, when.toString(QStringLiteral("H:mm")))
      .toStdString();
}
bool IsRecoveryQuestion(const std::string& text) {
  return text.starts_with("Obnovit neuložený výkres");
}

}  // namespace

class WorkSafetyTest : public QObject {
  Q_OBJECT

  QTemporaryDir* dir = nullptr;  // the test's files
  std::unique_ptr<Program> program;
  std::unique_ptr<ProgramSession> session;
  RecordingMessages messages;

  MainWindow& main() { return session->main(); }
  Document& doc() { return program->doc(); }
  QString Path(const QString& name) const { return dir->filePath(name); }

  // A running program; the one before ends without its clean exit, as when
  // the program was killed.
  void Start(std::chrono::milliseconds autosave = kNever, Answer answer = Answer::Cancel) {
    session.reset();
    program = std::make_unique<Program>();
    session = std::make_unique<ProgramSession>(*program, autosave);
    messages.shown.clear();
    messages.answer = answer;
    program->messages = &messages;
    session->Start({QStringLiteral("tekra1")});
  }
  void AddPoint(const std::string& name, long double x = 1) {
    PointRequest r;
    r.name = name;
    r.x = x;
    r.y = 2;
    QVERIFY(!ShowCreated(*program, main(), CreatePoint(*program, r)));
    // As the dialog's OK ends.
    main().CommandDone();
  }
  // This program's recovery copy; the copies in the folder, of every
  // program.
  QString OwnCopy() const { return session->recovery().FileName(); }
  QStringList Copies() const {
    return QDir(Recovery::Folder())
        .entryList({"neulozeny*.tkr"}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  }
  QStringList FolderEntries() const {
    return QDir(Recovery::Folder())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  int RecoveryQuestions() const {
    int n = 0;
    for (const auto& s : messages.shown)
      if (s.kind == RecordingMessages::Shown::Question && IsRecoveryQuestion(s.text)) ++n;
    return n;
  }
  QString FileState() { return test::Child<QLabel>(&main(), "SouborLabel")->text(); }
  int Questions(const std::string& text) const {
    int n = 0;
    for (const auto& s : messages.shown)
      if (s.kind == RecordingMessages::Shown::Question && s.text == text) ++n;
    return n;
  }
  static std::string Bytes(const QString& file) { return test::ReadFileBytes(file.toStdString()); }
  QStringList RecentMenu() {
    QMenu* menu = main().Action(Control::NaposledyOtevrene)->menu();
    emit menu->aboutToShow();
    QStringList files;
    for (QAction* a : menu->actions())
      if (a->isEnabled()) files << a->data().toString();
    return files;
  }
  QAction* RecentItem(const QString& file) {
    RecentMenu();
    for (QAction* a : main().Action(Control::NaposledyOtevrene)->menu()->actions())
      if (a->data().toString() == file) return a;
    return nullptr;
  }

 private slots:
  void initTestCase() {
    // The user's state and settings folders of these runs.
    dir = new QTemporaryDir();
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir->filePath("state")));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir->filePath("config"));
  }
  void init() {
    QDir(dir->path()).removeRecursively();
    QVERIFY(QDir().mkpath(dir->path()));
    auto a = NewDocument();
    test::AddPoint(*a, "A");
    test::WriteFileBytes(Path("a.tkr").toStdString(), SerializeDrawing(*a));
  }
  void cleanup() {
    session.reset();
    program.reset();
  }
  void cleanupTestCase() { delete dir; }

  // The drawing starts with two new points; "nothing unsaved" saves them
  // first. Then the command, the answer to the question and the files of
  // the file dialogs in turn. Afterwards: whether the question came, whether
  // the program runs, the points of the drawing and the file that holds the
  // drawing as it was before the command.
  void questionAboutUnsavedChanges_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("saved");
    const int yes = int(Answer::Yes), no = int(Answer::No), cancel = int(Answer::Cancel);
    const QStringList none;
    QTest::newRow("close, yes: saved and closed")
        << "close" << true << yes << QStringList{"b.tkr"} << true << false << 2 << "b.tkr";
    QTest::newRow("close, yes, save cancelled: runs on")
        << "close" << true << yes << QStringList{""} << true << true << 2 << "";
    QTest::newRow("close, no: closed") << "close" << true << no << none << true << false << 2 << "";
    QTest::newRow("close, cancel: runs on")
        << "close" << true << cancel << none << true << true << 2 << "";
    QTest::newRow("close, nothing unsaved: no question")
        << "close" << false << cancel << none << false << false << 2 << "";
    QTest::newRow("open, yes: saved, then opened")
        << "Otevrit" << true << yes << QStringList{"b.tkr", "a.tkr"} << true << true << 1
        << "b.tkr";
    QTest::newRow("open button, no: opened")
        << "OpenBitBtn" << true << no << QStringList{"a.tkr"} << true << true << 1 << "";
    QTest::newRow("open, cancel: no file dialog, the drawing stays")
        << "Otevrit" << true << cancel << none << true << true << 2 << "";
    QTest::newRow("open, yes, save cancelled: nothing opened")
        << "Otevrit" << true << yes << QStringList{""} << true << true << 2 << "";
    QTest::newRow("open, nothing unsaved: no question")
        << "Otevrit" << false << cancel << QStringList{"a.tkr"} << false << true << 1 << "";
    QTest::newRow("delete all: no question")
        << "SmazVse" << true << cancel << none << false << true << 0 << "";
    QTest::newRow("exit, nothing unsaved: asks all the same")
        << "Konec" << false << cancel << none << true << true << 2 << "";
    QTest::newRow("exit, no: closed, asked once")
        << "Konec" << true << no << none << true << false << 2 << "";
  }
  void questionAboutUnsavedChanges() {
    QFETCH(QString, command);
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(QStringList, files);
    QFETCH(bool, asked);
    QFETCH(bool, running);
    QFETCH(int, points);
    QFETCH(QString, saved);
    Start(kNever, Answer(answer));
    AddPoint("P");
    AddPoint("Q", 3);
    if (!changed) QVERIFY(main().SaveTo(Path("start.tkr")));
    const std::string before = SerializeDrawing(doc());
    QStringList full;
    for (const QString& f : files) full << (f.isEmpty() ? f : Path(f));
    FileAnswers answers(full);
    if (command == "close")
      main().windowHandle()->close();  // what the title bar's close button asks for
    else
      test::Press(main(), command);
    QCOMPARE(Questions(kSaveQuestion), asked ? 1 : 0);
    QCOMPARE(messages.shown.size(), std::size_t(asked ? 1 : 0));
    QCOMPARE(answers.shown, int(files.size()));
    QCOMPARE(main().isVisible(), running);
    QCOMPARE(doc().PointCount(), points);
    if (!saved.isEmpty()) QVERIFY(Bytes(Path(saved)) == before);
    const QStringList written = QDir(dir->path()).entryList({"b.tkr"}, QDir::Files);
    QCOMPARE(written.size(), saved.isEmpty() ? 0 : 1);
  }

  // The timer writes the copy of a drawing with unsaved changes only, and
  // takes it away once the drawing is saved.
  void theTimerKeepsACopyOfAnUnsavedDrawing() {
    Start(std::chrono::milliseconds(20));
    const QString copy = OwnCopy();
    QVERIFY(copy.startsWith(dir->filePath("state/tekra1/")));
    QTest::qWait(150);
    QVERIFY(!QFile::exists(copy));
    AddPoint("P");
    QTRY_VERIFY(QFile::exists(copy));
    QVERIFY(Bytes(copy) == SerializeDrawing(doc()));
    AddPoint("Q", 3);
    QTRY_VERIFY(Bytes(copy) == SerializeDrawing(doc()));
    QVERIFY(main().SaveTo(Path("b.tkr")));
    QTRY_VERIFY(!QFile::exists(copy));
    // Nothing but the copy was left in the folder, beside the running
    // program's lock.
    QCOMPARE(FolderEntries(), QStringList{QFileInfo(copy).completeBaseName() + ".lock"});
  }

  // "Sklop nebo otoč" OK: the copy holds the drawing as it was before the
  // construction started.
  void aCopyIsWrittenBeforeAConstruction() {
    Start();
    doc().Points.Append() = test::MakePoint("A", 2, 3, 4);
    doc().ActionLog.Append("A", TableId::Points);
    TLineRec p = test::MakeLine("p", test::MakePoint("", 0, 3, 4), 1, 0, 0, "+");
    AppendOnPoint(p, doc().Points[1]);
    doc().Lines.Append() = p;
    doc().ActionLog.Append("p", TableId::Lines);
    AddPoint("Z");
    program->offers.foldRotate = true;
    UpdateCommands(*program);
    const std::string before = SerializeDrawing(doc());
    QVERIFY(!QFile::exists(OwnCopy()));

    auto* dialog = main().findChild<FoldRotateDialog*>();
    QVERIFY(dialog);
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    const auto edit = [&](const char* name) { return test::Child<DialogEdit>(dialog, name); };
    // Leaving the first edit proposes a name, as for the user.
    edit("PrvniE")->setFocus();
    test::Type(edit("PrvniE"), "A");
    edit("JmenoE")->setFocus();
    QCoreApplication::processEvents();
    test::Type(edit("DruhyE"), "p");
    test::Type(edit("JmenoE"), "(A)");
    test::Child<QPushButton>(dialog, "OKBtn")->click();
    QCOMPARE(messages.Texts(), std::vector<std::string>{});
    QVERIFY(doc().PointCount() > 2);
    QVERIFY(Bytes(OwnCopy()) == before);
  }

  // A copy left by a run that ended abnormally is offered at the next
  // start, saying which drawing it is and when it was kept: "Ano" opens it
  // as an unsaved drawing of its file, "Ne" removes it. A clean exit removes
  // the copy.
  void theCopyIsOfferedAfterAnAbnormalEnd_data() {
    QTest::addColumn<bool>("recover");
    QTest::addColumn<QString>("file");
    QTest::newRow("yes") << true << "a.tkr";
    QTest::newRow("no") << false << "a.tkr";
    QTest::newRow("yes, a drawing without a file") << true << "";
    QTest::newRow("no, a drawing without a file") << false << "";
  }
  void theCopyIsOfferedAfterAnAbnormalEnd() {
    QFETCH(bool, recover);
    QFETCH(QString, file);
    const QString drawing = file.isEmpty() ? QString() : Path(file);
    Start();
    if (!file.isEmpty()) main().OpenFile(drawing);
    AddPoint("P");
    session->recovery().Keep();
    const std::string kept = SerializeDrawing(doc());
    const QString copy = OwnCopy();
    QVERIFY(Bytes(copy) == kept);
    const QDateTime when = QFileInfo(copy).lastModified();

    Start(kNever, recover ? Answer::Yes : Answer::No);
    QCOMPARE(messages.Texts(), std::vector<std::string>{RecoveryQuestion(drawing, when)});
    QCOMPARE(doc().PointCount(), recover ? int(file.isEmpty() ? 1 : 2) : 0);
    QCOMPARE(main().CurrentFile(), recover ? drawing : QString());
    QCOMPARE(program->unsaved, recover);
    const QString shown = file.isEmpty() ? QStringLiteral("bez názvu") : file;
    QCOMPARE(FileState(), recover ? shown + " – neuloženo" : QStringLiteral("bez názvu"));
    // The copy is this program's own now, kept at once; the one left behind
    // is gone either way.
    QVERIFY(!QFile::exists(copy));
    QCOMPARE(Copies(), recover ? QStringList{QFileInfo(OwnCopy()).fileName()} : QStringList{});
    if (recover) QVERIFY(SerializeDrawing(doc()) == kept);
    if (recover) QVERIFY(Bytes(OwnCopy()) == kept);

    // A recovered drawing is unsaved: closing asks; "Ne" ends cleanly.
    messages.shown.clear();
    messages.answer = Answer::No;
    main().windowHandle()->close();
    QVERIFY(!main().isVisible());
    QCOMPARE(Questions(kSaveQuestion), recover ? 1 : 0);
    QCOMPARE(FolderEntries(), QStringList{});
    Start();
    QCOMPARE(RecoveryQuestions(), 0);
  }

  // An unreadable copy is said once and removed, whether a program of today
  // or of an earlier version left it.
  void anUnreadableCopyIsRemoved_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("left by a program that died") << "neulozeny-1-1.tkr";
    QTest::newRow("of an earlier version") << "neulozeny.tkr";
  }
  void anUnreadableCopyIsRemoved() {
    QFETCH(QString, name);
    QVERIFY(QDir().mkpath(Recovery::Folder()));
    test::WriteFileBytes(QDir(Recovery::Folder()).filePath(name).toStdString(),
                         std::string(10, '\0'));
    Start(kNever, Answer::Yes);
    QCOMPARE(messages.shown.size(), std::size_t(2));
    QCOMPARE(messages.shown[1].kind, RecordingMessages::Shown::Error);
    QCOMPARE(Copies(), QStringList{});
    QCOMPARE(doc().PointCount(), 0);
  }

  // The drawing's file and its unsaved state, at the right end of the menu
  // bar: right of every menu, as wide as the text, the bar as high as before.
  void theMenuBarShowsTheFileAndUnsavedChanges() {
    Start();
    QMenuBar* bar = main().menuBar();
    auto* label = test::Child<QLabel>(bar, "SouborLabel");
    const QList<QAction*> menus = bar->actions();
    const int menusEnd = bar->actionGeometry(menus.last()).right();
    const QRect client = main().centralWidget()->geometry();
    const auto expect = [&](const QString& text) {
      QCoreApplication::processEvents();
      QCOMPARE(label->text(), text);
      QVERIFY(label->isVisible());
      QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(text) + 6);
      QCOMPARE(label->geometry().right(), bar->width() - 1);
      QVERIFY(label->x() > menusEnd);
      QVERIFY(label->height() <= bar->height());
      QCOMPARE(main().centralWidget()->geometry(), client);
    };
    expect("bez názvu");
    AddPoint("P");
    expect("bez názvu – neuloženo");
    QVERIFY(main().SaveTo(Path("b.tkr")));
    expect("b.tkr");
    test::Press(main(), "SmazVse");
    expect("b.tkr – neuloženo");
    messages.answer = Answer::No;
    main().OpenAsked(Path("a.tkr"));
    expect("a.tkr");
    // A long name is shortened in its middle.
    const QString longName = QString(80, 'x') + ".tkr";
    QVERIFY(main().SaveTo(Path(longName)));
    QCoreApplication::processEvents();
    QVERIFY(label->text().contains(QChar(0x2026)));
    QVERIFY(label->text().endsWith(".tkr"));
    QVERIFY(label->x() > menusEnd);
    QCOMPARE(label->toolTip(), Path(longName));
  }

  // A change reaches the copy within two seconds, long before the periodic
  // copy; the command itself does not wait for the write.
  void aChangeIsKeptWithinTwoSeconds() {
    Start(kNever);
    QCOMPARE(Copies(), QStringList{});
    QElapsedTimer clock;
    clock.start();
    AddPoint("P");
    QCOMPARE(Copies(), QStringList{});
    QTRY_VERIFY_WITH_TIMEOUT(Copies().size() == 1, 2000);
    QVERIFY(clock.elapsed() < 2000);
    const QString copy = QDir(Recovery::Folder()).filePath(Copies().first());
    QVERIFY(Bytes(copy) == SerializeDrawing(doc()));
    AddPoint("Q", 3);
    clock.restart();
    QTRY_VERIFY_WITH_TIMEOUT(Bytes(copy) == SerializeDrawing(doc()), 2000);
    QVERIFY(clock.elapsed() < 2000);
  }

  // Two programs at once keep a copy each; one that dies leaves its copy,
  // which the next start offers, while the live program's copy is neither
  // offered nor removed by it.
  void eachRunningProgramKeepsItsOwnCopy() {
    Start();
    AddPoint("P");
    session->recovery().Keep();
    const std::string first = SerializeDrawing(doc());
    QCOMPARE(Copies().size(), 1);
    const QString firstCopy = Copies().first();

    // A second program while the first one runs: it offers nothing.
    RecordingMessages otherMessages;
    otherMessages.answer = Answer::Yes;
    auto otherProgram = std::make_unique<Program>();
    auto other = std::make_unique<ProgramSession>(*otherProgram, kNever);
    otherProgram->messages = &otherMessages;
    other->Start({QStringLiteral("tekra1")});
    QCOMPARE(otherMessages.Texts(), std::vector<std::string>{});
    PointRequest r;
    r.name = "S";
    r.x = 5;
    QVERIFY(!ShowCreated(*otherProgram, other->main(), CreatePoint(*otherProgram, r)));
    other->main().CommandDone();
    other->recovery().Keep();
    QCOMPARE(Copies().size(), 2);
    QVERIFY(Bytes(QDir(Recovery::Folder()).filePath(firstCopy)) == first);
    // The second program dies.
    other.reset();
    otherProgram.reset();

    // A third one is offered the dead program's copy alone; "Ne" removes
    // that one only.
    RecordingMessages thirdMessages;
    thirdMessages.answer = Answer::No;
    auto thirdProgram = std::make_unique<Program>();
    auto third = std::make_unique<ProgramSession>(*thirdProgram, kNever);
    thirdProgram->messages = &thirdMessages;
    third->Start({QStringLiteral("tekra1")});
    QCOMPARE(thirdMessages.shown.size(), std::size_t(1));
    QVERIFY(IsRecoveryQuestion(thirdMessages.shown[0].text));
    QVERIFY(thirdMessages.shown[0].text.find("bez názvu") != std::string::npos);
    QCOMPARE(Copies(), QStringList{firstCopy});
    QVERIFY(Bytes(QDir(Recovery::Folder()).filePath(firstCopy)) == first);
    QCOMPARE(thirdProgram->doc().PointCount(), 0);
    // Its clean end leaves the first program's copy.
    third->main().windowHandle()->close();
    third.reset();
    thirdProgram.reset();
    QCOMPARE(Copies(), QStringList{firstCopy});
    // And the first program's clean end takes its own away.
    messages.answer = Answer::No;
    main().windowHandle()->close();
    QCOMPARE(FolderEntries(), QStringList{});
  }

  // The recovery folder is the user's own: made for the user alone, a link
  // at a copy's name is neither written through nor offered, and a folder
  // that is a link is not used (said once).
  void theRecoveryFolderFollowsNoLinks() {
    const QString victim = Path("victim.tkr");
    test::WriteFileBytes(victim.toStdString(), std::string(300, 'v'));
    const std::string untouched = Bytes(victim);
    // A link planted where a dead program's copy would be.
    QVERIFY(QDir().mkpath(Recovery::Folder()));
    QVERIFY(QFile::link(victim, QDir(Recovery::Folder()).filePath("neulozeny-1-1.tkr")));
    Start(kNever, Answer::Yes);
    QCOMPARE(RecoveryQuestions(), 0);
    QCOMPARE(doc().PointCount(), 0);
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(Recovery::Folder()).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, 0700u);
    // A link at this program's own copy is replaced, not written through.
    QVERIFY(QFile::link(victim, OwnCopy()));
    AddPoint("P");
    session->recovery().Keep();
    QVERIFY(Bytes(victim) == untouched);
    QVERIFY(!QFileInfo(OwnCopy()).isSymLink());
    QVERIFY(Bytes(OwnCopy()) == SerializeDrawing(doc()));
    QCOMPARE(messages.Texts(), std::vector<std::string>{});
    session->recovery().Discard();

    // The folder itself a link: refused once, nothing written there.
    session.reset();
    QVERIFY(QDir(Recovery::Folder()).removeRecursively());
    QVERIFY(QDir().mkpath(Path("elsewhere")));
    QVERIFY(QFile::link(Path("elsewhere"), Recovery::Folder()));
    Start(kNever, Answer::Yes);
    AddPoint("P");
    session->recovery().Keep();
    session->recovery().Keep();
    QCOMPARE(messages.Texts(),
             std::vector<std::string>{"Složku " + Recovery::Folder().toStdString() +
                                      " nelze použít pro záchranné kopie výkresu: je to "
                                      "symbolický odkaz."});
    QCOMPARE(
        QDir(Path("elsewhere")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{});
  }

  // A read-only file is not saved over ("Uložit" and a save under its
  // name), while "Uložit jako…" to another file still works.
  void aReadOnlyFileIsNotReplaced() {
    Start();
    main().OpenFile(Path("a.tkr"));
    const std::string before = Bytes(Path("a.tkr"));
    QVERIFY(QFile::setPermissions(Path("a.tkr"), QFile::ReadOwner | QFile::ReadGroup));
    AddPoint("P");
    const std::string refused = "Soubor " + Path("a.tkr").toStdString() + " je jen pro čtení.";
    test::Press(main(), "Ulozit");
    QCOMPARE(messages.Texts(), std::vector<std::string>{refused});
    QVERIFY(!main().SaveTo(Path("a.tkr")));
    QVERIFY(Bytes(Path("a.tkr")) == before);
    QCOMPARE(QFileInfo(Path("a.tkr")).permissions() & QFile::WriteOwner, QFile::Permissions());
    QVERIFY(program->unsaved);
    {
      FileAnswers answers({Path("b.tkr")});
      test::Press(main(), "UlozitJako");
    }
    QVERIFY(Bytes(Path("b.tkr")) == SerializeDrawing(doc()));
    QCOMPARE(main().CurrentFile(), Path("b.tkr"));
  }

  // A recent drawing whose name now holds something else than a file is
  // said as what it is, not as missing.
  void aRecentEntryThatIsNoFile_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a folder") << "folder";
  }
  void aRecentEntryThatIsNoFile() {
    QFETCH(QString, what);
    Start();
    QVERIFY(main().SaveTo(Path("f.tkr")));
    QVERIFY(QFile::remove(Path("f.tkr")));
    if (what == "fifo")
      QCOMPARE(::mkfifo(QFile::encodeName(Path("f.tkr")).constData(), 0644), 0);
    else
      QVERIFY(QDir().mkpath(Path("f.tkr")));
    RecentItem(Path("f.tkr"))->trigger();
    QCOMPARE(messages.Texts(), std::vector<std::string>{"Soubor " + Path("f.tkr").toStdString() +
                                                        " není obyčejný soubor."});
    QCOMPARE(doc().PointCount(), 0);
    QCOMPARE(RecentMenu(), QStringList{});
  }

  // "Naposledy otevřené": five at most, newest first, kept for the next
  // start; a missing file is taken off with a message; a listed one opens
  // as "Otevřít" would.
  void theRecentDrawings() {
    Start();
    QCOMPARE(RecentMenu(), QStringList{});
    QCOMPARE(main().Action(Control::NaposledyOtevrene)->menu()->actions().size(), 1);
    for (int i = 1; i <= 6; ++i) {
      AddPoint("P" + std::to_string(i), i);
      QVERIFY(main().SaveTo(Path(QString("f%1.tkr").arg(i))));
    }
    main().OpenFile(Path("f2.tkr"));
    const QStringList listed = {Path("f2.tkr"), Path("f6.tkr"), Path("f5.tkr"), Path("f4.tkr"),
                                Path("f3.tkr")};
    QCOMPARE(RecentMenu(), listed);
    // "Uložit jako..." puts its file first too.
    {
      FileAnswers answers({Path("g.tkr")});
      test::Press(main(), "UlozitJako");
    }
    QCOMPARE(RecentMenu(), QStringList{Path("g.tkr")} + listed.mid(0, 4));

    Start();
    QCOMPARE(RecentMenu(), QStringList{Path("g.tkr")} + listed.mid(0, 4));
    QVERIFY(QFile::remove(Path("f6.tkr")));
    RecentItem(Path("f6.tkr"))->trigger();
    QCOMPARE(messages.Texts(), std::vector<std::string>{"Soubor " + Path("f6.tkr").toStdString() +
                                                        " už neexistuje."});
    QCOMPARE(RecentMenu(),
             (QStringList{Path("g.tkr"), Path("f2.tkr"), Path("f5.tkr"), Path("f4.tkr")}));
    QCOMPARE(doc().PointCount(), 0);

    // Over unsaved changes: "Storno" keeps the drawing, "Ne" opens the file.
    AddPoint("X");
    messages.shown.clear();
    RecentItem(Path("f4.tkr"))->trigger();
    QCOMPARE(Questions(kSaveQuestion), 1);
    QCOMPARE(doc().PointCount(), 1);
    QVERIFY(main().CurrentFile().isEmpty());
    messages.answer = Answer::No;
    RecentItem(Path("f4.tkr"))->trigger();
    QCOMPARE(doc().PointCount(), 4);
    QCOMPARE(main().CurrentFile(), Path("f4.tkr"));
    QCOMPARE(RecentMenu().first(), Path("f4.tkr"));
  }

  // A drawing file dropped on the main window or the drawing window opens
  // as "Otevřít" would; anything else is not taken.
  void aDroppedDrawingOpens_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("opened");
    QTest::newRow("on the main window") << "main" << QStringList{"a.tkr"} << false << true << true;
    QTest::newRow("on the drawing window")
        << "drawing" << QStringList{"a.tkr"} << false << true << true;
    QTest::newRow("upper-case suffix")
        << "drawing" << QStringList{"A.TKR"} << false << true << true;
    QTest::newRow("over unsaved changes, storno")
        << "drawing" << QStringList{"a.tkr"} << true << true << false;
    QTest::newRow("not a drawing") << "main" << QStringList{"a.txt"} << false << false << false;
    QTest::newRow("two files") << "drawing" << QStringList{"a.tkr", "A.TKR"} << false << false
                               << false;
  }
  void aDroppedDrawingOpens() {
    QFETCH(QString, target);
    QFETCH(QStringList, files);
    QFETCH(bool, changed);
    QFETCH(bool, taken);
    QFETCH(bool, opened);
    QVERIFY(QFile::copy(Path("a.tkr"), Path("A.TKR")));
    QVERIFY(QFile::copy(Path("a.tkr"), Path("a.txt")));
    Start();
    if (changed) AddPoint("P");
    QWidget* w = target == "main" ? static_cast<QWidget*>(&main()) : &session->windows().drawing();
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& f : files) urls << QUrl::fromLocalFile(Path(f));
    data.setUrls(urls);
    const QPointF at(20, 20);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    enter.setAccepted(false);
    QApplication::sendEvent(w, &enter);
    QCOMPARE(enter.isAccepted(), taken);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    drop.setAccepted(false);
    QApplication::sendEvent(w, &drop);
    QCOMPARE(drop.isAccepted(), taken);
    QTest::qWait(20);
    QCOMPARE(Questions(kSaveQuestion), changed ? 1 : 0);
    QCOMPARE(main().CurrentFile(), opened ? Path(files.first()) : QString());
    QCOMPARE(doc().PointCount(), opened || changed ? 1 : 0);
    if (opened) QVERIFY(doc().Points[1].Name.View() == "A");
  }
};

}  // namespace tekra

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  tekra::PrepareQtApplication();
  QApplication app(argc, argv);
  tekra::SetUpQtApplication();
  tekra::WorkSafetyTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "work_safety_test.moc"
