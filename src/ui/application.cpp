#include "ui/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "program/program.h"
#include "ui/main_window.h"
#include "ui/qt_messages.h"

namespace tekra {

int RunApplication(int argc, char** argv) {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("TEKRA1"));

  // Czech standard buttons and dialogs.
  QTranslator qtTranslator;
  if (qtTranslator.load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTranslator);

  Program program;
  MainWindow window;
  QtMessages messages(&window);
  window.show();

  const QStringList args = QApplication::arguments();
  if (args.size() > 1) {
    if (auto error = OpenDrawing(program, args.at(1).toStdString())) messages.Error(*error);
  }
  return QApplication::exec();
}

}  // namespace tekra
