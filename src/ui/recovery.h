// The recovery copy of a drawing with unsaved changes: written soon after
// every change, now and then, and before every construction into the user's
// state folder, offered at the next start when the program did not end
// cleanly, removed at a clean exit.
//
// Every running program keeps a copy of its own, "neulozeny-PID-START.tkr",
// beside a lock file of the same name ending in ".lock" that it holds locked
// for as long as it runs and that notes the drawing's file. A copy whose lock
// nobody holds was left by a program that is no longer running: only such
// copies are offered, and a program removes no other program's live copy.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>

namespace tekra {

struct Program;
class MainWindow;

class Recovery : public QObject {
 public:
  // Keeps the copy every interval, within afterChange of a change, and
  // before every construction, while it lives.
  Recovery(Program& program, MainWindow& main, std::chrono::milliseconds interval,
           std::chrono::milliseconds afterChange = std::chrono::seconds(1));
  // Without Discard: an abnormal end, the copy stays for the next start.
  ~Recovery() override;

  // $XDG_STATE_HOME/tekra1, by default ~/.local/state/tekra1.
  static QString Folder();
  // This program's copy in that folder (named once the folder is in use).
  QString FileName() const;

  // Writes the drawing when it has unsaved changes; without any, the copy
  // is not needed and goes.
  void Keep();
  // A command ended: the copy follows it within afterChange.
  void CommandDone();
  // At start: the copies left by programs no longer running are offered,
  // newest first, until one is opened; "Ano" opens it as an unsaved drawing
  // of its file, "Ne" removes it. Tells whether one was opened.
  bool Offer();
  // A clean exit: the copy goes.
  void Discard();

 private:
  // Opens the folder and takes this program's lock, once; a folder that
  // cannot be used is said once and the program runs without a copy.
  bool Ready();
  // The question about the copy left as stem + ".tkr"; "Ne" removes it.
  enum class Offered { Skipped, Removed, Opened };
  Offered OfferCopy(const QString& stem);

  Program& program_;
  MainWindow& main_;
  QTimer timer_;
  QTimer changeTimer_;
  enum class State { Unknown, Ready, Unusable } state_ = State::Unknown;
  int folder_ = -1;
  int lock_ = -1;
  QString stem_;
  // The drawing's file last noted in the lock file.
  QString noted_;
  bool noteWritten_ = false;
  // A failed write is told once, until a write succeeds again.
  bool failed_ = false;
};

}  // namespace tekra
