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
#include "program/export_options.h"
#include "program/main_commands.h"
#include "program/messages.h"
#include "program/program.h"
#include "program/script_reader.h"
#include "ui/application.h"
#include "ui/dialogs/dialog_edit.h"
#include "ui/dialogs/object_dialog.h"
#include "ui/main_window.h"
#include "ui/picture_export.h"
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

// What the program says during one line: error boxes refuse the line, the
// rest is told. No question is asked by a script's commands; should one
// come, it is answered Cancel, which changes nothing.
class ScriptMessages : public Messages {
 public:
  void Error(const std::string& text) override { errors.push_back(text); }
  void Information(const std::string& text) override { told.push_back(text); }
  Answer Question(const std::string& text) override {
    told.push_back(text);
    return Answer::Cancel;
  }
  void Clear() {
    errors.clear();
    told.clear();
  }
  std::vector<std::string> errors, told;
};

// The control a user finds enabled for a command: its button, else its menu
// item; null when neither is.
bool PressEnabled(MainWindow& main, Control button, Control item) {
  if (QToolButton* b = main.Button(button); b && b->isEnabled()) {
    b->click();
    return true;
  }
  if (QAction* a = main.Action(item); a && a->isEnabled()) {
    a->trigger();
    return true;
  }
  return false;
}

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

class ScriptSession {
 public:
  ScriptSession(QString folder, std::ostream& out) : folder_(std::move(folder)), out_(out) {
    windows_ = std::make_unique<ProgramWindows>(program_);
    program_.messages = &messages_;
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
  ~ScriptSession() {
    // The windows go before the program they show.
    windows_.reset();
  }

  // Runs one command; the reason it was refused, or nothing. What else the
  // program said is in told().
  std::optional<std::string> Run(const ScriptCommand& command) {
    messages_.Clear();
    std::optional<std::string> refused =
        std::visit([this](const auto& c) { return Do(c); }, command);
    DeliverPostedEvents();
    if (!refused && !messages_.errors.empty()) refused = messages_.errors.front();
    return refused;
  }
  const std::vector<std::string>& told() const { return messages_.told; }

 private:
  MainWindow& main() { return windows_->main(); }

  // What the line left for the event loop (layouts, repaints, queued focus
  // checks of a dialog now hidden, objects to delete) is delivered before
  // the next line, as a user's event loop would between two clicks: Qt's
  // queue never grows, and posting an event never scans a long one.
  static void DeliverPostedEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QString PathOf(const std::string& file) const {
    const QString name = QString::fromStdString(file);
    return QDir::isAbsolutePath(name) ? name : QDir(folder_).filePath(name);
  }

  std::optional<std::string> Do(const DialogLine& line) {
    const DialogPlay& play = PlayOf(line.dialog);
    const std::string word(DialogWord(line.dialog));
    const bool enabled = [&] {
      QToolButton* b = main().Button(play.button);
      QAction* a = main().Action(play.item);
      return (b && b->isEnabled()) || (a && a->isEnabled());
    }();
    if (!enabled) return "Dialog " + word + " teď nelze otevřít (jeho příkaz je vypnutý).";
    auto* dialog = qobject_cast<ObjectDialog*>(main().Dialog(play.id));
    if (!dialog) return "Dialog " + word + " není k dispozici.";
    // As the main window opens a dialog, without the modal loop: a script
    // plays the user.
    main().Show(GiveUpPlacement(program_));
    dialog->show();
    const auto refused = Play(*dialog, play, line);
    if (dialog->isVisible()) dialog->reject();  // "Storno" after a refusal
    return refused;
  }

  std::optional<std::string> Play(ObjectDialog& dialog, const DialogPlay& play,
                                  const DialogLine& line) {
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
        if (dialog.validationState() == ObjectDialog::ValidationState::Failed) return Refusal();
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
        if (dialog.validationState() == ObjectDialog::ValidationState::Failed) return Refusal();
        focus = check;
      }
      if (!check->isVisibleTo(&dialog) || !check->isEnabled())
        return "Pole " + Quoted(check->text()) + " teď nelze zaškrtnout.";
      check->click();
      focus = check;
    }
    dialog.PressOk(focus);
    if (dialog.validationState() != ObjectDialog::ValidationState::Accepted) return Refusal();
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

  // The message of a refused dialog.
  std::optional<std::string> Refusal() {
    if (!messages_.errors.empty()) return messages_.errors.front();
    return std::string("Dialog odmítl zadání.");
  }

  std::optional<std::string> Press(Control button, Control item, const std::string& word) {
    if (PressEnabled(main(), button, item)) return std::nullopt;
    return "Příkaz " + word + " teď není k dispozici.";
  }

  std::optional<std::string> Do(const ModeLine& line) {
    switch (line.mode) {
      case DrawingMode::Normal:
        return Press(Control::NormalSpeedBtn, Control::Normal,
                     WordOf("Režim") + " " + WordOf("Normální"));
      case DrawingMode::Construction:
        return Press(Control::KonstrSpeedBtn, Control::Konstrukce,
                     WordOf("Režim") + " " + WordOf("Konstrukce"));
      case DrawingMode::Fold:
        return Press(Control::SklopeniSpeedBtn, Control::Sklopeni,
                     WordOf("Režim") + " " + WordOf("Sklopení"));
      case DrawingMode::Rotation:
        return Press(Control::OtoceniSpeedBtn, Control::Otoceni,
                     WordOf("Režim") + " " + WordOf("Otočení"));
    }
    return std::nullopt;
  }
  std::optional<std::string> Do(const StepLine&) {
    if (!program_.step.waiting) return std::string("Žádná konstrukce nečeká na další krok.");
    if (auto refused = Press(Control::KrokSpeedBtn, Control::KrokKrok, "krok-za-krokem"))
      return refused;
    // What the phase was, as the main window shows it while it waits.
    if (std::string text = PerformedStepText(program_.step); !text.empty())
      messages_.told.push_back(text);
    return std::nullopt;
  }
  std::optional<std::string> Do(const UndoLine&) {
    return Press(Control::SmazPoslSpeedBtn, Control::SmazPosl, "smaz-posledni-akci");
  }
  std::optional<std::string> Do(const DeleteConstructionLine&) {
    return Press(Control::SmazKonstrSpeedBtn, Control::SmazKonstr, "smaz-pomocnou-konstrukci");
  }
  std::optional<std::string> Do(const DeleteAllLine&) {
    return Press(Control::SmazVseBitBtn, Control::SmazVse, "smaz-vse");
  }

  static constexpr const char* kClickOutside = "Bod kliknutí leží mimo okno výkresu.";

  // Whether the world point x, y is a pixel of the drawing window.
  bool InDrawingWindow(long double x, long double y) const {
    const ViewState& view = program_.view;
    const auto [px, py] = WorldToScreen(view, x, y);
    return px >= 0 && py >= 0 && px < view.ViewWidth && py < view.ViewHeight;
  }

  std::optional<std::string> Do(const ClickLine& line) {
    const ViewState& view = program_.view;
    if (view.clickMode == ClickMode::None)
      return std::string("Na kliknutí do výkresu teď nic nečeká.");
    if (!InDrawingWindow(line.x, line.y)) return kClickOutside;
    const auto [px, py] = WorldToScreen(view, line.x, line.y);
    DrawingWindow& drawing = windows_->drawing();
    const QPointF at(px, py);
    QMouseEvent press(QEvent::MouseButtonPress, at, drawing.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&drawing, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, drawing.mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&drawing, &release);
    return std::nullopt;
  }

  std::optional<std::string> Do(const OpenLine& line) {
    main().Show(GiveUpPlacement(program_));
    main().OpenFile(PathOf(line.file));
    return std::nullopt;  // a refused file said so
  }
  std::optional<std::string> Do(const SaveLine& line) {
    main().SaveTo(PathOf(line.file));
    return std::nullopt;  // a failed write said so
  }

  std::optional<std::string> Do(const ExportLine& line) {
    if (std::string problem = ExportFormatProblem(line.file); !problem.empty()) return problem;
    const QString file = PathOf(line.file);
    const std::string ext = FileExtension(line.file);
    if (ext == "tkr") return WriteDrawingFile(program_.doc(), file.toStdString());
    // The windows' view and the records stay as they are.
    PictureOptions picture;
    picture.view = line.options.view == ExportView::Space ? PictureView::Space : PictureView::Plan;
    picture.width = line.options.width;
    picture.height = line.options.height;
    picture.axes = line.options.axes;
    if (picture.view == PictureView::Plan && !line.sized) {
      // The drawing window as the script left it: its size, centre, unit
      // and axes.
      picture.shownView = true;
      picture.width = program_.view.ViewWidth;
      picture.height = program_.view.ViewHeight;
      picture.axes = line.options.axes && program_.commands.AxesShown();
    }
    return ExportPictureOfCopy(program_, file.toStdString(), ext, picture);
  }

  std::optional<std::string> Do(const ViewLine& line) {
    constexpr Control none = Control::kCount;  // a menu item without a button
    switch (line.command) {
      case ViewCommand::ShowAll:
        return Press(none, Control::ZobrazitVse, WordOf("Zobrazit vše"));
      case ViewCommand::Enlarge:
        return Press(Control::ZvetsitBitBtn, Control::Zvetsit, WordOf("Zvětšit"));
      case ViewCommand::Reduce:
        return Press(Control::ZmensitBitBtn, Control::Zmensit, WordOf("Zmenšit"));
      case ViewCommand::Axes:
        return Press(Control::OsySpeedBtn, none, WordOf("Osy"));
      case ViewCommand::NoAxes:
        return Press(Control::BezosSpeedBtn, none, WordOf("Bez os"));
      case ViewCommand::DefaultCross:
        return Press(none, Control::ZakladniKriz, WordOf("Základní kříž"));
      case ViewCommand::DefaultCentre:
        return Press(Control::ZaklStredBitBtn, Control::ZakladniStred, WordOf("Základní střed"));
      case ViewCommand::OtherCentre:
        // A click that cannot be made leaves the view as it was, not
        // waiting for a click.
        if (line.clicked && !InDrawingWindow(line.x, line.y)) return kClickOutside;
        if (auto refused =
                Press(Control::JinyStredBitBtn, Control::JinyStred, WordOf("Jiný střed")))
          return refused;
        if (!line.clicked) return std::nullopt;
        return Do(ClickLine{line.x, line.y});
    }
    return std::nullopt;
  }

  std::optional<std::string> Do(const ListLine&) {
    out_ << DocumentListing(program_.doc());
    return std::nullopt;
  }

  QString folder_;
  std::ostream& out_;
  Program program_;
  ScriptMessages messages_;
  std::unique_ptr<ProgramWindows> windows_;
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

  // The windows and dialogs need Qt, not a display. Qt's own diagnostics
  // stay out of the script's messages.
  std::unique_ptr<QApplication> app;
  if (!QCoreApplication::instance()) {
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
    app = std::make_unique<QApplication>(argc, argv);
    SetUpQtApplication();
  }

  const QString folder =
      name == "-" ? QDir::currentPath() : QFileInfo(QString::fromStdString(name)).absolutePath();
  ScriptSession session(folder, out);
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
