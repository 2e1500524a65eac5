#include "ui/export.h"

#include <algorithm>
#include <cctype>

#include <QGuiApplication>
#include <cstdio>
#include <memory>

#include "document/drawing_file.h"
#include "program/program.h"
#include "ui/fonts.h"
#include "ui/picture_export.h"

namespace tekra {

namespace {

struct ExportOptions {
  std::string in, out;
  std::string view = "plan";
  int width = 800, height = 480;
  bool axes = true;
};

constexpr const char* kUsage =
    "Použití: tekra1 --export VSTUP.tkr VÝSTUP.tkr|.png|.svg|.pdf "
    "[--view plan|3d] [--size ŠxV] [--no-axes]";

bool ParseSize(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  const auto number = [](const std::string& s, int& v) {
    if (s.empty() || s.size() > 5 || !std::all_of(s.begin(), s.end(), ::isdigit)) return false;
    v = std::stoi(s);
    return v > 0;
  };
  return number(text.substr(0, x), w) && number(text.substr(x + 1), h);
}

// The options, or a message saying what is wrong with them.
std::string ParseOptions(const std::vector<std::string>& args, ExportOptions& o) {
  std::vector<std::string> positional;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--view" && i + 1 < args.size()) {
      o.view = args[++i];
      if (o.view != "plan" && o.view != "3d") return "Neznámý pohled \"" + o.view + "\".";
    } else if (a == "--size" && i + 1 < args.size()) {
      if (!ParseSize(args[++i], o.width, o.height))
        return "Chybná velikost \"" + args[i] + "\", má být například 800x480.";
    } else if (a == "--no-axes") {
      o.axes = false;
    } else if (a.size() > 1 && a[0] == '-') {
      return "Neznámá volba \"" + a + "\".";
    } else {
      positional.push_back(a);
    }
  }
  if (positional.size() != 2) return "Chybí vstupní nebo výstupní soubor.";
  o.in = positional[0];
  o.out = positional[1];
  return {};
}

std::string Extension(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = path.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
  return ext;
}

}  // namespace

bool IsExportCommand(const std::vector<std::string>& args) {
  return !args.empty() && args[0] == "--export";
}

int RunExport(const std::vector<std::string>& args, std::ostream& err) {
  ExportOptions o;
  if (const std::string problem = ParseOptions(args, o); !problem.empty()) {
    err << problem << '\n' << kUsage << '\n';
    return 1;
  }
  const std::string ext = Extension(o.out);
  if (ext != "tkr" && ext != "png" && ext != "svg" && ext != "pdf") {
    err << "Neznámý formát výstupu \"" << o.out << "\": použijte .tkr, .png, .svg nebo .pdf.\n";
    return 1;
  }

  Program program;
  // What the drawing would tell the user in a box goes to standard error.
  StreamMessages messages(err);
  program.messages = &messages;
  if (auto error = OpenDrawing(program, o.in)) {
    err << *error << '\n';
    return 1;
  }
  if (ext != "tkr") {
    // Pictures need Qt's fonts and painting, but no display. Qt's own
    // diagnostics stay out of the program's messages on standard error.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
      if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    std::unique_ptr<QGuiApplication> app;
    if (!QCoreApplication::instance()) {
      if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
      qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
      static int argc = 1;
      static char name[] = "tekra1";
      static char* argv[] = {name, nullptr};
      app = std::make_unique<QGuiApplication>(argc, argv);
    }
    LoadProgramFonts();
    PictureOptions picture;
    picture.view = o.view == "3d" ? PictureView::Space : PictureView::Plan;
    picture.width = o.width;
    picture.height = o.height;
    picture.axes = o.axes;
    if (auto error = ExportPicture(program, o.out, ext, picture)) {
      err << *error << '\n';
      return 1;
    }
    return 0;
  }
  if (auto error = WriteDrawingFile(program.doc(), o.out)) {
    err << *error << '\n';
    return 1;
  }
  return 0;
}

}  // namespace tekra
