#include "ui/qt_messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace tekra {

namespace {

QString Title() {
  return QApplication::applicationDisplayName();
}

// A box belongs to the window the user is working in: the dialog that is
// open, else the main window. Qt centres a dialog on its parent's window.
QWidget* Owner(QWidget* mainWindow) {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return mainWindow;
}

QMessageBox::StandardButton Show(QWidget* mainWindow, QMessageBox::Icon icon,
                                 const std::string& text, QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton defaultButton) {
  QMessageBox box(icon, Title(), QString::fromStdString(text), buttons, Owner(mainWindow));
  box.setDefaultButton(defaultButton);
  // The program's own dialogs say "Storno"; the standard translation would
  // say otherwise.
  if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
    cancel->setText(QStringLiteral("Storno"));
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void QtMessages::Error(const std::string& text) {
  Show(parent_, QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtMessages::Information(const std::string& text) {
  Show(parent_, QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

Answer QtMessages::Question(const std::string& text) {
  const auto b =
      Show(parent_, QMessageBox::Information, text,
           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
  if (b == QMessageBox::Yes) return Answer::Yes;
  if (b == QMessageBox::No) return Answer::No;
  return Answer::Cancel;
}

Answer QtMessages::YesNo(const std::string& text) {
  const auto b = Show(parent_, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No,
                      QMessageBox::Yes);
  return b == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

}  // namespace tekra
