/*
 * Builds and starts the windowed program. ProgramWindows creates the form set first, then the main
 * window that uses it, routes the program's messages through a Qt message object, gives the main
 * window one modal dialog per table entry, and creates the drawing window and the 3D view last.
 * ProgramSession adds the recent-files list and the recovery copy to those windows and wires the
 * main window's close and command-done callbacks to recovery. RunApplication calls
 * PrepareQtApplication before the QApplication exists and SetUpQtApplication after it, then starts
 * the session and runs the event loop.
 */
#include "ui/application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <cstdio>

#include "program/program.h"
#include "program/script_reader.h"
#include "ui/dialogs/circle_dialog.h"
#include "ui/dialogs/dialog_shell.h"
#include "ui/dialogs/fold_rotate_dialog.h"
#include "ui/dialogs/intersection_dialog.h"
#include "ui/dialogs/line_dialog.h"
#include "ui/dialogs/plane_dialog.h"
#include "ui/dialogs/point_dialog.h"
#include "ui/dialogs/segment_dialog.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/qt_messages.h"
#include "ui/recent_files.h"
#include "ui/recovery.h"
#include "ui/windows/drawing_window.h"
#include "ui/windows/space_window.h"

// The button pictures live in a resource of the static shell library, which
// has to be registered by hand (outside any namespace).
static void InitGlyphResources() {
  Q_INIT_RESOURCE(glyphs);
}

namespace tekra {

ProgramWindows::ProgramWindows(Program& program) {
  // The form set comes first because the main window is handed it next and every dialog factory
  // reads its model from it.
  forms_ = std::make_unique<FormSet>(program);
  main_ = std::make_unique<MainWindow>(program);
  main_->SetForms(forms_.get());
  messages_ = std::make_unique<QtMessages>(main_.get());
  // Program keeps only a raw pointer; the object behind it belongs to these windows and lives
  // exactly as long as they do.
  program.messages = messages_.get();

  // The dialogs exist for the whole run; each is shown modally when needed.
  using Id = MainWindow::DialogId;
  // Caption, place and size reach a DialogShell only when make is null; every entry below has
  // make, so each of the seven dialogs comes from its own class, which passes the same place and
  // size itself.
  struct DialogPlace {
    Id id;
    const char* caption;
    int left, top, width, height;
    // The dialog's own class; an empty shell where there is none yet.
    QDialog* (*make)(Program&, MainWindow&, FormSet&) = nullptr;
  };
  const DialogPlace dialogs[] = {
      {Id::Bod, "Bod", 0, 342, 273, 201,
       [](Program& p, MainWindow& m, FormSet& f) -> QDialog* {
         // The dialog is given the same form model a script line plays, and the main window as its
         // Qt parent.
         return new PointDialog(f.As<PointForm>(ScriptDialog::Point), p, m, &m);
       }},
      {Id::Kruznice, "Kružnice", 1, 341, 264, 204,
       [](Program& p, MainWindow& m, FormSet& f) -> QDialog* {
         return new CircleDialog(f.As<CircleForm>(ScriptDialog::Circle), p, m, &m);
       }},
      {Id::Primka, "Přímka", 2, 322, 260, 223,
       [](Program& p, MainWindow& m, FormSet& f) -> QDialog* {
         return new LineDialog(f.As<LineForm>(ScriptDialog::Line), p, m, &m);
       }},
      {Id::Prunik, "Průnik", 3, 351, 268, 194,
       [](Program& p, MainWindow& m, FormSet& f) -> QDialog* {
         return new IntersectionDialog(f.As<IntersectionForm>(ScriptDialog::Intersection), p, m,
                                       &m);
       }},
      {Id::Rovina, "Rovina", 2, 314, 273, 231,
       [](Program& p, MainWindow& m, FormSet& f) -> QDialog* {
         return new PlaneDialog(f.As<PlaneForm>(ScriptDialog::Plane), p, m, &m);
       }},
      {Id::SklopOtoc, "Sklop nebo otoč", 2, 322, 248, 250,
       [](Program& p, MainWindow& m, FormSet& f) -> QDialog* {
         return new FoldRotateDialog(f.As<FoldRotateForm>(ScriptDialog::FoldRotate), p, m, &m);
       }},
      {Id::Usecka, "Úsečka", 2, 347, 267, 198,
       [](Program& p, MainWindow& m, FormSet& f) -> QDialog* {
         return new SegmentDialog(f.As<SegmentForm>(ScriptDialog::Segment), p, m, &m);
       }},
  };
  for (const DialogPlace& d : dialogs) {
    // Each dialog has the main window as its Qt parent, so it is deleted together with the main
    // window.
    main_->SetDialog(d.id, d.make ? d.make(program, *main_, *forms_)
                                  : new DialogShell(QString::fromUtf8(d.caption), d.left, d.top,
                                                    d.width, d.height, main_.get()));
  }

  drawing_ = std::make_unique<DrawingWindow>(program);
  // The message object learns of the drawing window only once it exists, so messages shown before
  // this point cannot refer to it.
  messages_->SetDrawingWindow(drawing_.get());
  space_ = std::make_unique<SpaceWindow>(program);
  // The main window is told of both views last, after every dialog is in place.
  main_->SetWindows(drawing_.get(), space_.get());
}

// Defined here so the unique_ptrs can delete types the header only declares.
ProgramWindows::~ProgramWindows() = default;

// Members are initialised in declaration order, windows_, recent_, recovery_, so the main window
// already exists when recovery_ is given it.
ProgramSession::ProgramSession(Program& program, std::chrono::milliseconds autosave)
    : windows_(std::make_unique<ProgramWindows>(program)),
      recent_(std::make_unique<RecentFiles>()),
      recovery_(std::make_unique<Recovery>(program, windows_->main(), autosave)) {
  main().SetRecentFiles(recent_.get());
  // Only a normal close of the main window discards the recovery copy; each finished command is
  // reported to recovery.
  main().onClosed = [this] { recovery_->Discard(); };
  main().onCommandDone = [this] { recovery_->CommandDone(); };
}

// The callbacks capture this, so they are cleared before the members go: recovery_ is destroyed
// first and could otherwise be called through them.
ProgramSession::~ProgramSession() {
  main().onClosed = nullptr;
  main().onCommandDone = nullptr;
  main().SetRecentFiles(nullptr);
}

MainWindow& ProgramSession::main() {
  return windows_->main();
}

void ProgramSession::Start(const QStringList& arguments) {
  main().show();
  windows_->drawing().show();
  recovery_->Offer();
  // Argument 0 is the program itself; only the first argument after it is opened, any further ones
  // are ignored.
  if (arguments.size() > 1) main().OpenAsked(arguments.at(1));
}

void PrepareQtApplication() {
  // Qt takes this policy only when it is set before the application object is constructed.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

void SetUpQtApplication() {
  QApplication::setApplicationDisplayName(QStringLiteral("TEKRA1"));
  // Static because the installed translator must outlive this function; if the Czech Qt
  // translations are not found, Qt's own texts stay.
  static QTranslator qtTranslator;
  if (qtTranslator.load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTranslator);
  InitGlyphResources();
  LoadProgramFonts();
  // Set after the program's fonts are loaded, so the dialog font can come from them.
  QApplication::setFont(DialogFont());
}

namespace {

// With TEKRA1_STARTUP_PROBE set, the program reports on standard error how
// long it took from start to the first painted drawing window, and ends.
class StartupProbe : public QObject {
 public:
  explicit StartupProbe(QElapsedTimer& clock) : clock_(clock) {}
  // Only the first paint counts; the report and quit run from a zero-delay timer, so they happen
  // after that paint event is handled rather than inside it. Returning the base result leaves the
  // event to reach the window.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      done_ = true;
      QTimer::singleShot(0, [this] {
        // Nanoseconds over 1e6 give milliseconds, e.g. 123456789 ns is printed as 123.5 ms.
        std::fprintf(stderr, "first paint after %.1f ms\n", clock_.nsecsElapsed() / 1e6);
        QApplication::quit();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QElapsedTimer& clock_;
  bool done_ = false;
};

}  // namespace

int RunApplication(int argc, char** argv) {
  // Started before the application object, so the reported time includes Qt's own start-up.
  QElapsedTimer clock;
  clock.start();
  PrepareQtApplication();
  QApplication app(argc, argv);
  SetUpQtApplication();

  // Declared before the session, so the program outlives the windows that hold references to it.
  Program program;
  ProgramSession session(program);
  // The probe is always built but watches the drawing window only when the variable is set; like
  // clock, it lives in this frame for the whole event loop.
  StartupProbe probe(clock);
  if (qEnvironmentVariableIsSet("TEKRA1_STARTUP_PROBE"))
    session.windows().drawing().installEventFilter(&probe);
  session.Start(QApplication::arguments());
  return QApplication::exec();
}

}  // namespace tekra
