/*
 * Builds the main window's strip, with seven framed panels of buttons and the menu bar, both
 * generated from the one Commands() table, and two labels in the menu bar: the file state in its
 * corner and the waiting step's text after the menus. Each command that has a run function is
 * connected to a handler that runs it inside a CommandScope, checks the program's rules and then
 * calls CommandDone, which refreshes the object list, the file state and the step text. The
 * program's command state calls Sync whenever a control changes, and Sync mirrors enabled state,
 * pressed buttons, check marks and the axes caption onto the widgets. The file commands share
 * currentFile_, program_.unsaved and the recent list, and first give up a pending placement.
 * SetWindows has to be called before any command that repaints, since drawing_ and space_ start
 * null.
 */
#include "ui/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "constructions/step_texts.h"
#include "document/drawing_file.h"
#include "program/commit.h"
#include "program/problems.h"
#include "program/step_command.h"
#include "ui/dropped_drawing.h"
#include "ui/fonts.h"
#include "ui/printing.h"
#include "ui/recent_files.h"
#include "ui/windows/drawing_window.h"
#include "ui/windows/object_list_window.h"
#include "ui/windows/space_window.h"

namespace tekra {

namespace {

// A raised frame 41 pixels high along the top of the strip, starting at x.
QFrame* Panel(QWidget* parent, int x, int width) {
  auto* panel = new QFrame(parent);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setGeometry(x, 0, width, 41);
  return panel;
}

// Buttons of 25 pixels every 24 pixels, 8 pixels inside their panel's
// edges; neighbouring panels share their border column.
constexpr int kPanelCount = 7;
// Buttons are 25 wide but placed every 24, so neighbours overlap by one border column: column 0
// starts at 8, column 2 at 56.
constexpr int ColumnX(int column) {
  return 8 + 24 * column;
}
// For 3 buttons: 8 + 72 + 9 = 89; the last button covers 56..80, leaving 8 pixels up to the
// panel's edge.
constexpr int PanelWidth(int buttons) {
  return ColumnX(buttons) + 9;
}

QString Text(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// Built from data and size, so the control's name needs no terminating null.
QString ObjectName(Control c) {
  return QString::fromUtf8(ControlName(c).data(), qsizetype(ControlName(c).size()));
}

}  // namespace

MainWindow::MainWindow(Program& program)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      program_(program) {
  setWindowTitle(QStringLiteral("TEKRA1"));
  setWindowIcon(QIcon(QStringLiteral(":/glyphs/icon.svg")));
  setFont(DialogFont());
  // Takes the program's document before any widget exists, so that SyncAll below reads state for
  // this document.
  ResetDocument(program_.doc());

  auto* client = new QWidget(this);
  client->setFixedSize(792, 48);
  setCentralWidget(client);
  // The toolbar and the menus come first: they fill buttons_ and actions_, which the connecting
  // loop below reads through Button and Action.
  BuildToolbar();
  menuBar()->setNativeMenuBar(false);
  BuildMenu(Menu::Bar, menuBar());
  BuildFileState();
  // A child of the menu bar that is transparent to the mouse, so clicks over it still reach the
  // bar; hidden until a step waits.
  stepLabel_ = new QLabel(menuBar());
  stepLabel_->setObjectName(QStringLiteral("KrokLbl"));
  stepLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
  stepLabel_->hide();
  for (const Command& command : Commands()) {
    if (!command.run) continue;
    const auto run = command.run;
    // Every command ends with its commit and the program's rules checked
    // (in a checking build).
    const auto handler = [this, run] {
      {
        // The inner block closes the scope, and with it the command's commit, before the rules are
        // checked.
        const CommandScope command(program_);
        run(*this);
      }
      CheckAfterCommand(program_);
      CommandDone();
    };
    // A command with both a button and an item gets the same handler on both.
    if (QToolButton* b = Button(command.button)) connect(b, &QToolButton::clicked, this, handler);
    if (QAction* a = Action(command.item)) connect(a, &QAction::triggered, this, handler);
  }
  BuildFileDialogs();
  // The submenu is refilled each time it opens, so it always lists the files as they are at that
  // moment.
  if (QMenu* recent = Action(Control::NaposledyOtevrene)->menu())
    connect(recent, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
  setAcceptDrops(true);

  // Registered before SyncAll, so every later change of a control's state reaches its widgets as
  // well.
  program_.commands.onChange = [this](Control c) { Sync(c); };
  SyncAll();
  // The window takes its contents' size and cannot be resized.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  move(0, 0);
}

QToolButton* MainWindow::AddButton(QWidget* panel, const Command& command) {
  auto* b = new QToolButton(panel);
  b->setObjectName(ObjectName(command.button));
  b->setGeometry(ColumnX(command.column), 8, 25, 25);
  b->setIcon(QIcon(QStringLiteral(":/glyphs/%1.svg").arg(QLatin1String(command.glyph))));
  b->setIconSize(QSize(20, 20));
  b->setToolTip(Text(command.hint));
  b->setCheckable(command.toggle);
  b->setAutoRaise(false);
  b->setFocusPolicy(Qt::NoFocus);
  // Stored by control, where Button and Sync look it up.
  buttons_[static_cast<std::size_t>(command.button)] = b;
  return b;
}

// Panels are laid out left to right; within each, the buttons follow their column, and the panel's
// width follows their count.
void MainWindow::BuildToolbar() {
  int x = 0;
  for (int panel = 0; panel < kPanelCount; ++panel) {
    std::vector<const Command*> row;
    for (const Command& command : Commands())
      if (command.button != Control::kCount && command.panel == panel) row.push_back(&command);
    std::sort(row.begin(), row.end(),
              [](const Command* a, const Command* b) { return a->column < b->column; });
    const int width = PanelWidth(int(row.size()));
    QFrame* frame = Panel(centralWidget(), x, width);
    for (const Command* command : row) AddButton(frame, *command);
    // One pixel less than the width, so the next panel starts on this panel's last column and the
    // two share their border; a panel 89 wide at 0 is followed by one at 88.
    x += width - 1;
  }
}

void MainWindow::BuildFileState() {
  // At the right end of the menu bar, which the menus leave free: the
  // toolbar's buttons leave too little room for a file's name.
  fileState_ = new QLabel(menuBar());
  fileState_->setObjectName(QStringLiteral("SouborLabel"));
  fileState_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  fileState_->setContentsMargins(0, 0, kFileStateMargin, 0);
  ShowFileState();
}

void MainWindow::ShowFileState() {
  // Called from CommandDone too, which may run before the label exists.
  if (!fileState_) return;
  // As wide as its text needs; a long name is shortened in its middle.
  const QFontMetrics metrics(fileState_->font());
  const QString name =
      currentFile_.isEmpty() ? QStringLiteral("bez názvu") : QFileInfo(currentFile_).fileName();
  // The name is cut to at most kFileNameRoom pixels before the unsaved mark is added, so the mark
  // itself is never elided.
  QString text = metrics.elidedText(name, Qt::ElideMiddle, kFileNameRoom);
  if (program_.unsaved) text += QStringLiteral(" – neuloženo");
  fileState_->setText(text);
  fileState_->setToolTip(currentFile_.isEmpty() ? name : QDir::toNativeSeparators(currentFile_));
  // The margin set as the label's right contents margin is added back, so the text is not cut.
  fileState_->setFixedWidth(metrics.horizontalAdvance(text) + kFileStateMargin);
  // The bar places its corner anew only when the corner is set.
  menuBar()->setCornerWidget(fileState_, Qt::TopRightCorner);
  // While a playback waits, its step's text needs the whole free part of the
  // bar; the file comes back when the playback ends.
  fileState_->setVisible(WaitingStepText(program_.step).empty());
}

QAction* MainWindow::AddItem(QMenu* menu, const Command& command) {
  QAction* a = menu->addAction(Text(command.caption));
  a->setObjectName(ObjectName(command.item));
  // No shortcut when the key combination is zero; the application-wide context lets a shortcut
  // work while one of the other windows is active.
  a->setShortcut(command.key.toCombined() != 0 ? QKeySequence(command.key) : QKeySequence());
  a->setShortcutContext(Qt::ApplicationShortcut);
  actions_[static_cast<std::size_t>(command.item)] = a;
  if (command.toggle) {
    // The modes: one check mark among them.
    a->setCheckable(true);
    if (!modeGroup_) modeGroup_ = new QActionGroup(this);
    modeGroup_->addAction(a);
  }
  return a;
}

// Recursive: at Menu::Bar the parent is the QMenuBar, so qobject_cast yields null and no separator
// is added there. Items appear in the order of the table.
void MainWindow::BuildMenu(Menu menu, QWidget* parent) {
  for (const Command& command : Commands()) {
    if (command.in != menu || command.item == Control::kCount) continue;
    auto* into = qobject_cast<QMenu*>(parent);
    if (command.separator && into) into->addSeparator();
    if (command.opens == Menu::None) {
      AddItem(into, command);
      continue;
    }
    QMenu* sub = into ? into->addMenu(Text(command.caption))
                      : static_cast<QMenuBar*>(parent)->addMenu(Text(command.caption));
    // The submenu's own action is stored for its control, so Action finds the submenu (the recent
    // files menu is reached this way).
    actions_[static_cast<std::size_t>(command.item)] = sub->menuAction();
    BuildMenu(command.opens, sub);
  }
}

// Each dialog is made once and kept; the directory set after every accepted choice is where it
// opens next time.
void MainWindow::BuildFileDialogs() {
  const QStringList filters = {QStringLiteral("Soubory typu (*.tkr)"), QStringLiteral("(*.*) (*)")};
  const auto make = [&](const QString& title, QFileDialog::AcceptMode mode) {
    auto* d = new QFileDialog(this, title);
    d->setOption(QFileDialog::DontUseNativeDialog);
    d->setAcceptMode(mode);
    d->setDefaultSuffix(QStringLiteral("tkr"));
    d->setNameFilters(filters);
    d->setModal(true);
    // The program's own dialogs say "Storno", and so do its file dialogs.
    d->setLabelText(QFileDialog::Reject, QStringLiteral("Storno"));
    return d;
  };
  openDlg_ = make(QStringLiteral("Otevři soubor"), QFileDialog::AcceptOpen);
  openDlg_->setFileMode(QFileDialog::ExistingFile);
  saveDlg_ = make(QStringLiteral("Ulož soubor"), QFileDialog::AcceptSave);
  saveDlg_->setFileMode(QFileDialog::AnyFile);
  scriptDlg_ = make(QStringLiteral("Spusť skript"), QFileDialog::AcceptOpen);
  scriptDlg_->setObjectName(QStringLiteral("SkriptDlg"));
  scriptDlg_->setDefaultSuffix(QStringLiteral("txt"));
  scriptDlg_->setNameFilters({QStringLiteral("Skripty (*.txt)"), QStringLiteral("(*.*) (*)")});
  scriptDlg_->setFileMode(QFileDialog::ExistingFile);
}

// Control::kCount stands for "no button" or "no item" and yields null.
QToolButton* MainWindow::Button(Control c) const {
  return c == Control::kCount ? nullptr : buttons_[static_cast<std::size_t>(c)];
}
QAction* MainWindow::Action(Control c) const {
  return c == Control::kCount ? nullptr : actions_[static_cast<std::size_t>(c)];
}

void MainWindow::Sync(Control c) {
  const CommandState& s = program_.commands;
  // The enabled state covers the button and the item alike.
  const bool on = s.IsEnabled(c);
  if (QToolButton* b = Button(c)) {
    b->setEnabled(on);
    if (b->isCheckable()) {
      bool down = false;
      switch (c) {
        case Control::OsySpeedBtn:
          down = s.AxesShown();
          break;
        case Control::BezosSpeedBtn:
          down = !s.AxesShown();
          break;
        case Control::NormalSpeedBtn:
          down = s.Mode() == DrawingMode::Normal;
          break;
        case Control::SklopeniSpeedBtn:
          down = s.Mode() == DrawingMode::Fold;
          break;
        case Control::OtoceniSpeedBtn:
          down = s.Mode() == DrawingMode::Rotation;
          break;
        case Control::KonstrSpeedBtn:
          down = s.Mode() == DrawingMode::Construction;
          break;
        default:
          break;
      }
      const QSignalBlocker block(b);  // putting a button down runs no command
      b->setChecked(down);
    }
  }
  if (QAction* a = Action(c)) {
    a->setEnabled(on);
    if (a->isCheckable()) {
      // Only the mode items are checkable; any checkable item other than Normal, Sklopeni and
      // Otoceni is taken as the construction item.
      const DrawingMode m = c == Control::Normal     ? DrawingMode::Normal
                            : c == Control::Sklopeni ? DrawingMode::Fold
                            : c == Control::Otoceni  ? DrawingMode::Rotation
                                                     : DrawingMode::Construction;
      const QSignalBlocker block(a);
      a->setChecked(s.CheckedModeItem() == m);
    }
    // The axes item's caption changes with the state, so it is reset on each sync.
    if (c == Control::Osy) {
      const auto caption = s.OsyCaption();
      a->setText(QString::fromUtf8(caption.data(), qsizetype(caption.size())));
    }
  }
}

void MainWindow::SyncAll() {
  for (int i = 0; i < kControlCount; ++i) Sync(static_cast<Control>(i));
}

void MainWindow::SetWindows(DrawingWindow* drawing, SpaceWindow* space) {
  drawing_ = drawing;
  space_ = space;
  drawing_->onPointPlaced = [this] { RepaintBoth(); };
  drawing_->onDrawingDropped = [this](const QString& file) { OpenDropped(file); };
  // A change of view runs the same rule check as a command, but outside a CommandScope.
  drawing_->onViewChanged = [this](const ScreenWork& work) {
    Show(work);
    CheckAfterCommand(program_);
  };
}

void MainWindow::SetDialog(DialogId id, QDialog* dialog) {
  dialogs_[static_cast<std::size_t>(id)] = dialog;
}

void MainWindow::ShowDialog(DialogId id) {
  // A pending placement is given up before the modal dialog opens; an id with no dialog set shows
  // nothing.
  Show(GiveUpPlacement(program_));
  if (QDialog* d = dialogs_[static_cast<std::size_t>(id)]) d->exec();
}

void MainWindow::ShowDrawing() {
  drawing_->show();
  drawing_->raise();
  drawing_->activateWindow();
}

void MainWindow::Show3D() {
  space_->show();
  space_->raise();
  space_->activateWindow();
}

Canvas& MainWindow::DrawingCanvas() {
  return drawing_->canvas();
}
Canvas& MainWindow::SpaceCanvas() {
  return space_->canvas();
}

// Ends with CommandDone, so every repaint also refreshes the list, the file state and the step
// text, and calls onCommandDone.
void MainWindow::RepaintBoth() {
  drawing_->Repaint();
  space_->Repaint();
  CommandDone();
}

void MainWindow::CommandDone() {
  // A hidden list is left as it is; ShowObjectList refreshes it when it is shown.
  if (objectList_ && objectList_->isVisible()) objectList_->Refresh();
  // The file state comes before the step text: it settles whether the corner widget is visible,
  // which ShowStepText measures against.
  ShowFileState();
  ShowStepText();
  if (onCommandDone) onCommandDone();
}

void MainWindow::ShowStepText() {
  const QString text = QString::fromStdString(WaitingStepText(program_.step));
  stepLabel_->setToolTip(text);
  if (text.isEmpty()) {
    stepLabel_->clear();
    stepLabel_->hide();
    return;
  }
  // From a little after the last menu to the bar's right end, or to what
  // the bar holds in its corner; a text too long for that ends in "…".
  QMenuBar* bar = menuBar();
  int left = 0;
  for (QAction* a : bar->actions()) left = std::max(left, bar->actionGeometry(a).right() + 1);
  // If the rightmost menu ends at 300, the text starts at 317; on a bar 792 wide it runs to 788,
  // or to 596 when a visible corner starts at 600.
  left += 16;
  int right = bar->width() - 4;
  if (QWidget* corner = bar->cornerWidget(Qt::TopRightCorner); corner && corner->isVisible())
    right = std::min(right, corner->x() - 4);
  const int width = std::max(0, right - left);
  stepLabel_->setGeometry(left, 0, width, bar->height());
  stepLabel_->setText(stepLabel_->fontMetrics().elidedText(text, Qt::ElideRight, width));
  stepLabel_->show();
}

void MainWindow::ShowObjectList() {
  // Made on first use with this window as parent; its callback repaints both windows.
  if (!objectList_)
    objectList_ = new ObjectListWindow(
        program_, [this] { RepaintBoth(); }, this);
  objectList_->Refresh();
  objectList_->show();
  objectList_->raise();
}

void MainWindow::ClickModeChanged() {
  drawing_->UpdateCursor();
}

void MainWindow::Show(const ScreenWork& work) {
  ShowWork(*this, program_, work);
}

void MainWindow::Open() {
  Show(GiveUpPlacement(program_));
  // The save question comes before the file dialog, so "Storno" leaves before anything is chosen.
  if (!MayReplaceDrawing()) return;
  if (openDlg_->exec() != QDialog::Accepted || openDlg_->selectedFiles().isEmpty()) return;
  const QString file = openDlg_->selectedFiles().first();
  openDlg_->setDirectory(QFileInfo(file).absolutePath());
  OpenFile(file);
}

void MainWindow::OpenFile(const QString& fileName) {
  // Errors are only told: ReadDrawing has already updated the current file and the windows.
  if (const auto error = ReadDrawing(fileName)) program_.Say().Error(*error);
}

std::optional<std::string> MainWindow::ReadDrawing(const QString& fileName) {
  const auto error = OpenDrawing(program_, fileName.toStdString());
  // A file that was refused left an empty drawing behind, which is not that
  // file's drawing: saving it must not overwrite the file.
  currentFile_ = error ? QString() : QFileInfo(fileName).absoluteFilePath();
  // Only a drawing that was read goes into the recent list; the windows are repainted either way.
  if (!error && recent_) recent_->Add(currentFile_);
  RepaintBoth();
  return error;
}

void MainWindow::OpenAsked(const QString& fileName) {
  Show(GiveUpPlacement(program_));
  if (MayReplaceDrawing()) OpenFile(fileName);
}

bool MainWindow::OpenUnsaved(const QString& fileName, const QString& drawingFile) {
  // Asks nothing about unsaved changes and does not touch the recent list.
  Show(GiveUpPlacement(program_));
  const auto error = OpenDrawing(program_, fileName.toStdString());
  currentFile_ = error || drawingFile.isEmpty() ? QString() : drawingFile;
  // A drawing that was read counts as unsaved, so a save or a close asks about it.
  program_.unsaved = !error;
  RepaintBoth();
  if (error) program_.Say().Error(*error);
  return !error;
}

void MainWindow::SetRecentFiles(RecentFiles* recent) {
  recent_ = recent;
}

void MainWindow::FillRecentMenu() {
  QMenu* menu = Action(Control::NaposledyOtevrene)->menu();
  menu->clear();
  const QStringList files = recent_ ? recent_->Files() : QStringList();
  for (int i = 0; i < files.size(); ++i) {
    const QString file = files[i];
    QString caption = QDir::toNativeSeparators(file);
    // Ampersands are doubled so a path shows them as they are; single ones would mark
    // accelerators. The numbers 1, 2, … are the accelerators.
    caption.replace('&', QStringLiteral("&&"));
    QAction* a = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(caption));
    a->setData(file);
    // Opening from this menu is followed by the same rule check as a command.
    connect(a, &QAction::triggered, this, [this, file] {
      OpenRecent(file);
      CheckAfterCommand(program_);
    });
  }
  // An empty list leaves one disabled placeholder, so the submenu is never blank.
  if (files.isEmpty()) menu->addAction(QStringLiteral("(žádný výkres)"))->setEnabled(false);
}

void MainWindow::OpenRecent(const QString& fileName) {
  const QFileInfo info(fileName);
  if (!info.isFile()) {
    // Something else now stands at its name (a FIFO, a folder): said as it
    // is, not as a missing file.
    const bool exists = info.exists();
    // A name that is no longer a file is taken off the list before the message is given.
    if (recent_) recent_->Remove(fileName);
    program_.Say().Error("Soubor " + QDir::toNativeSeparators(fileName).toStdString() +
                         (exists ? " není obyčejný soubor." : " už neexistuje."));
    return;
  }
  OpenAsked(fileName);
}

void MainWindow::OpenDropped(const QString& fileName) {
  // The drop ends before any question is asked: the program that dragged
  // the file does not wait for the answer.
  QTimer::singleShot(0, this, [this, fileName] {
    OpenAsked(fileName);
    CheckAfterCommand(program_);
  });
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  // The drag is accepted only when a drawing's file can be taken from the data.
  if (!DroppedDrawing(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QString file = DroppedDrawing(event->mimeData());
  if (file.isEmpty()) return;
  event->acceptProposedAction();
  OpenDropped(file);
}

bool MainWindow::Save() {
  Show(GiveUpPlacement(program_));
  // SaveAs gives up the placement again; that second call is harmless.
  if (currentFile_.isEmpty()) return SaveAs();
  const bool written = WriteTo(currentFile_);
  // Shown again so that the unsaved mark follows the state after the write, failed or not.
  ShowFileState();
  return written;
}

bool MainWindow::SaveAs() {
  Show(GiveUpPlacement(program_));
  // The dialog opens in the current file's folder with its name chosen.
  if (!currentFile_.isEmpty()) {
    saveDlg_->setDirectory(QFileInfo(currentFile_).absolutePath());
    saveDlg_->selectFile(QFileInfo(currentFile_).fileName());
  }
  if (saveDlg_->exec() != QDialog::Accepted || saveDlg_->selectedFiles().isEmpty()) return false;
  const QString file = saveDlg_->selectedFiles().first();
  saveDlg_->setDirectory(QFileInfo(file).absolutePath());
  // A failed write leaves the current file as it was.
  if (!WriteTo(file)) return false;
  currentFile_ = QFileInfo(file).absoluteFilePath();
  ShowFileState();
  return true;
}

bool MainWindow::SaveTo(const QString& fileName) {
  Show(GiveUpPlacement(program_));
  if (!WriteTo(fileName)) return false;
  currentFile_ = QFileInfo(fileName).absoluteFilePath();
  ShowFileState();
  return true;
}

bool MainWindow::WriteTo(const QString& fileName) {
  // On error the message is told and nothing else changes; the recent list grows only on success.
  if (auto error = SaveDrawing(program_, fileName.toStdString())) {
    program_.Say().Error(*error);
    return false;
  }
  if (recent_) recent_->Add(fileName);
  return true;
}

bool MainWindow::AskToSave() {
  switch (program_.Say().Question("Chceš uložit výkres?")) {
    // The answer is Save's result, so "Ano" followed by a cancelled file dialog counts as
    // "Storno".
    case Answer::Yes:
      // The program goes on once the drawing is safe; a cancelled or failed
      // save keeps things as they are.
      return Save();
    case Answer::No:
      return true;
    case Answer::Cancel:
      break;
  }
  return false;
}

bool MainWindow::MayReplaceDrawing() {
  return !program_.unsaved || AskToSave();
}

void MainWindow::Exit() {
  // "Konec" asks whether anything is unsaved or not.
  if (!AskToSave()) return;
  // Set only around close(), which calls closeEvent before it returns; reset afterwards, so any
  // later close asks again.
  exitAnswered_ = true;
  close();
  exitAnswered_ = false;
}

void MainWindow::Print() {
  PrintDrawing(program_, this);
}

void MainWindow::Step() {
  Show(StepCommand(program_));
}

void MainWindow::PressMode(Control button, DrawingMode mode) {
  ModeButtonPressed(program_, mode);
  // Only the pressed control is synced here; other widgets follow through the command state's
  // change callback.
  Sync(button);
}

void MainWindow::ChooseMode(Control item, DrawingMode mode) {
  ModeMenuChosen(program_, mode);
  Sync(item);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing the main window ends the program; unsaved changes are asked
  // about first, unless "Konec" has just done so.
  if (!exitAnswered_ && program_.unsaved && !AskToSave()) {
    event->ignore();
    return;
  }
  event->accept();
  // onClosed runs before the application is told to quit.
  if (onClosed) onClosed();
  QApplication::quit();
}

}  // namespace tekra
