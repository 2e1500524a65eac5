// A modal dialog of the program with its caption, screen position and client
// size; its controls come with the dialog's own class.
#pragma once

#include <QDialog>

namespace tekra {

class DialogShell : public QDialog {
  Q_OBJECT
 public:
  DialogShell(const QString& caption, int left, int top, int clientWidth, int clientHeight,
              QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QPoint place_;
};

}  // namespace tekra
