// Start-up of the windowed program.
#pragma once

#include <memory>

#include <QString>

namespace tekra {

struct Program;
class MainWindow;
class DrawingWindow;
class SpaceWindow;
class QtMessages;
class DialogShell;

// All windows of one running program, created in the program's order: the
// main window, the seven dialogs, the drawing window, the 3D view.
class ProgramWindows {
 public:
  explicit ProgramWindows(Program& program);
  ~ProgramWindows();

  MainWindow& main() { return *main_; }
  DrawingWindow& drawing() { return *drawing_; }
  SpaceWindow& space() { return *space_; }

 private:
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<QtMessages> messages_;
  std::unique_ptr<DrawingWindow> drawing_;
  std::unique_ptr<SpaceWindow> space_;
};

// Settings every Qt start of the program needs before the application object.
void PrepareQtApplication();
// Czech standard buttons and dialogs, fonts; after the application object.
void SetUpQtApplication();

// Runs the program with its windows; argv may name one drawing to open.
int RunApplication(int argc, char** argv);

}  // namespace tekra
