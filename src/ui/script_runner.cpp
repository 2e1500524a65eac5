#include "ui/script_runner.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "document/safe_file.h"
#include "program/export_options.h"
#include "program/form_model.h"
#include "program/program.h"
#include "program/script_player.h"
#include "program/script_reader.h"
#include "ui/application.h"
#include "ui/picture_export.h"

namespace tekra {

namespace {

constexpr const char* kUsage = "Použití: tekra1 --script SKRIPT|- [--keep-going]";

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

// The script runner's side of the player: files relative to the script's
// folder, pictures drawn with Qt (started on the first export), the listing
// on standard output. No window is made: the player keeps in the program
// what the windows would.
class RunnerHost : public ScriptHost {
 public:
  RunnerHost(QString folder, std::ostream& out, ScriptApplication& app)
      : folder_(std::move(folder)), out_(out), app_(app) {}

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

 private:
  QString folder_;
  std::ostream& out_;
  ScriptApplication& app_;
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
  // for a picture export.
  ScriptApplication app;
  const QString folder =
      name == "-" ? QDir::currentPath() : QFileInfo(QString::fromStdString(name)).absolutePath();
  Program program;
  RunnerHost host(folder, out, app);
  FormSet forms(program);
  SetUpWithoutWindows(program);
  ScriptPlayer session(program, forms, host);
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
