// The main window: for now an empty strip at the top of the screen.
#pragma once

#include <QMainWindow>

namespace tekra {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace tekra
