// The recovery copy of a drawing with unsaved changes: written now and then
// and before every construction into the user's state folder, offered at the
// next start when the program did not end cleanly, removed at a clean exit.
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
  // Keeps the copy every interval (and before every construction) while it
  // lives.
  Recovery(Program& program, MainWindow& main, std::chrono::milliseconds interval);
  ~Recovery() override;

  // $XDG_STATE_HOME/tekra1, by default ~/.local/state/tekra1.
  static QString Folder();
  // The copy's file in that folder.
  static QString FileName();

  // Writes the drawing when it has unsaved changes; without any, the copy
  // is not needed and goes.
  void Keep();
  // At start: a copy left behind is offered; "Ano" opens it as an unsaved
  // drawing, "Ne" removes it. Tells whether it was opened.
  bool Offer();
  // A clean exit: the copy goes.
  void Discard();

 private:
  Program& program_;
  MainWindow& main_;
  QTimer timer_;
  // A failed write is told once, until a write succeeds again.
  bool failed_ = false;
};

}  // namespace tekra
