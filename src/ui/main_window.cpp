#include "ui/main_window.h"

namespace tekra {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("TEKRA1"));
  setFixedSize(792, 48);
  move(0, 0);
}

}  // namespace tekra
