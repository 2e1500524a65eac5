#include "ui/recovery.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <algorithm>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "document/drawing_file.h"
#include "document/safe_file.h"
#include "program/program.h"
#include "ui/main_window.h"

namespace tekra {

namespace {

const QString kPrefix = QStringLiteral("neulozeny");
const QString kCopy = QStringLiteral(".tkr");
const QString kLock = QStringLiteral(".lock");
// The lock file notes a file name, no more.
constexpr std::size_t kNoteLimit = 64 * 1024;

std::string Local(const QString& name) {
  return QFile::encodeName(name).toStdString();
}

void RemoveIn(int folder, const QString& name) {
  ::unlinkat(folder, Local(name).c_str(), 0);
}

// "8:42" today, the date too on another day.
QString WhenText(long long seconds) {
  const QDateTime when = QDateTime::fromSecsSinceEpoch(seconds);
  if (when.date() == QDate::currentDate()) return when.toString(QStringLiteral("H:mm"));
  return when.toString(QStringLiteral("d. M. yyyy H:mm"));
}

}  // namespace

Recovery::Recovery(Program& program, MainWindow& main, std::chrono::milliseconds interval,
                   std::chrono::milliseconds afterChange)
    : program_(program), main_(main) {
  program_.beforeConstruction = [this] { Keep(); };
  // A message box raised in the middle of a command may stand inside a
  // change of the document: the copy waits for the next round.
  const auto keepUnlessAsking = [this](QTimer& timer) {
    if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      if (timer.isSingleShot()) timer.start();
      return;
    }
    Keep();
  };
  connect(&timer_, &QTimer::timeout, this, [this, keepUnlessAsking] { keepUnlessAsking(timer_); });
  timer_.start(interval);
  changeTimer_.setSingleShot(true);
  changeTimer_.setInterval(afterChange);
  connect(&changeTimer_, &QTimer::timeout, this,
          [this, keepUnlessAsking] { keepUnlessAsking(changeTimer_); });
}

Recovery::~Recovery() {
  program_.beforeConstruction = nullptr;
  // The lock goes with the program; the copy stays.
  if (lock_ >= 0) ::close(lock_);
  if (folder_ >= 0) ::close(folder_);
}

QString Recovery::Folder() {
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  // Relative paths are to be ignored, as for every XDG variable.
  if (state.isEmpty() || QDir::isRelativePath(state))
    state = QDir::homePath() + QStringLiteral("/.local/state");
  return QDir(state).filePath(QStringLiteral("tekra1"));
}

QString Recovery::FileName() const {
  return stem_.isEmpty() ? QString() : QDir(Folder()).filePath(stem_ + kCopy);
}

bool Recovery::Ready() {
  if (state_ != State::Unknown) return state_ == State::Ready;
  state_ = State::Unusable;
  const QString folder = Folder();
  if (auto why = OpenPrivateFolder(Local(folder), folder_)) {
    program_.Say().Error("Složku " + QDir::toNativeSeparators(folder).toStdString() +
                         " nelze použít pro záchranné kopie výkresu: " + *why + ".");
    return false;
  }
  // Named by the process and its start; a second program in the same
  // process (a test) takes the next free name.
  const QString base = QStringLiteral("%1-%2-%3")
                           .arg(kPrefix)
                           .arg(QCoreApplication::applicationPid())
                           .arg(QDateTime::currentMSecsSinceEpoch());
  for (int n = 0; n < 100 && lock_ < 0; ++n) {
    stem_ = n == 0 ? base : QStringLiteral("%1-%2").arg(base).arg(n);
    lock_ = CreateLockedFile(folder_, Local(stem_ + kLock));
    if (lock_ < 0 && errno != EEXIST) break;
  }
  if (lock_ < 0) {
    program_.Say().Error("Záchrannou kopii výkresu nelze zapsat do složky " +
                         QDir::toNativeSeparators(folder).toStdString() + ": " + ErrnoText(errno) +
                         ".");
    stem_.clear();
    return false;
  }
  state_ = State::Ready;
  return true;
}

void Recovery::Keep() {
  if (!Ready()) return;
  changeTimer_.stop();
  const QString copy = stem_ + kCopy;
  if (!program_.unsaved) {
    RemoveIn(folder_, copy);
    return;
  }
  // The drawing's file, for the question at the next start.
  const QString file = main_.CurrentFile();
  if (!noteWritten_ || file != noted_) {
    noteWritten_ = RewriteOpenFile(lock_, file.toStdString());
    noted_ = file;
  }
  // Written as a save writes: a failed write leaves the previous copy.
  const auto why = WriteFileInFolder(folder_, Local(copy), SerializeDrawing(program_.doc()));
  if (why && !failed_)
    program_.Say().Error("Výkres nelze uložit do souboru " + FileName().toStdString() + ": " +
                         *why + ".");
  failed_ = why.has_value();
}

void Recovery::CommandDone() {
  // The first change starts the wait; later ones go with it, so a copy is
  // never more than one wait behind the drawing.
  if (!changeTimer_.isActive()) changeTimer_.start();
}

Recovery::Offered Recovery::OfferCopy(const QString& stem) {
  const QString copy = stem + kCopy;
  // Held while asked: a program starting meanwhile does not offer it too.
  const int lock = LockFileInFolder(folder_, Local(stem + kLock), true);
  if (lock < 0) return Offered::Skipped;  // its program runs
  long long changed = 0;
  if (!IsOwnFileInFolder(folder_, Local(copy), &changed)) {
    ::close(lock);
    return Offered::Skipped;
  }
  const QString file = QString::fromStdString(ReadOpenFile(lock, kNoteLimit));
  const QString drawing =
      file.isEmpty() ? QStringLiteral("bez názvu") : QDir::toNativeSeparators(file);
  const QString question =
      QStringLiteral("Obnovit neuložený výkres %1 z %2?").arg(drawing, WhenText(changed));
  Offered result = Offered::Removed;
  if (program_.Say().YesNo(question.toStdString()) == Answer::Yes &&
      main_.OpenUnsaved(QDir(Folder()).filePath(copy), file)) {
    result = Offered::Opened;
    // The drawing is this program's now: its own copy holds it at once.
    Keep();
  }
  // Refused, opened, or of no use at the next start either: it goes.
  RemoveIn(folder_, copy);
  RemoveIn(folder_, stem + kLock);
  ::close(lock);
  return result;
}

bool Recovery::Offer() {
  if (!Ready()) return false;
  const QDir dir(Folder());
  const QDir::Filters filter = QDir::Files | QDir::Hidden | QDir::System;
  struct Left {
    QString stem;
    long long changed;
  };
  std::vector<Left> left;
  for (const QString& name : dir.entryList({kPrefix + QStringLiteral("*") + kCopy}, filter)) {
    const QString stem = name.chopped(kCopy.size());
    long long changed = 0;
    if (stem != stem_ && IsOwnFileInFolder(folder_, Local(name), &changed))
      left.push_back({stem, changed});
  }
  std::stable_sort(left.begin(), left.end(),
                   [](const Left& a, const Left& b) { return a.changed > b.changed; });
  bool opened = false;
  for (const Left& l : left)
    if (OfferCopy(l.stem) == Offered::Opened) {
      opened = true;
      break;
    }
  // Lock files of programs that ended without a copy to leave.
  for (const QString& name : dir.entryList({kPrefix + QStringLiteral("*") + kLock}, filter)) {
    const QString stem = name.chopped(kLock.size());
    if (stem == stem_ || dir.exists(stem + kCopy)) continue;
    const int lock = LockFileInFolder(folder_, Local(name), false);
    if (lock < 0) continue;
    RemoveIn(folder_, name);
    ::close(lock);
  }
  return opened;
}

void Recovery::Discard() {
  timer_.stop();
  changeTimer_.stop();
  if (state_ != State::Ready) return;
  RemoveIn(folder_, stem_ + kCopy);
  RemoveIn(folder_, stem_ + kLock);
}

}  // namespace tekra
