#include "ui/script_runner.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "constructions/step_texts.h"
#include "document/drawing_file.h"
#include "document/safe_file.h"
#include "program/document_listing.h"
#include "program/drawing_click.h"
#include "program/export_options.h"
#include "program/form_model.h"
#include "program/main_commands.h"
#include "program/messages.h"
#include "program/program.h"
#include "program/script_player.h"
#include "program/script_reader.h"
#include "ui/application.h"
#include "ui/dialogs/dialog_edit.h"
#include "ui/dialogs/object_dialog.h"
#include "ui/main_window.h"
#include "ui/picture_export.h"
#include "ui/window_host.h"
#include "ui/windows/drawing_window.h"

namespace tekra {

namespace {

constexpr const char* kUsage = "Použití: tekra1 --script SKRIPT|- [--keep-going]";

// How a script reaches a dialog: the dialog, the toolbar button and the menu
// item that open it, and for each mode (in the order of the script's mode
// words) the radio buttons a user clicks for it, outer first.
struct DialogPlay {
  MainWindow::DialogId id;
  Control button, item;
  std::vector<std::vector<const char*>> modes;
};

const DialogPlay& PlayOf(ScriptDialog dialog) {
  using Id = MainWindow::DialogId;
  static const DialogPlay plays[] = {
      {Id::Bod,
       Control::BodBitBtn,
       Control::Bod,
       {{"SouradniceRB"}, {"MysRB"}, {"PrimkaRB"}, {"RovinaRB"}, {"UseckaRB"}}},
      {Id::Usecka,
       Control::UseckaBitBtn,
       Control::Usecka,
       {{"BodyRB"},
        {"VelikostRB", "PrimkaRB"},
        {"VelikostRB", "RovnobeznaRB"},
        {"VelikostRB", "KolmaRB"}}},
      {Id::Primka,
       Control::PrimkaBitBtn,
       Control::Primka,
       {{"BodyRB"},
        {"RovnobezkaRB"},
        {"KolmiceRB", "KolPrimRB"},
        {"KolmiceRB", "KolRovRB"},
        {"RovinaRB", "HlavniRB"},
        {"RovinaRB", "SpadovaRB"}}},
      {Id::Rovina,
       Control::RovinaBitBtn,
       Control::Rovina,
       {{"BodyRB"},
        {"BodaprimkaRB"},
        {"SouradniceRB"},
        {"RovnobeznaRB", "RovPrimRB"},
        {"RovnobeznaRB", "RovRovRB"},
        {"KolmaRB", "KolPrimRB"},
        {"KolmaRB", "KolRovRB"}}},
      {Id::Kruznice,
       Control::KruzniceBitBtn,
       Control::Kruznice,
       {{"BodyRB"}, {"StredaBodRB"}, {"StredaPolRB"}, {"ElipsaRB"}}},
      {Id::Prunik,
       Control::PrunikBitBtn,
       Control::Prunik,
       {{"PrimkyRB"}, {"PrimKruzRB"}, {"PrimRovRB"}, {"RovinyRB"}, {"KruzniceRB"}}},
      {Id::SklopOtoc,
       Control::SklopOtocSpeedBtn,
       Control::SklopOtoc,
       {{"SklopeniRB", "BodRB"},
        {"SklopeniRB", "PrimkaRB"},
        {"OtoceniRB", "BodRB"},
        {"OtoceniRB", "PrimkaRB"},
        {"OtoceniRB", "RovinaRB"}}},
  };
  return plays[static_cast<int>(dialog)];
}

// The check boxes by the script's words, as the dialogs name them.
const char* CheckBoxName(ScriptCheckBox box) {
  switch (box) {
    case ScriptCheckBox::Bold:
      return "TucneCB";
    case ScriptCheckBox::ResultOnly:
      return "VysledekCB";
    case ScriptCheckBox::StepByStep:
      return "KrokCB";
  }
  return "";
}

// The script's word for a caption: "Zobrazit tučně" is zobrazit-tucne.
std::string WordOf(const char* caption) {
  std::string word = KeywordOf(caption);
  std::replace(word.begin(), word.end(), ' ', '-');
  return word;
}

std::string Quoted(const QString& text) {
  return QuotedWord(text.toStdString());
}

// Records what the program says while a widget plays a dialog, and passes
// it on to the player's messages.
class PassedMessages : public Messages {
 public:
  explicit PassedMessages(Messages& next) : next_(next) {}
  void Error(const std::string& text) override {
    errors.push_back(text);
    next_.Error(text);
  }
  void Information(const std::string& text) override { next_.Information(text); }
  Answer Question(const std::string& text) override { return next_.Question(text); }
  std::vector<std::string> errors;

 private:
  Messages& next_;
};

// The edits a dialog shows now, from the top of the dialog to the bottom
// (left to right on one height).
std::vector<DialogEdit*> ShownEdits(QDialog* dialog) {
  std::vector<DialogEdit*> edits;
  for (DialogEdit* e : dialog->findChildren<DialogEdit*>())
    if (e->isVisibleTo(dialog)) edits.push_back(e);
  const auto place = [dialog](QWidget* w) {
    const QPoint p = w->mapTo(dialog, QPoint(0, 0));
    return std::pair(p.y(), p.x());
  };
  std::sort(edits.begin(), edits.end(),
            [&](QWidget* a, QWidget* b) { return place(a) < place(b); });
  return edits;
}

// The caption of the label in front of an edit ("PrvniLbl" for "PrvniE"),
// for messages about it.
QString EditCaption(QDialog* dialog, DialogEdit* edit) {
  QString name = edit->objectName();
  if (name.endsWith('E')) name.chop(1);
  for (QLabel* label : dialog->findChildren<QLabel*>())
    if (label->objectName().compare(name + QStringLiteral("Lbl"), Qt::CaseInsensitive) == 0 &&
        label->isVisibleTo(dialog))
      return label->text();
  return edit->objectName();
}

// The Qt application a picture export draws with: the one running, or an
// offscreen one made for the rest of the run. Qt's own diagnostics stay out
// of the script's messages.
class ScriptApplication {
 public:
  void Need() {
    if (app_ || QCoreApplication::instance()) return;
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
      if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    PrepareQtApplication();
    static int argc = 1;
    static char program[] = "tekra1";
    static char* argv[] = {program, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
    SetUpQtApplication();
  }

 private:
  std::unique_ptr<QApplication> app_;
};

// Whether every object dialog has its form model: then a script needs no
// dialog window.
bool EveryDialogHasModel() {
  if (std::getenv("TEKRA_FORCE_WINDOWLESS")) return true;
  Program program;
  FormSet forms(program);
  for (int d = 0; d <= static_cast<int>(ScriptDialog::FoldRotate); ++d)
    if (!forms.Of(static_cast<ScriptDialog>(d))) return false;
  return true;
}

// The script runner's side of the player: files relative to the script's
// folder, pictures drawn with Qt (made on the first export), the listing on
// standard output. While a dialog has no form model, the windows are made
// as the program makes them and that dialog is played through its widgets.
class RunnerHost : public ScriptHost {
 public:
  RunnerHost(QString folder, std::ostream& out, ScriptApplication& app)
      : folder_(std::move(folder)), out_(out), app_(app) {}
  ~RunnerHost() override {
    // The windows go before the program they show.
    windows_.reset();
  }

  // The windows of the program, with what they set up in it, and its
  // dialogs' widgets.
  void OpenWindows(Program& program) {
    app_.Need();
    windows_ = std::make_unique<ProgramWindows>(program);
    program_ = &program;
    program.messages = &silent_;  // never a message box: the player's line records
    // The dialogs open and close once a line. With no user to keep away
    // from the other windows they are not modal (opening and closing a
    // modal one blocks and unblocks every widget of every window), and
    // nothing is put on a screen.
    for (int id = 0; id <= static_cast<int>(MainWindow::DialogId::Usecka); ++id) {
      if (QDialog* dialog = main().Dialog(static_cast<MainWindow::DialogId>(id))) {
        dialog->setModal(false);
        dialog->setAttribute(Qt::WA_DontShowOnScreen);
      }
    }
    windows_->main().show();
    windows_->drawing().show();
  }
  FormSet* Forms() { return windows_ ? &windows_->forms() : nullptr; }

  std::string PathOf(const std::string& file) override {
    const QString name = QString::fromStdString(file);
    return (QDir::isAbsolutePath(name) ? name : QDir(folder_).filePath(name)).toStdString();
  }

  std::optional<std::string> ExportPicture(const Program& program,
                                           const ScriptPicture& picture) override {
    app_.Need();
    PictureOptions options;
    options.view = picture.view == ExportView::Space ? PictureView::Space : PictureView::Plan;
    options.width = picture.width;
    options.height = picture.height;
    options.axes = picture.axes;
    options.shownView = picture.shownView;
    return ExportPictureOfCopy(program, picture.file, picture.extension, options);
  }

  void Print(const std::string& text) override { out_ << text; }

  void Show(Program& program, const ScreenWork& work) override {
    if (windows_)
      ShowWork(main(), program, work);
    else
      ScriptHost::Show(program, work);
  }

  ClickResult Click(Program& program, int px, int py) override {
    if (!windows_) return ScriptHost::Click(program, px, py);
    const ClickResult result = ClickInDrawing(main().DrawingCanvas(), program, px, py);
    main().ClickModeChanged();
    return result;
  }

  // What the line left for the event loop (layouts, repaints, queued focus
  // checks of a dialog now hidden, objects to delete) is delivered before
  // the next line, as a user's event loop would between two clicks: Qt's
  // queue never grows, and posting an event never scans a long one.
  void CommandDone() override {
    if (!windows_) return;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  std::optional<std::string> PlayWithoutModel(const DialogLine& line) override {
    if (!windows_) return ScriptHost::PlayWithoutModel(line);
    PassedMessages messages(program_->Say());
    Messages* const kept = std::exchange(program_->messages, &messages);
    const DialogPlay& play = PlayOf(line.dialog);
    std::optional<std::string> refused;
    if (auto* dialog = qobject_cast<ObjectDialog*>(main().Dialog(play.id))) {
      // As the main window opens a dialog, without the modal loop: a script
      // plays the user.
      main().Show(GiveUpPlacement(*program_));
      dialog->show();
      refused = Play(*dialog, play, line, messages);
      if (dialog->isVisible()) dialog->reject();  // "Storno" after a refusal
    } else {
      refused = "Dialog " + std::string(DialogWord(line.dialog)) + " není k dispozici.";
    }
    program_->messages = kept;
    return refused;
  }

 private:
  MainWindow& main() { return windows_->main(); }

  std::optional<std::string> Play(ObjectDialog& dialog, const DialogPlay& play,
                                  const DialogLine& line, const PassedMessages& messages) {
    const auto refusal = [&]() -> std::optional<std::string> {
      if (!messages.errors.empty()) return messages.errors.front();
      return std::string("Dialog odmítl zadání.");
    };
    const std::string modeWord(ModeWords(line.dialog).at(static_cast<std::size_t>(line.mode)));
    if (auto refused = ChooseMode(dialog, play.modes.at(static_cast<std::size_t>(line.mode))))
      return "Režim " + modeWord + " teď nelze zvolit (volba " + *refused + " je vypnutá).";
    const std::vector<DialogEdit*> edits = ShownEdits(&dialog);
    if (line.words.size() < edits.size()) {
      std::string missing;
      for (std::size_t i = line.words.size(); i < edits.size(); ++i)
        missing += (missing.empty() ? "" : ", ") + Quoted(EditCaption(&dialog, edits[i]));
      return "Chybí text pro " + missing + " (režim " + modeWord + " čeká " +
             std::to_string(edits.size()) + " textů, pro nezměněný text napište -).";
    }
    // The check boxes the words after the edits tick; every other box of
    // the dialog ends unticked.
    std::vector<QCheckBox*> ticked;
    for (std::size_t i = edits.size(); i < line.words.size(); ++i) {
      const auto box = CheckBoxOf(line.words[i]);
      QCheckBox* check =
          box ? dialog.findChild<QCheckBox*>(QString::fromLatin1(CheckBoxName(*box))) : nullptr;
      if (!box || !check)
        return "Slovo navíc " + QuotedWord(line.words[i].text) + ": režim " + modeWord + " čeká " +
               std::to_string(edits.size()) + " textů, pak jen zaškrtávací pole dialogu (" +
               WordOf("Zobrazit tučně") + ", " + WordOf("Jen výsledek") + ", " +
               WordOf("Krok po kroku") + ").";
      ticked.push_back(check);
    }
    // Each edit typed in turn and left for the next one.
    for (std::size_t i = 0; i < edits.size(); ++i) {
      if (!(line.words[i].text == "-" && !line.words[i].quoted))
        edits[i]->SetText(line.words[i].text);
      if (i + 1 < edits.size()) {
        dialog.LeaveEdit(edits[i], edits[i + 1]);
        if (dialog.validationState() == ObjectDialog::ValidationState::Failed) return refusal();
      }
    }
    QWidget* focus = edits.empty() ? nullptr : edits.back();
    for (QCheckBox* check : dialog.findChildren<QCheckBox*>()) {
      const bool wanted = std::find(ticked.begin(), ticked.end(), check) != ticked.end();
      if (check->isChecked() == wanted) continue;
      // A box that is off keeps the tick of an earlier mode; the dialog
      // does not read it, and a user cannot untick it and need not.
      const bool usable = check->isVisibleTo(&dialog) && check->isEnabled();
      if (!usable && !wanted) continue;
      // The focus goes from the last edit to the box first (its check may
      // offer the box), then the box is clicked.
      if (auto* edit = qobject_cast<DialogEdit*>(focus)) {
        dialog.LeaveEdit(edit, check);
        if (dialog.validationState() == ObjectDialog::ValidationState::Failed) return refusal();
        focus = check;
      }
      if (!check->isVisibleTo(&dialog) || !check->isEnabled())
        return "Pole " + Quoted(check->text()) + " teď nelze zaškrtnout.";
      check->click();
      focus = check;
    }
    dialog.PressOk(focus);
    if (dialog.validationState() != ObjectDialog::ValidationState::Accepted) return refusal();
    return std::nullopt;
  }

  // Clicks the radio buttons of a mode as a user does: in their order, and a
  // button that is off until another one is chosen (the fold of a point
  // after the rotation of a plane) after that one. The caption of a button
  // that stays off, or nothing.
  static std::optional<std::string> ChooseMode(ObjectDialog& dialog,
                                               const std::vector<const char*>& names) {
    std::vector<QRadioButton*> radios;
    for (const char* name : names) {
      auto* radio = dialog.findChild<QRadioButton*>(QString::fromLatin1(name));
      if (!radio) return Quoted(QString::fromLatin1(name));
      radios.push_back(radio);
    }
    const auto usable = [&](QRadioButton* r) { return r->isVisibleTo(&dialog) && r->isEnabled(); };
    std::vector<QRadioButton*> later;
    for (QRadioButton* r : radios) {
      if (usable(r))
        r->click();
      else
        later.push_back(r);
    }
    for (QRadioButton* r : later) {
      if (!usable(r)) return Quoted(r->text().trimmed());
      r->click();
    }
    // Buttons of different groups all hold their check; within one group
    // the last one clicked does.
    for (QRadioButton* r : radios)
      if ((r == radios.back() || r->group() != radios.back()->group()) && !r->isChecked())
        return Quoted(r->text().trimmed());
    return std::nullopt;
  }

  QString folder_;
  std::ostream& out_;
  ScriptApplication& app_;
  std::unique_ptr<ProgramWindows> windows_;
  Program* program_ = nullptr;
  NullMessages silent_;
};

// Opens a script file for reading, or says why it cannot be read.
std::optional<std::string> OpenScript(const std::string& name, std::ifstream& file) {
  std::error_code error;
  if (std::filesystem::is_directory(name, error))
    return "Skript " + name + " nelze číst: " + ErrnoText(EISDIR) + ".";
  errno = 0;
  file.open(name, std::ios::binary);
  if (!file) return "Skript " + name + " nelze otevřít: " + ErrnoText(errno ? errno : ENOENT) + ".";
  return std::nullopt;
}

}  // namespace

bool IsScriptCommand(const std::vector<std::string>& args) {
  return !args.empty() && args[0] == "--script";
}

int RunScript(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err) {
  std::string name;
  bool keepGoing = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--keep-going") {
      keepGoing = true;
    } else if (name.empty() && (args[i] == "-" || args[i].empty() || args[i][0] != '-')) {
      name = args[i];
    } else {
      err << "Neznámý argument \"" << args[i] << "\".\n" << kUsage << '\n';
      return 1;
    }
  }
  if (name.empty()) {
    err << "Chybí skript.\n" << kUsage << '\n';
    return 1;
  }
  std::ifstream file;
  if (name != "-") {
    if (auto problem = OpenScript(name, file)) {
      err << *problem << '\n';
      return 1;
    }
  }
  std::istream& source = name == "-" ? in : file;

  // A script plays the program without its windows; Qt is started only
  // for a picture export (or while a dialog is still played through its
  // widgets).
  ScriptApplication app;
  const QString folder =
      name == "-" ? QDir::currentPath() : QFileInfo(QString::fromStdString(name)).absolutePath();
  Program program;  // outlives the windows that show it
  RunnerHost host(folder, out, app);
  std::unique_ptr<FormSet> ownForms;
  FormSet* forms = nullptr;
  if (EveryDialogHasModel()) {
    ownForms = std::make_unique<FormSet>(program);
    forms = ownForms.get();
    SetUpWithoutWindows(program);
  } else {
    host.OpenWindows(program);
    forms = host.Forms();
  }
  ScriptPlayer session(program, *forms, host);
  // The lines are read one at a time as they are played, so that a long
  // or endless script never piles up in memory.
  bool anyRefused = false;
  std::string text;
  for (std::size_t number = 1;; ++number) {
    const std::string where = name + ":" + std::to_string(number) + ": ";
    errno = 0;
    const ScriptTextRead got = ReadScriptText(source, text);
    if (got == ScriptTextRead::End) break;
    if (got == ScriptTextRead::Failed) {
      const int why = errno;
      err << where
          << "Skript nelze dál číst: " << (why ? ErrnoText(why) : std::string("chyba při čtení"))
          << ".\n";
      anyRefused = true;
      break;
    }
    if (got == ScriptTextRead::TooLong) {
      err << where << "Řádek je delší než " << kMaxScriptLineBytes
          << " bajtů; takový skript se dál nečte.\n";
      anyRefused = true;
      break;
    }
    const ScriptLineRead read = ReadScriptLine(text);
    std::optional<std::string> refused;
    if (!read.error.empty())
      refused = read.error;
    else if (read.command)
      refused = session.Run(*read.command);
    if (read.command && read.error.empty())
      for (const std::string& told : session.told()) out << where << told << '\n';
    if (refused) {
      err << where << *refused << '\n';
      anyRefused = true;
      if (!keepGoing) break;
    }
  }
  out.flush();
  return anyRefused ? 1 : 0;
}

}  // namespace tekra
