// Start-up of the windowed program.
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>

#include "program/form_model.h"

namespace tekra {

struct Program;
class MainWindow;
class DrawingWindow;
class SpaceWindow;
class QtMessages;
class DialogShell;
class Recovery;
class RecentFiles;

// All windows of one running program, created in the program's order: the
// main window, the seven dialogs, the drawing window, the 3D view.
class ProgramWindows {
 public:
  explicit ProgramWindows(Program& program);
  ~ProgramWindows();

  MainWindow& main() { return *main_; }
  DrawingWindow& drawing() { return *drawing_; }
  SpaceWindow& space() { return *space_; }
  // The dialogs' form models, which the dialogs show and a script line
  // typed into the main window plays.
  FormSet& forms() { return *forms_; }

 private:
  // Made before the dialogs that show them, gone after them.
  std::unique_ptr<FormSet> forms_;
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<QtMessages> messages_;
  std::unique_ptr<DrawingWindow> drawing_;
  std::unique_ptr<SpaceWindow> space_;
};

// The program as the user runs it: its windows, the recovery copy of an
// unsaved drawing and the list of recent drawings, both in the user's
// folders. Tests and scripts use ProgramWindows alone, which leave those
// folders alone. A session destroyed without the main window closed is an
// abnormal end: the recovery copy stays for the next start.
class ProgramSession {
 public:
  explicit ProgramSession(Program& program,
                          std::chrono::milliseconds autosave = std::chrono::seconds(60));
  ~ProgramSession();

  ProgramWindows& windows() { return *windows_; }
  MainWindow& main();
  Recovery& recovery() { return *recovery_; }

  // Shows the windows, offers a recovery copy left behind and opens the
  // drawing the command line names, if any (after the question about an
  // unsaved drawing, should the copy have been opened).
  void Start(const QStringList& arguments);

 private:
  std::unique_ptr<ProgramWindows> windows_;
  std::unique_ptr<RecentFiles> recent_;
  std::unique_ptr<Recovery> recovery_;
};

// Settings every Qt start of the program needs before the application object.
void PrepareQtApplication();
// Czech standard buttons and dialogs, fonts; after the application object.
void SetUpQtApplication();

// Runs the program with its windows; argv may name one drawing to open.
int RunApplication(int argc, char** argv);

}  // namespace tekra
