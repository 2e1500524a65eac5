// Message boxes for the core's messages.
#pragma once

#include <QWidget>

#include "program/messages.h"

namespace tekra {

// The window a message box belongs to, and is centred on: the dialog that
// is open, else the drawing window while it is shown (the main window is a
// strip at the top of the screen, a box centred on it would cover its menu
// and toolbar), else the main window.
QWidget* MessageOwner(QWidget* mainWindow, QWidget* drawingWindow);

class QtMessages : public Messages {
 public:
  explicit QtMessages(QWidget* parent = nullptr, QWidget* drawing = nullptr)
      : parent_(parent), drawing_(drawing) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  void SetDrawingWindow(QWidget* drawing) { drawing_ = drawing; }
  void Error(const std::string& text) override;
  void Information(const std::string& text) override;
  Answer Question(const std::string& text) override;
  Answer YesNo(const std::string& text) override;

 private:
  QWidget* parent_;
  QWidget* drawing_;
};

}  // namespace tekra
