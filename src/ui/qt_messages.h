// Message boxes for the core's messages.
#pragma once

#include <QWidget>

#include "program/messages.h"

namespace tekra {

class QtMessages : public Messages {
 public:
  // Boxes raised while a dialog is open are centred on that dialog, others
  // on parent (the main window).
  explicit QtMessages(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  void Error(const std::string& text) override;
  void Information(const std::string& text) override;
  Answer Question(const std::string& text) override;
  Answer YesNo(const std::string& text) override;

 private:
  QWidget* parent_;
};

}  // namespace tekra
