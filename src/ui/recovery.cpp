#include "ui/recovery.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include "document/drawing_file.h"
#include "program/program.h"
#include "ui/main_window.h"

namespace tekra {

Recovery::Recovery(Program& program, MainWindow& main, std::chrono::milliseconds interval)
    : program_(program), main_(main) {
  program_.beforeConstruction = [this] { Keep(); };
  connect(&timer_, &QTimer::timeout, this, [this] {
    // A message box raised in the middle of a command may stand inside a
    // change of the document: the copy waits for the next round.
    if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return;
    Keep();
  });
  timer_.start(interval);
}

Recovery::~Recovery() {
  program_.beforeConstruction = nullptr;
}

QString Recovery::Folder() {
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  // Relative paths are to be ignored, as for every XDG variable.
  if (state.isEmpty() || QDir::isRelativePath(state))
    state = QDir::homePath() + QStringLiteral("/.local/state");
  return QDir(state).filePath(QStringLiteral("tekra1"));
}

QString Recovery::FileName() {
  return QDir(Folder()).filePath(QStringLiteral("neulozeny.tkr"));
}

void Recovery::Keep() {
  const QString file = FileName();
  if (!program_.unsaved) {
    QFile::remove(file);
    return;
  }
  QDir().mkpath(Folder());
  // Written as a save writes: a failed write leaves the previous copy.
  const auto error = WriteDrawingFile(program_.doc(), file.toStdString());
  if (error && !failed_) program_.Say().Error(*error);
  failed_ = error.has_value();
}

bool Recovery::Offer() {
  const QString file = FileName();
  if (!QFileInfo::exists(file)) return false;
  if (program_.Say().YesNo("Obnovit neuložený výkres?") != Answer::Yes) {
    QFile::remove(file);
    return false;
  }
  if (main_.OpenUnsaved(file)) return true;
  // A copy that cannot be read is of no use at the next start either.
  QFile::remove(file);
  return false;
}

void Recovery::Discard() {
  timer_.stop();
  QFile::remove(FileName());
}

}  // namespace tekra
