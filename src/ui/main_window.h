// "TEKRA1": the strip at the top of the screen with the menu bar and seven
// panels of buttons. It owns no geometry: its commands open the dialogs, act
// on the document, change the view and the mode. Its widgets mirror the
// command state of the program.
#pragma once

#include <QFileDialog>
#include <QKeyCombination>
#include <QMainWindow>
#include <QToolButton>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "program/main_commands.h"
#include "program/program.h"
#include "ui/window_host.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;

namespace tekra {

class DrawingWindow;
class CommandLineWindow;
class FormSet;
class RecentFiles;
struct LineRun;
class SpaceWindow;
class ObjectListWindow;

class MainWindow : public QMainWindow, public WindowHost {
  Q_OBJECT
 public:
  explicit MainWindow(Program& program);

  // The windows and the dialogs, created after the main window.
  void SetWindows(DrawingWindow* drawing, SpaceWindow* space);
  enum class DialogId { Bod, Kruznice, Primka, Prunik, Rovina, SklopOtoc, Usecka };
  void SetDialog(DialogId id, QDialog* dialog);
  QDialog* Dialog(DialogId id) const { return dialogs_[static_cast<std::size_t>(id)]; }

  // The button or the menu item of a control (one of them is null).
  QToolButton* Button(Control c) const;
  QAction* Action(Control c) const;

  QFileDialog* OpenFileDlg() const { return openDlg_; }
  QFileDialog* SaveFileDlg() const { return saveDlg_; }

  // File commands. Open asks first whether to save a drawing with unsaved
  // changes, as closing the window does. Save writes to the current file, or asks for one when the
  // drawing has none; SaveAs always asks, and the file written becomes the
  // current one. Both tell whether the drawing was written.
  void Open();
  bool Save();
  bool SaveAs();
  void Exit();
  // Opens a drawing named on the command line, as the open command does.
  void OpenFile(const QString& fileName);
  // Writes the drawing to this file, which becomes the current one, as a
  // save under that name does; tells whether it was written.
  bool SaveTo(const QString& fileName);
  // Opens a drawing as the open command does after its file dialog: a
  // drawing with unsaved changes is asked about first (a dropped file).
  void OpenAsked(const QString& fileName);
  // Opens a drawing that no file of the user's holds (the recovery copy):
  // it counts as unsaved, and its current file is drawingFile (which may
  // be empty). Tells whether it was read.
  bool OpenUnsaved(const QString& fileName, const QString& drawingFile = {});
  // "Naposledy otevřené": where the drawings opened and saved are listed;
  // without it the submenu stays empty and nothing is kept.
  void SetRecentFiles(RecentFiles* recent);
  // Called when the window closes with the program's clean end.
  std::function<void()> onClosed;
  // Called at the end of every command, after its windows are brought up
  // to date.
  std::function<void()> onCommandDone;
  // The file the drawing was last opened from or saved to; empty for a
  // drawing that has none.
  const QString& CurrentFile() const { return currentFile_; }

  // Brings what a command returned onto the windows.
  void Show(const ScreenWork& work);
  // "Seznam objektů": the object list, created when first shown.
  void ShowObjectList();
  ObjectListWindow* ObjectList() const { return objectList_; }
  // What the phase a step-by-step construction has just performed was, in
  // the menu bar's free space after the last menu; empty when nothing waits
  // for the step command.
  QLabel* StepLabel() const { return stepLabel_; }

  // The dialogs' form models, which the command line and "Spustit skript…"
  // play; without them no line is played.
  void SetForms(FormSet* forms) { forms_ = forms; }
  // "Příkazový řádek": the command line window, created when first shown.
  void ShowCommandLine();
  CommandLineWindow* CommandLine() const { return commandLine_; }
  // One line of a script run on the drawing as the script runs it, the
  // windows brought up to date as after the same command from the menus.
  // File names are relative to the drawing's folder (the current folder
  // for a drawing without a file).
  LineRun RunLine(const QString& line);
  // "Spustit skript…": a script file chosen and played on the drawing.
  void RunScript();
  // Plays a script file's lines on the drawing until one is refused (said
  // with its number) or the progress dialog is cancelled; everything the
  // script stored is taken back by one undo. Tells whether every line ran.
  bool RunScriptFile(const QString& fileName);
  QFileDialog* ScriptFileDlg() const { return scriptDlg_; }
  // How long a script runs before its progress is shown.
  int scriptProgressDelayMs = 500;

  // WindowHost
  Canvas& DrawingCanvas() override;
  Canvas& SpaceCanvas() override;
  void RepaintBoth() override;
  void ClickModeChanged() override;
  void CommandDone() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // The menus of the menu bar and the one submenu.
  enum class Menu {
    None,
    Bar,
    Soubor,
    Osy,
    Jednotka,
    Rezimy,
    Objekty,
    Operace,
    Upravy,
    Naposledy,
    Napoveda
  };
  // One command: its toolbar button and its menu item (either may be
  // missing), the item's menu (and the menu an item opens), a separator
  // before the item, the button's glyph and tooltip, the item's caption and
  // shortcut, whether the button stays down or the item carries a check
  // mark, the button's panel and column, and what both do.
  struct Command {
    Control button = Control::kCount;
    Control item = Control::kCount;
    Menu in = Menu::None;
    Menu opens = Menu::None;
    bool separator = false;
    const char* glyph = nullptr;
    const char* hint = nullptr;
    const char* caption = nullptr;
    QKeyCombination key = QKeyCombination::fromCombined(0);  // none
    bool toggle = false;
    int panel = -1;
    int column = -1;
    void (*run)(MainWindow&) = nullptr;
  };
  static std::span<const Command> Commands();

  void BuildToolbar();
  void BuildMenu(Menu menu, QWidget* parent);
  void BuildFileDialogs();
  void ShowStepText();
  QToolButton* AddButton(QWidget* panel, const Command& command);
  QAction* AddItem(QMenu* menu, const Command& command);
  void Sync(Control c);
  void SyncAll();
  void ShowDialog(DialogId id);
  void ShowDrawing();
  void Show3D();
  void Print();
  void Step();
  // A mode button pressed, a mode menu item chosen.
  void PressMode(Control button, DrawingMode mode);
  void ChooseMode(Control item, DrawingMode mode);
  bool WriteTo(const QString& fileName);
  // Reads a drawing as the open command does after its question; the error
  // message, or nothing. The windows show what was read.
  std::optional<std::string> ReadDrawing(const QString& fileName);
  // What the script player needs of the windows while the command line or
  // a script file plays on the drawing.
  class LineHost;
  // A line played; open and save lines as the file commands do them.
  std::optional<std::string> PlayLine(LineHost& host, const std::string& text,
                                      std::vector<std::string>& told);
  // "Chceš uložit výkres?": true when the program may go on (saved, or not
  // to be saved), false on "Storno" or a save that did not happen.
  bool AskToSave();
  // True when the drawing may be replaced: nothing unsaved, or the answer
  // to the question allows it.
  bool MayReplaceDrawing();
  void FillRecentMenu();
  // The drawing's file and whether it has unsaved changes, at the right end
  // of the menu bar.
  void BuildFileState();
  void ShowFileState();
  static constexpr int kFileNameRoom = 300;
  static constexpr int kFileStateMargin = 6;
  void OpenRecent(const QString& fileName);
  // A drawing dropped on one of the windows, opened once the drop is over.
  void OpenDropped(const QString& fileName);

  Program& program_;
  DrawingWindow* drawing_ = nullptr;
  SpaceWindow* space_ = nullptr;
  std::array<QDialog*, 7> dialogs_{};
  ObjectListWindow* objectList_ = nullptr;
  QLabel* stepLabel_ = nullptr;
  std::array<QToolButton*, kControlCount> buttons_{};
  std::array<QAction*, kControlCount> actions_{};
  QActionGroup* modeGroup_ = nullptr;
  QFileDialog* openDlg_ = nullptr;
  QFileDialog* saveDlg_ = nullptr;
  QString currentFile_;
  QLabel* fileState_ = nullptr;
  RecentFiles* recent_ = nullptr;
  FormSet* forms_ = nullptr;
  CommandLineWindow* commandLine_ = nullptr;
  QFileDialog* scriptDlg_ = nullptr;
  // "Konec" has asked already: the close that follows does not ask again.
  bool exitAnswered_ = false;
};

}  // namespace tekra
