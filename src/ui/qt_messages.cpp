#include "ui/qt_messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace tekra {

namespace {
QString Title() {
  return QApplication::applicationDisplayName();
}
}  // namespace

void QtMessages::Error(const std::string& text) {
  QMessageBox::critical(parent_, Title(), QString::fromStdString(text));
}

void QtMessages::Information(const std::string& text) {
  QMessageBox::information(parent_, Title(), QString::fromStdString(text));
}

Answer QtMessages::Question(const std::string& text) {
  const auto b = QMessageBox::information(parent_, Title(), QString::fromStdString(text),
                                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                          QMessageBox::Cancel);
  if (b == QMessageBox::Yes) return Answer::Yes;
  if (b == QMessageBox::No) return Answer::No;
  return Answer::Cancel;
}

}  // namespace tekra
