// The main window's script commands: the command line ("Příkazový řádek")
// and "Spustit skript…" play the lines of a drawing script on the drawing
// through the script player, on the program and the dialogs' form models,
// as "tekra1 --script" plays them.
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "document/safe_file.h"
#include "program/problems.h"
#include "program/script_player.h"
#include "program/script_reader.h"
#include "ui/main_window.h"
#include "ui/picture_export.h"
#include "ui/qt_messages.h"
#include "ui/recent_files.h"
#include "ui/windows/command_line_window.h"
#include "ui/windows/drawing_window.h"

namespace tekra {

// With live windows (the command line) every line's work is shown on them
// as a command of the menus shows it; a script file plays on canvases that
// draw nothing, and the windows are repainted once at its end.
class MainWindow::LineHost : public ScriptHost {
 public:
  LineHost(MainWindow& main, QString folder, bool live)
      : player(main.program_, *main.forms_, *this),
        main_(main),
        folder_(std::move(folder)),
        live_(live) {}

  std::string PathOf(const std::string& file) override {
    const QString name = QString::fromStdString(file);
    return (QDir::isAbsolutePath(name) ? name : QDir(folder_).filePath(name)).toStdString();
  }
  std::optional<std::string> ExportPicture(const Program& program,
                                           const ScriptPicture& picture) override {
    PictureOptions options;
    options.view = picture.view == ExportView::Space ? PictureView::Space : PictureView::Plan;
    options.width = picture.width;
    options.height = picture.height;
    options.axes = picture.axes;
    options.shownView = picture.shownView;
    return ExportPictureOfCopy(program, picture.file, picture.extension, options);
  }
  void Print(const std::string& text) override {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) printed.push_back(line);
  }
  void Show(Program& program, const ScreenWork& work) override {
    if (live_)
      main_.Show(work);
    else
      ScriptHost::Show(program, work);
  }
  ClickResult Click(Program& program, int px, int py) override {
    if (!live_) return ScriptHost::Click(program, px, py);
    // As a press in the drawing window.
    DrawingWindow& drawing = *main_.drawing_;
    const ClickResult result = ClickInDrawing(drawing.canvas(), program, px, py);
    drawing.UpdateCursor();
    if (result == ClickResult::PointPlaced) main_.RepaintBoth();
    drawing.update();
    return result;
  }

  ScriptPlayer player;
  // What "vypis" printed during the line, a line of text each.
  std::vector<std::string> printed;

 private:
  MainWindow& main_;
  QString folder_;
  bool live_;
};

std::optional<std::string> MainWindow::PlayLine(LineHost& host, const std::string& text,
                                                std::vector<std::string>& told) {
  const ScriptLineRead read = ReadScriptLine(text);
  if (!read.error.empty()) return read.error;
  if (!read.command) return std::nullopt;  // a blank line or a comment

  // Opening and saving are the file commands': the drawing's file, shown
  // at the right of the menu bar and kept among the recent ones, follows.
  if (const auto* open = std::get_if<OpenLine>(&*read.command)) {
    Show(GiveUpPlacement(program_));
    // Unsaved changes are not thrown away unasked.
    if (!MayReplaceDrawing()) return std::string("Výkres zůstal, jak byl; soubor se neotevřel.");
    return ReadDrawing(QString::fromStdString(host.PathOf(open->file)));
  }
  if (const auto* save = std::get_if<SaveLine>(&*read.command)) {
    Show(GiveUpPlacement(program_));
    const QString file = QString::fromStdString(host.PathOf(save->file));
    if (auto error = SaveDrawing(program_, file.toStdString())) return error;
    if (recent_) recent_->Add(file);
    currentFile_ = QFileInfo(file).absoluteFilePath();
    ShowFileState();
    return std::nullopt;
  }

  host.printed.clear();
  std::optional<std::string> refused = host.player.Run(*read.command);
  told = host.player.told();
  told.insert(told.end(), host.printed.begin(), host.printed.end());
  return refused;
}

LineRun MainWindow::RunLine(const QString& line) {
  LineRun run;
  if (!forms_) {
    run.refused = "Příkazový řádek teď nelze použít.";
    return run;
  }
  const QString folder =
      currentFile_.isEmpty() ? QDir::currentPath() : QFileInfo(currentFile_).absolutePath();
  LineHost host(*this, folder, true);
  const std::string text = line.toStdString();
  if (text.size() > kMaxScriptLineBytes)
    run.refused = "Řádek je delší než " + std::to_string(kMaxScriptLineBytes) + " bajtů.";
  else
    run.refused = PlayLine(host, text, run.told);
  CheckAfterCommand(program_);
  CommandDone();
  return run;
}

void MainWindow::ShowCommandLine() {
  if (!commandLine_)
    commandLine_ =
        new CommandLineWindow([this](const QString& line) { return RunLine(line); }, this);
  commandLine_->show();
  commandLine_->raise();
  commandLine_->activateWindow();
  commandLine_->edit()->setFocus();
}

void MainWindow::RunScript() {
  Show(GiveUpPlacement(program_));
  if (scriptDlg_->exec() != QDialog::Accepted || scriptDlg_->selectedFiles().isEmpty()) return;
  const QString file = scriptDlg_->selectedFiles().first();
  scriptDlg_->setDirectory(QFileInfo(file).absolutePath());
  RunScriptFile(file);
}

namespace {

// Opens a script file for reading, or says why it cannot be read.
std::optional<std::string> OpenScriptFile(const QString& name, std::ifstream& file) {
  const std::string path = name.toStdString();
  const std::string shown = QDir::toNativeSeparators(name).toStdString();
  std::error_code error;
  if (std::filesystem::is_directory(path, error))
    return "Skript " + shown + " nelze číst: " + ErrnoText(EISDIR) + ".";
  errno = 0;
  file.open(path, std::ios::binary);
  if (!file)
    return "Skript " + shown + " nelze otevřít: " + ErrnoText(errno ? errno : ENOENT) + ".";
  return std::nullopt;
}

// What the program told during a script, as one box shows it: the first
// lines, and how many more there were.
std::string ToldText(const std::vector<std::string>& told) {
  constexpr std::size_t kShown = 20;
  std::string text;
  for (std::size_t i = 0; i < told.size() && i < kShown; ++i) text += (i ? "\n" : "") + told[i];
  if (told.size() > kShown)
    text += "\n… a " + std::to_string(told.size() - kShown) + " dalších řádků.";
  return text;
}

}  // namespace

bool MainWindow::RunScriptFile(const QString& fileName) {
  Show(GiveUpPlacement(program_));
  if (!forms_) return false;
  std::ifstream file;
  if (auto problem = OpenScriptFile(fileName, file)) {
    program_.Say().Error(*problem);
    return false;
  }
  const QFileInfo info(fileName);
  const qint64 size = info.size();

  QProgressDialog progress(QStringLiteral("Skript %1").arg(info.fileName()),
                           QStringLiteral("Storno"), 0, 1000, MessageOwner(this, drawing_));
  progress.setObjectName(QStringLiteral("SkriptPrubeh"));
  progress.setWindowTitle(QStringLiteral("Spustit skript"));
  progress.setWindowModality(Qt::ApplicationModal);
  progress.setMinimumDuration(scriptProgressDelayMs);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  progress.setValue(0);

  // Everything the script stores becomes one command for undo. Each line
  // still is a command of its own while the script runs, so that a line
  // "smaz-posledni-akci" takes back the line before it, as in a script run
  // from the command line.
  ActionJournal& log = program_.doc().ActionLog;
  const std::uint32_t before = log.LastCommand();
  const std::uint64_t appendedBefore = log.Appended();

  LineHost host(*this, info.absolutePath(), false);
  std::vector<std::string> told;
  std::optional<std::string> stop;
  bool cancelled = false;
  qint64 done = 0;
  std::size_t number = 0;
  std::string text;
  for (;;) {
    ++number;
    const std::string where = "Řádek " + std::to_string(number) + ": ";
    errno = 0;
    const ScriptTextRead got = ReadScriptText(file, text);
    if (got == ScriptTextRead::End) break;
    if (got == ScriptTextRead::Failed) {
      const int why = errno;
      stop = where +
             "Skript nelze dál číst: " + (why ? ErrnoText(why) : std::string("chyba při čtení")) +
             ".";
      break;
    }
    if (got == ScriptTextRead::TooLong) {
      stop = where + "Řádek je delší než " + std::to_string(kMaxScriptLineBytes) +
             " bajtů; takový skript se dál nečte.";
      break;
    }
    std::vector<std::string> lineTold;
    const std::optional<std::string> refused = PlayLine(host, text, lineTold);
    CheckAfterCommand(program_);
    for (const std::string& t : lineTold) told.push_back(where + t);
    if (refused) {
      stop = where + *refused;
      break;
    }
    done += static_cast<qint64>(text.size()) + 1;
    const int permille =
        size > 0 ? static_cast<int>(std::min<qint64>(1000, done * 1000 / size)) : 0;
    if (permille != progress.value()) {
      progress.setLabelText(
          QStringLiteral("Skript %1, řádek %2").arg(info.fileName()).arg(qulonglong(number)));
      progress.setValue(permille);
    }
    if (progress.wasCanceled()) {
      cancelled = true;
      break;
    }
  }
  progress.hide();

  log.JoinCommandsAfter(before);
  RepaintBoth();
  ClickModeChanged();

  const bool stored = log.Appended() != appendedBefore;
  const std::string undoNote =
      stored ? "\nCo skript do té doby vykonal, vezme zpět „Smaž poslední akci“." : "";
  if (stop) {
    program_.Say().Error(*stop + undoNote);
  } else if (cancelled) {
    program_.Say().Information("Skript byl přerušen po řádku " + std::to_string(number) + "." +
                               undoNote);
  }
  if (!told.empty()) program_.Say().Information(ToldText(told));
  return !stop && !cancelled;
}

}  // namespace tekra
