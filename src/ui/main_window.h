// "TEKRA1": the strip at the top of the screen with the menu bar and seven
// panels of buttons. It owns no geometry: its commands open the dialogs, act
// on the document, change the view and the mode. Its widgets mirror the
// command state of the program.
#pragma once

#include <QFileDialog>
#include <QMainWindow>
#include <QToolButton>
#include <array>

#include "program/main_commands.h"
#include "program/program.h"

class QAction;
class QMenu;

namespace tekra {

class DrawingWindow;
class SpaceWindow;

class MainWindow : public QMainWindow, public WindowHost {
  Q_OBJECT
 public:
  explicit MainWindow(Program& program);

  // The windows and the dialogs, created after the main window.
  void SetWindows(DrawingWindow* drawing, SpaceWindow* space);
  enum class DialogId { Bod, Kruznice, Primka, Prunik, Rovina, SklopOtoc, Usecka };
  void SetDialog(DialogId id, QDialog* dialog);

  // The button or the menu item of a control (one of them is null).
  QToolButton* Button(Control c) const;
  QAction* Action(Control c) const;

  QFileDialog* OpenFileDlg() const { return openDlg_; }
  QFileDialog* SaveFileDlg() const { return saveDlg_; }

  // File commands. Save writes to the current file, or asks for one when the
  // drawing has none; SaveAs always asks, and the file written becomes the
  // current one. Both tell whether the drawing was written.
  void Open();
  bool Save();
  bool SaveAs();
  void Exit();
  // Opens a drawing named on the command line, as the open command does.
  void OpenFile(const QString& fileName);
  // The file the drawing was last opened from or saved to; empty for a
  // drawing that has none.
  const QString& CurrentFile() const { return currentFile_; }

  // WindowHost
  Canvas& DrawingCanvas() override;
  Canvas& SpaceCanvas() override;
  void RepaintBoth() override;
  void ClickModeChanged() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildToolbar();
  void BuildMenus();
  void BuildFileDialogs();
  QToolButton* AddButton(QWidget* panel, Control c, int x, const char* glyph, const QString& hint,
                         bool toggle);
  QAction* AddItem(QMenu* menu, Control c, const QString& caption, const QKeySequence& key = {});
  void Connect(Control c, void (MainWindow::*handler)());
  void Connect(Control c, std::function<void()> handler);
  void Sync(Control c);
  void SyncAll();
  void ShowDialog(DialogId id);
  void ShowDrawing();
  void Show3D();
  void Print();
  void Step();
  bool WriteTo(const QString& fileName);

  Program& program_;
  DrawingWindow* drawing_ = nullptr;
  SpaceWindow* space_ = nullptr;
  std::array<QDialog*, 7> dialogs_{};
  std::array<QToolButton*, kControlCount> buttons_{};
  std::array<QAction*, kControlCount> actions_{};
  QFileDialog* openDlg_ = nullptr;
  QFileDialog* saveDlg_ = nullptr;
  QString currentFile_;
};

}  // namespace tekra
