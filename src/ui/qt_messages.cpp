/*
 * Shows the core's errors, information and questions as Qt message boxes titled with the
 * application's display name, each belonging to the window MessageOwner picks when the box is
 * shown. Every public method goes through Show, which builds the box, sets its default button,
 * renames Cancel and runs it with exec(). The pressed standard button is then mapped onto an
 * Answer.
 */
#include "ui/qt_messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace tekra {

namespace {

QString Title() {
  return QApplication::applicationDisplayName();
}

QMessageBox::StandardButton Show(QWidget* owner, QMessageBox::Icon icon, const std::string& text,
                                 QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton defaultButton) {
  // Qt centres a dialog on its parent's window.
  QMessageBox box(icon, Title(), QString::fromStdString(text), buttons, owner);
  // The default button is the one Enter presses.
  box.setDefaultButton(defaultButton);
  // The program's own dialogs say "Storno"; the standard translation would
  // say otherwise.
  if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
    cancel->setText(QStringLiteral("Storno"));
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

QWidget* MessageOwner(QWidget* mainWindow, QWidget* drawingWindow) {
  // An open dialog comes first, so the box stands over it rather than behind it.
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (drawingWindow && drawingWindow->isVisible()) return drawingWindow;
  return mainWindow;
}

void QtMessages::Error(const std::string& text) {
  Show(MessageOwner(parent_, drawing_), QMessageBox::Critical, text, QMessageBox::Ok,
       QMessageBox::Ok);
}

void QtMessages::Information(const std::string& text) {
  Show(MessageOwner(parent_, drawing_), QMessageBox::Information, text, QMessageBox::Ok,
       QMessageBox::Ok);
}

Answer QtMessages::Question(const std::string& text) {
  const auto b =
      Show(MessageOwner(parent_, drawing_), QMessageBox::Question, text,
           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
  if (b == QMessageBox::Yes) return Answer::Yes;
  if (b == QMessageBox::No) return Answer::No;
  // Every button other than Yes or No counts as Cancel.
  return Answer::Cancel;
}

Answer QtMessages::YesNo(const std::string& text) {
  const auto b = Show(MessageOwner(parent_, drawing_), QMessageBox::Question, text,
                      QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
  return b == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

}  // namespace tekra
