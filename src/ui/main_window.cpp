#include "ui/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>

#include "document/drawing_file.h"
#include "program/problems.h"
#include "program/step_command.h"
#include "ui/fonts.h"
#include "ui/printing.h"
#include "ui/windows/drawing_window.h"
#include "ui/windows/space_window.h"

namespace tekra {

namespace {

QFrame* Panel(QWidget* parent, int x, int width) {
  auto* panel = new QFrame(parent);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setGeometry(x, 0, width, 41);
  return panel;
}

constexpr int kColumns[] = {8, 32, 56, 80, 104, 128};

}  // namespace

MainWindow::MainWindow(Program& program)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      program_(program) {
  setWindowTitle(QStringLiteral("TEKRA1"));
  setWindowIcon(QIcon(QStringLiteral(":/glyphs/icon.svg")));
  setFont(DialogFont());
  ResetDocument(program_.doc());

  auto* client = new QWidget(this);
  client->setFixedSize(792, 48);
  setCentralWidget(client);
  BuildToolbar();
  BuildMenus();
  BuildFileDialogs();

  program_.commands.onChange = [this](Control c) { Sync(c); };
  SyncAll();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  move(0, 0);
}

QToolButton* MainWindow::AddButton(QWidget* panel, Control c, int x, const char* glyph,
                                   const QString& hint, bool toggle) {
  auto* b = new QToolButton(panel);
  b->setObjectName(QString::fromUtf8(ControlName(c).data(), qsizetype(ControlName(c).size())));
  b->setGeometry(x, 8, 25, 25);
  b->setIcon(QIcon(QStringLiteral(":/glyphs/%1.svg").arg(QLatin1String(glyph))));
  b->setIconSize(QSize(20, 20));
  b->setToolTip(hint);
  b->setCheckable(toggle);
  b->setAutoRaise(false);
  b->setFocusPolicy(Qt::NoFocus);
  buttons_[static_cast<std::size_t>(c)] = b;
  return b;
}

void MainWindow::BuildToolbar() {
  QWidget* client = centralWidget();
  QFrame* p1 = Panel(client, 0, 89);
  AddButton(p1, Control::OpenBitBtn, 8, "open", QStringLiteral("Otevřít"), false);
  AddButton(p1, Control::SaveBitBtn, 32, "save", QStringLiteral("Uložit"), false);
  AddButton(p1, Control::TiskBitBtn, 56, "print", QStringLiteral("Tisk"), false);

  QFrame* p4 = Panel(client, 88, 65);
  AddButton(p4, Control::VykresBitBtn, 8, "drawing", QStringLiteral("Výkres"), false);
  AddButton(p4, Control::Vykres3DSpeedBtn, 32, "space", QStringLiteral("Výkres 3D "), false);

  QFrame* p5 = Panel(client, 152, 161);
  AddButton(p5, Control::OsySpeedBtn, kColumns[0], "axes", QStringLiteral("Osy"), true);
  AddButton(p5, Control::BezosSpeedBtn, kColumns[1], "noaxes", QStringLiteral("Bez os"), true);
  AddButton(p5, Control::JinyStredBitBtn, kColumns[2], "othercentre", QStringLiteral("Jiný střed"),
            false);
  AddButton(p5, Control::ZaklStredBitBtn, kColumns[3], "basecentre",
            QStringLiteral("Základní střed"), false);
  AddButton(p5, Control::ZvetsitBitBtn, kColumns[4], "zoomin", QStringLiteral("Zvětšit jednotku"),
            false);
  AddButton(p5, Control::ZmensitBitBtn, kColumns[5], "zoomout", QStringLiteral("Zmenšit jednotku"),
            false);

  QFrame* p6 = Panel(client, 312, 113);
  AddButton(p6, Control::NormalSpeedBtn, kColumns[0], "normal", QStringLiteral("Režim normální"),
            true);
  AddButton(p6, Control::SklopeniSpeedBtn, kColumns[1], "fold", QStringLiteral("Režim sklopení"),
            true);
  AddButton(p6, Control::OtoceniSpeedBtn, kColumns[2], "rotate", QStringLiteral("Režim otočení"),
            true);
  AddButton(p6, Control::KonstrSpeedBtn, kColumns[3], "construction",
            QStringLiteral("Režim konstrukční"), true);

  QFrame* p2 = Panel(client, 424, 161);
  AddButton(p2, Control::BodBitBtn, kColumns[0], "point", QStringLiteral("Bod"), false);
  AddButton(p2, Control::UseckaBitBtn, kColumns[1], "segment", QStringLiteral("Úsečka"), false);
  AddButton(p2, Control::PrimkaBitBtn, kColumns[2], "line", QStringLiteral("Přímka"), false);
  AddButton(p2, Control::RovinaBitBtn, kColumns[3], "plane", QStringLiteral("Rovina"), false);
  AddButton(p2, Control::KruzniceBitBtn, 104, "circle", QStringLiteral("Kružnice"), false);
  AddButton(p2, Control::PrunikBitBtn, 128, "intersection", QStringLiteral("Průnik"), false);

  QFrame* p7 = Panel(client, 584, 65);
  AddButton(p7, Control::SklopOtocSpeedBtn, kColumns[0], "foldrotate",
            QStringLiteral("Sklopení nebo otočení"), false);
  AddButton(p7, Control::KrokSpeedBtn, kColumns[1], "step", QStringLiteral("Krokuj"), false);

  QFrame* p3 = Panel(client, 648, 89);
  AddButton(p3, Control::SmazPoslSpeedBtn, kColumns[0], "undo",
            QStringLiteral("Smaž poslední akci"), false);
  AddButton(p3, Control::SmazKonstrSpeedBtn, kColumns[1], "deleteconstruction",
            QStringLiteral("Smaž pomocnou konstrukci"), false);
  AddButton(p3, Control::SmazVseBitBtn, kColumns[2], "deleteall", QStringLiteral("Smaž vše"),
            false);

  Connect(Control::OpenBitBtn, &MainWindow::Open);
  Connect(Control::SaveBitBtn, [this] { Save(); });
  Connect(Control::TiskBitBtn, &MainWindow::Print);
  Connect(Control::VykresBitBtn, &MainWindow::ShowDrawing);
  Connect(Control::Vykres3DSpeedBtn, &MainWindow::Show3D);
  Connect(Control::OsySpeedBtn, [this] {
    if (!program_.commands.AxesShown()) ShowAxes(program_, *this);
    Sync(Control::OsySpeedBtn);
  });
  Connect(Control::BezosSpeedBtn, [this] {
    if (program_.commands.AxesShown()) HideAxes(program_, *this);
    Sync(Control::BezosSpeedBtn);
  });
  Connect(Control::JinyStredBitBtn, [this] { OtherCentre(program_, *this); });
  Connect(Control::ZaklStredBitBtn, [this] { DefaultCentre(program_, *this); });
  Connect(Control::ZvetsitBitBtn, [this] { EnlargeUnit(program_, *this); });
  Connect(Control::ZmensitBitBtn, [this] { ReduceUnit(program_, *this); });
  const std::pair<Control, DrawingMode> modes[] = {
      {Control::NormalSpeedBtn, DrawingMode::Normal},
      {Control::SklopeniSpeedBtn, DrawingMode::Fold},
      {Control::OtoceniSpeedBtn, DrawingMode::Rotation},
      {Control::KonstrSpeedBtn, DrawingMode::Construction}};
  for (const auto& [c, m] : modes) {
    const Control button = c;
    const DrawingMode mode = m;
    Connect(button, [this, button, mode] {
      ModeButtonPressed(program_, mode);
      Sync(button);
    });
  }
  Connect(Control::BodBitBtn, [this] { ShowDialog(DialogId::Bod); });
  Connect(Control::UseckaBitBtn, [this] { ShowDialog(DialogId::Usecka); });
  Connect(Control::PrimkaBitBtn, [this] { ShowDialog(DialogId::Primka); });
  Connect(Control::RovinaBitBtn, [this] { ShowDialog(DialogId::Rovina); });
  Connect(Control::KruzniceBitBtn, [this] { ShowDialog(DialogId::Kruznice); });
  Connect(Control::PrunikBitBtn, [this] { ShowDialog(DialogId::Prunik); });
  Connect(Control::SklopOtocSpeedBtn, [this] { ShowDialog(DialogId::SklopOtoc); });
  Connect(Control::KrokSpeedBtn, &MainWindow::Step);
  Connect(Control::SmazPoslSpeedBtn, [this] { UndoCommand(program_, *this); });
  Connect(Control::SmazKonstrSpeedBtn, [this] { DeleteConstructionCommand(program_, *this); });
  Connect(Control::SmazVseBitBtn, [this] { DeleteAllCommand(program_, *this); });
}

QAction* MainWindow::AddItem(QMenu* menu, Control c, const QString& caption,
                             const QKeySequence& key) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(QString::fromUtf8(ControlName(c).data(), qsizetype(ControlName(c).size())));
  a->setShortcut(key);
  a->setShortcutContext(Qt::ApplicationShortcut);
  actions_[static_cast<std::size_t>(c)] = a;
  return a;
}

void MainWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setNativeMenuBar(false);
  const auto topMenu = [&](Control c, const QString& caption) {
    QMenu* m = bar->addMenu(caption);
    actions_[static_cast<std::size_t>(c)] = m->menuAction();
    return m;
  };

  QMenu* soubor = topMenu(Control::Soubor, QStringLiteral("&Soubor"));
  AddItem(soubor, Control::Novy, QStringLiteral("&Nový"), QKeySequence(Qt::CTRL | Qt::Key_N));
  AddItem(soubor, Control::Otevrit, QStringLiteral("&Otevřít"), QKeySequence(Qt::CTRL | Qt::Key_O));
  soubor->addSeparator();
  AddItem(soubor, Control::Ulozit, QStringLiteral("&Uložit"), QKeySequence(Qt::CTRL | Qt::Key_U));
  AddItem(soubor, Control::UlozitJako, QStringLiteral("Uložit jako..."));
  soubor->addSeparator();
  AddItem(soubor, Control::Tisk, QStringLiteral("&Tisk"), QKeySequence(Qt::CTRL | Qt::Key_T));
  soubor->addSeparator();
  AddItem(soubor, Control::Konec, QStringLiteral("&Konec"), QKeySequence(Qt::CTRL | Qt::Key_X));

  QMenu* osy = topMenu(Control::Osovykriz, QStringLiteral("&Osový kříž"));
  AddItem(osy, Control::ZakladniKriz, QStringLiteral("&Základní kříž"),
          QKeySequence(Qt::CTRL | Qt::Key_Z));
  osy->addSeparator();
  AddItem(osy, Control::ZakladniStred, QStringLiteral("Základní střed"));
  AddItem(osy, Control::JinyStred, QStringLiteral("&Jiný střed"),
          QKeySequence(Qt::CTRL | Qt::Key_J));
  osy->addSeparator();
  QMenu* jednotka = osy->addMenu(QStringLiteral("Jednotka"));
  actions_[static_cast<std::size_t>(Control::Jednotka)] = jednotka->menuAction();
  AddItem(jednotka, Control::Zvetsit, QStringLiteral("Zvětšit"));
  AddItem(jednotka, Control::Zmensit, QStringLiteral("Zmenšit"));
  jednotka->addSeparator();
  AddItem(jednotka, Control::Zakladni, QStringLiteral("Základní"));
  osy->addSeparator();
  AddItem(osy, Control::Osy, QStringLiteral("Bez os"));

  QMenu* rezimy = topMenu(Control::Rezimy, QStringLiteral("&Režim"));
  auto* modeGroup = new QActionGroup(this);
  const std::tuple<Control, const char*, int, DrawingMode> modes[] = {
      {Control::Normal, "Normální", Qt::Key_F1, DrawingMode::Normal},
      {Control::Sklopeni, "Sklopení", Qt::Key_F2, DrawingMode::Fold},
      {Control::Otoceni, "Otočení", Qt::Key_F3, DrawingMode::Rotation},
      {Control::Konstrukce, "Konstrukce", Qt::Key_F4, DrawingMode::Construction}};
  for (const auto& [c, caption, key, m] : modes) {
    QAction* a = AddItem(rezimy, c, QString::fromUtf8(caption), QKeySequence(Qt::SHIFT | key));
    a->setCheckable(true);
    modeGroup->addAction(a);
    const DrawingMode mode = m;
    const Control item = c;
    Connect(c, [this, mode, item] {
      ModeMenuChosen(program_, mode);
      Sync(item);
    });
  }

  QMenu* objekty = topMenu(Control::Objekty, QStringLiteral("&Objekty"));
  AddItem(objekty, Control::Bod, QStringLiteral("Bod"), QKeySequence(Qt::CTRL | Qt::Key_F1));
  AddItem(objekty, Control::Usecka, QStringLiteral("Úsečka"), QKeySequence(Qt::CTRL | Qt::Key_F2));
  AddItem(objekty, Control::Primka, QStringLiteral("Přímka"), QKeySequence(Qt::CTRL | Qt::Key_F3));
  AddItem(objekty, Control::Rovina, QStringLiteral("Rovina"), QKeySequence(Qt::CTRL | Qt::Key_F4));
  AddItem(objekty, Control::Kruznice, QStringLiteral("Kružnice"),
          QKeySequence(Qt::CTRL | Qt::Key_F5));

  QMenu* operace = topMenu(Control::Operace, QStringLiteral("&Operace"));
  AddItem(operace, Control::Prunik, QStringLiteral("Průnik"), QKeySequence(Qt::CTRL | Qt::Key_F6));
  AddItem(operace, Control::SklopOtoc, QStringLiteral("Sklopení nebo otočení"),
          QKeySequence(Qt::CTRL | Qt::Key_F7));
  AddItem(operace, Control::KrokKrok, QStringLiteral("Krok za krokem"),
          QKeySequence(Qt::CTRL | Qt::Key_F8));

  QMenu* upravy = topMenu(Control::Upravy, QStringLiteral("&Úpravy"));
  AddItem(upravy, Control::SmazPosl, QStringLiteral("Smaž poslední akci"),
          QKeySequence(Qt::CTRL | Qt::Key_F9));
  AddItem(upravy, Control::SmazKonstr, QStringLiteral("Smaž pomocnou konstrukci"),
          QKeySequence(Qt::CTRL | Qt::Key_F10));
  AddItem(upravy, Control::SmazVse, QStringLiteral("Smaž vše"),
          QKeySequence(Qt::CTRL | Qt::Key_F11));

  Connect(Control::Novy, &MainWindow::ShowDrawing);
  Connect(Control::Otevrit, &MainWindow::Open);
  Connect(Control::Ulozit, [this] { Save(); });
  Connect(Control::UlozitJako, [this] { SaveAs(); });
  Connect(Control::Tisk, &MainWindow::Print);
  Connect(Control::Konec, &MainWindow::Exit);
  Connect(Control::ZakladniKriz, [this] { DefaultCross(program_, *this); });
  Connect(Control::ZakladniStred, [this] { DefaultCentre(program_, *this); });
  Connect(Control::JinyStred, [this] { OtherCentre(program_, *this); });
  Connect(Control::Zvetsit, [this] { EnlargeUnit(program_, *this); });
  Connect(Control::Zmensit, [this] { ReduceUnit(program_, *this); });
  Connect(Control::Zakladni, [this] { DefaultUnit(program_, *this); });
  Connect(Control::Osy, [this] { ToggleAxesFromMenu(program_, *this); });
  Connect(Control::Bod, [this] { ShowDialog(DialogId::Bod); });
  Connect(Control::Usecka, [this] { ShowDialog(DialogId::Usecka); });
  Connect(Control::Primka, [this] { ShowDialog(DialogId::Primka); });
  Connect(Control::Rovina, [this] { ShowDialog(DialogId::Rovina); });
  Connect(Control::Kruznice, [this] { ShowDialog(DialogId::Kruznice); });
  Connect(Control::Prunik, [this] { ShowDialog(DialogId::Prunik); });
  Connect(Control::SklopOtoc, [this] { ShowDialog(DialogId::SklopOtoc); });
  Connect(Control::KrokKrok, &MainWindow::Step);
  Connect(Control::SmazPosl, [this] { UndoCommand(program_, *this); });
  Connect(Control::SmazKonstr, [this] { DeleteConstructionCommand(program_, *this); });
  Connect(Control::SmazVse, [this] { DeleteAllCommand(program_, *this); });
}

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
}

void MainWindow::Connect(Control c, void (MainWindow::*handler)()) {
  Connect(c, [this, handler] { (this->*handler)(); });
}

void MainWindow::Connect(Control c, std::function<void()> handler) {
  const auto command = [this, handler] {
    handler();
    CheckAfterCommand(program_);
  };
  if (QToolButton* b = Button(c)) connect(b, &QToolButton::clicked, this, command);
  if (QAction* a = Action(c)) connect(a, &QAction::triggered, this, command);
}

QToolButton* MainWindow::Button(Control c) const {
  return buttons_[static_cast<std::size_t>(c)];
}
QAction* MainWindow::Action(Control c) const {
  return actions_[static_cast<std::size_t>(c)];
}

void MainWindow::Sync(Control c) {
  const CommandState& s = program_.commands;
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
      const DrawingMode m = c == Control::Normal     ? DrawingMode::Normal
                            : c == Control::Sklopeni ? DrawingMode::Fold
                            : c == Control::Otoceni  ? DrawingMode::Rotation
                                                     : DrawingMode::Construction;
      const QSignalBlocker block(a);
      a->setChecked(s.CheckedModeItem() == m);
    }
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
}

void MainWindow::SetDialog(DialogId id, QDialog* dialog) {
  dialogs_[static_cast<std::size_t>(id)] = dialog;
}

void MainWindow::ShowDialog(DialogId id) {
  GiveUpPlacement(program_, *this);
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

void MainWindow::RepaintBoth() {
  drawing_->Repaint();
  space_->Repaint();
}

void MainWindow::ClickModeChanged() {
  drawing_->UpdateCursor();
}

void MainWindow::Open() {
  GiveUpPlacement(program_, *this);
  if (openDlg_->exec() != QDialog::Accepted || openDlg_->selectedFiles().isEmpty()) return;
  const QString file = openDlg_->selectedFiles().first();
  openDlg_->setDirectory(QFileInfo(file).absolutePath());
  OpenFile(file);
}

void MainWindow::OpenFile(const QString& fileName) {
  const auto error = OpenDrawing(program_, fileName.toStdString());
  // A file that was refused left an empty drawing behind, which is not that
  // file's drawing: saving it must not overwrite the file.
  currentFile_ = error ? QString() : QFileInfo(fileName).absoluteFilePath();
  RepaintBoth();
  if (error) program_.Say().Error(*error);
}

bool MainWindow::Save() {
  GiveUpPlacement(program_, *this);
  if (currentFile_.isEmpty()) return SaveAs();
  return WriteTo(currentFile_);
}

bool MainWindow::SaveAs() {
  GiveUpPlacement(program_, *this);
  if (!currentFile_.isEmpty()) {
    saveDlg_->setDirectory(QFileInfo(currentFile_).absolutePath());
    saveDlg_->selectFile(QFileInfo(currentFile_).fileName());
  }
  if (saveDlg_->exec() != QDialog::Accepted || saveDlg_->selectedFiles().isEmpty()) return false;
  const QString file = saveDlg_->selectedFiles().first();
  saveDlg_->setDirectory(QFileInfo(file).absolutePath());
  if (!WriteTo(file)) return false;
  currentFile_ = QFileInfo(file).absoluteFilePath();
  return true;
}

bool MainWindow::WriteTo(const QString& fileName) {
  if (auto error = WriteDrawingFile(program_.doc(), fileName.toStdString())) {
    program_.Say().Error(*error);
    return false;
  }
  return true;
}

void MainWindow::Exit() {
  switch (program_.Say().Question("Chceš uložit výkres?")) {
    case Answer::Yes:
      // The program ends once the drawing is safe; a cancelled or failed
      // save keeps it running.
      if (Save()) close();
      break;
    case Answer::No:
      close();
      break;
    case Answer::Cancel:
      break;
  }
}

void MainWindow::Print() {
  PrintDrawing(program_, this);
}

void MainWindow::Step() {
  StepCommand(program_, *this);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing the main window ends the program at once, with no question.
  event->accept();
  QApplication::quit();
}

}  // namespace tekra
