/*
 * Runs the command-line export. The words after "--export" are parsed into options and two file
 * names, and the output name's format is checked. The input drawing is then opened into a fresh
 * Program whose messages go to the error stream. Last, either a picture is painted through a Qt
 * application that needs no display, or the drawing is written out again as a .tkr file. Each
 * failure writes its text to err and ends with status 1.
 */
#include "ui/export.h"

#include <QGuiApplication>
#include <cstdio>
#include <memory>

#include "document/drawing_file.h"
#include "program/export_options.h"
#include "program/program.h"
#include "ui/fonts.h"
#include "ui/picture_export.h"

namespace tekra {

namespace {

constexpr const char* kUsage =
    "Použití: tekra1 --export VSTUP.tkr VÝSTUP.tkr|.png|.svg|.pdf "
    "[--view plan|3d] [--size ŠxV] [--no-axes]";

}  // namespace

bool IsExportCommand(const std::vector<std::string>& args) {
  return !args.empty() && args[0] == "--export";
}

int RunExport(const std::vector<std::string>& args, std::ostream& err) {
  ExportOptions o;
  std::vector<std::string> files;
  // Skips the leading "--export"; with empty args the words are empty instead of starting past the
  // end.
  const std::vector<std::string> words(args.begin() + (args.empty() ? 0 : 1), args.end());
  if (const std::string problem = ParseExportOptions(words, o, files); !problem.empty()) {
    err << problem << '\n' << kUsage << '\n';
    return 1;
  }
  // Exactly two file words: "a.tkr b.png" passes; a missing output or a third file fails.
  if (files.size() != 2) {
    err << "Chybí vstupní nebo výstupní soubor." << '\n' << kUsage << '\n';
    return 1;
  }
  const std::string& in = files[0];
  const std::string& out = files[1];
  if (const std::string problem = ExportFormatProblem(out); !problem.empty()) {
    err << problem << '\n';
    return 1;
  }
  const std::string ext = FileExtension(out);

  Program program;
  // What the drawing would tell the user in a box goes to standard error.
  StreamMessages messages(err);
  program.messages = &messages;
  if (auto error = OpenDrawing(program, in)) {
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
    // Only when no application exists yet; one made here is destroyed when RunExport returns.
    if (!QCoreApplication::instance()) {
      // A platform set by the caller stays; otherwise offscreen needs no display.
      if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
      qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
      // Static because QGuiApplication keeps references to argc and argv for its whole life.
      static int argc = 1;
      static char name[] = "tekra1";
      static char* argv[] = {name, nullptr};
      app = std::make_unique<QGuiApplication>(argc, argv);
    }
    // Before painting, so the drawing fonts find the loaded families.
    LoadProgramFonts();
    PictureOptions picture;
    // Every view other than Space becomes Plan.
    picture.view = o.view == ExportView::Space ? PictureView::Space : PictureView::Plan;
    picture.width = o.width;
    picture.height = o.height;
    picture.axes = o.axes;
    if (auto error = ExportPicture(program, out, ext, picture)) {
      err << *error << '\n';
      return 1;
    }
    return 0;
  }
  if (auto error = WriteDrawingFile(program.doc(), out)) {
    err << *error << '\n';
    return 1;
  }
  return 0;
}

}  // namespace tekra
